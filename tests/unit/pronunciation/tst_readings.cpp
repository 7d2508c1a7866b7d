#include "readings.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Syllables = QPair<QString, QString>;
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<Syllables>)

namespace
{
// Entries parted by blanks and tabs; a tab ends 布's and 貮's readings, 豷 stands twice.
const QString table = QStringLiteral("阿ā 啊a  唉āi\t布bù\t\t貮èr 甲jiǎ 空kōnɡ 天tiān "
                                     "心xīn 一yī 意yì 豷yì\t豷yì 乙yǐ 银yín 行xínɡ 長chánɡ");
// Two odd entries: 钻营 with a blank before its reading, 唉 with a full-width comma.
const QString words = QStringLiteral("银行yín hánɡ 钻营 zuān yínɡ 唉，ài ， 重要zhònɡ yào  "
                                     "长长chánɡcháng\t\t\r\n");
} // namespace

class TestReadings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void characterReadings_data();
    void characterReadings();
    void textReadings_data();
    void textReadings();
    void wordReadings_data();
    void wordReadings();
    void changedTableIsSearchedAfresh();
};

void TestReadings::characterReadings_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<std::optional<QString>>("reading");
    QTest::newRow("tab ends") << QStringLiteral("布") << std::optional<QString>(u"bù"_s);
    QTest::newRow("after two tabs") << QStringLiteral("貮") << std::optional<QString>(u"èr"_s);
    QTest::newRow("repeated entry") << QStringLiteral("豷") << std::optional<QString>(u"yì"_s);
    QTest::newRow("neutral tone") << QStringLiteral("啊") << std::optional<QString>(u"a"_s);
    QTest::newRow("seven units at the end")
        << QStringLiteral("長") << std::optional<QString>(u"chánɡ"_s);
    // Found inside a reading: whatever follows up to the separator.
    QTest::newRow("toned vowel") << QStringLiteral("ā") << std::optional<QString>(QString());
    QTest::newRow("letter") << QStringLiteral("x") << std::optional<QString>(u"īn"_s);
    QTest::newRow("two characters") << QStringLiteral("甲乙") << std::optional<QString>();
    QTest::newRow("missing") << QStringLiteral("龍") << std::optional<QString>();
    QTest::newRow("empty") << QString() << std::optional<QString>();
}

void TestReadings::characterReadings()
{
    QFETCH(QString, c);
    QFETCH(std::optional<QString>, reading);
    QCOMPARE(characterReading(table, c), reading);
    QCOMPARE(characterPy(table, c), reading.value_or(QString()));
}

void TestReadings::textReadings_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("reading");
    QTest::newRow("word") << QStringLiteral("天空") << QStringLiteral("tiān kōnɡ ");
    QTest::newRow("idiom") << QStringLiteral("一心一意") << QStringLiteral("yī xīn yī yì ");
    QTest::newRow("symbol gets no blank") << QStringLiteral("唉，") << QStringLiteral("āi ，");
    QTest::newRow("one reading per character")
        << QStringLiteral("银行") << QStringLiteral("yín xínɡ ");
    QTest::newRow("plain Latin") << QStringLiteral("ABC-123") << QStringLiteral("ABC-123");
    QTest::newRow("brace dropped") << QStringLiteral("{甲") << QStringLiteral("jiǎ ");
    QTest::newRow("～ copied") << QStringLiteral("～") << QStringLiteral("～");
    QTest::newRow("line break") << QStringLiteral("甲\r\n乙") << QStringLiteral("jiǎ \ryǐ ");
    QTest::newRow("unit after CR skipped") << QStringLiteral("\r甲乙") << QStringLiteral("\ryǐ ");
    QTest::newRow("missing character dropped")
        << QStringLiteral("甲龍乙") << QStringLiteral("jiǎ yǐ ");
    QTest::newRow("empty") << QString() << QString();
}

void TestReadings::textReadings()
{
    QFETCH(QString, s);
    QFETCH(QString, reading);
    QCOMPARE(textReading(table, s), reading);
    QCOMPARE(textPy(table, s), reading);
}

void TestReadings::wordReadings_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<std::optional<Syllables>>("syllables");
    QTest::newRow("word") << QStringLiteral("银行")
                          << std::optional<Syllables>({u"yín"_s, u"hánɡ"_s});
    QTest::newRow("two blanks after")
        << QStringLiteral("重要") << std::optional<Syllables>({u"zhònɡ"_s, u"yào"_s});
    QTest::newRow("blank before the reading")
        << QStringLiteral("钻营") << std::optional<Syllables>({QString(), u"zuān"_s});
    QTest::newRow("full-width comma")
        << QStringLiteral("唉，") << std::optional<Syllables>({u"ài"_s, u"，"_s});
    QTest::newRow("no blank in fourteen units")
        << QStringLiteral("长长") << std::optional<Syllables>(Syllables());
    QTest::newRow("not a word") << QStringLiteral("要重") << std::optional<Syllables>();
    QTest::newRow("end of text") << QStringLiteral("银") << std::optional<Syllables>();
}

void TestReadings::wordReadings()
{
    QFETCH(QString, pair);
    QFETCH(std::optional<Syllables>, syllables);
    QCOMPARE(wordReading(words, pair), syllables);
}

void TestReadings::changedTableIsSearchedAfresh()
{
    // Large enough for the look-up to keep an index of it.
    QString t = QStringLiteral("甲jiǎ ") + QString(5000, u' ') + QStringLiteral("乙yǐ ");
    QCOMPARE(characterReading(t, u"乙"_s), std::optional<QString>(u"yǐ"_s));
    t.replace(u'乙', u'丙');
    QCOMPARE(characterReading(t, u"乙"_s), std::optional<QString>());
    QCOMPARE(characterReading(t, u"丙"_s), std::optional<QString>(u"yǐ"_s));
    const QString copy = t;
    QCOMPARE(characterReading(copy, u"甲"_s), std::optional<QString>(u"jiǎ"_s));
}

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
