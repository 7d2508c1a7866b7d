#include "annotation.h"
#include "characterwindow.h"
#include "datadbwriter.h"
#include "embeddedtables.h"
#include "explanationview.h"
#include "fakes.h"
#include "objectnames.h"
#include "readings.h"
#include "settings.h"
#include "skinnedwindow.h"
#include "windowregistry.h"
#include "windowtesting.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace WindowTesting;

// The character window on a small data.db and the real embedded tables.
class TestCharacterWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void typingAndEnterShowsTheEntry();
    void inputMessages_data();
    void inputMessages();
    void previousAndNextAtTheEdges();
    void previousAndNextWalkTheTable_data();
    void previousAndNextWalkTheTable();
    void doubleClick_data();
    void doubleClick();
    void readAloudAndUnload();
    void closingKeepsTheEntry();
    void annotationReplacesTheViewOnly();
    void annotationLinesUp();
    void homePageUnderTheName_data();
    void homePageUnderTheName();
    void unreadableDatabaseSaysSo();
    void unloadedWhileAnnotating();

private:
    QLineEdit *text1() const { return zi()->findChild<QLineEdit *>(QStringLiteral("Text1")); }
    ExplanationView *view() const
    {
        return zi()->findChild<ExplanationView *>(QStringLiteral("RichTextBox1"));
    }
    QPushButton *button(const char *name) const
    {
        return zi()->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QString box(int i) const;
    CharacterWindow *zi() const
    {
        return m_registry->windowAs<CharacterWindow>(QStringLiteral("zi"));
    }
    void type(const QString &text);
    void startWindow(const QString &homePage);

    QTemporaryDir m_dir;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

void TestCharacterWindow::initTestCase()
{
    quietOffscreenRaise();
    DataDbWriter w;
    QVERIFY(w.create(m_dir.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("y一"), QStringLiteral("一 yī⒈数目。")));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈美。见【好人】。～汉。")));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hào⒈喜爱。")));
    QVERIFY(w.addZi(QStringLiteral("x行"), QStringLiteral("行 xínɡ⒈走。")));
    QVERIFY(w.addZi(QStringLiteral("h行"), QStringLiteral("行 hánɡ⒈行列。")));
    QVERIFY(w.addZi(QStringLiteral("x行"), QStringLiteral("行 xìnɡ⒈品行。")));
    QVERIFY(w.addZi(QStringLiteral("n你"), QStringLiteral("你 nǐ⒈称对方。")));
    QVERIFY(w.finish());
}

void TestCharacterWindow::init()
{
    m_messages.shown.clear();
    m_speech.clear();
    startWindow(QString());
}

void TestCharacterWindow::startWindow(const QString &homePage)
{
    m_registry.reset();
    flushDeletes();
    WindowServices services;
    services.programFolder = m_dir.path();
    services.homePage = homePage;
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    m_registry = std::make_unique<WindowRegistry>(services);
    m_registry->registerWindow(QStringLiteral("zi"),
                               [](WindowRegistry &r) { return new CharacterWindow(r); });
    for (const char *name : {"Form2", "Form3", "bh", "ci", "cy"}) {
        const QString n = QString::fromLatin1(name);
        m_registry->registerWindow(n, [n](WindowRegistry &r) { return new SkinnedWindow(r, n); });
    }
    m_registry->showModeless(QStringLiteral("zi"));
}

void TestCharacterWindow::cleanup()
{
    m_registry.reset();
    flushDeletes();
}

QString TestCharacterWindow::box(int i) const
{
    QWidget *w = zi()->findChild<QWidget *>(QStringLiteral("Text2_%1").arg(i));
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    return qobject_cast<QTextEdit *>(w)->toPlainText();
}

void TestCharacterWindow::type(const QString &text)
{
    // Chinese arrives through the input method, as a committed string.
    text1()->setFocus();
    text1()->clear();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(text1(), &commit);
    QTest::keyClick(text1(), Qt::Key_Return);
}

