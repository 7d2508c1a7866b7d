#include "fakes.h"
#include "picturebox.h"
#include "placeholderwindow.h"
#include "skinnedwindow.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace WindowTesting;
using State = WindowRegistry::State;

namespace
{
// A window that writes its load and unload steps into the test's log.
class RecordingWindow : public SkinnedWindow
{
public:
    RecordingWindow(WindowRegistry &r, const QString &name, QStringList *log)
        : SkinnedWindow(r, name), m_log(log)
    {
    }

protected:
    void load() override { m_log->append(QStringLiteral("load ") + name()); }
    void unloadStep() override { m_log->append(QStringLiteral("unload ") + name()); }

private:
    QStringList *m_log;
};
} // namespace

class TestWindowRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietOffscreenRaise(); }
    void init();
    void cleanup();

    void hidingLoadsOnce();
    void unloadRunsItsStepAndTheNextShowStartsAfresh();
    void windowsThatAreNotThere();
    void modalReturnsWhenTheWindowGoes_data();
    void modalReturnsWhenTheWindowGoes();
    void modalBlocksTheOtherWindows();
    void endingDiscardsWithoutUnloadSteps();
    void characterWindowTakesTheIndexWindowsWithIt();

private:
    void registerRecording(const QStringList &names);
    RecordingMessages m_messages;
    RecordingAddressOpener m_opener;
    WindowRegistry *m_registry = nullptr;
    QStringList m_log;
};

void TestWindowRegistry::init()
{
    WindowServices services;
    services.messages = &m_messages;
    services.addresses = &m_opener;
    m_registry = new WindowRegistry(services);
    m_log.clear();
}

void TestWindowRegistry::cleanup()
{
    delete m_registry;
    m_registry = nullptr;
    flushDeletes();
}

void TestWindowRegistry::registerRecording(const QStringList &names)
{
    for (const QString &name : names) {
        m_registry->registerWindow(
            name, [this, name](WindowRegistry &r) { return new RecordingWindow(r, name, &m_log); });
    }
}

void TestWindowRegistry::hidingLoadsOnce()
{
    registerRecording({QStringLiteral("ci")});
    WindowRegistry &r = *m_registry;
    QCOMPARE(r.state(QStringLiteral("ci")), State::NotLoaded);
    r.hide(QStringLiteral("ci"));
    QCOMPARE(r.state(QStringLiteral("ci")), State::Hidden);
    QPointer<SkinnedWindow> first = r.window(QStringLiteral("ci"));
    r.showModeless(QStringLiteral("ci"));
    QCOMPARE(r.state(QStringLiteral("ci")), State::Visible);
    r.hide(QStringLiteral("ci"));
    r.showModeless(QStringLiteral("ci"));
    QCOMPARE(r.window(QStringLiteral("ci")), first.data());
    QCOMPARE(m_log, strings({"load ci"}));
}

void TestWindowRegistry::unloadRunsItsStepAndTheNextShowStartsAfresh()
{
    registerRecording({QStringLiteral("cy")});
    WindowRegistry &r = *m_registry;
    QSignalSpy unloaded(&r, &WindowRegistry::windowUnloaded);
    r.showModeless(QStringLiteral("cy"));
    QPointer<SkinnedWindow> first = r.window(QStringLiteral("cy"));
    r.unload(QStringLiteral("cy"));
    // Off the screen and out of the registry at once, deleted once events run.
    QCOMPARE(r.state(QStringLiteral("cy")), State::NotLoaded);
    QVERIFY(first && !first->isVisible());
    QCOMPARE(unloaded.count(), 1);
    flushDeletes();
    QVERIFY(!first);

    r.showModeless(QStringLiteral("cy"));
    QCOMPARE(r.state(QStringLiteral("cy")), State::Visible);
    QCOMPARE(m_log, (strings({"load cy", "unload cy", "load cy"})));
}

void TestWindowRegistry::windowsThatAreNotThere()
{
    registerRecording({QStringLiteral("ci")});
    WindowRegistry &r = *m_registry;
    r.unload(QStringLiteral("ci")); // not loaded: nothing to do, nothing loaded
    QCOMPARE(r.state(QStringLiteral("ci")), State::NotLoaded);
    QVERIFY(!r.load(QStringLiteral("nowhere")));
    r.showModeless(QStringLiteral("nowhere"));
    r.showModal(QStringLiteral("nowhere"));
    r.hide(QStringLiteral("nowhere"));
    QCOMPARE(r.state(QStringLiteral("nowhere")), State::NotLoaded);
    QVERIFY(m_log.isEmpty());
}

