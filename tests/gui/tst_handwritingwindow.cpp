#include "../unit/handwriting/strokefixtures.h"
#include "characterwindow.h"
#include "datadbwriter.h"
#include "fakes.h"
#include "handwritingpad.h"
#include "handwritingwindow.h"
#include "objectnames.h"
#include "settings.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowTesting;
using State = WindowRegistry::State;

namespace
{
QString s(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

// The handwriting pad on Debian's model and the built rank list, handing its characters to a
// real character window on a small data.db. Strokes go in as a mouse draws them.
class TestHandwritingWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void candidatesFollowEveryStroke();
    void undoAndClear();
    void choosingLooksUpAndHides();
    void aDotIsAStroke();

private:
    HandwritingWindow *pad();
    void draw(const Strokes &strokes);
    QStringList candidates();
    QPushButton *button(const QString &name);

    QTemporaryDir m_dir;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

void TestHandwritingWindow::initTestCase()
{
    quietOffscreenRaise();
    DataDbWriter w;
    QVERIFY(w.create(m_dir.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(s("y一"), s("一 yī⒈数目。")));
    QVERIFY(w.addZi(s("s十"), s("十 shí⒈数目。")));
    QVERIFY(w.finish());
}

void TestHandwritingWindow::init()
{
    WindowServices services;
    services.programFolder = m_dir.path();
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    m_registry = std::make_unique<WindowRegistry>(services);
    m_registry->registerWindow(WindowNames::characters,
                               [](WindowRegistry &r) { return new CharacterWindow(r); });
    m_registry->registerWindow(WindowNames::handwriting,
                               [](WindowRegistry &r) { return new HandwritingWindow(r); });
    m_registry->showModeless(WindowNames::characters);
    m_registry->showModeless(WindowNames::handwriting);
    QVERIFY(QTest::qWaitForWindowExposed(pad()));
}

void TestHandwritingWindow::cleanup()
{
    m_registry.reset();
    flushDeletes();
}

HandwritingWindow *TestHandwritingWindow::pad()
{
    return m_registry->windowAs<HandwritingWindow>(WindowNames::handwriting);
}

QPushButton *TestHandwritingWindow::button(const QString &name)
{
    return pad()->findChild<QPushButton *>(name);
}

// Each stroke pressed, dragged through its points and released on the paper, which is 300
// pixels wide: the fixtures' box of 100 at three times its size.
void TestHandwritingWindow::draw(const Strokes &strokes)
{
    auto *paper = pad()->findChild<HandwritingPad *>(ControlNames::Handwriting::paper);
    QWindow *window = handleOf(paper);
    for (const Stroke &stroke : strokes) {
        auto at = [&](const QPointF &p) { return placeOf(paper, (p * 3).toPoint()); };
        QTest::mousePress(window, Qt::LeftButton, {}, at(stroke.first()));
        for (const QPointF &p : stroke)
            QTest::mouseMove(window, at(p));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(stroke.last()));
    }
}

QStringList TestHandwritingWindow::candidates()
{
    QStringList shown;
    for (int i = 0; i < HandwritingWindow::kCandidates; ++i) {
        QPushButton *b = button(ControlNames::Handwriting::candidate(i));
        if (b->isEnabled())
            shown.append(b->text());
        else if (!b->text().isEmpty()) // a greyed candidate keeps no character
            shown.append(QStringLiteral("greyed ") + b->text());
    }
    return shown;
}

void TestHandwritingWindow::candidatesFollowEveryStroke()
{
    QVERIFY(candidates().isEmpty());
    QVERIFY(!button(ControlNames::Handwriting::undo)->isEnabled());
    draw({StrokeFixtures::shi().first()});
    const QStringList afterOne = candidates();
    QCOMPARE(afterOne.size(), HandwritingWindow::kCandidates);
    QCOMPARE(afterOne.first(), s("一"));
    draw({StrokeFixtures::shi().last()});
    QCOMPARE(candidates().value(0), s("十"));
    QVERIFY(button(ControlNames::Handwriting::undo)->isEnabled());
}

void TestHandwritingWindow::undoAndClear()
{
    draw(StrokeFixtures::shi());
    const QStringList two = candidates();
    clickOn(button(ControlNames::Handwriting::undo));
    QCOMPARE(candidates().value(0), s("一"));
    QVERIFY(candidates() != two);
    draw({StrokeFixtures::shi().last()});
    QCOMPARE(candidates(), two); // the same strokes again, the same answer
    clickOn(button(ControlNames::Handwriting::clear));
    QVERIFY(candidates().isEmpty());
    QVERIFY(!button(ControlNames::Handwriting::undo)->isEnabled());
    QVERIFY(!button(ControlNames::Handwriting::clear)->isEnabled());
    clickOn(button(ControlNames::Handwriting::undo)); // greyed: nothing happens
    QVERIFY(candidates().isEmpty());
}

void TestHandwritingWindow::choosingLooksUpAndHides()
{
    draw(StrokeFixtures::shi());
    const QStringList before = candidates();
    QCOMPARE(before.value(0), s("十"));
    clickOn(button(ControlNames::Handwriting::candidate(0)));
    auto *zi = m_registry->window(WindowNames::characters);
    QCOMPARE(zi->findChild<QLineEdit *>(ControlNames::searchBox)->text(), s("十"));
    QCOMPARE(zi->findChild<QLineEdit *>(ControlNames::Characters::attributeBox(2))->text(), s("2"));
    QCOMPARE(m_registry->state(WindowNames::handwriting), State::Hidden);
    // Opened again, the pad still holds the character, for another choice.
    m_registry->showModeless(WindowNames::handwriting);
    QCOMPARE(candidates(), before);
}

void TestHandwritingWindow::aDotIsAStroke()
{
    auto *paper = pad()->findChild<HandwritingPad *>(ControlNames::Handwriting::paper);
    clickOn(paper, {150, 150});
    QCOMPARE(paper->strokes().size(), 1);
    QCOMPARE(paper->strokes().first().size(), 1);
}

QTEST_MAIN(TestHandwritingWindow)
#include "tst_handwritingwindow.moc"