void TestCharacterWindow::typingAndEnterShowsTheEntry()
{
    QCOMPARE(zi()->findChild<QLabel *>(QStringLiteral("Label3"))->text(),
             QStringLiteral("单字数据量： 7"));
    type(QStringLiteral("好人"));
    QCOMPARE(text1()->text(), QStringLiteral("好"));
    const QString text = view()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("好 hǎo\n\n⒈美。见【好人】。～汉。\n")));
    QVERIFY(text.contains(QStringLiteral("────────────────—\n\n好 hào")));
    QVERIFY(m_registry->currentEntryText().contains(QStringLiteral("\r\n")));
    const QStringList boxes = {QStringLiteral("女"),          QStringLiteral("3"),
                               QStringLiteral("6"),           QStringLiteral("vbg"),
                               QStringLiteral("hǎo"),         QStringLiteral("3"),
                               QStringLiteral("折撇横折竖横")};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(box(i), boxes[i]);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestCharacterWindow::inputMessages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: nothing is said
    QTest::addColumn<QString>("inputAfter");
    QTest::newRow("empty") << QString() << QStringLiteral("请输入要查询的字！") << QString();
    QTest::newRow("Latin letter") << QStringLiteral("ab") << QString() << QStringLiteral("a");
    QTest::newRow("full-width comma") << QStringLiteral("，") << QString() << QStringLiteral("，");
    QTest::newRow("not in the table")
        << QStringLiteral("龘") << QStringLiteral("没有找到你所要查找的字！")
        << QStringLiteral("龘");
    // Outside the code page and outside the BMP: kept whole in the box, never half of it.
    QTest::newRow("outside the BMP")
        << QStringLiteral("\U00020000好") << QString() << QStringLiteral("\U00020000");
}

void TestCharacterWindow::inputMessages()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, inputAfter);
    type(QStringLiteral("你"));
    const QString shown = view()->toPlainText();
    clickOn(text1());
    text1()->setText(typed);
    clickOn(button("search"));
    QCOMPARE(text1()->text(), inputAfter);
    QCOMPARE(view()->toPlainText(), shown); // the entry on display stays
    QCOMPARE(box(0), QStringLiteral("亻|人"));
    if (message.isEmpty()) {
        QVERIFY(m_messages.shown.isEmpty());
    } else {
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(m_messages.shown[0].text.startsWith(message));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("查询"));
    }
}

void TestCharacterWindow::previousAndNextAtTheEdges()
{
    type(QStringLiteral("一"));
    clickOn(button("syt"));
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, QStringLiteral("已到字典的第一条记录！"));
    QCOMPARE(m_messages.shown[0].title, QStringLiteral("查看"));
    QCOMPARE(box(2), QString()); // the boxes are emptied, the view keeps the entry
    QVERIFY(view()->toPlainText().contains(QStringLiteral("数目")));
    clickOn(button("xyt"));
    QCOMPARE(text1()->text(), QStringLiteral("一"));
    clickOn(button("xyt"));
    QCOMPARE(text1()->text(), QStringLiteral("好"));
    clickOn(button("xyt"));
    QCOMPARE(text1()->text(), QStringLiteral("行"));
    clickOn(button("xyt"));
    QCOMPARE(text1()->text(), QStringLiteral("你"));
    clickOn(button("xyt"));
    QCOMPARE(m_messages.shown.size(), 2);
    QCOMPARE(m_messages.shown[1].text, QStringLiteral("已到字典的结尾处！"));
    QVERIFY(view()->toPlainText().contains(QStringLiteral("称对方")));
}

// Entries of several records stand together (好 two, 行 three): every press leaves the entry on
// display, and repeated presses reach the edge and its message, which a further press repeats.
void TestCharacterWindow::previousAndNextWalkTheTable_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("shown"); // the character after each press, or the message
    const QString first = QStringLiteral("已到字典的第一条记录！");
    const QString end = QStringLiteral("已到字典的结尾处！");
    QTest::newRow("previous from the last")
        << QStringLiteral("你") << QStringLiteral("syt")
        << QStringList{QStringLiteral("行"), QStringLiteral("好"), QStringLiteral("一"), first,
                       first};
    QTest::newRow("previous from a run")
        << QStringLiteral("行") << QStringLiteral("syt")
        << QStringList{QStringLiteral("好"), QStringLiteral("一"), first};
    QTest::newRow("next from the first")
        << QStringLiteral("一") << QStringLiteral("xyt")
        << QStringList{QStringLiteral("好"), QStringLiteral("行"), QStringLiteral("你"), end, end};
}

