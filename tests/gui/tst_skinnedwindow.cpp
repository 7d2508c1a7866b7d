#include "fakes.h"
#include "fonts.h"
#include "picturebox.h"
#include "programwindows.h"
#include "skinart.h"
#include "skinnedwindow.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSvgRenderer>
#include <QtTest>

using namespace WindowTesting;
using State = WindowRegistry::State;

class TestSkinnedWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietOffscreenRaise(); }
    void init();
    void cleanup();

    void frames_data();
    void frames();
    void noWindowAsksForASystemFrame_data();
    void noWindowAsksForASystemFrame();
    void closeImageFollowsThePointer_data();
    void closeImageFollowsThePointer();
    void closeTriggers_data();
    void closeTriggers();
    void systemCloseRequest_data();
    void systemCloseRequest();
    void hiddenWindowKeepsItsLitCloseImage();
    void centredWhenFirstShown();
    void everyPictureIsSharpAtDoubleDensity();
    void songFaceIsInstalled();

private:
    SkinnedWindow *shown(const QString &name);
    QPoint bareBackground(SkinnedWindow *w) const;
    RecordingMessages m_messages;
    RecordingAddressOpener m_opener;
    WindowRegistry *m_registry = nullptr;
};

void TestSkinnedWindow::init()
{
    WindowServices services;
    services.messages = &m_messages;
    services.addresses = &m_opener;
    m_registry = new WindowRegistry(services);
    registerProgramWindows(*m_registry);
}

void TestSkinnedWindow::cleanup()
{
    delete m_registry;
    m_registry = nullptr;
    flushDeletes();
}

SkinnedWindow *TestSkinnedWindow::shown(const QString &name)
{
    m_registry->showModeless(name);
    SkinnedWindow *w = m_registry->window(name);
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

QPoint TestSkinnedWindow::bareBackground(SkinnedWindow *w) const
{
    return QPoint(w->width() / 2, w->height() - 12);
}

void TestSkinnedWindow::frames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("litAtStart"); // no window's close button is lit before the pointer
    QTest::addColumn<bool>("imageOnTop");
    QTest::newRow("zi") << "zi" << false << false;
    QTest::newRow("ci") << "ci" << false << false;
    QTest::newRow("cy") << "cy" << false << false;
    QTest::newRow("Form2") << "Form2" << false << true;
    QTest::newRow("Form3") << "Form3" << false << true;
    QTest::newRow("bh") << "bh" << false << true;
    QTest::newRow("qwjs") << "qwjs" << false << false;
    QTest::newRow("fulu") << "fulu" << false << false;
    QTest::newRow("help") << "help" << false << false;
    QTest::newRow("readme") << "readme" << false << false;
}

void TestSkinnedWindow::frames()
{
    QFETCH(QString, name);
    QFETCH(bool, litAtStart);
    QFETCH(bool, imageOnTop);
    SkinnedWindow *w = shown(name);
    QVERIFY(w);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->size(), w->frame().size);
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    // Only the launcher has a taskbar button.
    QCOMPARE(w->windowType(), Qt::Tool);

    PictureBox *hotSpot = w->findChild<PictureBox *>(w->frame().hotSpotName);
    PictureBox *image = w->findChild<PictureBox *>(w->frame().closeImageName);
    QVERIFY(hotSpot && image);
    QCOMPARE(image->toolTip(), QStringLiteral("关闭"));
    QCOMPARE(image->isVisible(), litAtStart);
    image->show();
    const QRect both = hotSpot->geometry().intersected(image->geometry());
    QCOMPARE(w->childAt(both.center()), imageOnTop ? image : hotSpot);
}

void TestSkinnedWindow::noWindowAsksForASystemFrame_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"main", "about", "zi", "ci", "cy", "Form2", "Form3", "bh", "qwjs",
                             "fulu", "help", "readme"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A window manager draws a title bar and border for any of these hints, frameless or not.
void TestSkinnedWindow::noWindowAsksForASystemFrame()
{
    QFETCH(QString, name);
    SkinnedWindow *w = shown(name);
    QVERIFY(w);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::FramelessWindowHint);
    const Qt::WindowFlags decorations = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                        Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;
    QCOMPARE(flags & decorations, Qt::WindowFlags());
    // Without the customise hint Qt adds the default buttons to a top-level window.
    if (w->windowType() == Qt::Window)
        QVERIFY(flags & Qt::CustomizeWindowHint);
}

