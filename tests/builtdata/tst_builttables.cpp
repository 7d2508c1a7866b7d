// The look-ups on the built tables: what the dictionary shows for well-known characters.

#include "attributetables.h"
#include "embeddedtables.h"
#include "readings.h"
#include "syllabletables.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Syllables = QPair<QString, QString>;
Q_DECLARE_METATYPE(std::optional<Syllables>)

class TestBuiltTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void attributes_data();
    void attributes();
    void radical_data();
    void radical();
    void syllablesOfInitials_data();
    void syllablesOfInitials();
    void charactersOfSyllables_data();
    void charactersOfSyllables();
    void reading_data();
    void reading();
    void wordReadings_data();
    void wordReadings();

private:
    AttributeTables m_attributes;
    SyllableTables m_syllables;
    QString m_readings;
    QString m_words;
};

void TestBuiltTables::initTestCase()
{
    m_attributes = Embedded::attributeTables();
    m_syllables = Embedded::syllableTables();
    m_readings = Embedded::characterReadings();
    m_words = Embedded::polyphonicWords();
    QVERIFY(!m_attributes.strokeCountTable().isEmpty());
    QVERIFY(!m_readings.isEmpty());
}

void TestBuiltTables::attributes_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("order");
    QTest::newRow("一") << u"一"_s << u"1"_s << u"ggll"_s << u"横"_s;
    QTest::newRow("好") << u"好"_s << u"6"_s << u"vbg"_s << u"折撇横折竖横"_s;
    QTest::newRow("工") << u"工"_s << u"3"_s << u"aaaa"_s << u"横竖横"_s;
    QTest::newRow("式") << u"式"_s << u"6"_s << u"aad"_s << u"横横竖横折捺"_s;
    QTest::newRow("丁 mainland order") << u"丁"_s << u"2"_s << u"sgh"_s << u"横竖"_s;
    QTest::newRow("万") << u"万"_s << u"3"_s << u"dnv"_s << u"横折撇"_s;
    QTest::newRow("龘") << u"龘"_s << u"48"_s << QString() << QString();
    QTest::newRow("not an ideograph") << u"A"_s << QString() << QString() << QString();
}

void TestBuiltTables::attributes()
{
    QFETCH(QString, x);
    QFETCH(QString, strokes);
    QFETCH(QString, code);
    QFETCH(QString, order);
    QCOMPARE(m_attributes.strokeCountOf(x), strokes);
    if (!code.isEmpty())
        QCOMPARE(m_attributes.inputCodeOf(x), code);
    if (!order.isEmpty())
        QCOMPARE(m_attributes.strokeOrderOf(x), order);
}

void TestBuiltTables::radical_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("radical");
    QTest::addColumn<QString>("residual");
    QTest::newRow("好") << u"好"_s << u"女"_s << u"3"_s;
    QTest::newRow("你") << u"你"_s << u"亻|人"_s << u"5"_s;
    QTest::newRow("江") << u"江"_s << u"氵|水"_s << u"3"_s;
    QTest::newRow("队") << u"队"_s << u"阝"_s << u"2"_s;
    QTest::newRow("邓") << u"邓"_s << u"阝"_s << u"2"_s;
    QTest::newRow("部") << u"部"_s << u"阝"_s << u"8"_s;
    QTest::newRow("说") << u"说"_s << u"讠"_s << u"7"_s;
    QTest::newRow("說") << u"說"_s << u"言"_s << u"7"_s;
    QTest::newRow("轻") << u"轻"_s << u"车"_s << u"5"_s;
    QTest::newRow("輕 under 车, counted against 车") << u"輕"_s << u"车"_s << u"10"_s;
    QTest::newRow("这") << u"这"_s << u"辶|辵"_s << u"4"_s;
    QTest::newRow("贯: own radical first") << u"贯"_s << u"贝"_s << u"4"_s;
    QTest::newRow("一 heads its group") << u"一"_s << QString() << QString();
    QTest::newRow("口 heads its group") << u"口"_s << QString() << QString();
    QTest::newRow("阝") << u"阝"_s << QString() << QString();
}

void TestBuiltTables::radical()
{
    QFETCH(QString, x);
    QFETCH(QString, radical);
    QFETCH(QString, residual);
    const AttributeTables::Radical r = m_attributes.radicalOf(x);
    QCOMPARE(r.radical, radical);
    QCOMPARE(r.residual, residual);
}

