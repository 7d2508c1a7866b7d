#include "../hostileinputs.h"
#include "characterwindow.h"
#include "datadbwriter.h"
#include "explanationview.h"
#include "fakes.h"
#include "fulltextwindow.h"
#include "idiomwindow.h"
#include "picturebox.h"
#include "settings.h"
#include "windowregistry.h"
#include "windowtesting.h"
#include "wordwindow.h"

#include <QCryptographicHash>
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
    void hostileQueries_data();
    void hostileQueries();
    void unreadableDataIsSaidAsSuch_data();
    void unreadableDataIsSaidAsSuch();
    void speechCaptionResetWithoutStopping();
    void wordWindowReadsWordsAsWords();
    void idiomPatternAndPreCheck();
    void moreThan32767Results();
    void secondSearchReplacesTheFirst();
    void fullTextSearchAndRedOccurrence();
    void stopKeepsTheListQuietly();
    void closingDuringAScanStopsIt();
    void relatedLookUps_data();
    void relatedLookUps();

private:
    template <typename T> T *child(const QString &window, const char *name) const
    {
        QWidget *w = m_registry->window(window);
        return w ? w->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    QLineEdit *text1(const QString &window) const { return child<QLineEdit>(window, "Text1"); }
    QString position(const QString &window) const
    {
        return child<QLineEdit>(window, "Text2")->text();
    }
    QString view(const QString &window) const
    {
        return child<ExplanationView>(window,
                                      window == QLatin1String("qwjs") ? "text2" : "RichTextBox1")
            ->toPlainText();
    }
    QStringList listed(const QString &window) const;
    QPushButton *button(const QString &window, const char *name) const
    {
        return child<QPushButton>(window, name);
    }
    void search(const QString &window, const QString &query, const char *option = nullptr);
    // Runs action once, the first time condition holds while the events run (during a search's
    // yield, or inside a modal window), until the returned timer is dropped.
    std::unique_ptr<QTimer> once(std::function<bool()> condition, std::function<void()> action);
    QStringList messages() const;

    QTemporaryDir m_dir;
    RecordingMessages m_messages;
    QStringList m_speech;
    std::unique_ptr<WindowRegistry> m_registry;
};

namespace
{
const QString ci = QStringLiteral("ci");
const QString cy = QStringLiteral("cy");
const QString qwjs = QStringLiteral("qwjs");
const QString zi = QStringLiteral("zi");
constexpr int kMany = 40000;

QByteArray checksum(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}
} // namespace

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
    // Long enough that a walk over them takes many times the interval between two yields.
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

void TestWordWindows::search(const QString &window, const QString &query, const char *option)
{
    if (option)
        clickOn(child<QRadioButton>(window, option));
    text1(window)->setText(query);
    text1(window)->setFocus();
    QTest::keyClick(text1(window), Qt::Key_Return); // Enter starts the search, as "查" does
}

void TestWordWindows::wordStoredTwiceAndStepping()
{
    QCOMPARE(child<QLabel>(ci, "Label2")->text(), QStringLiteral("词语数据量： %1").arg(6 + kMany));
    search(ci, QStringLiteral("天空"));
    QCOMPARE(listed(ci), strings({"天空", "天空"}));
    QCOMPARE(position(ci), QStringLiteral(" 1/2"));
    QCOMPARE(view(ci),
             QStringLiteral("词语： 天空\n\n拼音： tiān kōnɡ \n\n解释： 天上的空间。～很蓝。"));
    QVERIFY(!button(ci, "Command4")->isEnabled());
    QVERIFY(button(ci, "Command3")->isEnabled());
    clickOn(button(ci, "Command3"));
    QCOMPARE(position(ci), QStringLiteral(" 2/2"));
    // Either item shows the first record of the word.
    QVERIFY(view(ci).endsWith(QStringLiteral("天上的空间。～很蓝。")));
    QVERIFY(button(ci, "Command4")->isEnabled());
    QVERIFY(!button(ci, "Command3")->isEnabled());
    QVERIFY(m_messages.shown.isEmpty());
}

