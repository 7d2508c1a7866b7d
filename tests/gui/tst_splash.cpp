#include "fakes.h"
#include "picturebox.h"
#include "splashwindow.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QTimer>
#include <QtTest>

using namespace WindowTesting;
using State = WindowRegistry::State;

class TestSplash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietOffscreenRaise(); }
    void init();
    void cleanup();

    void placedOnTopWithItsTimer();
    void fifteenthTickCloses();
    void clicks_data();
    void clicks();
    void eachShowingStartsAfresh();

private:
    SplashWindow *splash() const;
    void tick() const;
    int shownMark() const;
    WindowRegistry *m_registry = nullptr;
};

void TestSplash::init()
{
    m_registry = new WindowRegistry(WindowServices());
    m_registry->registerWindow(QStringLiteral("about"),
                               [](WindowRegistry &r) { return new SplashWindow(r); });
    m_registry->showModeless(QStringLiteral("about"));
}

void TestSplash::cleanup()
{
    delete m_registry;
    m_registry = nullptr;
    flushDeletes();
}

SplashWindow *TestSplash::splash() const
{
    return m_registry->windowAs<SplashWindow>(QStringLiteral("about"));
}

void TestSplash::tick() const
{
    // One period of the timer, without waiting for it.
    QMetaObject::invokeMethod(splash()->findChild<QTimer *>(QStringLiteral("Timer1")), "timeout");
}

// The index of the one visible mark, -1 for none, -2 for more than one.
int TestSplash::shownMark() const
{
    int shown = -1;
    for (int i = 0; i < 3; ++i) {
        if (splash()->findChild<PictureBox *>(QStringLiteral("Picture1_%1").arg(i))->isVisible())
            shown = shown == -1 ? i : -2;
    }
    return shown;
}

void TestSplash::placedOnTopWithItsTimer()
{
    SplashWindow *s = splash();
    QVERIFY(s && s->isVisible());
    QCOMPARE(s->pos(), QPoint(200, 200));
    QCOMPARE(s->size(), QSize(500, 375));
    QVERIFY(s->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(s->windowType(), Qt::Tool);
    QVERIFY(!s->closeHotSpot());
    auto *timer = s->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 300);
    QCOMPARE(shownMark(), -1);
}

void TestSplash::fifteenthTickCloses()
{
    QList<int> marks;
    for (int i = 0; i < 14; ++i) {
        tick();
        marks.append(shownMark());
    }
    QCOMPARE(marks, (QList<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}));
    QCOMPARE(m_registry->state(QStringLiteral("about")), State::Visible);
    tick();
    QCOMPARE(m_registry->state(QStringLiteral("about")), State::NotLoaded);
}

void TestSplash::clicks_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<State>("after");
    QTest::newRow("the picture") << "" << State::NotLoaded;
    QTest::newRow("the stepping mark") << "Picture1_1" << State::Visible;
}

void TestSplash::clicks()
{
    QFETCH(QString, on);
    QFETCH(State, after);
    tick();
    tick();
    QWidget *target =
        on.isEmpty() ? static_cast<QWidget *>(splash()) : splash()->findChild<PictureBox *>(on);
    clickOn(target, on.isEmpty() ? QPoint(40, 40) : QPoint());
    QCOMPARE(m_registry->state(QStringLiteral("about")), after);
}

void TestSplash::eachShowingStartsAfresh()
{
    for (int i = 0; i < 4; ++i)
        tick();
    m_registry->unload(QStringLiteral("about"));
    m_registry->showModeless(QStringLiteral("about"));
    QCOMPARE(splash()->tickCounter(), 1);
    QCOMPARE(splash()->phase(), 0);
    QCOMPARE(shownMark(), -1);
    tick();
    QCOMPARE(shownMark(), 0);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
