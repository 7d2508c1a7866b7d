#include "programwindows.h"

#include "appendixwindow.h"
#include "characterwindow.h"
#include "helpwindow.h"
#include "launcherwindow.h"
#include "placeholderwindow.h"
#include "releasenoteswindow.h"
#include "splashwindow.h"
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
    registry.registerWindow(WindowNames::fulu,
                            [](WindowRegistry &r) { return new AppendixWindow(r); });
    registry.registerWindow(WindowNames::help, [](WindowRegistry &r) { return new HelpWindow(r); });
    registry.registerWindow(WindowNames::readme,
                            [](WindowRegistry &r) { return new ReleaseNotesWindow(r); });
    const char *notYetBuilt[] = {"ci", "cy", "Form2", "Form3", "bh", "qwjs"};
    for (const char *name : notYetBuilt) {
        const QString n = QString::fromLatin1(name);
        registry.registerWindow(n, [n](WindowRegistry &r) { return new PlaceholderWindow(r, n); });
    }
}
