#include "characterwindow.h"
#include "datadbwriter.h"
#include "entrywindowtools.h"
#include "explanationview.h"
#include "fakes.h"
#include "historywindow.h"
#include "idiomwindow.h"
#include "launcherwindow.h"
#include "objectnames.h"
#include "selectionlookup.h"
#include "selectionpopup.h"
#include "settings.h"
#include "userfiles.h"
#include "windowregistry.h"
#include "windowtesting.h"
#include "wordlistcsv.h"
#include "wordlistwindow.h"
#include "wordwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>

#include <utility>

using namespace WindowTesting;

namespace
{
const QString &zi = WindowNames::characters;
const QString &ci = WindowNames::words;
const QString &cy = WindowNames::idioms;
} // namespace

// What the look-up windows keep for the reader and the keys they answer, on a small data.db with
// the kept files in a folder of the test: history and going back and forward, the word list and
// its window, the history window, the keys, and the selection pop-up's look-up.
class TestKeptLookUps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void backAndForward_data();
    void backAndForward();
    void wordListButton_data();
    void wordListButton();
    void wordListWindowExportsAndImports();
    void importOfABrokenFileSaysSo();
    void historyWindowListsAndOpens();
    void escapeClosesTheWindowInFront();
    void pageKeysAndFind();
    void textSizeIsSharedAndKept();
    void launcherSwitchesSelectionLookUp();
    void popupShowsTheLongestWord_data();
    void popupShowsTheLongestWord();
    void popupGoesWhenThePointerDoes();

private:
    template <typename T = QWidget> T *child(const QString &window, const QString &name) const
    {
        QWidget *w = m_registry->window(window);
        return w ? w->findChild<T *>(name) : nullptr;
    }
    QString query(const QString &window) const
    {
        return child<QLineEdit>(window, ControlNames::searchBox)->text();
    }
    QString shown(const QString &window) const
    {
        return child<ExplanationView>(window, ControlNames::entryView)->toPlainText();
    }
    QPushButton *toggle(const QString &window) const
    {
        return child<QPushButton>(window, ControlNames::wordListToggle);
    }
    // Looks text up in the window as a reader would and waits for it.
    void lookUp(const QString &window, const QString &text);
    void activate(const QString &window);
    // Runs action once the condition holds while events run (inside a modal window's loop).
    std::unique_ptr<QTimer> once(std::function<bool()> condition, std::function<void()> action);
    QStringList historyTexts();

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_kept;
    std::unique_ptr<UserFiles> m_files;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

void TestKeptLookUps::initTestCase()
{
    quietOffscreenRaise();
    DataDbWriter w;
    QVERIFY(w.create(m_dir.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("y一"), QStringLiteral("一 yī⒈数目。")));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈优点多的。⒉友爱。")));
    QVERIFY(w.addZi(QStringLiteral("t天"), QStringLiteral("天 tiān⒈天空。")));
    QVERIFY(w.addCi(QStringLiteral("银行"), QStringLiteral("经营存款的金融机构。"),
                    QStringLiteral("yín hánɡ")));
    QVERIFY(w.addCi(QStringLiteral("天空"), QStringLiteral("①天上的空间。②比喻眼界。"),
                    QStringLiteral("tiān kōnɡ")));
    QVERIFY(w.addCi(QStringLiteral("天天"), QStringLiteral("每天。")));
    QVERIFY(w.addCy(QStringLiteral("一心一意"), QStringLiteral("心思专一。"),
                    QStringLiteral("yī xīn yī yì")));
    QVERIFY(w.addCy(QStringLiteral("三心二意"), QStringLiteral("犹豫不定。")));
    QVERIFY(w.finish());
}