void TestWordWindows::oneResultAndNothingFound()
{
    search(ci, QStringLiteral("天空"));
    clickOn(button(ci, "Command3"));
    search(ci, QStringLiteral("银"), "Option1");
    QCOMPARE(listed(ci), strings({"银行"}));
    QCOMPARE(position(ci), QStringLiteral(" 1/1"));
    QVERIFY(!button(ci, "Command4")->isEnabled());
    QVERIFY(!button(ci, "Command3")->isEnabled());
    search(ci, QStringLiteral("天空"), "Option3");
    search(ci, QStringLiteral("地"), "Option2");
    QCOMPARE(messages(), strings({"查询|报歉，本电子字典中未加入你所要查找的词：地"}));
    QVERIFY(listed(ci).isEmpty());
    QVERIFY(view(ci).isEmpty());
    QCOMPARE(position(ci), QStringLiteral(" 1/2")); // the position box keeps what it showed
    QVERIFY(!button(ci, "Command4")->isEnabled());
    QVERIFY(!button(ci, "Command3")->isEnabled());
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
    QCOMPARE(messages(), strings({"查询|报歉，本电子字典中未加入你所要查找的词：天空 "}));
}

void TestWordWindows::hostileQueries_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // the mode's option, or the character window's button
    QTest::addColumn<QString>("query");
    const QList<QPair<QString, const char *>> boxes = {
        {ci, "Option3"},     {ci, "Option1"}, {ci, "Option2"}, {cy, "Option1"}, {cy, "Option2"},
        {qwjs, "Option1_2"}, {zi, "search"},  {zi, "ciyu"},    {zi, "chengyu"}};
    for (const auto &[window, control] : boxes) {
        for (const HostileInput &h : hostileInputs())
            QTest::addRow("%s %s: %s", qPrintable(window), control, h.name)
                << window << QString::fromLatin1(control) << h.text;
    }
}

// Every box on every hostile input: one message or a result, the connection still answers, and
// data.db is as it was.
void TestWordWindows::hostileQueries()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, query);
    const QString path = m_dir.filePath(QStringLiteral("data.db"));
    const QByteArray before = checksum(path);
    if (window == zi) {
        m_registry->hide(ci);
        m_registry->hide(cy);
        m_registry->showModeless(zi);
        text1(zi)->setText(query);
        QString cameUp;
        auto visible = [this] {
            for (const QString &name : {ci, cy}) {
                if (m_registry->state(name) == WindowRegistry::State::Visible)
                    return name;
            }
            return QString();
        };
        const auto poll = once([&] { return !visible().isEmpty(); },
                               [&] {
                                   cameUp = visible();
                                   m_registry->unload(cameUp);
                               });
        clickOn(button(zi, qPrintable(control)));
        // The search refuses what is not a character of the dictionary without a word.
        if (control == QLatin1String("search"))
            QVERIFY(m_messages.shown.size() <= 1);
        else
            QVERIFY2(m_messages.shown.size() == 1 || !cameUp.isEmpty(), qPrintable(cameUp));
        m_messages.shown.clear();
        text1(zi)->setText(QStringLiteral("一"));
        clickOn(button(zi, "search"));
        QVERIFY(m_messages.shown.isEmpty()); // the connection still works
    } else {
        search(window, query, qPrintable(control));
        QVERIFY(m_messages.shown.size() == 1 || !listed(window).isEmpty());
        QVERIFY(m_messages.shown.size() <= 1);
        const char *widest = window == qwjs ? "Option1_2" : "Option2";
        search(window, QStringLiteral("心"), widest);
        QVERIFY(!listed(window).isEmpty()); // the connection still works
    }
    QCOMPARE(checksum(path), before);
}

void TestWordWindows::unreadableDataIsSaidAsSuch_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const QList<QPair<QString, const char *>> boxes = {
        {zi, "search"}, {zi, "chengyu"}, {ci, "Option2"}, {cy, "Option2"}, {qwjs, "Option1_2"}};
    for (const char *fault : {"missing", "noise"}) {
        for (const auto &[window, control] : boxes)
            QTest::addRow("%s, %s %s", fault, qPrintable(window), control)
                << QString::fromLatin1(fault) << window << QString::fromLatin1(control);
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
        clickOn(button(zi, qPrintable(control)));
    } else {
        search(window, QStringLiteral("一"), qPrintable(control));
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
    clickOn(button(ci, "Command2"));
    QCOMPARE(button(ci, "Command2")->text(), QStringLiteral("停止"));
    QVERIFY(m_speech.contains(QStringLiteral("speak 词语： 天空\r\n\r\n拼音： tiān kōnɡ \r\n\r\n"
                                             "解释： 天上的空间。天空很蓝。")));
    clickOn(button(ci, "Command3"));
    QCOMPARE(button(ci, "Command2")->text(), QStringLiteral("朗读"));
    QVERIFY(!m_speech.contains(QStringLiteral("purge")));
    m_registry->unload(ci);
    QCOMPARE(m_speech.last(), QStringLiteral("purge"));
}