void TestSkinnedWindow::closeImageFollowsThePointer_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"zi", "ci", "cy", "Form2", "Form3", "bh", "qwjs", "fulu", "help", "readme"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSkinnedWindow::closeImageFollowsThePointer()
{
    QFETCH(QString, name);
    SkinnedWindow *w = shown(name);
    QVERIFY(w);
    PictureBox *image = w->closeImage();
    // The pointer arrives from the middle of the window, as the last test may have left it at
    // the same place, and a pointer that does not move reports nothing.
    moveOver(w, w->rect().center());
    moveOver(w, bareBackground(w));
    QVERIFY(!image->isVisible());
    moveOver(w->closeHotSpot());
    QVERIFY(image->isVisible());
    moveOver(w, bareBackground(w));
    QVERIFY(!image->isVisible());
}

void TestSkinnedWindow::closeTriggers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");  // hot spot, image, rim, background
    QTest::addColumn<QString>("gesture"); // click, right press, double-click
    QTest::addColumn<State>("after");

    QTest::newRow("zi hides") << "zi"
                              << "hot spot"
                              << "click" << State::Hidden;
    QTest::newRow("zi ignores a right press") << "zi"
                                              << "hot spot"
                                              << "right press" << State::Visible;
    QTest::newRow("zi ignores a double-click on its page") << "zi"
                                                           << "background"
                                                           << "double-click" << State::Visible;
    QTest::newRow("ci") << "ci"
                        << "hot spot"
                        << "click" << State::NotLoaded;
    QTest::newRow("ci rim") << "ci"
                            << "rim"
                            << "click" << State::NotLoaded;
    QTest::newRow("cy") << "cy"
                        << "hot spot"
                        << "click" << State::NotLoaded;
    QTest::newRow("Form2 image") << "Form2"
                                 << "image"
                                 << "click" << State::NotLoaded;
    QTest::newRow("bh image") << "bh"
                              << "image"
                              << "click" << State::NotLoaded;
    // A close button not lit yet closes the window on a click all the same.
    QTest::newRow("Form3 unlit") << "Form3"
                                 << "unlit hot spot"
                                 << "click" << State::NotLoaded;
    QTest::newRow("qwjs") << "qwjs"
                          << "hot spot"
                          << "click" << State::NotLoaded;
    QTest::newRow("qwjs rim") << "qwjs"
                              << "rim"
                              << "click" << State::NotLoaded;
    QTest::newRow("fulu any button") << "fulu"
                                     << "hot spot"
                                     << "right press" << State::NotLoaded;
    QTest::newRow("fulu rim") << "fulu"
                              << "rim"
                              << "click" << State::NotLoaded;
    QTest::newRow("fulu rim right press") << "fulu"
                                          << "rim"
                                          << "right press" << State::Visible;
    QTest::newRow("help") << "help"
                          << "hot spot"
                          << "click" << State::NotLoaded;
    QTest::newRow("help hot spot right press") << "help"
                                               << "hot spot"
                                               << "right press" << State::Visible;
    QTest::newRow("help rim right press") << "help"
                                          << "rim"
                                          << "right press" << State::NotLoaded;
    QTest::newRow("readme any button") << "readme"
                                       << "hot spot"
                                       << "right press" << State::NotLoaded;
    QTest::newRow("readme double-click on its page") << "readme"
                                                     << "background"
                                                     << "double-click" << State::NotLoaded;
}

