#include "datadbwriter.h"
#include "dictionarydb.h"
#include "entrytexts.h"
#include "fulltextscan.h"
#include "idiomsearch.h"
#include "settings.h"
#include "wordsearch.h"

#include <QTemporaryDir>
#include <QtTest>

// The word, idiom and full-text searches and the entry texts on a small data.db.
class TestWordLookups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wordSearch_data();
    void wordSearch();
    void wordSearchYieldsAndCanBeAbandoned();
    void idiomSearch_data();
    void idiomSearch();
    void relatedIdioms_data();
    void relatedIdioms();
    void entryTexts();
    void scanLength_data();
    void scanLength();
    void scan();

private:
    QTemporaryDir m_dir;
    DictionaryDb m_db;
};

namespace
{
const QString kReadings = QStringLiteral("天tiān 空kōnɡ 一yī 心xīn 意yì 银yín 行xínɡ ");

// Stored order; 天空 twice, a word with a leading blank, and words with SQL's own characters.
const char *kWords[][3] = {
    {"天空", "天上的空间。", "tiān kōnɡ"},
    {"天天", "每天。比喻日日。", ""},
    {"银行", "经营存款、贷款的金融机构。", "yín hánɡ"},
    {"天空", "第二条记录。", "tiān kōnɡ"},
    {"蓝天", "蓝色的天空。比喻晴朗。", ""},
    {" 天", "前有空格。", ""},
    {"it's", "撇号。", ""},
    {"a--b", "两个连字符。", ""},
    {"比[喻", "方括号。比喻", ""},
    {"12天", "数字。", ""},
};

QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}
} // namespace

