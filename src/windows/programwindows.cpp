#include "programwindows.h"

#include "appendixwindow.h"
#include "characterwindow.h"
#include "fulltextwindow.h"
#include "handwritingwindow.h"
#include "helpwindow.h"
#include "idiomwindow.h"
#include "launcherwindow.h"
#include "pinyinindexwindow.h"
#include "radicalindexwindow.h"
#include "releasenoteswindow.h"
#include "splashwindow.h"
#include "strokeindexwindow.h"
#include "windownames.h"
#include "windowregistry.h"
#include "wordwindow.h"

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
    registry.registerWindow(WindowNames::ci, [](WindowRegistry &r) { return new WordWindow(r); });
    registry.registerWindow(WindowNames::cy, [](WindowRegistry &r) { return new IdiomWindow(r); });
    registry.registerWindow(WindowNames::qwjs,
                            [](WindowRegistry &r) { return new FullTextWindow(r); });
    registry.registerWindow(WindowNames::form2,
                            [](WindowRegistry &r) { return new PinyinIndexWindow(r); });
    registry.registerWindow(WindowNames::form3,
                            [](WindowRegistry &r) { return new RadicalIndexWindow(r); });
    registry.registerWindow(WindowNames::bh,
                            [](WindowRegistry &r) { return new StrokeIndexWindow(r); });
    registry.registerWindow(WindowNames::shouxie,
                            [](WindowRegistry &r) { return new HandwritingWindow(r); });
}
