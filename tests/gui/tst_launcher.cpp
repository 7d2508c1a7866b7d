#include "fakes.h"
#include "launcherwindow.h"
#include "picturebox.h"
#include "programwindows.h"
#include "splashwindow.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace WindowTesting;
using State = WindowRegistry::State;

class TestLauncher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietOffscreenRaise(); }
    void init();
    void cleanup();

    void startUpLoadsTheLookUpWindowsHidden();
    void pointingLightsItems_data();
    void pointingLightsItems();
    void characterItemNeedsThePointerFirst();
    void itemsOpenTheirWindowsModal_data();
    void itemsOpenTheirWindowsModal();
    void pointerShapes_data();
    void pointerShapes();
    void exitRunsTheUnloadStepsInOrder_data();
    void exitRunsTheUnloadStepsInOrder();
    void closeHotSpotEndsAtOnce();
    void aboutButtonReplaysTheSplash();
    void linkAndMinimise();
    void noLinkWithoutAHomePage();

private:
    LauncherWindow *startUp();
    PictureBox *control(const QString &name) const;
    RecordingMessages m_messages;
    RecordingAddressOpener m_opener;
    WindowRegistry *m_registry = nullptr;
    QStringList m_log;
};

void TestLauncher::init()
{
    WindowServices services;
    services.messages = &m_messages;
    services.addresses = &m_opener;
    services.homePage = QStringLiteral("https://home.example/");
    m_registry = new WindowRegistry(services);
    registerProgramWindows(*m_registry);
    m_log.clear();
    connect(m_registry, &WindowRegistry::windowLoaded, this,
            [this](const QString &name) { m_log.append(QStringLiteral("load ") + name); });
    connect(m_registry, &WindowRegistry::windowUnloaded, this,
            [this](const QString &name) { m_log.append(QStringLiteral("unload ") + name); });
    connect(m_registry, &WindowRegistry::programEnded, this,
            [this] { m_log.append(QStringLiteral("end")); });
    m_opener.opened.clear();
}

void TestLauncher::cleanup()
{
    delete m_registry;
    m_registry = nullptr;
    flushDeletes();
}

LauncherWindow *TestLauncher::startUp()
{
    m_registry->showModeless(QStringLiteral("main"));
    auto *main = m_registry->windowAs<LauncherWindow>(QStringLiteral("main"));
    if (main && !QTest::qWaitForWindowExposed(main))
        return nullptr;
    return main;
}

PictureBox *TestLauncher::control(const QString &name) const
{
    SkinnedWindow *main = m_registry->window(QStringLiteral("main"));
    return main ? main->findChild<PictureBox *>(name) : nullptr;
}

void TestLauncher::startUpLoadsTheLookUpWindowsHidden()
{
    LauncherWindow *main = startUp();
    QVERIFY(main);
    // The load steps run splash, word, character, idiom window, and the launcher's own last.
    QCOMPARE(m_log, strings({"load about", "load ci", "load zi", "load cy", "load main"}));
    QCOMPARE(m_registry->state(QStringLiteral("ci")), State::Hidden);
    QCOMPARE(m_registry->state(QStringLiteral("zi")), State::Hidden);
    QCOMPARE(m_registry->state(QStringLiteral("cy")), State::Hidden);
    QCOMPARE(m_registry->state(QStringLiteral("about")), State::Visible);
    QCOMPARE(main->windowTitle(), QStringLiteral("砚澜汉语电子字典"));
    QCOMPARE(main->windowType(), Qt::Window); // its taskbar button
    QCOMPARE(main->size(), QSize(800, 600));
    QRect centred(QPoint(), main->size());
    centred.moveCenter(main->screen()->availableGeometry().center());
    QCOMPARE(main->pos(), centred.topLeft());
}

void TestLauncher::pointingLightsItems_data()
{
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<QString>("lit");
    QTest::newRow("character") << "Image7"
                               << "Image1";
    QTest::newRow("word") << "label4"
                          << "Image2";
    QTest::newRow("idiom") << "label5"
                           << "Image4";
    QTest::newRow("full text") << "label6"
                               << "Image5";
    QTest::newRow("appendix") << "label7"
                              << "Image6";
    QTest::newRow("close") << "Label2"
                           << "Image3";
}

