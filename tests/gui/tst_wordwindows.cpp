#include "characterwindow.h"
#include "datadbwriter.h"
#include "explanationview.h"
#include "fakes.h"
#include "fulltextwindow.h"
#include "idiomwindow.h"
#include "objectnames.h"
#include "picturebox.h"
#include "settings.h"
#include "windowregistry.h"
#include "windowtesting.h"
#include "wordwindow.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace WindowTesting;

namespace
{
const QString &ci = WindowNames::words;
const QString &cy = WindowNames::idioms;
const QString &qwjs = WindowNames::fullText;
const QString &zi = WindowNames::characters;
namespace Names = ControlNames;
constexpr int kMany = 40000;
} // namespace

// The word, idiom and full-text windows, and the character window's related look-ups, on a small
// data.db with one large set of words ("万0" … "万39999") for the long searches.
class TestWordWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void wordStoredTwiceAndStepping();
    void oneResultAndNothingFound();
    void emptyQueries_data();
    void emptyQueries();
    void blanksAreSearchedFor();
    void unreadableDataIsSaidAsSuch_data();
    void unreadableDataIsSaidAsSuch();
    void speechCaptionResetWithoutStopping();
    void wordWindowReadsWordsAsWords();
    void readingsAreToldUnderTheQuery();
    void idiomPatternAndPreCheck();
    void moreThan32767Results();
    void secondSearchReplacesTheFirst();
    void fullTextSearchAndRedOccurrence();
    void stopKeepsTheListQuietly();
    void scanShowsItsProgress();
    void closingDuringAScanStopsIt();
    void relatedLookUps_data();
    void relatedLookUps();

private:
    template <typename T> T *child(const QString &window, const QString &name) const
    {
        QWidget *w = m_registry->window(window);
        return w ? w->findChild<T *>(name) : nullptr;
    }
    QLineEdit *text1(const QString &window) const
    {
        return child<QLineEdit>(window, ControlNames::searchBox);
    }
    QString position(const QString &window) const
    {
        return child<QLineEdit>(window, ControlNames::EntryList::position)->text();
    }
    QString view(const QString &window) const
    {
        return child<ExplanationView>(window, window == qwjs ? ControlNames::FullText::view
                                                             : ControlNames::entryView)
            ->toPlainText();
    }
    QStringList listed(const QString &window) const;
    QPushButton *button(const QString &window, const QString &name) const
    {
        return child<QPushButton>(window, name);
    }
    // Starts a search as a reader does; search() also waits until the window's worker is done.
    void start(const QString &window, const QString &query, const QString &option = {});
    void search(const QString &window, const QString &query, const QString &option = {});
    void waitForWork(const QString &window);
    // Runs action once, the first time condition holds while the events run (during a search's
    // yield, or inside a modal window), until the returned timer is dropped.
    std::unique_ptr<QTimer> once(std::function<bool()> condition, std::function<void()> action);
    QStringList messages() const;

    QTemporaryDir m_dir;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

void TestWordWindows::initTestCase()
{
    quietOffscreenRaise();
    DataDbWriter w;
    QVERIFY(w.create(m_dir.filePath(QStringLiteral("data.db")), Settings::databasePassword(),
                     Settings::characterKeys(), Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("y一"), QStringLiteral("一 yī⒈数目。")));
    QVERIFY(w.addCi(QStringLiteral("天空"), QStringLiteral("天上的空间。～很蓝。"),
                    QStringLiteral("tiān kōnɡ")));
    QVERIFY(w.addCi(QStringLiteral("银行"), QStringLiteral("经营存款的金融机构。"),
                    QStringLiteral("yín hánɡ")));
    QVERIFY(w.addCi(QStringLiteral("天空"), QStringLiteral("第二条记录。")));
    QVERIFY(w.addCi(QStringLiteral(" 天"), QStringLiteral("前有空格。")));
    QVERIFY(w.addCi(QStringLiteral("比方"), QStringLiteral("打比方，即比喻。")));
    QVERIFY(w.addCi(QStringLiteral("一心"), QStringLiteral("专心。")));
    // One headword, two records: only the second holds 称呼.
    QVERIFY(w.addCi(QStringLiteral("阿"), QStringLiteral("见“阿”。")));
    QVERIFY(w.addCi(QStringLiteral("阿"), QStringLiteral("用在称呼的前面。")));
    // Long enough that a scan over them outlasts a few hand-overs of its progress.
    const QString padding(100, QChar(0x957f));
    for (int i = 0; i < kMany; ++i)
        QVERIFY(w.addCi(QStringLiteral("万%1").arg(i),
                        QStringLiteral("很多很多的意思，第%1条。").arg(i) + padding));
    QVERIFY(w.addCy(QStringLiteral("一心一意"), QStringLiteral("心思专一。"),
                    QStringLiteral("yī xīn yī yì")));
    QVERIFY(w.addCy(QStringLiteral("一心二用"), QStringLiteral("不专心。")));
    QVERIFY(w.addCy(QStringLiteral("三心二意"), QStringLiteral("犹豫。")));
    QVERIFY(w.addCy(QStringLiteral("一不做二不休"), QStringLiteral("做到底。")));
    QVERIFY(w.finish());
}