void TestWordWindows::wordWindowReadsWordsAsWords()
{
    search(ci, QStringLiteral("银行"));
    clickOn(button(ci, "Command1"));
    QTRY_VERIFY2(view(ci).startsWith(QStringLiteral("cí yǔ ：  yín hánɡ \n词 语 ：  银   行  \n")),
                 qPrintable(view(ci)));
    // The entry text stays as shown, so a second press gives the same.
    const QString once = view(ci);
    clickOn(button(ci, "Command1"));
    QCOMPARE(view(ci), once);
}

void TestWordWindows::idiomPatternAndPreCheck()
{
    QCOMPARE(child<QLabel>(cy, "Label2")->text(), QStringLiteral("成语数据量： 4"));
    search(cy, QStringLiteral("一心"));
    QCOMPARE(listed(cy), strings({"一心一意", "一心二用"}));
    QCOMPARE(position(cy), QStringLiteral(" 1/2"));
    QCOMPARE(view(cy),
             QStringLiteral("成语：  一心一意\n\n拼音：  yī xīn yī yì \n\n解释：  心思专一。"));
    for (const char *option : {"Option1", "Option2"}) {
        search(cy, QStringLiteral("一*不"), option);
        QCOMPARE(messages(), strings({"未查到|本字典中未加入此成语！"}));
        QVERIFY(listed(cy).isEmpty());
        m_messages.shown.clear();
    }
    search(cy, QStringLiteral("一心"), "Option1");
    clickOn(button(cy, "Command3"));
    search(cy, QStringLiteral("四面"));
    QCOMPARE(messages(), strings({"查询|没有你要查询的成语，请减少查询字数后再试！"}));
    QCOMPARE(listed(cy), strings({"一心一意", "一心二用"}));
    QCOMPARE(position(cy), QStringLiteral(" 2/2"));
    QVERIFY(view(cy).isEmpty());
}

void TestWordWindows::moreThan32767Results()
{
    search(ci, QStringLiteral("万"), "Option2");
    QCOMPARE(listed(ci).size(), kMany);
    QCOMPARE(position(ci), QStringLiteral(" 1/%1").arg(kMany));
    auto *list = child<QListView>(ci, "List1");
    list->setCurrentIndex(list->model()->index(kMany - 2, 0));
    clickOn(button(ci, "Command3"));
    QCOMPARE(position(ci), QStringLiteral(" %1/%1").arg(kMany));
    QCOMPARE(listed(ci).last(), QStringLiteral("万%1").arg(kMany - 1));
    QVERIFY(!button(ci, "Command3")->isEnabled());
}