void TestSkinnedWindow::closeTriggers()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(QString, gesture);
    QFETCH(State, after);
    SkinnedWindow *w = shown(name);
    QVERIFY(w);
    moveOver(w, w->rect().center()); // the last row may have left the pointer on the hot spot
    if (target != QLatin1String("unlit hot spot"))
        moveOver(w->closeHotSpot()); // lights the button

    QPoint at;
    if (target == QLatin1String("hot spot") || target == QLatin1String("unlit hot spot")) {
        at = w->closeHotSpot()->geometry().center();
    } else if (target == QLatin1String("image")) {
        at = w->closeImage()->geometry().center();
    } else if (target == QLatin1String("rim")) {
        const QRect image = w->closeImage()->geometry();
        const QRect spot = w->closeHotSpot()->geometry();
        for (int y = image.top(); y <= image.bottom() && at.isNull(); ++y)
            for (int x = image.left(); x <= image.right() && at.isNull(); ++x)
                if (!spot.contains(x, y))
                    at = QPoint(x, y);
        QVERIFY(!at.isNull());
        QCOMPARE(w->childAt(at), w->closeImage());
    } else {
        at = bareBackground(w);
    }

    if (gesture == QLatin1String("click"))
        clickOn(w, at);
    else if (gesture == QLatin1String("right press"))
        pressOn(w, Qt::RightButton, at);
    else
        doubleClickOn(w, at);
    QCOMPARE(m_registry->state(name), after);
}

void TestSkinnedWindow::systemCloseRequest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<State>("after");
    QTest::newRow("zi keeps its entry") << "zi" << State::Hidden;
    QTest::newRow("ci") << "ci" << State::NotLoaded;
    QTest::newRow("Form2") << "Form2" << State::NotLoaded;
}

void TestSkinnedWindow::systemCloseRequest()
{
    QFETCH(QString, name);
    QFETCH(State, after);
    SkinnedWindow *w = shown(name);
    QVERIFY(w);
    w->close();
    QCOMPARE(m_registry->state(name), after);
}

void TestSkinnedWindow::hiddenWindowKeepsItsLitCloseImage()
{
    SkinnedWindow *zi = shown(QStringLiteral("zi"));
    QVERIFY(zi);
    moveOver(zi, zi->rect().center());
    moveOver(zi->closeHotSpot());
    clickOn(zi->closeHotSpot());
    QCOMPARE(m_registry->state(QStringLiteral("zi")), State::Hidden);
    QCOMPARE(shown(QStringLiteral("zi")), zi);
    QVERIFY(zi->closeImage()->isVisible());
}

void TestSkinnedWindow::centredWhenFirstShown()
{
    SkinnedWindow *ci = shown(QStringLiteral("ci"));
    QVERIFY(ci);
    QRect centred(QPoint(), ci->size());
    centred.moveCenter(ci->screen()->availableGeometry().center());
    QCOMPARE(ci->pos(), centred.topLeft());
    // Later showings keep whatever place it has.
    ci->move(10, 20);
    m_registry->hide(QStringLiteral("ci"));
    m_registry->showModeless(QStringLiteral("ci"));
    QCOMPARE(ci->pos(), QPoint(10, 20));
}

void TestSkinnedWindow::everyPictureIsSharpAtDoubleDensity()
{
    QDirIterator it(QStringLiteral(":/skins"));
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QSvgRenderer svg(path);
        QVERIFY2(svg.isValid(), qPrintable(path));
        // Drawn in pixels: its user units are the window's pixels.
        QCOMPARE(svg.viewBoxF().size(), QSizeF(svg.defaultSize()));
        const QPixmap pm = SkinArt::pixmap(path, svg.defaultSize(), 2.0);
        QCOMPARE(pm.size(), svg.defaultSize() * 2);
        QCOMPARE(pm.devicePixelRatio(), 2.0);
        ++count;
    }
    QVERIFY(count >= 8);
}

void TestSkinnedWindow::songFaceIsInstalled()
{
    installProgramFonts();
    const QString mainlandSong = QStringLiteral("Noto Serif CJK SC");
    QCOMPARE(QFontInfo(QFont(QStringLiteral("宋体"))).family(), mainlandSong);
    QCOMPARE(QFontInfo(QApplication::font()).family(), mainlandSong);
    // What the Song face lacks comes from the simplified Chinese sans face, not a Japanese face.
    QCOMPARE(QFont::substitutes(QStringLiteral("宋体")).value(1).toLower(),
             QStringLiteral("noto sans cjk sc"));
    // The pinyin letters are the Song face's own, not a fallback's.
    const QFontMetricsF song(QFont(QStringLiteral("宋体")));
    for (const QChar c : QStringLiteral("āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜüɡ"))
        QVERIFY2(song.inFont(c), qPrintable(QString(c)));
}

QTEST_MAIN(TestSkinnedWindow)
#include "tst_skinnedwindow.moc"