void TestWordWindows::init()
{
    m_messages.shown.clear();
    m_speech.clear();
    WindowServices services;
    services.programFolder = m_dir.path();
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    m_registry = std::make_unique<WindowRegistry>(services);
    m_registry->registerWindow(zi, [](WindowRegistry &r) { return new CharacterWindow(r); });
    m_registry->registerWindow(ci, [](WindowRegistry &r) { return new WordWindow(r); });
    m_registry->registerWindow(cy, [](WindowRegistry &r) { return new IdiomWindow(r); });
    m_registry->registerWindow(qwjs, [](WindowRegistry &r) { return new FullTextWindow(r); });
    for (const QString &name : {ci, cy, qwjs})
        m_registry->showModeless(name);
}

void TestWordWindows::cleanup()
{
    m_registry.reset();
    flushDeletes();
}

QStringList TestWordWindows::listed(const QString &window) const
{
    if (auto *w = m_registry->windowAs<EntryListWindow>(window))
        return w->items();
    return m_registry->windowAs<FullTextWindow>(window)->items();
}

QStringList TestWordWindows::messages() const
{
    QStringList out;
    for (const auto &m : m_messages.shown)
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

std::unique_ptr<QTimer> TestWordWindows::once(std::function<bool()> condition,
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

void TestWordWindows::start(const QString &window, const QString &query, const QString &option)
{
    if (!option.isEmpty())
        clickOn(child<QRadioButton>(window, option));
    text1(window)->setText(query);
    text1(window)->setFocus();
    QTest::keyClick(text1(window), Qt::Key_Return); // Enter starts the search, as "查" does
}

void TestWordWindows::search(const QString &window, const QString &query, const QString &option)
{
    start(window, query, option);
    waitForWork(window);
}

void TestWordWindows::waitForWork(const QString &window)
{
    if (SkinnedWindow *w = m_registry->window(window))
        QTRY_VERIFY_WITH_TIMEOUT(!w->isWorking(), 30000);
}

void TestWordWindows::wordStoredTwiceAndStepping()
{
    QCOMPARE(child<QLabel>(ci, Names::EntryList::recordCount)->text(),
             QStringLiteral("词语数据量： %1").arg(8 + kMany));
    search(ci, QStringLiteral("天空"));
    QCOMPARE(listed(ci), strings({"天空", "天空"}));
    QCOMPARE(position(ci), QStringLiteral(" 1/2"));
    QCOMPARE(view(ci),
             QStringLiteral("词语： 天空\n\n拼音： tiān kōnɡ \n\n解释： 天上的空间。～很蓝。"));
    QVERIFY(!button(ci, Names::EntryList::previous)->isEnabled());
    QVERIFY(button(ci, Names::EntryList::next)->isEnabled());
    clickOn(button(ci, Names::EntryList::next));
    QCOMPARE(position(ci), QStringLiteral(" 2/2"));
    // The second item shows the second record of the word.
    QVERIFY2(view(ci).endsWith(QStringLiteral("第二条记录。")), qPrintable(view(ci)));
    clickOn(button(ci, Names::EntryList::previous));
    QVERIFY(view(ci).endsWith(QStringLiteral("天上的空间。～很蓝。")));
    clickOn(button(ci, Names::EntryList::next));
    QVERIFY(button(ci, Names::EntryList::previous)->isEnabled());
    QVERIFY(!button(ci, Names::EntryList::next)->isEnabled());
    QVERIFY(m_messages.shown.isEmpty());
}

void TestWordWindows::oneResultAndNothingFound()
{
    search(ci, QStringLiteral("天空"));
    clickOn(button(ci, Names::EntryList::next));
    search(ci, QStringLiteral("银"), Names::EntryList::prefixMatch);
    QCOMPARE(listed(ci), strings({"银行"}));
    QCOMPARE(position(ci), QStringLiteral(" 1/1"));
    QVERIFY(!button(ci, Names::EntryList::previous)->isEnabled());
    QVERIFY(!button(ci, Names::EntryList::next)->isEnabled());
    search(ci, QStringLiteral("天空"), Names::EntryList::exactMatch);
    search(ci, QStringLiteral("地"), Names::EntryList::containsMatch);
    QCOMPARE(messages(), strings({"查询|抱歉，本电子字典中未加入你所要查找的词：地"}));
    QVERIFY(listed(ci).isEmpty());
    QVERIFY(view(ci).isEmpty());
    QCOMPARE(position(ci), QString()); // no position of a list that is gone
    QVERIFY(!button(ci, Names::EntryList::previous)->isEnabled());
    QVERIFY(!button(ci, Names::EntryList::next)->isEnabled());
}

void TestWordWindows::emptyQueries_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    QTest::newRow("ci") << ci << QStringLiteral("查询|请输入要查询的词语！");
    QTest::newRow("cy") << cy << QStringLiteral("查询|请输入要查询的成语！");
    QTest::newRow("qwjs") << qwjs << QStringLiteral("提示|请输入要查询的文本！");
}

void TestWordWindows::emptyQueries()
{
    QFETCH(QString, window);
    QFETCH(QString, message);
    search(window, QString());
    QCOMPARE(messages(), QStringList{message});
    QVERIFY(listed(window).isEmpty());
}

void TestWordWindows::blanksAreSearchedFor()
{
    search(ci, QStringLiteral(" 天"));
    QCOMPARE(listed(ci), QStringList{QStringLiteral(" 天")});
    search(ci, QStringLiteral("天空 "));
    QCOMPARE(messages(), strings({"查询|抱歉，本电子字典中未加入你所要查找的词：天空 "}));
}

void TestWordWindows::unreadableDataIsSaidAsSuch_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const QList<QPair<QString, QString>> boxes = {{zi, Names::searchButton},
                                                  {zi, Names::Characters::relatedIdioms},
                                                  {ci, Names::EntryList::containsMatch},
                                                  {cy, Names::EntryList::containsMatch},
                                                  {qwjs, Names::FullText::scope(2)}};
    for (const char *fault : {"missing", "noise"}) {
        for (const auto &[window, control] : boxes)
            QTest::addRow("%s, %s %s", fault, qPrintable(window), qPrintable(control))
                << QString::fromLatin1(fault) << window << control;
    }
}