void TestKeptLookUps::init()
{
    m_messages.shown.clear();
    m_kept = std::make_unique<QTemporaryDir>();
    m_files = std::make_unique<UserFiles>(m_kept->path());
    m_files->history().setWriteDelay(0);
    WindowServices services;
    services.programFolder = m_dir.path();
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    services.userFiles = m_files.get();
    m_registry = std::make_unique<WindowRegistry>(services);
    m_registry->registerWindow(WindowNames::launcher,
                               [](WindowRegistry &r) { return new LauncherWindow(r); });
    m_registry->registerWindow(zi, [](WindowRegistry &r) { return new CharacterWindow(r); });
    m_registry->registerWindow(ci, [](WindowRegistry &r) { return new WordWindow(r); });
    m_registry->registerWindow(cy, [](WindowRegistry &r) { return new IdiomWindow(r); });
    m_registry->registerWindow(WindowNames::history,
                               [](WindowRegistry &r) { return new HistoryWindow(r); });
    m_registry->registerWindow(WindowNames::wordList,
                               [](WindowRegistry &r) { return new WordListWindow(r); });
    for (const QString &name : {zi, ci, cy})
        m_registry->showModeless(name);
}

void TestKeptLookUps::cleanup()
{
    m_registry.reset();
    flushDeletes();
    m_files.reset();
}

void TestKeptLookUps::lookUp(const QString &window, const QString &text)
{
    if (window == zi) {
        QVERIFY(m_registry->windowAs<CharacterWindow>(zi)->openEntry(text));
        return;
    }
    auto *w = m_registry->windowAs<EntryListWindow>(window);
    w->lookUpAsTyped(text);
    QTRY_VERIFY(!w->isWorking());
    QCOMPARE(w->tools()->current(), text);
}

void TestKeptLookUps::activate(const QString &window)
{
    QWidget *w = m_registry->window(window);
    w->raise();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

std::unique_ptr<QTimer> TestKeptLookUps::once(std::function<bool()> condition,
                                              std::function<void()> action)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(1);
    QTimer *t = timer.get();
    connect(t, &QTimer::timeout, this, [t, condition, action] {
        if (condition()) {
            t->stop();
            action();
        }
    });
    t->start();
    return timer;
}

QStringList TestKeptLookUps::historyTexts()
{
    QStringList texts;
    for (const HistoryEntry &e : m_files->history().entries())
        texts << e.text;
    return texts;
}

void TestKeptLookUps::backAndForward_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("mouse"); // the mouse's buttons rather than Alt and the arrows
    QTest::newRow("characters, keys") << zi << strings({"好", "一", "天"}) << false;
    QTest::newRow("characters, mouse") << zi << strings({"好", "一", "天"}) << true;
    QTest::newRow("words") << ci << strings({"银行", "天空"}) << false;
    QTest::newRow("idioms, mouse") << cy << strings({"一心一意", "三心二意"}) << true;
}

void TestKeptLookUps::backAndForward()
{
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    QFETCH(bool, mouse);
    // A look-up in another window between them belongs to that window's trail.
    lookUp(window, texts.first());
    lookUp(window == ci ? cy : ci, window == ci ? QStringLiteral("一心一意") : QStringLiteral("银行"));
    for (const QString &t : texts.mid(1))
        lookUp(window, t);
    const QStringList recorded = historyTexts();
    activate(window);
    ExplanationView *view = child<ExplanationView>(window, ControlNames::entryView);
    auto go = [&](bool back) {
        if (mouse)
            pressOn(view, back ? Qt::BackButton : Qt::ForwardButton);
        else
            QTest::keyClick(m_registry->window(window), back ? Qt::Key_Left : Qt::Key_Right,
                            Qt::AltModifier);
    };
    // Back to the first, then no further; forward to the last, then no further.
    for (qsizetype i = texts.size() - 2; i >= 0; --i) {
        go(true);
        QCOMPARE(query(window), texts.at(i));
        QVERIFY2(shown(window).contains(texts.at(i)), qPrintable(shown(window)));
    }
    go(true);
    QCOMPARE(query(window), texts.first());
    for (qsizetype i = 1; i < texts.size(); ++i) {
        go(false);
        QCOMPARE(query(window), texts.at(i));
    }
    go(false);
    QCOMPARE(query(window), texts.last());
    // Going back and forward is no new look-up.
    QCOMPARE(historyTexts(), recorded);
    // A look-up while back starts the trail afresh from the newest.
    go(true);
    lookUp(window, texts.first());
    go(true);
    QCOMPARE(query(window), texts.last());
}

