#include "programwindows.h"

#include "characterwindow.h"
#include "launcherwindow.h"
#include "placeholderwindow.h"
#include "splashwindow.h"
#include "windowregistry.h"

void registerProgramWindows(WindowRegistry &registry)
{
    registry.registerWindow(QStringLiteral("main"),
                            [](WindowRegistry &r) { return new LauncherWindow(r); });
    registry.registerWindow(QStringLiteral("about"),
                            [](WindowRegistry &r) { return new SplashWindow(r); });
    registry.registerWindow(QStringLiteral("zi"),
                            [](WindowRegistry &r) { return new CharacterWindow(r); });
    const char *notYetBuilt[] = {"ci",   "cy",   "Form2", "Form3", "bh",
                                 "qwjs", "fulu", "help",  "readme"};
    for (const char *name : notYetBuilt) {
        const QString n = QString::fromLatin1(name);
        registry.registerWindow(n, [n](WindowRegistry &r) { return new PlaceholderWindow(r, n); });
    }
}