// Every window opens on a data.db that cannot be read; each look-up says so and where it looked,
// never "not found".
void TestWordWindows::unreadableDataIsSaidAsSuch()
{
    QFETCH(QString, fault);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.db"));
    if (fault == QLatin1String("noise")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64 * 1024, '\x5a'));
    }
    m_registry.reset();
    flushDeletes();
    WindowServices services;
    services.programFolder = folder.path();
    services.messages = &m_messages;
    services.makeSpeech = [this] { return std::make_unique<FakeSpeech>(&m_speech); };
    m_registry = std::make_unique<WindowRegistry>(services);
    m_registry->registerWindow(zi, [](WindowRegistry &r) { return new CharacterWindow(r); });
    m_registry->registerWindow(ci, [](WindowRegistry &r) { return new WordWindow(r); });
    m_registry->registerWindow(cy, [](WindowRegistry &r) { return new IdiomWindow(r); });
    m_registry->registerWindow(qwjs, [](WindowRegistry &r) { return new FullTextWindow(r); });
    for (const QString &name : {zi, ci, cy, qwjs}) {
        m_registry->showModeless(name);
        QCOMPARE(m_registry->state(name), WindowRegistry::State::Visible);
    }
    if (window == zi) {
        text1(zi)->setText(QStringLiteral("一"));
        clickOn(button(zi, control));
    } else {
        search(window, QStringLiteral("一"), control);
    }
    QCOMPARE(m_messages.shown.size(), 1);
    const QString said = m_messages.shown.first().text;
    QVERIFY2(said.contains(QStringLiteral("无法读取词典数据")), qPrintable(said));
    QVERIFY2(said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
    QCOMPARE(m_messages.shown.first().icon, Messages::Icon::Error);
}