void TestWordWindows::secondSearchReplacesTheFirst()
{
    // The contains search walks the whole table and lets events run on the way; a second search
    // started then takes its place, and the first one leaves the window alone.
    bool replaced = false;
    const auto poll = once([&] { return !listed(ci).isEmpty(); },
                           [&] {
                               replaced = true;
                               search(ci, QStringLiteral("天空"), "Option3");
                           });
    search(ci, QStringLiteral("万"), "Option2");
    QVERIFY(replaced);
    QCOMPARE(listed(ci), strings({"天空", "天空"}));
    QCOMPARE(position(ci), QStringLiteral(" 1/2"));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestWordWindows::fullTextSearchAndRedOccurrence()
{
    search(qwjs, QStringLiteral("比喻"), "Option1_2");
    QCOMPARE(listed(qwjs), strings({"比方"}));
    QVERIFY(!child<QFrame>(qwjs, "picProgress")->isVisible());
    QVERIFY(!button(qwjs, "Command2")->isVisible());
    text1(qwjs)->setText(QStringLiteral("比"));
    child<QListView>(qwjs, "List1")
        ->setCurrentIndex(child<QListView>(qwjs, "List1")->model()->index(0, 0));
    QCOMPARE(view(qwjs), QStringLiteral("词语： 比方\n\n解释： 打比方，即比喻。"));
    // The first occurrence of what the box holds goes red: here inside the word itself.
    QTextDocument *doc = child<ExplanationView>(qwjs, "text2")->document();
    auto colourAt = [doc](int position) {
        QTextCursor c(doc);
        c.setPosition(position + 1);
        return c.charFormat().foreground().color();
    };
    QCOMPARE(colourAt(4), QColor(255, 0, 0));
    QVERIFY(colourAt(3) != QColor(255, 0, 0));
    QVERIFY(colourAt(5) != QColor(255, 0, 0));
    QVERIFY(colourAt(view(qwjs).indexOf(QStringLiteral("打比"))) != QColor(255, 0, 0));

    search(qwjs, QStringLiteral("没有这段文字"));
    QCOMPARE(messages(), strings({"查询|报歉，本电子字典中未加入你所要查找的词语！"}));
}

void TestWordWindows::stopKeepsTheListQuietly()
{
    bool stopped = false;
    int fill = 0;
    const auto poll = once([&] { return child<QFrame>(qwjs, "picProgress")->isVisible(); },
                           [&] {
                               fill = child<QFrame>(qwjs, "picFill")->width();
                               clickOn(button(qwjs, "Command2"));
                               stopped = true;
                           });
    search(qwjs, QStringLiteral("很多"), "Option1_2");
    QVERIFY(stopped);
    QVERIFY(fill > 0 && fill < 229);
    const int found = int(listed(qwjs).size());
    QVERIFY(found > 0 && found < kMany);
    QCOMPARE(listed(qwjs).first(), QStringLiteral("万0"));
    QVERIFY(m_messages.shown.isEmpty());
    QVERIFY(!child<QFrame>(qwjs, "picProgress")->isVisible());
}

void TestWordWindows::closingDuringAScanStopsIt()
{
    QPointer<SkinnedWindow> window = m_registry->window(qwjs);
    const auto poll = once([&] { return child<QFrame>(qwjs, "picProgress")->isVisible(); },
                           [&] { clickOn(window->closeHotSpot()); });
    search(qwjs, QStringLiteral("很多"), "Option1_2");
    QCOMPARE(m_registry->state(qwjs), WindowRegistry::State::NotLoaded);
    QVERIFY(m_messages.shown.isEmpty());
    QTRY_VERIFY(!window);
}

void TestWordWindows::relatedLookUps_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");     // the window that came up, if any
    QTest::addColumn<QStringList>("items"); // its list
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("words 一心") << QStringLiteral("一心") << QStringLiteral("ciyu") << ci
                                << QStringList() << QStringList();
    QTest::newRow("idioms 一心") << QStringLiteral("一心") << QStringLiteral("chengyu") << cy
                                 << strings({"一心一意", "一心二用"}) << QStringList();
    QTest::newRow("idioms, none begins so")
        << QStringLiteral("四") << QStringLiteral("chengyu") << QString() << QStringList()
        << strings({"查询|报歉，本电子字典中未加入你所要查找的词语！"});
    QTest::newRow("idioms, pattern only")
        << QStringLiteral("一*不") << QStringLiteral("chengyu") << cy << QStringList()
        << strings({"未查到|本字典中未加入此词语！"});
    QTest::newRow("idioms, apostrophe")
        << QStringLiteral("一'") << QStringLiteral("chengyu") << QString() << QStringList()
        << strings({"查询|报歉，本电子字典中未加入你所要查找的词语！"});
    QTest::newRow("words, empty box") << QString() << QStringLiteral("ciyu") << QString()
                                      << QStringList() << strings({"查询|请输入要查询的字！"});
    QTest::newRow("idioms, empty box") << QString() << QStringLiteral("chengyu") << QString()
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
    const auto poll = once([&] { return !visible().isEmpty(); },
                           [&] {
                               cameUp = visible();
                               list = listed(cameUp);
                               query = text1(cameUp)->text();
                               m_registry->unload(cameUp);
                           });
    clickOn(this->button(zi, qPrintable(button)));
    QCOMPARE(cameUp, shown);
    QCOMPARE(list, items);
    QCOMPARE(this->messages(), messages);
    if (!shown.isEmpty())
        QCOMPARE(query, input);
}

QTEST_MAIN(TestWordWindows)
#include "tst_wordwindows.moc"