void TestWindowRegistry::modalReturnsWhenTheWindowGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<State>("after");
    QTest::newRow("hidden") << "hide" << State::Hidden;
    QTest::newRow("unloaded") << "unload" << State::NotLoaded;
    QTest::newRow("its close button") << "close button" << State::NotLoaded;
    QTest::newRow("program ended") << "end" << State::NotLoaded;
}

void TestWindowRegistry::modalReturnsWhenTheWindowGoes()
{
    QFETCH(QString, how);
    QFETCH(State, after);
    registerRecording({QStringLiteral("ci")});
    WindowRegistry &r = *m_registry;
    // Checks inside the nested loop only take notes, so that a failure cannot leave it running.
    bool returned = false;
    bool returnedEarly = true;
    State stateWhileUp = State::NotLoaded;
    bool wasModal = false;
    QTimer::singleShot(0, this, [&] {
        SkinnedWindow *ci = r.window(QStringLiteral("ci"));
        returnedEarly = returned;
        stateWhileUp = r.state(QStringLiteral("ci"));
        wasModal = ci && QApplication::activeModalWidget() == ci;
        if (how == QLatin1String("hide"))
            r.hide(QStringLiteral("ci"));
        else if (how == QLatin1String("unload"))
            r.unload(QStringLiteral("ci"));
        else if (how == QLatin1String("close button") && ci)
            clickOn(ci->closeHotSpot());
        else
            r.endProgram();
    });
    r.showModal(QStringLiteral("ci"));
    returned = true;
    QVERIFY(!returnedEarly);
    QCOMPARE(stateWhileUp, State::Visible);
    QVERIFY(wasModal);
    QCOMPARE(r.state(QStringLiteral("ci")), after);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestWindowRegistry::modalBlocksTheOtherWindows()
{
    registerRecording({QStringLiteral("zi"), QStringLiteral("ci")});
    WindowRegistry &r = *m_registry;
    r.showModeless(QStringLiteral("zi"));
    SkinnedWindow *zi = r.window(QStringLiteral("zi"));
    QVERIFY(QTest::qWaitForWindowExposed(zi));
    State ziWhileBlocked = State::NotLoaded;
    QTimer::singleShot(0, this, [&] {
        // The character window's close hot spot would hide it, but the modal word window is up.
        clickOn(zi->closeHotSpot());
        ziWhileBlocked = r.state(QStringLiteral("zi"));
        r.unload(QStringLiteral("ci"));
    });
    r.showModal(QStringLiteral("ci"));
    QCOMPARE(ziWhileBlocked, State::Visible);
    clickOn(zi->closeHotSpot());
    QCOMPARE(r.state(QStringLiteral("zi")), State::Hidden);
}

void TestWindowRegistry::endingDiscardsWithoutUnloadSteps()
{
    registerRecording({QStringLiteral("zi"), QStringLiteral("ci")});
    WindowRegistry &r = *m_registry;
    QSignalSpy ended(&r, &WindowRegistry::programEnded);
    r.hide(QStringLiteral("ci"));
    r.showModeless(QStringLiteral("zi"));
    QPointer<SkinnedWindow> zi = r.window(QStringLiteral("zi"));
    r.endProgram();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(r.state(QStringLiteral("zi")), State::NotLoaded);
    QCOMPARE(r.state(QStringLiteral("ci")), State::NotLoaded);
    QVERIFY(zi && !zi->isVisible());
    QCOMPARE(m_log, (strings({"load ci", "load zi"})));
    // Nothing loads any more once the program has ended.
    QVERIFY(!r.load(QStringLiteral("ci")));
    r.endProgram();
    QCOMPARE(ended.count(), 1);
}

void TestWindowRegistry::characterWindowTakesTheIndexWindowsWithIt()
{
    WindowRegistry &r = *m_registry;
    for (const char *name : {"zi", "Form2", "Form3", "bh"}) {
        const QString n = QString::fromLatin1(name);
        r.registerWindow(n, [n](WindowRegistry &reg) { return new PlaceholderWindow(reg, n); });
    }
    r.showModeless(QStringLiteral("zi"));
    r.hide(QStringLiteral("Form2"));
    r.showModeless(QStringLiteral("Form3"));
    r.hide(QStringLiteral("bh"));
    QSignalSpy unloaded(&r, &WindowRegistry::windowUnloaded);
    r.unload(QStringLiteral("zi"));
    QCOMPARE(unloaded.count(), 3);
    QCOMPARE(unloaded.at(0).at(0).toString(), QStringLiteral("Form2"));
    QCOMPARE(unloaded.at(1).at(0).toString(), QStringLiteral("Form3"));
    QCOMPARE(unloaded.at(2).at(0).toString(), QStringLiteral("zi"));
    QCOMPARE(r.state(QStringLiteral("bh")), State::Hidden);
}

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