void TestWordWindows::speechCaptionResetWithoutStopping()
{
    search(ci, QStringLiteral("天空"));
    clickOn(button(ci, Names::EntryList::readAloud));
    QCOMPARE(button(ci, Names::EntryList::readAloud)->text(), QStringLiteral("停止"));
    QTRY_VERIFY(
        m_speech.contains(QStringLiteral("speak 词语： 天空\r\n\r\n拼音： tiān kōnɡ \r\n\r\n"
                                         "解释： 天上的空间。天空很蓝。")));
    clickOn(button(ci, Names::EntryList::next));
    QCOMPARE(button(ci, Names::EntryList::readAloud)->text(), QStringLiteral("朗读"));
    QVERIFY(!m_speech.contains(QStringLiteral("purge")));
    m_registry->unload(ci);
    QCOMPARE(m_speech.last(), QStringLiteral("purge"));
}

// The annotation as ruby: the words' characters under their syllables (银行 read as a word), the
// entry's own reading once, whole, on the character line of "拼音" with only 拼音 read over it,
// and no hole of blanks after the labels' colons.
void TestWordWindows::wordWindowReadsWordsAsWords()
{
    search(ci, QStringLiteral("银行"));
    clickOn(button(ci, Names::EntryList::annotate));
    waitForWork(ci);
    QVERIFY2(view(ci).startsWith(QStringLiteral("cí yǔ yín hánɡ\n词语：银行\n")),
             qPrintable(view(ci)));
    QVERIFY2(view(ci).contains(QStringLiteral("\npīn yīn\n拼音：yín hánɡ \n")),
             qPrintable(view(ci)));
    // The entry text stays as shown, so a second press gives the same.
    const QString once = view(ci);
    clickOn(button(ci, Names::EntryList::annotate));
    waitForWork(ci);
    QCOMPARE(view(ci), once);

    search(cy, QStringLiteral("一心"));
    clickOn(button(cy, Names::EntryList::annotate));
    waitForWork(cy);
    QVERIFY2(view(cy).startsWith(QStringLiteral("chénɡ yǔ yī xīn yī yì\n成语：一心一意\n")),
             qPrintable(view(cy)));
    QVERIFY2(view(cy).contains(QStringLiteral("\npīn yīn\n拼音：yī xīn yī yì \n")),
             qPrintable(view(cy)));
}

// A search read as pinyin or in simplified characters says so under the query; the next search
// read as typed clears the line, and so does one that finds nothing.
void TestWordWindows::readingsAreToldUnderTheQuery()
{
    auto note = [this](const QString &window) {
        return m_registry->windowAs<EntryListWindow>(window)->readingNote();
    };
    search(ci, QStringLiteral("yinhang"));
    QCOMPARE(listed(ci), strings({"银行"}));
    QCOMPARE(note(ci), QStringLiteral("按拼音查找：yin hang"));
    QVERIFY(view(ci).startsWith(QStringLiteral("词语： 银行")));
    search(ci, QStringLiteral("銀行"));
    QCOMPARE(listed(ci), strings({"银行"}));
    QCOMPARE(note(ci), QStringLiteral("已按简体“银行”查找"));
    search(ci, QStringLiteral("天空"));
    QCOMPARE(note(ci), QString());
    QVERIFY(m_messages.shown.isEmpty());

    search(cy, QStringLiteral("yi xin"), Names::EntryList::prefixMatch);
    QCOMPARE(listed(cy), strings({"一心一意"}));
    QCOMPARE(note(cy), QStringLiteral("按拼音查找：yi xin"));
    search(cy, QStringLiteral("四"));
    QCOMPARE(messages(), strings({"查询|没有你要查询的成语，请减少查询字数后再试！"}));
    QCOMPARE(listed(cy), QStringList());
    QCOMPARE(note(cy), QString());
}

void TestWordWindows::idiomPatternAndPreCheck()
{
    QCOMPARE(child<QLabel>(cy, Names::EntryList::recordCount)->text(),
             QStringLiteral("成语数据量： 4"));
    search(cy, QStringLiteral("一心"));
    QCOMPARE(listed(cy), strings({"一心一意", "一心二用"}));
    QCOMPARE(position(cy), QStringLiteral(" 1/2"));
    QCOMPARE(view(cy),
             QStringLiteral("成语：  一心一意\n\n拼音：  yī xīn yī yì \n\n解释：  心思专一。"));
    for (const QString &option : {Names::EntryList::prefixMatch, Names::EntryList::containsMatch}) {
        search(cy, QStringLiteral("一*不"), option);
        QCOMPARE(messages(), strings({"未查到|本字典中未加入此成语！"}));
        QVERIFY(listed(cy).isEmpty());
        m_messages.shown.clear();
    }
    search(cy, QStringLiteral("一心"), Names::EntryList::prefixMatch);
    clickOn(button(cy, Names::EntryList::next));
    search(cy, QStringLiteral("四面"));
    QCOMPARE(messages(), strings({"查询|没有你要查询的成语，请减少查询字数后再试！"}));
    // Nothing of the search before stays to be taken for this one's answer.
    QVERIFY(listed(cy).isEmpty());
    QCOMPARE(position(cy), QString());
    QVERIFY(view(cy).isEmpty());
    QVERIFY(!button(cy, Names::EntryList::next)->isEnabled());
}