void TestLauncher::pointingLightsItems()
{
    QFETCH(QString, hotSpot);
    QFETCH(QString, lit);
    QVERIFY(startUp());
    const QStringList all = strings({"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"});
    for (const QString &name : all)
        QVERIFY2(!control(name)->isVisible(), qPrintable(name));

    moveOver(control(QStringLiteral("Picture1")), QPoint(120, 300));
    moveOver(control(hotSpot));
    for (const QString &name : all)
        QCOMPARE(control(name)->isVisible(), name == lit);
    // The title strip changes nothing; another item reached without crossing the bare drawing
    // takes the light: never two items lit at once.
    moveOver(control(QStringLiteral("Picture2")));
    QVERIFY(control(lit)->isVisible());
    const QString other =
        hotSpot == QLatin1String("label4") ? QStringLiteral("label6") : QStringLiteral("label4");
    const QString otherLit =
        hotSpot == QLatin1String("label4") ? QStringLiteral("Image5") : QStringLiteral("Image2");
    moveOver(control(other));
    for (const QString &name : all)
        QCOMPARE(control(name)->isVisible(), name == otherLit);
    // The bare drawing puts out all six at once.
    moveOver(control(QStringLiteral("Picture1")), QPoint(120, 300));
    for (const QString &name : all)
        QVERIFY2(!control(name)->isVisible(), qPrintable(name));
}

void TestLauncher::characterItemNeedsThePointerFirst()
{
    QVERIFY(startUp());
    // A click that arrives without the pointer having moved there finds only the bare hot spot.
    QTest::mouseClick(control(QStringLiteral("Image7")), Qt::LeftButton);
    QCOMPARE(m_registry->state(QStringLiteral("zi")), State::Hidden);

    moveOver(control(QStringLiteral("Picture1")), QPoint(120, 300));
    moveOver(control(QStringLiteral("Image7")));
    clickOn(control(QStringLiteral("Image1")));
    QCOMPARE(m_registry->state(QStringLiteral("zi")), State::Visible);
    QVERIFY(!QApplication::activeModalWidget());
    // The launcher stays usable beside it.
    QVERIFY(control(QStringLiteral("Label8"))->isVisible());
    clickOn(control(QStringLiteral("Label8")));
    QCOMPARE(m_opener.opened.size(), 1);
}

void TestLauncher::itemsOpenTheirWindowsModal_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("hotSpot"); // where the pointer goes first, to light the target
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("window");
    QTest::newRow("word") << "label4"
                          << ""
                          << "click"
                          << "ci";
    QTest::newRow("word, lit rim") << "Image2"
                                   << "label4"
                                   << "click"
                                   << "ci";
    QTest::newRow("idiom, any button down") << "label5"
                                            << ""
                                            << "right press"
                                            << "cy";
    QTest::newRow("idiom, lit rim") << "Image4"
                                    << "label5"
                                    << "click"
                                    << "cy";
    QTest::newRow("full text") << "label6"
                               << ""
                               << "click"
                               << "qwjs";
    QTest::newRow("full text, lit rim") << "Image5"
                                        << "label6"
                                        << "click"
                                        << "qwjs";
    QTest::newRow("appendix") << "label7"
                              << ""
                              << "click"
                              << "fulu";
    QTest::newRow("appendix, lit rim") << "Image6"
                                       << "label7"
                                       << "click"
                                       << "fulu";
    QTest::newRow("release notes") << "Image8_2"
                                   << ""
                                   << "click"
                                   << "readme";
    QTest::newRow("help") << "Image8_3"
                          << ""
                          << "click"
                          << "help";
}

void TestLauncher::itemsOpenTheirWindowsModal()
{
    QFETCH(QString, target);
    QFETCH(QString, hotSpot);
    QFETCH(QString, gesture);
    QFETCH(QString, window);
    QVERIFY(startUp());
    QPoint at;
    if (!hotSpot.isEmpty()) {
        moveOver(control(QStringLiteral("Picture1")), QPoint(120, 300));
        moveOver(control(hotSpot));
        // A point of the highlight that its hot spot does not cover.
        const QRect lit = control(target)->geometry();
        const QRect spot = control(hotSpot)->geometry();
        for (int x = lit.left(); x <= lit.right() && at.isNull(); ++x)
            if (!spot.contains(x, lit.center().y()))
                at = QPoint(x, lit.center().y()) - lit.topLeft();
        QVERIFY(!at.isNull());
    }

    State whileUp = State::NotLoaded;
    bool modal = false;
    QTimer::singleShot(0, this, [&] {
        whileUp = m_registry->state(window);
        modal = QApplication::activeModalWidget() == m_registry->window(window);
        m_registry->unload(window);
    });
    if (gesture == QLatin1String("click"))
        clickOn(control(target), at);
    else
        pressOn(control(target), Qt::RightButton, at);
    QCOMPARE(whileUp, State::Visible);
    QVERIFY(modal);
    QCOMPARE(m_registry->state(window), State::NotLoaded);
}