void TestCharacterWindow::previousAndNextWalkTheTable()
{
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QStringList, shown);
    type(start);
    for (const QString &expected : std::as_const(shown)) {
        m_messages.shown.clear();
        clickOn(this->button(qPrintable(button)));
        if (expected.size() > 1) {
            QCOMPARE(m_messages.shown.size(), 1);
            QCOMPARE(m_messages.shown[0].text, expected);
        } else {
            QVERIFY(m_messages.shown.isEmpty());
            QCOMPARE(text1()->text(), expected);
            QVERIFY(view()->toPlainText().startsWith(expected));
        }
    }
}

void TestCharacterWindow::doubleClick_data()
{
    QTest::addColumn<QString>("target"); // the text to double-click in the view
    QTest::addColumn<QString>("lookedUp");
    QTest::newRow("a character") << QStringLiteral("你") << QStringLiteral("你");
    QTest::newRow("a blank") << QStringLiteral(" ") << QStringLiteral("好");
    QTest::newRow("a Latin letter") << QStringLiteral("h") << QStringLiteral("好");
    QTest::newRow("a full stop") << QStringLiteral("。") << QStringLiteral("好");
}

void TestCharacterWindow::doubleClick()
{
    QFETCH(QString, target);
    QFETCH(QString, lookedUp);
    type(QStringLiteral("好"));
    // Put a line with the target into the view, as an annotation would, and double-click it.
    view()->setEntryText(QStringLiteral("hǎo 你。"));
    const int position = view()->toPlainText().indexOf(target);
    QVERIFY(position >= 0);
    QTextCursor c(view()->document());
    c.setPosition(position);
    const QRect caret = view()->cursorRect(c);
    doubleClickOn(view()->viewport(), caret.center() + QPoint(3, 0));
    QCOMPARE(text1()->text(), lookedUp);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestCharacterWindow::readAloudAndUnload()
{
    type(QStringLiteral("好"));
    QPushButton *ld = button("ld");
    QCOMPARE(ld->text(), QStringLiteral("朗读"));
    clickOn(ld);
    QCOMPARE(ld->text(), QStringLiteral("停止"));
    QTRY_VERIFY(!m_speech.filter(QStringLiteral("speak ")).isEmpty());
    // "～" is spoken as the character looked up.
    QVERIFY(m_speech.filter(QStringLiteral("speak ")).first().contains(QStringLiteral("好汉")));
    m_registry->hide(QStringLiteral("zi")); // hiding does not stop the speech
    QVERIFY(!m_speech.contains(QStringLiteral("purge")));
    m_registry->load(QStringLiteral("Form2"));
    m_registry->load(QStringLiteral("Form3"));
    m_registry->load(QStringLiteral("bh"));
    m_registry->unload(QStringLiteral("zi"));
    QVERIFY(m_speech.contains(QStringLiteral("purge")));
    QCOMPARE(m_registry->state(QStringLiteral("Form2")), WindowRegistry::State::NotLoaded);
    QCOMPARE(m_registry->state(QStringLiteral("Form3")), WindowRegistry::State::NotLoaded);
    QCOMPARE(m_registry->state(QStringLiteral("bh")), WindowRegistry::State::Hidden);
}

void TestCharacterWindow::closingKeepsTheEntry()
{
    type(QStringLiteral("你"));
    const QString shown = view()->toPlainText();
    CharacterWindow *before = zi();
    clickOn(zi()->findChild<QWidget *>(QStringLiteral("label1")));
    QCOMPARE(m_registry->state(QStringLiteral("zi")), WindowRegistry::State::Hidden);
    m_registry->showModeless(QStringLiteral("zi"));
    QCOMPARE(zi(), before);
    QCOMPARE(view()->toPlainText(), shown);
    QCOMPARE(text1()->text(), QStringLiteral("你"));
}

void TestCharacterWindow::annotationReplacesTheViewOnly()
{
    type(QStringLiteral("你"));
    const QString entry = m_registry->currentEntryText();
    clickOn(button("zy"));
    QTRY_VERIFY(!zi()->isWorking());
    const QString annotated = view()->toPlainText();
    QVERIFY2(annotated.startsWith(QStringLiteral("nǐ\n你 nǐ\n")), qPrintable(annotated));
    QCOMPARE(m_registry->currentEntryText(), entry);
    clickOn(button("zy")); // the same source gives the same text again
    QTRY_VERIFY(!zi()->isWorking());
    QCOMPARE(view()->toPlainText(), annotated);
}

// The annotation as a reader sees it: the heading's character under its syllable and the entry's
// own reading once, whole, beside it; no letter spread apart, nothing to scroll sideways, the
// next entry plain text again.
void TestCharacterWindow::annotationLinesUp()
{
    const QString entry = QStringLiteral("好 hǎo\r\n\r\n⒈美。见【好人】。～汉。\r\n行装");
    m_registry->setCurrentEntryText(entry);
    clickOn(button("zy"));
    QTRY_VERIFY(!zi()->isWorking());
    const QTextBlock heading = view()->document()->begin();
    QCOMPARE(heading.text(), QStringLiteral("hǎo"));
    QCOMPARE(heading.next().text(), QStringLiteral("好 hǎo"));
    // The over-line of the heading's reading is empty there: one syllable, over 好.
    const QTextLayout *top = heading.layout();
    const QTextLayout *bottom = heading.next().layout();
    const qreal over =
        top->position().x() + top->lineAt(0).cursorToX(0) + top->lineAt(0).naturalTextWidth() / 2;
    const qreal under = bottom->position().x() +
                        (bottom->lineAt(0).cursorToX(0) + bottom->lineAt(0).cursorToX(1)) / 2;
    QVERIFY2(qAbs(over - under) < 0.6, qPrintable(QStringLiteral("%1 %2").arg(over).arg(under)));
    QVERIFY(view()->toPlainText().contains(QStringLiteral("xínɡ zhuānɡ\n行装")));
    QCOMPARE(view()->horizontalScrollBar()->maximum(), 0);

    // The next entry is plain text again.
    type(QStringLiteral("你"));
    QVERIFY(view()->toPlainText().startsWith(QStringLiteral("你 nǐ")));
}

void TestCharacterWindow::homePageUnderTheName_data()
{
    QTest::addColumn<QString>("homePage");
    QTest::newRow("none") << QString();
    QTest::newRow("set") << QStringLiteral("https://zidian.yanlan.test/");
}

void TestCharacterWindow::homePageUnderTheName()
{
    QFETCH(QString, homePage);
    startWindow(homePage);
    const QLabel *label = zi()->findChild<QLabel *>(QStringLiteral("homePage"));
    QVERIFY(label);
    QCOMPARE(label->isVisible(), !homePage.isEmpty());
    QCOMPARE(label->text(), homePage);
}

void TestCharacterWindow::unreadableDatabaseSaysSo()
{
    m_registry->unload(QStringLiteral("zi"));
    flushDeletes();
    qputenv("YANLAN_DB_PASSWORD", "not the password");
    m_registry->showModeless(QStringLiteral("zi"));
    qunsetenv("YANLAN_DB_PASSWORD");
    type(QStringLiteral("好"));
    QCOMPARE(m_messages.shown.size(), 1);
    // Not "not found": that would ask the user to report a character the dictionary has.
    const QString said = m_messages.shown[0].text;
    QVERIFY2(said.startsWith(QStringLiteral("无法读取词典数据文件")), qPrintable(said));
    QVERIFY(said.contains(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("data.db")))));
    QCOMPARE(zi()->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QString());
}

// An unload that arrives while the annotation runs on the worker (the program's exit, say) must
// neither crash nor write into the discarded window, which goes at once.
void TestCharacterWindow::unloadedWhileAnnotating()
{
    QString longEntry;
    for (int i = 0; i < 4000; ++i)
        longEntry += QStringLiteral("好你一");
    m_registry->setCurrentEntryText(longEntry);
    QPointer<CharacterWindow> window = zi();
    clickOn(button("zy"));
    QVERIFY(window->isWorking());
    m_registry->unload(WindowNames::characters);
    QCOMPARE(m_registry->state(WindowNames::characters), WindowRegistry::State::NotLoaded);
    QTRY_VERIFY(!window);
}

QTEST_MAIN(TestCharacterWindow)
#include "tst_characterwindow.moc"
