#include "programwindows.h"

#include "characterwindow.h"
#include "launcherwindow.h"
#include "pinyinindexwindow.h"
#include "placeholderwindow.h"
#include "radicalindexwindow.h"
#include "splashwindow.h"
#include "strokeindexwindow.h"
#include "windownames.h"
#include "windowregistry.h"

void registerProgramWindows(WindowRegistry &registry)
{
    registry.registerWindow(WindowNames::launcher,
                            [](WindowRegistry &r) { return new LauncherWindow(r); });
    registry.registerWindow(WindowNames::splash,
                            [](WindowRegistry &r) { return new SplashWindow(r); });
    registry.registerWindow(WindowNames::zi,
                            [](WindowRegistry &r) { return new CharacterWindow(r); });
    registry.registerWindow(WindowNames::form2,
                            [](WindowRegistry &r) { return new PinyinIndexWindow(r); });
    registry.registerWindow(WindowNames::form3,
                            [](WindowRegistry &r) { return new RadicalIndexWindow(r); });
    registry.registerWindow(WindowNames::bh,
                            [](WindowRegistry &r) { return new StrokeIndexWindow(r); });
    const char *notYetBuilt[] = {"ci", "cy", "qwjs", "fulu", "help", "readme"};
    for (const char *name : notYetBuilt) {
        const QString n = QString::fromLatin1(name);
        registry.registerWindow(n, [n](WindowRegistry &r) { return new PlaceholderWindow(r, n); });
    }
}