void TestWordLookups::initTestCase()
{
    const QString path = m_dir.filePath(QStringLiteral("data.db"));
    DataDbWriter w;
    QVERIFY(w.create(path, Settings::databasePassword(), Settings::characterKeys(),
                     Settings::wordKeys()));
    for (const auto &word : kWords)
        QVERIFY(w.addCi(QString::fromUtf8(word[0]), QString::fromUtf8(word[1]),
                        QString::fromUtf8(word[2])));
    QVERIFY(w.addCy(QStringLiteral("一心一意"), QStringLiteral("心思专一。"),
                    QStringLiteral("yī xīn yī yì")));
    QVERIFY(w.addCy(QStringLiteral("一心二用"), QStringLiteral("不专心。")));
    QVERIFY(w.addCy(QStringLiteral("三心二意"), QStringLiteral("犹豫。")));
    QVERIFY(w.addCy(QStringLiteral("一不做二不休"), QStringLiteral("做到底。")));
    QVERIFY(w.finish());
    QCOMPARE(m_db.open(path, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
}

void TestWordLookups::wordSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("match");
    QTest::addColumn<QStringList>("words"); // empty: nothing found
    const int exact = int(WordMatch::Exact);
    const int prefix = int(WordMatch::Prefix);
    const int contains = int(WordMatch::Contains);
    QTest::newRow("a word stored twice")
        << QStringLiteral("天空") << exact << strings({"天空", "天空"});
    QTest::newRow("leading blank kept") << QStringLiteral(" 天") << exact << strings({" 天"});
    QTest::newRow("trailing blank kept") << QStringLiteral("天空 ") << exact << QStringList();
    QTest::newRow("prefix in stored order")
        << QStringLiteral("天") << prefix << strings({"天空", "天天", "天空"});
    QTest::newRow("contains") << QStringLiteral("天") << contains
                              << strings({"天空", "天天", "天空", "蓝天", " 天", "12天"});
    QTest::newRow("apostrophe") << QStringLiteral("'") << contains << strings({"it's"});
    QTest::newRow("apostrophe exact") << QStringLiteral("it's") << exact << strings({"it's"});
    QTest::newRow("double dash") << QStringLiteral("--") << contains << strings({"a--b"});
    QTest::newRow("injection") << QStringLiteral("' OR '1'='1") << contains << QStringList();
    QTest::newRow("quote") << QStringLiteral("\"") << contains << QStringList();
    QTest::newRow("open bracket stands for itself")
        << QStringLiteral("[") << contains << strings({"比[喻"});
    QTest::newRow("star keeps its meaning")
        << QStringLiteral("*空") << prefix << strings({"天空", "天空"});
    QTest::newRow("digit") << QStringLiteral("##") << prefix << strings({"12天"});
    QTest::newRow("character list")
        << QStringLiteral("[蓝银]") << prefix << strings({"银行", "蓝天"});
    QTest::newRow("no wildcard in exact") << QStringLiteral("天*") << exact << QStringList();
}

void TestWordLookups::wordSearch()
{
    QFETCH(QString, query);
    QFETCH(int, match);
    QFETCH(QStringList, words);
    const WordSearchOutcome o = searchWords(m_db, query, WordMatch(match));
    if (words.isEmpty()) {
        QCOMPARE(o.kind, WordSearchOutcome::Kind::NotFound);
        QCOMPARE(o.notice->text,
                 QStringLiteral("抱歉，本电子字典中未加入你所要查找的词：") + query);
        QCOMPARE(o.notice->icon, Notice::Icon::Warning);
    } else {
        QCOMPARE(o.kind, WordSearchOutcome::Kind::Found);
        QCOMPARE(o.words, words);
    }
}

void TestWordLookups::wordSearchYieldsAndCanBeAbandoned()
{
    QList<int> seen;
    WordSearchOutcome o =
        searchWords(m_db, QStringLiteral("天"), WordMatch::Prefix, [&](const QStringList &found) {
            seen << int(found.size());
            return true;
        });
    QCOMPARE(seen, QList<int>({0, 1, 2, 3})); // before the first find, then after every find
    o = searchWords(m_db, QStringLiteral("天"), WordMatch::Prefix,
                    [](const QStringList &found) { return found.size() < 2; });
    QCOMPARE(o.kind, WordSearchOutcome::Kind::Abandoned);
    o = searchWords(m_db, QString(), WordMatch::Exact);
    QCOMPARE(o.kind, WordSearchOutcome::Kind::EmptyQuery);
    QCOMPARE(o.notice->text, QStringLiteral("请输入要查询的词语！"));
    QCOMPARE(o.notice->icon, Notice::Icon::Error);
}

void TestWordLookups::idiomSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("idioms");
    const int prefix = int(IdiomMatch::Prefix);
    const int contains = int(IdiomMatch::Contains);
    const int found = int(IdiomSearchOutcome::Kind::Found);
    const int none = int(IdiomSearchOutcome::Kind::NotFound);
    const int noCandidate = int(IdiomSearchOutcome::Kind::PreCheckFailed);
    QTest::newRow("prefix") << QStringLiteral("一心") << prefix << found
                            << strings({"一心一意", "一心二用"});
    QTest::newRow("contains") << QStringLiteral("心二") << contains << found
                              << strings({"一心二用", "三心二意"});
    QTest::newRow("一*不 prefix") << QStringLiteral("一*不") << prefix << none << QStringList();
    QTest::newRow("一*不 contains") << QStringLiteral("一*不") << contains << none << QStringList();
    QTest::newRow("no candidate") << QStringLiteral("四") << prefix << noCandidate << QStringList();
    QTest::newRow("apostrophe") << QStringLiteral("一'") << contains << noCandidate
                                << QStringList();
    QTest::newRow("empty") << QString() << prefix << int(IdiomSearchOutcome::Kind::EmptyQuery)
                           << QStringList();
}

void TestWordLookups::idiomSearch()
{
    QFETCH(QString, query);
    QFETCH(int, match);
    QFETCH(int, kind);
    QFETCH(QStringList, idioms);
    const IdiomSearchOutcome o = searchIdioms(m_db, query, IdiomMatch(match));
    QCOMPARE(int(o.kind), kind);
    QCOMPARE(o.idioms, idioms);
    const QString texts[] = {QString(), QStringLiteral("请输入要查询的成语！"),
                             QStringLiteral("没有你要查询的成语，请减少查询字数后再试！"),
                             QStringLiteral("本字典中未加入此成语！")};
    QCOMPARE(o.notice.value_or(Notice()).text, texts[kind]);
}

void TestWordLookups::relatedIdioms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("一心") << QStringLiteral("一心") << int(IdiomSearchOutcome::Kind::Found)
                          << QString() << QString();
    QTest::newRow("empty") << QString() << int(IdiomSearchOutcome::Kind::EmptyQuery)
                           << QStringLiteral("查询") << QStringLiteral("请输入要查询的字！");
    QTest::newRow("none begins so")
        << QStringLiteral("心") << int(IdiomSearchOutcome::Kind::PreCheckFailed)
        << QStringLiteral("查询") << QStringLiteral("抱歉，本电子字典中未加入你所要查找的词语！");
    QTest::newRow("pattern only") << QStringLiteral("一*不")
                                  << int(IdiomSearchOutcome::Kind::NotFound)
                                  << QStringLiteral("未查到")
                                  << QStringLiteral("本字典中未加入此词语！");
}