void TestKeptLookUps::wordListButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sense");
    QTest::newRow("character") << zi << "好" << "优点多的。";
    QTest::newRow("word") << ci << "天空" << "天上的空间。";
    QTest::newRow("idiom") << cy << "一心一意" << "心思专一。";
}

void TestKeptLookUps::wordListButton()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, sense);
    QPushButton *button = toggle(window);
    QVERIFY(button->isVisible());
    QVERIFY(!button->isEnabled()); // nothing on show yet
    lookUp(window, text);
    QCOMPARE(button->text(), QStringLiteral("加入生词本"));
    clickOn(button);
    const QList<WordListEntry> kept = WordList(m_kept->filePath(QStringLiteral("wordlist.json")))
                                          .entries();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().word, text);
    QCOMPARE(kept.first().sense, sense);
    QCOMPARE(kept.first().added, QDate::currentDate());
    // The reading the window shows.
    const QString reading =
        window == zi ? child<QLineEdit>(zi, ControlNames::Characters::attributeBox(4))->text()
                     : shown(window).section(QStringLiteral("拼音："), 1).section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(kept.first().reading, reading.trimmed());
    QCOMPARE(button->text(), QStringLiteral("移出生词本"));

    // Taken out in the word-list window: the button follows.
    m_registry->showModeless(WindowNames::wordList);
    auto *list = m_registry->windowAs<WordListWindow>(WindowNames::wordList);
    QCOMPARE(list->words(), QStringList({text}));
    auto *rows = child<QTreeWidget>(WindowNames::wordList, ControlNames::WordListPage::list);
    rows->setCurrentItem(rows->topLevelItem(0));
    clickOn(child<QPushButton>(WindowNames::wordList, ControlNames::WordListPage::remove));
    QTRY_VERIFY(list->words().isEmpty());
    QCOMPARE(button->text(), QStringLiteral("加入生词本"));
    clickOn(button);
    clickOn(button);
    QVERIFY(m_files->wordList().entries().isEmpty());
    QVERIFY(m_messages.shown.isEmpty());
}