void TestLauncher::pointerShapes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hand");
    for (const char *name :
         {"label4", "label5", "label6", "label7", "Image1", "Image2", "Image4", "Image5", "Image6",
          "Image8_0", "Image8_1", "Image8_2", "Image8_3", "Label8"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char *name : {"Image7", "Picture5", "Label2"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestLauncher::pointerShapes()
{
    QFETCH(QString, name);
    QFETCH(bool, hand);
    QVERIFY(startUp());
    PictureBox *box = control(name);
    QVERIFY(box);
    QCOMPARE(box->testAttribute(Qt::WA_SetCursor), hand);
    if (hand) {
        QCOMPARE(box->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(box->cursor().hotSpot(), QPoint(12, 1));
    }
}

void TestLauncher::exitRunsTheUnloadStepsInOrder_data()
{
    QTest::addColumn<bool>("fromTheDesktop");
    QTest::newRow("Exit button") << false;
    QTest::newRow("close request from the desktop") << true;
}

void TestLauncher::exitRunsTheUnloadStepsInOrder()
{
    QFETCH(bool, fromTheDesktop);
    LauncherWindow *main = startUp();
    QVERIFY(main);
    m_registry->hide(QStringLiteral("Form2"));
    m_registry->hide(QStringLiteral("bh"));
    m_log.clear();
    if (fromTheDesktop)
        main->close();
    else
        clickOn(control(QStringLiteral("Image8_1")));
    // The character window takes its pinyin index window along; the stroke index window, like
    // the splash, goes with the program without an unload step.
    QCOMPARE(m_log, strings({"unload Form2", "unload zi", "unload ci", "unload cy", "unload main",
                             "end"}));
    for (const char *name : {"main", "zi", "ci", "cy", "bh", "about"})
        QCOMPARE(m_registry->state(QString::fromLatin1(name)), State::NotLoaded);
}

void TestLauncher::closeHotSpotEndsAtOnce()
{
    QVERIFY(startUp());
    m_log.clear();
    moveOver(control(QStringLiteral("Label2")));
    QVERIFY(control(QStringLiteral("Image3"))->isVisible());
    clickOn(control(QStringLiteral("Label2")));
    QCOMPARE(m_log, strings({"unload main", "end"}));
    QCOMPARE(m_registry->state(QStringLiteral("zi")), State::NotLoaded);
}

void TestLauncher::aboutButtonReplaysTheSplash()
{
    QVERIFY(startUp());
    auto *splash = m_registry->windowAs<SplashWindow>(QStringLiteral("about"));
    QVERIFY(splash);
    // The timer is stepped by hand: a loaded machine may let a real tick through otherwise.
    auto *timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    timer->stop();
    const int ticks = splash->tickCounter() + 1;
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(splash->tickCounter(), ticks);
    // While it is up it only comes forward, its animation going on where it is.
    clickOn(control(QStringLiteral("Image8_0")));
    QCOMPARE(m_registry->windowAs<SplashWindow>(QStringLiteral("about")), splash);
    QCOMPARE(splash->tickCounter(), ticks);

    m_registry->unload(QStringLiteral("about"));
    clickOn(control(QStringLiteral("Image8_0")));
    auto *again = m_registry->windowAs<SplashWindow>(QStringLiteral("about"));
    QVERIFY(again && again != splash);
    QVERIFY(again->isVisible());
    QCOMPARE(again->tickCounter(), 1);
    QCOMPARE(again->pos(), QPoint(200, 200));
}

void TestLauncher::linkAndMinimise()
{
    LauncherWindow *main = startUp();
    QVERIFY(main);
    clickOn(control(QStringLiteral("Label8")));
    QCOMPARE(m_opener.opened, strings({"https://home.example/"}));
    QCOMPARE(control(QStringLiteral("Label8"))->toolTip(),
             QStringLiteral("登录砚澜软件客户服务网站"));
    clickOn(control(QStringLiteral("Picture5")));
    QVERIFY(main->windowState() & Qt::WindowMinimized);
    QCOMPARE(m_registry->state(QStringLiteral("main")), State::Visible);
}

void TestLauncher::noLinkWithoutAHomePage()
{
    delete m_registry;
    flushDeletes();
    WindowServices services;
    services.messages = &m_messages;
    services.addresses = &m_opener;
    m_registry = new WindowRegistry(services);
    registerProgramWindows(*m_registry);
    QVERIFY(startUp());
    QVERIFY(!control(QStringLiteral("Label8"))->isVisible());
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
