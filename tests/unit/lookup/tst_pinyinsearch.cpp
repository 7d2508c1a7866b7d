#include "datadbwriter.h"
#include "dictionarydb.h"
#include "idiomsearch.h"
#include "pinyinkey.h"
#include "pinyinquery.h"
#include "settings.h"
#include "simplifiedquery.h"
#include "wordsearch.h"

#include <QTemporaryDir>
#include <QtTest>

// The pinyin search of the word and idiom searches, and their second try in simplified
// characters, on a small data.db whose words carry readings and counts like the real ones.
class TestPinyinSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void readingKeys_data();
    void readingKeys();
    void queries_data();
    void queries();
    void traditionalQueries_data();
    void traditionalQueries();

private:
    QTemporaryDir m_dir;
    DictionaryDb m_db;
};

namespace
{
struct Word {
    const char *word;
    const char *reading;
    qint64 count;
};

// Stored order differs from the order of the counts on purpose.
const Word kWords[] = {
    {"引吭", "yǐn hánɡ", 10},      {"银行家", "yín hánɡ jiā", 300},
    {"银行", "yín hánɡ", 7684},    {"银河", "yín hé", 500},
    {"银杏", "yín xìnɡ", 0},       {"商业银行", "shānɡ yè yín hánɡ", 200},
    {"鲜艳", "xiān yàn", 300},     {"西安", "xī ān", 2576},
    {"先", "xiān", 25558},         {"绿色", "lǜ sè", 3000},
    {"律师", "lǜ shī", 5000},      {"掠夺", "lüè duó", 200},
    {"女儿", "nǚ ér", 4000},       {"一会儿", "yī huì er", 800},
    {"东西", "dōnɡ xi", 6000},     {"方案", "fānɡ àn", 4000},
    {"反感", "fǎn ɡǎn", 900},      {"中国人", "zhōnɡ ɡuó rén", 20000},
    {"中国", "zhōnɡ ɡuó", 100000}, {"卡拉OK", "kǎ lā OK", 0},
    {"学习", "xué xí", 13482},     {"AA制", "AA zhì", 3},
    {"啊啊", "ā ā", 50},
};

const Word kIdioms[] = {
    {"一心二用", "yī xīn èr yònɡ", 5},
    {"一心一意", "yī xīn yī yì", 300},
    {"三心二意", "sān xīn èr yì", 100},
    {"一见钟情", "yī jiàn zhōnɡ qínɡ", 62},
};

QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}
} // namespace