void TestKeptLookUps::wordListWindowExportsAndImports()
{
    for (const auto &[window, text] : {std::pair{zi, QStringLiteral("好")},
                                       std::pair{ci, QStringLiteral("银行")},
                                       std::pair{cy, QStringLiteral("一心一意")}}) {
        lookUp(window, text);
        clickOn(toggle(window));
    }
    m_registry->showModeless(WindowNames::wordList);
    auto *list = m_registry->windowAs<WordListWindow>(WindowNames::wordList);
    QCOMPARE(list->words(), strings({"一心一意", "银行", "好"})); // newest first
    const QList<WordListEntry> before = m_files->wordList().entries();
    const QString csv = m_kept->filePath(QStringLiteral("生词本.csv"));
    QVERIFY(list->exportTo(csv));

    for (const WordListEntry &e : before)
        QVERIFY(m_files->wordList().remove(e.word));
    QVERIFY(list->words().isEmpty());
    QVERIFY(list->importFrom(csv));
    QCOMPARE(m_files->wordList().entries(), before);
    QCOMPARE(list->words(), strings({"一心一意", "银行", "好"}));
    // A second import finds them all there.
    QVERIFY(list->importFrom(csv));
    QCOMPARE(m_files->wordList().entries(), before);
    QVERIFY(child<QLabel>(WindowNames::wordList, ControlNames::WordListPage::count)
                ->text()
                .contains(QStringLiteral("3 个原已在生词本中")));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestKeptLookUps::importOfABrokenFileSaysSo()
{
    m_registry->showModeless(WindowNames::wordList);
    auto *list = m_registry->windowAs<WordListWindow>(WindowNames::wordList);
    const QString csv = m_kept->filePath(QStringLiteral("broken.csv"));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("银行,yín\n\"天空,never closed\n一心,yī\n\x01\x02,\x07\n");
    f.close();
    QVERIFY(list->importFrom(csv));
    QCOMPARE(list->words(), strings({"一心", "银行"}));
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY2(m_messages.shown.first().text.contains(QStringLiteral("2 行不是词语或格式有误")),
             qPrintable(m_messages.shown.first().text));
    QVERIFY(!list->importFrom(m_kept->filePath(QStringLiteral("no such file.csv"))));
    QCOMPARE(m_messages.shown.size(), 2);
}

void TestKeptLookUps::historyWindowListsAndOpens()
{
    lookUp(zi, QStringLiteral("好"));
    lookUp(ci, QStringLiteral("银行"));
    lookUp(zi, QStringLiteral("天"));
    m_registry->unload(ci);
    m_registry->showModeless(WindowNames::history);
    auto *history = m_registry->windowAs<HistoryWindow>(WindowNames::history);
    QCOMPARE(history->texts(), strings({"天", "银行", "好"}));
    auto *rows = child<QTreeWidget>(WindowNames::history, ControlNames::HistoryPage::list);

    // A character opens in the character window, and is a look-up of its own.
    const QRect first = rows->visualItemRect(rows->topLevelItem(2));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(query(zi), QStringLiteral("好"));

    // A word in the word window, modal as ever.
    QTRY_COMPARE(history->texts(), strings({"好", "天", "银行", "好"}));
    bool seen = false;
    bool modal = false;
    const auto check = once(
        [&] {
            return m_registry->state(ci) == WindowRegistry::State::Visible &&
                   shown(ci).contains(QStringLiteral("经营存款"));
        },
        [&] {
            seen = true;
            modal = QApplication::activeModalWidget() == m_registry->window(ci);
            m_registry->unload(ci);
        });
    const QRect word = rows->visualItemRect(rows->topLevelItem(2));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, word.center());
    QTRY_VERIFY(seen);
    QVERIFY(modal);
}

void TestKeptLookUps::escapeClosesTheWindowInFront()
{
    m_registry->showModeless(WindowNames::launcher);
    activate(zi);
    QTest::keyClick(m_registry->window(zi), Qt::Key_Escape);
    QCOMPARE(m_registry->state(zi), WindowRegistry::State::Hidden); // it keeps its entry
    activate(cy);
    QTest::keyClick(child<QLineEdit>(cy, ControlNames::searchBox), Qt::Key_Escape);
    QCOMPARE(m_registry->state(cy), WindowRegistry::State::NotLoaded);
    activate(WindowNames::launcher);
    QTest::keyClick(m_registry->window(WindowNames::launcher), Qt::Key_Escape);
    QCOMPARE(m_registry->state(WindowNames::launcher), WindowRegistry::State::Visible);
}

