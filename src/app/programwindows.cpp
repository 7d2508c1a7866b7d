#include "programwindows.h"

#include "appendixwindow.h"
#include "characterwindow.h"
#include "fulltextwindow.h"
#include "handwritingwindow.h"
#include "helpwindow.h"
#include "historywindow.h"
#include "idiomwindow.h"
#include "launcherwindow.h"
#include "objectnames.h"
#include "pinyinindexwindow.h"
#include "radicalindexwindow.h"
#include "releasenoteswindow.h"
#include "splashwindow.h"
#include "strokeindexwindow.h"
#include "windowregistry.h"
#include "wordlistwindow.h"
#include "wordwindow.h"

void registerProgramWindows(WindowRegistry &registry)
{
    registry.registerWindow(WindowNames::launcher,
                            [](WindowRegistry &r) { return new LauncherWindow(r); });
    registry.registerWindow(WindowNames::splash,
                            [](WindowRegistry &r) { return new SplashWindow(r); });
    registry.registerWindow(WindowNames::characters,
                            [](WindowRegistry &r) { return new CharacterWindow(r); });
    registry.registerWindow(WindowNames::appendix,
                            [](WindowRegistry &r) { return new AppendixWindow(r); });
    registry.registerWindow(WindowNames::help, [](WindowRegistry &r) { return new HelpWindow(r); });
    registry.registerWindow(WindowNames::releaseNotes,
                            [](WindowRegistry &r) { return new ReleaseNotesWindow(r); });
    registry.registerWindow(WindowNames::words,
                            [](WindowRegistry &r) { return new WordWindow(r); });
    registry.registerWindow(WindowNames::idioms,
                            [](WindowRegistry &r) { return new IdiomWindow(r); });
    registry.registerWindow(WindowNames::fullText,
                            [](WindowRegistry &r) { return new FullTextWindow(r); });
    registry.registerWindow(WindowNames::pinyinIndex,
                            [](WindowRegistry &r) { return new PinyinIndexWindow(r); });
    registry.registerWindow(WindowNames::radicalIndex,
                            [](WindowRegistry &r) { return new RadicalIndexWindow(r); });
    registry.registerWindow(WindowNames::strokeIndex,
                            [](WindowRegistry &r) { return new StrokeIndexWindow(r); });
    registry.registerWindow(WindowNames::history,
                            [](WindowRegistry &r) { return new HistoryWindow(r); });
    registry.registerWindow(WindowNames::wordList,
                            [](WindowRegistry &r) { return new WordListWindow(r); });
    registry.registerWindow(WindowNames::handwriting,
                            [](WindowRegistry &r) { return new HandwritingWindow(r); });
}