void TestWordWindows::moreThan32767Results()
{
    search(ci, QStringLiteral("万"), Names::EntryList::containsMatch);
    QCOMPARE(listed(ci).size(), kMany);
    QCOMPARE(position(ci), QStringLiteral(" 1/%1").arg(kMany));
    auto *list = child<QListView>(ci, Names::firstList);
    list->setCurrentIndex(list->model()->index(kMany - 2, 0));
    clickOn(button(ci, Names::EntryList::next));
    QCOMPARE(position(ci), QStringLiteral(" %1/%1").arg(kMany));
    QCOMPARE(listed(ci).last(), QStringLiteral("万%1").arg(kMany - 1));
    QVERIFY(!button(ci, Names::EntryList::next)->isEnabled());
}

void TestWordWindows::secondSearchReplacesTheFirst()
{
    // The contains search walks the whole table on the worker, handing over what it finds as it
    // goes; a second search started then takes its place, and the first one leaves the window
    // alone.
    start(ci, QStringLiteral("万"), Names::EntryList::containsMatch);
    QTRY_VERIFY(!listed(ci).isEmpty() || !m_registry->window(ci)->isWorking());
    search(ci, QStringLiteral("天空"), Names::EntryList::exactMatch);
    QCOMPARE(listed(ci), strings({"天空", "天空"}));
    QCOMPARE(position(ci), QStringLiteral(" 1/2"));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestWordWindows::fullTextSearchAndRedOccurrence()
{
    auto *list = child<QListView>(qwjs, Names::firstList);
    auto *count = child<QLabel>(qwjs, Names::FullText::foundCount);
    search(qwjs, QStringLiteral("比"), Names::FullText::scope(2));
    QCOMPARE(listed(qwjs), strings({"比方"}));
    QCOMPARE(count->text(), QStringLiteral("共找到 1 个词语"));
    QVERIFY(!child<QFrame>(qwjs, Names::FullText::progress)->isVisible());
    QVERIFY(!button(qwjs, Names::FullText::stop)->isVisible());
    text1(qwjs)->setText(QStringLiteral("方")); // what was searched for goes red, not the box
    list->setCurrentIndex(list->model()->index(0, 0));
    const QString text = view(qwjs);
    QCOMPARE(text, QStringLiteral("词语： 比方\n\n解释： 打比方，即比喻。"));
    // Every occurrence of the text goes red, in the word itself too, and nothing else.
    QTextDocument *doc = child<ExplanationView>(qwjs, Names::FullText::view)->document();
    for (int i = 0; i < text.size(); ++i) {
        QTextCursor c(doc);
        c.setPosition(i + 1);
        const bool red = c.charFormat().foreground().color() == QColor(255, 0, 0);
        QVERIFY2(red == (text.at(i) == QChar(0x6bd4)), qPrintable(QString::number(i)));
    }

    // The record that matched, not the first one of its word.
    search(qwjs, QStringLiteral("称呼"), Names::FullText::scope(2));
    QCOMPARE(listed(qwjs), strings({"阿"}));
    list->setCurrentIndex(list->model()->index(0, 0));
    QCOMPARE(view(qwjs), QStringLiteral("词语： 阿\n\n解释： 用在称呼的前面。"));

    // A new search takes the last one's word off the view at once; one that finds nothing says
    // so.
    start(qwjs, QStringLiteral("没有这段文字"));
    QVERIFY(view(qwjs).isEmpty());
    waitForWork(qwjs);
    QCOMPARE(messages(), strings({"查询|抱歉，本电子字典中未加入你所要查找的词语！"}));
    QCOMPARE(count->text(), QStringLiteral("没有找到"));
}

void TestWordWindows::stopKeepsTheListQuietly()
{
    // "stop" pressed while the scan is under way: it ends there and keeps what it found, without
    // a word.
    start(qwjs, QStringLiteral("很多"), Names::FullText::scope(2));
    QVERIFY(child<QFrame>(qwjs, Names::FullText::progress)->isVisible());
    QVERIFY(button(qwjs, Names::FullText::stop)->isVisible());
    clickOn(button(qwjs, Names::FullText::stop));
    waitForWork(qwjs);
    const QStringList found = listed(qwjs);
    QVERIFY(found.size() < kMany);
    if (!found.isEmpty())
        QCOMPARE(found.first(), QStringLiteral("万0"));
    QVERIFY(m_messages.shown.isEmpty());
    QVERIFY(!child<QFrame>(qwjs, Names::FullText::progress)->isVisible());
    QVERIFY(!button(qwjs, Names::FullText::stop)->isVisible());
}

void TestWordWindows::scanShowsItsProgress()
{
    start(qwjs, QStringLiteral("很多"), Names::FullText::scope(2));
    QTRY_VERIFY(child<QFrame>(qwjs, Names::FullText::progressFill)->width() > 0 ||
                !m_registry->window(qwjs)->isWorking());
    waitForWork(qwjs);
    QCOMPARE(listed(qwjs).size(), kMany);
    QVERIFY(!child<QFrame>(qwjs, Names::FullText::progress)->isVisible());
}

void TestWordWindows::closingDuringAScanStopsIt()
{
    QPointer<SkinnedWindow> window = m_registry->window(qwjs);
    start(qwjs, QStringLiteral("很多"), Names::FullText::scope(2));
    clickOn(window->closeHotSpot());
    QCOMPARE(m_registry->state(qwjs), WindowRegistry::State::NotLoaded);
    QTRY_VERIFY(!window);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestWordWindows::relatedLookUps_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");     // the window that came up, if any
    QTest::addColumn<QStringList>("items"); // its list
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("words 一心") << QStringLiteral("一心") << Names::Characters::relatedWords << ci
                                << strings({"一心"}) << QStringList();
    QTest::newRow("words 天") << QStringLiteral("天") << Names::Characters::relatedWords << ci
                              << strings({"天空", "天空"}) << QStringList();
    QTest::newRow("idioms 一心") << QStringLiteral("一心") << Names::Characters::relatedIdioms << cy
                                 << strings({"一心一意", "一心二用"}) << QStringList();
    QTest::newRow("idioms, none begins so")
        << QStringLiteral("四") << Names::Characters::relatedIdioms << QString() << QStringList()
        << strings({"查询|抱歉，本电子字典中未加入你所要查找的词语！"});
    QTest::newRow("idioms, pattern only")
        << QStringLiteral("一*不") << Names::Characters::relatedIdioms << cy << QStringList()
        << strings({"未查到|本字典中未加入此词语！"});
    QTest::newRow("idioms, apostrophe")
        << QStringLiteral("一'") << Names::Characters::relatedIdioms << QString() << QStringList()
        << strings({"查询|抱歉，本电子字典中未加入你所要查找的词语！"});
    QTest::newRow("words, empty box") << QString() << Names::Characters::relatedWords << QString()
                                      << QStringList() << strings({"查询|请输入要查询的字！"});
    QTest::newRow("idioms, empty box") << QString() << Names::Characters::relatedIdioms << QString()
                                       << QStringList() << strings({"查询|请输入要查询的字！"});
}

void TestWordWindows::relatedLookUps()
{
    QFETCH(QString, input);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(QStringList, items);
    QFETCH(QStringList, messages);
    // As the launcher leaves them: loaded and hidden.
    m_registry->hide(ci);
    m_registry->hide(cy);
    m_registry->showModeless(zi);
    text1(zi)->setText(input);
    QString cameUp;
    QStringList list;
    QString query;
    auto visible = [this] {
        for (const QString &name : {ci, cy}) {
            if (m_registry->state(name) == WindowRegistry::State::Visible)
                return name;
        }
        return QString();
    };
    // The word window lists what it found once its search is done.
    const auto poll =
        once([&] { return !visible().isEmpty() && !m_registry->window(visible())->isWorking(); },
             [&] {
                 cameUp = visible();
                 list = listed(cameUp);
                 query = text1(cameUp)->text();
                 m_registry->unload(cameUp);
             });
    clickOn(this->button(zi, button));
    QCOMPARE(cameUp, shown);
    QCOMPARE(list, items);
    QCOMPARE(this->messages(), messages);
    if (!shown.isEmpty())
        QCOMPARE(query, input);
}

QTEST_MAIN(TestWordWindows)
#include "tst_wordwindows.moc"