void TestKeptLookUps::pageKeysAndFind()
{
    lookUp(zi, QStringLiteral("好"));
    activate(zi);
    ExplanationView *view = child<ExplanationView>(zi, ControlNames::entryView);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(query(zi), QStringLiteral("天")); // 下一条, in stored order
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(query(zi), QStringLiteral("好"));
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QLineEdit *box = child<QLineEdit>(zi, ControlNames::searchBox);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), QStringLiteral("好"));

    // The word window's 上一个 and 下一个 go through its list.
    auto *words = m_registry->windowAs<WordWindow>(ci);
    words->setQuery(QStringLiteral("天"));
    clickOn(child<QWidget>(ci, ControlNames::EntryList::prefixMatch));
    clickOn(child<QPushButton>(ci, ControlNames::searchButton));
    QTRY_VERIFY(!words->isWorking());
    QCOMPARE(words->tools()->current(), QStringLiteral("天空"));
    activate(ci);
    QTest::keyClick(m_registry->window(ci), Qt::Key_PageDown);
    QCOMPARE(words->tools()->current(), QStringLiteral("天天"));
    QTest::keyClick(m_registry->window(ci), Qt::Key_PageDown); // the last: nothing to step to
    QCOMPARE(words->tools()->current(), QStringLiteral("天天"));
    QTest::keyClick(m_registry->window(ci), Qt::Key_PageUp);
    QCOMPARE(words->tools()->current(), QStringLiteral("天空"));
}