void TestBuiltTables::syllablesOfInitials_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("a") << u"a"_s << 5 << u"a"_s << u"ao"_s;
    QTest::newRow("h") << u"h"_s << 19 << u"ha"_s << u"huo"_s;
    QTest::newRow("l") << u"l"_s << 27 << u"la"_s << u"luo"_s;
    QTest::newRow("o") << u"o"_s << 2 << u"o"_s << u"ou"_s;
    QTest::newRow("t") << u"t"_s << 20 << u"ta"_s << u"tuo"_s;
    QTest::newRow("zh") << u"zh"_s << 20 << u"zha"_s << u"zhuo"_s;
    QTest::newRow("i") << u"i"_s << 0 << QString() << QString();
}

void TestBuiltTables::syllablesOfInitials()
{
    QFETCH(QString, initial);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QStringList s = m_syllables.syllablesOfInitial(initial);
    QCOMPARE(s.size(), count);
    QCOMPARE(s.value(0), first);
    QCOMPARE(s.value(s.size() - 1), last);
}

void TestBuiltTables::charactersOfSyllables_data()
{
    QTest::addColumn<QString>("syllable");
    QTest::addColumn<QString>("some"); // characters the run holds
    QTest::newRow("a") << u"a"_s << u"啊阿"_s;
    QTest::newRow("qi, first of the second half") << u"qi"_s << u"起其七气"_s;
    QTest::newRow("zuo, the last") << u"zuo"_s << u"做作坐"_s;
    QTest::newRow("m") << u"m"_s << u"呒"_s;
    QTest::newRow("n") << u"n"_s << u"嗯"_s;
    QTest::newRow("tou") << u"tou"_s << u"头投"_s;
    QTest::newRow("tu") << u"tu"_s << u"土图"_s;
    QTest::newRow("lü") << u"lü"_s << u"绿吕"_s;
    QTest::newRow("lüe") << u"lüe"_s << u"略"_s;
    QTest::newRow("nü") << u"nü"_s << u"女"_s;
    QTest::newRow("nüe") << u"nüe"_s << u"虐"_s;
    QTest::newRow("len from Unihan") << u"len"_s << u"啉"_s;
    QTest::newRow("zo, reviewed") << u"zo"_s << u"咗"_s;
}

void TestBuiltTables::charactersOfSyllables()
{
    QFETCH(QString, syllable);
    QFETCH(QString, some);
    const QStringList run = m_syllables.charactersOfSyllable(syllable);
    for (const QChar c : some)
        QVERIFY2(run.contains(QString(c)), qPrintable(QString(c)));
}

void TestBuiltTables::reading_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("reading");
    QTest::newRow("布") << u"布"_s << u"bù "_s;
    QTest::newRow("行") << u"行"_s << u"xínɡ "_s;
    QTest::newRow("重") << u"重"_s << u"zhònɡ "_s;
    QTest::newRow("长") << u"长"_s << u"chánɡ "_s;
    QTest::newRow("天空") << u"天空"_s << u"tiān kōnɡ "_s;
    QTest::newRow("一心一意") << u"一心一意"_s << u"yī xīn yī yì "_s;
    QTest::newRow("银行, one reading each") << u"银行"_s << u"yín xínɡ "_s;
    QTest::newRow("line break") << u"甲\r\n乙"_s << u"jiǎ \ryǐ "_s;
}

void TestBuiltTables::reading()
{
    QFETCH(QString, s);
    QFETCH(QString, reading);
    QCOMPARE(textReading(m_readings, s), reading);
}

void TestBuiltTables::wordReadings_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<std::optional<Syllables>>("syllables");
    QTest::newRow("银行") << u"银行"_s << std::optional<Syllables>({u"yín"_s, u"hánɡ"_s});
    QTest::newRow("长大") << u"长大"_s << std::optional<Syllables>({u"zhǎnɡ"_s, u"dà"_s});
    QTest::newRow("我们: men is 们's own reading") << u"我们"_s << std::optional<Syllables>();
    QTest::newRow("一心: tone change only") << u"一心"_s << std::optional<Syllables>();
    QTest::newRow("要重") << u"要重"_s << std::optional<Syllables>();
}

void TestBuiltTables::wordReadings()
{
    QFETCH(QString, pair);
    QFETCH(std::optional<Syllables>, syllables);
    QCOMPARE(wordReading(m_words, pair), syllables);
}

QTEST_GUILESS_MAIN(TestBuiltTables)
#include "tst_builttables.moc"