void TestWordLookups::relatedIdioms()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, message);
    const IdiomSearchOutcome o = ::relatedIdioms(m_db, text);
    QCOMPARE(int(o.kind), kind);
    QCOMPARE(o.notice.value_or(Notice()).title, title);
    QCOMPARE(o.notice.value_or(Notice()).text, message);
    if (kind == int(IdiomSearchOutcome::Kind::Found))
        QCOMPARE(o.idioms, strings({"一心一意", "一心二用"}));
}

void TestWordLookups::entryTexts()
{
    const KeyPair keys = Settings::wordKeys();
    // The word's own reading, and the first record of a word stored twice.
    QCOMPARE(wordEntryText(m_db, QStringLiteral("天空"), keys, kReadings),
             QStringLiteral("词语： 天空\r\n\r\n拼音： tiān kōnɡ \r\n\r\n解释： 天上的空间。"));
    QCOMPARE(wordEntryText(m_db, QStringLiteral("银行"), keys, kReadings),
             QStringLiteral("词语： 银行\r\n\r\n拼音： yín hánɡ \r\n\r\n解释： "
                            "经营存款、贷款的金融机构。"));
    // Without one, each character's reading.
    QCOMPARE(wordEntryText(m_db, QStringLiteral("天天"), keys, kReadings),
             QStringLiteral("词语： 天天\r\n\r\n拼音： tiān tiān \r\n\r\n解释： 每天。比喻日日。"));
    QCOMPARE(idiomEntryText(m_db, QStringLiteral("一心一意"), kReadings).value_or(QString()),
             QStringLiteral("成语：  一心一意\r\n\r\n拼音：  yī xīn yī yì \r\n\r\n解释：  "
                            "心思专一。"));
    QVERIFY(!idiomEntryText(m_db, QStringLiteral("四面八方"), kReadings));
    QCOMPARE(fullTextEntryText(m_db, QStringLiteral("蓝天"), keys),
             QStringLiteral("词语： 蓝天\r\n\r\n解释： 蓝色的天空。比喻晴朗。"));
}

void TestWordLookups::scanLength_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("length");
    QTest::newRow("a third") << 349191 << int(ScanScope::OneThird) << 116397;
    QTest::newRow("two thirds") << 349191 << int(ScanScope::TwoThirds) << 232794;
    QTest::newRow("all, past 340000") << 349191 << int(ScanScope::All) << 349191;
    QTest::newRow("two thirds of ten") << 10 << int(ScanScope::TwoThirds) << 6;
    QTest::newRow("no table") << -1 << int(ScanScope::All) << 0;
}

void TestWordLookups::scanLength()
{
    QFETCH(int, count);
    QFETCH(int, scope);
    QFETCH(int, length);
    QCOMPARE(::scanLength(count, ScanScope(scope)), length);
}

void TestWordLookups::scan()
{
    const KeyPair keys = Settings::wordKeys();
    ScanOutcome o = scanExplanations(m_db, QStringLiteral("比喻"), ScanScope::All, keys);
    QCOMPARE(o.kind, ScanOutcome::Kind::Finished);
    QCOMPARE(o.words, strings({"天天", "蓝天", "比[喻"}));
    // A third of ten records is the first three.
    o = scanExplanations(m_db, QStringLiteral("比喻"), ScanScope::OneThird, keys);
    QCOMPARE(o.words, strings({"天天"}));
    o = scanExplanations(m_db, QStringLiteral("没有的文字"), ScanScope::All, keys);
    QCOMPARE(o.kind, ScanOutcome::Kind::NothingFound);
    QCOMPARE(o.notice->text, QStringLiteral("抱歉，本电子字典中未加入你所要查找的词语！"));
    QCOMPARE(scanExplanations(m_db, QString(), ScanScope::All, keys).notice->text,
             QStringLiteral("请输入要查询的文本！"));
    // Stopped after the fifth record: what it found so far stays, every record was reported.
    QList<int> visits;
    o = scanExplanations(m_db, QStringLiteral("比喻"), ScanScope::All, keys,
                         [&](int visited, int length, const QStringList &) {
                             visits << visited;
                             return length == 10 && visited < 5;
                         });
    QCOMPARE(o.kind, ScanOutcome::Kind::Stopped);
    QCOMPARE(o.words, strings({"天天", "蓝天"}));
    QCOMPARE(visits, QList<int>({1, 2, 3, 4, 5}));
}

QTEST_GUILESS_MAIN(TestWordLookups)
#include "tst_wordlookups.moc"