void TestKeptLookUps::textSizeIsSharedAndKept()
{
    ExplanationView *characters = child<ExplanationView>(zi, ControlNames::entryView);
    ExplanationView *words = child<ExplanationView>(ci, ControlNames::entryView);
    const qreal usual = characters->textPointSize();
    activate(zi);
    QTest::keyClick(m_registry->window(zi), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(m_registry->window(zi), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(characters->textPointSize(), usual + 2);
    QCOMPARE(words->textPointSize(), usual + 2);
    QCOMPARE(words->document()->defaultFont().pointSizeF(), usual + 2);
    // The wheel with Ctrl, over the explanation; a touchpad's half notches add up.
    for (int i = 0; i < 2; ++i) {
        QWheelEvent half(QPointF(20, 20), characters->viewport()->mapToGlobal(QPointF(20, 20)),
                         {}, QPoint(0, -60), Qt::NoButton, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(characters->viewport(), &half);
    }
    QCOMPARE(characters->textPointSize(), usual + 1);
    // Kept for the next run.
    QCOMPARE(UserSettings(m_kept->filePath(QStringLiteral("settings.json"))).entryTextSize(),
             usual + 1);
    // An annotation is set again at the new size, syllables over their characters.
    lookUp(ci, QStringLiteral("银行"));
    clickOn(child<QPushButton>(ci, ControlNames::EntryList::annotate));
    QTRY_VERIFY(!m_registry->window(ci)->isWorking());
    const QString annotated = words->toPlainText();
    activate(ci);
    QTest::keyClick(m_registry->window(ci), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(words->textPointSize(), usual);
    QCOMPARE(words->toPlainText(), annotated);
    QTest::keyClick(m_registry->window(ci), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_files->settings().entryTextSize(), 0.0);
    QCOMPARE(characters->textPointSize(), usual);
}

void TestKeptLookUps::launcherSwitchesSelectionLookUp()
{
    m_registry->showModeless(WindowNames::launcher);
    auto *box = child<QCheckBox>(WindowNames::launcher, ControlNames::Launcher::selectionLookUp);
    QVERIFY(box && box->isVisible());
    QVERIFY(!box->isChecked()); // off at first
    clickOn(box);
    QVERIFY(m_files->settings().selectionLookUp());
    QVERIFY(UserSettings(m_kept->filePath(QStringLiteral("settings.json"))).selectionLookUp());
    SelectionLookUp selection(*m_registry);
    QVERIFY(selection.watcher().isEnabled());
    clickOn(box);
    QVERIFY(!selection.watcher().isEnabled());

    // The history and the word list open from the launcher, modeless.
    clickOn(child<QPushButton>(WindowNames::launcher, ControlNames::Launcher::history));
    QCOMPARE(m_registry->state(WindowNames::history), WindowRegistry::State::Visible);
    clickOn(child<QPushButton>(WindowNames::launcher, ControlNames::Launcher::wordList));
    QCOMPARE(m_registry->state(WindowNames::wordList), WindowRegistry::State::Visible);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestKeptLookUps::popupShowsTheLongestWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word"); // empty: no pop-up
    QTest::addColumn<QString>("reading");
    QTest::newRow("a sentence") << "银行很好。" << "银行" << "yín hánɡ";
    QTest::newRow("an idiom in quotes") << "“一心一意”" << "一心一意" << "yī xīn yī yì";
    QTest::newRow("a character") << "好呀" << "好" << "";
    QTest::newRow("control characters before it") << "\x1b[31m\x01天空\x07" << "天空"
                                                  << "tiān kōnɡ";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("no Chinese") << "bank \x01\x02 123" << "" << "";
    QTest::newRow("nothing the dictionary explains") << "龘" << "" << "";
    QTest::newRow("100,000 characters") << QString(100000, QChar(0x94f6)) << "" << "";
    QTest::newRow("just over the limit")
        << QStringLiteral("银行") + QString(SelectionWatcher::kLongestText - 1, QLatin1Char(' '))
        << "" << "";
}

void TestKeptLookUps::popupShowsTheLongestWord()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, reading);
    SelectionLookUp selection(*m_registry);
    SelectionPopup *popup = selection.popup();
    QCOMPARE(selection.lookUp(text), !word.isEmpty());
    QCOMPARE(popup->isVisible(), !word.isEmpty());
    if (word.isEmpty())
        return;
    QCOMPARE(popup->findChild<QLabel *>(ControlNames::Popup::heading)->text(), word);
    if (!reading.isEmpty())
        QCOMPARE(popup->findChild<QLabel *>(ControlNames::Popup::reading)->text(), reading);
    QVERIFY(!popup->findChild<QLabel *>(ControlNames::Popup::lines)->text().isEmpty());
    // Never the keyboard's.
    QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(popup->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(QApplication::focusWidget() == nullptr ||
            QApplication::focusWidget()->window() != popup);
    // "详细解释" opens the word in its window; a glimpse is no look-up, the opening is.
    QVERIFY(m_files->history().entries().isEmpty());
    if (word.size() == 1) {
        clickOn(popup->findChild<QPushButton *>(ControlNames::Popup::open));
        QVERIFY(!popup->isVisible());
        QCOMPARE(query(zi), word);
        QCOMPARE(historyTexts(), QStringList({word}));
    }
}

void TestKeptLookUps::popupGoesWhenThePointerDoes()
{
    SelectionLookUp selection(*m_registry);
    SelectionPopup *popup = selection.popup();
    auto show = [&] {
        QVERIFY(selection.lookUp(QStringLiteral("银行")));
        QVERIFY(popup->isVisible());
    };
    show();
    const QPoint start = QCursor::pos();
    const QPoint farAway = popup->frameGeometry().bottomRight() + QPoint(300, 300);
    // Small movements about where it came stay; a click on it stays.
    popup->checkPointer(start + QPoint(5, -5), false);
    popup->checkPointer(popup->frameGeometry().center(), true);
    QVERIFY(popup->isVisible());
    // Moving away.
    popup->checkPointer(farAway, false);
    QVERIFY(!popup->isVisible());
    // A click elsewhere, even near it.
    show();
    popup->checkPointer(start, false);
    popup->checkPointer(start, true);
    QVERIFY(!popup->isVisible());
    // Once on it, leaving it goes sooner.
    show();
    popup->checkPointer(popup->frameGeometry().center(), false);
    popup->checkPointer(start - QPoint(SelectionPopup::kStray, 0), false);
    QVERIFY(!popup->isVisible());
    // The same word again while it is up is no new pop-up.
    show();
    const QPoint place = popup->pos();
    QCursor::setPos(start + QPoint(40, 40));
    QVERIFY(selection.lookUp(QStringLiteral("银行卡")));
    QCOMPARE(popup->pos(), place);
    QCursor::setPos(start);
}

QTEST_MAIN(TestKeptLookUps)
#include "tst_keptlookups.moc"