void TestPinyinSearch::initTestCase()
{
    const QString path = m_dir.filePath(QStringLiteral("data.db"));
    DataDbWriter w;
    QVERIFY(w.create(path, Settings::databasePassword(), Settings::characterKeys(),
                     Settings::wordKeys()));
    for (const Word &word : kWords)
        QVERIFY(w.addCi(QString::fromUtf8(word.word), QStringLiteral("释义。"),
                        QString::fromUtf8(word.reading), word.count));
    for (const Word &idiom : kIdioms)
        QVERIFY(w.addCy(QString::fromUtf8(idiom.word), QStringLiteral("释义。"),
                        QString::fromUtf8(idiom.reading), idiom.count));
    QVERIFY(w.finish());
    QCOMPARE(m_db.open(path, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
}

void TestPinyinSearch::readingKeys_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("key");
    QTest::newRow("tones") << QStringLiteral("yín hánɡ") << QStringLiteral(" yin2 hang2 ");
    QTest::newRow("ü") << QStringLiteral("lǜ sè nüè") << QStringLiteral(" lv4 se4 nve4 ");
    QTest::newRow("neutral tone") << QStringLiteral("yī huì er")
                                  << QStringLiteral(" yi1 hui4 er5 ");
    QTest::newRow("combining marks")
        << QStringLiteral("yi\u0301n ha\u0301ng") << QStringLiteral(" yin2 hang2 ");
    QTest::newRow("punctuation dropped")
        << QStringLiteral("āi lián ，āi mǐn") << QStringLiteral(" ai1 lian2 ai1 min3 ");
    QTest::newRow("Latin letters") << QStringLiteral("kǎ lā OK") << QStringLiteral(" ka3 la1 #ok ");
    QTest::newRow("capitals touching a syllable")
        << QStringLiteral("ā Qzhènɡ zhuàn") << QStringLiteral(" a1 #q zheng4 zhuan4 ");
    QTest::newRow("interjections") << QStringLiteral("ḿ bù ńɡ") << QStringLiteral(" m2 bu4 ng2 ");
    QTest::newRow("ü written after j") << QStringLiteral("jǜ") << QStringLiteral(" ju4 ");
    QTest::newRow("nothing") << QString() << QString();
}

// The key is what every pinyin search matches; the writer makes it from each reading.
void TestPinyinSearch::readingKeys()
{
    QFETCH(QString, reading);
    QFETCH(QString, key);
    QCOMPARE(PinyinKey::ofReading(reading), key);
}

void TestPinyinSearch::queries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("mode");      // exact, prefix, contains; idioms: idiom prefix, …
    QTest::addColumn<QStringList>("first"); // the list begins so; empty: nothing found
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("shown"); // how the note tells the reading
    const QString exact = QStringLiteral("exact");
    const QString prefix = QStringLiteral("prefix");
    const QString contains = QStringLiteral("contains");
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    // One word, written every way people type it; ranked by the counts.
    row("run together") << QStringLiteral("yinhang") << exact << strings({"银行", "引吭"})
                        << strings({"银行家", "银河"}) << QStringLiteral("yin hang");
    row("blank") << QStringLiteral("yin hang") << exact << strings({"银行", "引吭"})
                 << QStringList() << QStringLiteral("yin hang");
    row("tone digits") << QStringLiteral("yin2hang2") << exact << strings({"银行"})
                       << strings({"引吭"}) << QStringLiteral("yín háng");
    row("tone marks") << QStringLiteral("yín háng") << exact << strings({"银行"})
                      << strings({"引吭"}) << QStringLiteral("yín háng");
    row("one tone given") << QStringLiteral("yin2 hang") << exact << strings({"银行"})
                          << strings({"引吭"}) << QStringLiteral("yín hang");
    row("capitals") << QStringLiteral("YinHang") << exact << strings({"银行", "引吭"})
                    << QStringList() << QStringLiteral("yin hang");
    // The three modes keep their meaning; words without a count come last.
    row("beginning") << QStringLiteral("yin") << prefix << strings({"银行", "银河", "银行家"})
                     << strings({"商业银行"}) << QStringLiteral("yin");
    row("no count last") << QStringLiteral("yin") << prefix
                         << strings({"银行", "银河", "银行家", "引吭", "银杏"}) << QStringList()
                         << QStringLiteral("yin");
    row("anywhere") << QStringLiteral("yinhang") << contains
                    << strings({"银行", "银行家", "商业银行", "引吭"}) << QStringList()
                    << QStringLiteral("yin hang");
    // Ambiguous runs are read every way; an apostrophe cuts.
    row("xian read two ways") << QStringLiteral("xian") << exact << strings({"先", "西安"})
                              << strings({"鲜艳"}) << QStringLiteral("xian / xi an");
    row("apostrophe") << QStringLiteral("xi'an") << exact << strings({"西安"}) << strings({"先"})
                      << QStringLiteral("xi an");
    row("fang an or fan gan") << QStringLiteral("fangan") << exact << strings({"方案", "反感"})
                              << QStringList() << QStringLiteral("fang an / fan gan");
    row("fang'an") << QStringLiteral("fang'an") << exact << strings({"方案"}) << strings({"反感"})
                   << QStringLiteral("fang an");
    // ü written ü, v or u:, and u in lue.
    row("ü") << QStringLiteral("lüse") << exact << strings({"绿色"}) << QStringList()
             << QStringLiteral("lü se");
    row("v") << QStringLiteral("lv") << prefix << strings({"律师", "绿色"}) << strings({"掠夺"})
             << QStringLiteral("lü");
    row("u:") << QStringLiteral("nu:er") << exact << strings({"女儿"}) << QStringList()
              << QStringLiteral("nü er");
    row("lue") << QStringLiteral("lue") << prefix << strings({"掠夺"}) << strings({"律师"})
               << QStringLiteral("lüe / lu e");
    // A tone left out matches the neutral one too; a tone given does not.
    row("neutral, no tone") << QStringLiteral("dongxi") << exact << strings({"东西"})
                            << QStringList() << QStringLiteral("dong xi");
    row("neutral, tone 1 given") << QStringLiteral("dong1xi1") << exact << QStringList()
                                 << QStringList() << QString();
    row("neutral, 5") << QStringLiteral("yi1hui4er5") << exact << strings({"一会儿"})
                      << QStringList() << QStringLiteral("yī huì er");
    // Initials alone, and a syllable with an initial.
    row("initials") << QStringLiteral("yh") << exact << strings({"银行", "银河", "引吭"})
                    << strings({"银行家"}) << QStringLiteral("y h");
    row("initials, beginning") << QStringLiteral("zg") << prefix << strings({"中国", "中国人"})
                               << QStringList() << QStringLiteral("z g");
    row("zh initial") << QStringLiteral("zhg") << exact << strings({"中国"}) << strings({"中国人"})
                      << QStringLiteral("zh g");
    row("syllable and initial") << QStringLiteral("yinh") << exact
                                << strings({"银行", "银河", "引吭"}) << strings({"银杏"})
                                << QStringLiteral("yin h");
    // The text of a stored word comes first, then what the letters read as.
    row("text first") << QStringLiteral("AA") << prefix << strings({"AA制", "啊啊"})
                      << QStringList() << QStringLiteral("a a");
    row("reading of a word with letters") << QStringLiteral("kala") << prefix << strings({"卡拉OK"})
                                          << QStringList() << QStringLiteral("ka la");
    // Idioms, by their beginning or anywhere.
    row("idiom beginning") << QStringLiteral("yixin") << QStringLiteral("idiom prefix")
                           << strings({"一心一意", "一心二用"}) << strings({"三心二意"})
                           << QStringLiteral("yi xin");
    row("idiom anywhere") << QStringLiteral("xiner") << QStringLiteral("idiom contains")
                          << strings({"三心二意", "一心二用"}) << QStringList()
                          << QStringLiteral("xin er");
    row("idiom initials") << QStringLiteral("yjzq") << QStringLiteral("idiom prefix")
                          << strings({"一见钟情"}) << QStringList() << QStringLiteral("y j z q");
    row("idiom, nothing") << QStringLiteral("wuyu") << QStringLiteral("idiom prefix")
                          << QStringList() << QStringList() << QString();
}

void TestPinyinSearch::queries()
{
    QFETCH(QString, query);
    QFETCH(QString, mode);
    QFETCH(QStringList, first);
    QFETCH(QStringList, absent);
    QFETCH(QString, shown);
    QStringList found;
    std::optional<QueryReading> readAs;
    if (mode.startsWith(QLatin1String("idiom"))) {
        const IdiomSearchOutcome o = searchIdioms(
            m_db, query,
            mode.endsWith(QLatin1String("prefix")) ? IdiomMatch::Prefix : IdiomMatch::Contains);
        found = o.idioms;
        readAs = o.readAs;
        if (first.isEmpty())
            QCOMPARE(o.kind, IdiomSearchOutcome::Kind::PreCheckFailed);
    } else {
        const WordMatch match = mode == QLatin1String("exact")    ? WordMatch::Exact
                                : mode == QLatin1String("prefix") ? WordMatch::Prefix
                                                                  : WordMatch::Contains;
        const WordSearchOutcome o = searchWords(m_db, query, match);
        found = o.words;
        readAs = o.readAs;
        if (first.isEmpty())
            QCOMPARE(o.notice->text,
                     QStringLiteral("抱歉，本电子字典中未加入你所要查找的词：") + query);
    }
    QCOMPARE(found.mid(0, first.size()), first);
    for (const QString &word : absent)
        QVERIFY2(!found.contains(word), qPrintable(word));
    if (!first.isEmpty()) {
        QVERIFY(readAs);
        QCOMPARE(readAs->kind, QueryReading::Kind::Pinyin);
        QCOMPARE(readAs->text, shown);
    }
}

void TestPinyinSearch::traditionalQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("idiom");
    QTest::addColumn<QStringList>("found"); // empty: nothing
    QTest::addColumn<QString>("searched");  // empty: searched as typed
    QTest::newRow("銀行") << QStringLiteral("銀行") << false << strings({"银行"})
                          << QStringLiteral("银行");
    QTest::newRow("學習") << QStringLiteral("學習") << false << strings({"学习"})
                          << QStringLiteral("学习");
    QTest::newRow("一見鍾情") << QStringLiteral("一見鍾情") << true << strings({"一见钟情"})
                              << QStringLiteral("一见钟情");
    QTest::newRow("simplified already")
        << QStringLiteral("银行") << false << strings({"银行"}) << QString();
    QTest::newRow("converted, still nothing")
        << QStringLiteral("銀河系") << false << QStringList() << QString();
}

// A query in traditional characters that finds nothing as typed is searched again simplified.
void TestPinyinSearch::traditionalQueries()
{
    QFETCH(QString, query);
    QFETCH(bool, idiom);
    QFETCH(QStringList, found);
    QFETCH(QString, searched);
    SimplifiedQuery simplifier;
    QStringList listed;
    std::optional<QueryReading> readAs;
    std::optional<Notice> notice;
    if (idiom) {
        const IdiomSearchOutcome o = searchIdioms(m_db, query, IdiomMatch::Prefix, &simplifier);
        listed = o.idioms;
        readAs = o.readAs;
        notice = o.notice;
    } else {
        const WordSearchOutcome o = searchWords(m_db, query, WordMatch::Exact, {}, &simplifier);
        listed = o.words;
        readAs = o.readAs;
        notice = o.notice;
    }
    QCOMPARE(listed, found);
    QCOMPARE(readAs.has_value(), !searched.isEmpty());
    if (readAs) {
        QCOMPARE(readAs->kind, QueryReading::Kind::Simplified);
        QCOMPARE(readAs->text, searched);
    }
    if (found.isEmpty()) // the message names what the reader typed
        QCOMPARE(notice->text, QStringLiteral("抱歉，本电子字典中未加入你所要查找的词：") + query);
}

QTEST_GUILESS_MAIN(TestPinyinSearch)
#include "tst_pinyinsearch.moc"
