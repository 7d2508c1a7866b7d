#include "wordreadings.h"

#include <QtTest>

static QHash<char32_t, QStringList> characterReadings();

// The choice of a word's own reading among the sources.
class TestWordReadings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normalised_data();
    void normalised();
    void chosen_data();
    void chosen();
    void splitJoined_data();
    void splitJoined();
    void votedBySyllable_data();
    void votedBySyllable();
};

void TestWordReadings::normalised_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("result"); // empty: the reading does not fit the word
    QTest::newRow("script g") << QStringLiteral("银行") << QStringLiteral("yín háng")
                              << QStringLiteral("yín hánɡ");
    QTest::newRow("一 and 不 in their own tones")
        << QStringLiteral("一心一意不对") << QStringLiteral("yì xīn yí yì bú duì")
        << QStringLiteral("yī xīn yī yì bù duì");
    QTest::newRow("other characters keep yí")
        << QStringLiteral("仪器") << QStringLiteral("yí qì") << QStringLiteral("yí qì");
    QTest::newRow("capitals and extra blanks")
        << QStringLiteral("北京") << QStringLiteral(" Běi  jīng ") << QStringLiteral("běi jīnɡ");
    QTest::newRow("punctuation of the word")
        << QStringLiteral("一不做，二不休") << QStringLiteral("yī bù zuò，èr bù xiū")
        << QStringLiteral("yī bù zuò ，èr bù xiū");
    QTest::newRow("cut short") << QStringLiteral("爱之欲其生，恶之欲其死")
                               << QStringLiteral("ài zhī yù qí shēng，wù zhī") << QString();
    QTest::newRow("one syllable too many")
        << QStringLiteral("天") << QStringLiteral("tiān kōng") << QString();
}

void TestWordReadings::normalised()
{
    QFETCH(QString, word);
    QFETCH(QString, reading);
    QFETCH(QString, result);
    QCOMPARE(WordReadings::normalised(word, reading), result);
}

void TestWordReadings::chosen_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("readings"); // one per source, empty where it lacks the word
    QTest::addColumn<QString>("result");
    QTest::newRow("majority") << QStringLiteral("白沙")
                              << QStringList{QStringLiteral("bái shān"), QStringLiteral("bái shā"),
                                             QStringLiteral("bái shā")}
                              << QStringLiteral("bái shā");
    QTest::newRow("tie: the first source")
        << QStringLiteral("阿党")
        << QStringList{QStringLiteral("ē dǎng"), QString(), QStringLiteral("ā dǎng")}
        << QStringLiteral("ē dǎnɡ");
    QTest::newRow("a reading that does not fit is no vote")
        << QStringLiteral("银行")
        << QStringList{QStringLiteral("yín"), QStringLiteral("yín háng"), QString()}
        << QStringLiteral("yín hánɡ");
    QTest::newRow("no source: the annotation's word reading")
        << QStringLiteral("银行很好") << QStringList{QString(), QString(), QString()}
        << QStringLiteral("yín hánɡ hěn hǎo");
}

void TestWordReadings::chosen()
{
    QFETCH(QString, word);
    QFETCH(QStringList, readings);
    QFETCH(QString, result);
    WordReadings r(QStringLiteral("银yín 行xínɡ 很hěn 好hǎo "),
                   QStringLiteral("银行yín hánɡ 很好hěn hǎo "));
    for (const QString &reading : readings) {
        QHash<QString, QString> source;
        if (!reading.isEmpty())
            source.insert(word, reading);
        r.addSource(source);
    }
    QCOMPARE(r.readingOf(word), result);
}

void TestWordReadings::splitJoined_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QString>("result");
    QTest::newRow("cut where the annotation cuts, own tones kept")
        << QStringLiteral("银行") << QStringLiteral("yínháng") << QStringLiteral("yín hánɡ");
    QTest::newRow("other tones than the annotation's")
        << QStringLiteral("很好") << QStringLiteral("hénhào") << QStringLiteral("hén hào");
    QTest::newRow("other letters: no answer")
        << QStringLiteral("银行") << QStringLiteral("yínxíngg") << QString();
    QTest::newRow("too short: no answer")
        << QStringLiteral("很好") << QStringLiteral("hěnhǎ") << QString();
    // Letters other than the annotation's, cut by the characters' own readings.
    QTest::newRow("another reading of the word")
        << QStringLiteral("大姑") << QStringLiteral("dàigū") << QStringLiteral("dài ɡū");
    QTest::newRow("a mark between syllables")
        << QStringLiteral("大安") << QStringLiteral("dà'ān") << QStringLiteral("dà ān");
    QTest::newRow("a syllable the character's readings lack, the neutral tone")
        << QStringLiteral("那末") << QStringLiteral("nàme") << QStringLiteral("nà me");
}

void TestWordReadings::splitJoined()
{
    QFETCH(QString, word);
    QFETCH(QString, joined);
    QFETCH(QString, result);
    WordReadings r(QStringLiteral("银yín 行xínɡ 很hěn 好hǎo 大dà 姑ɡū 安ān 那nà 末mò "),
                   QStringLiteral("银行yín hánɡ 很好hěn hǎo "));
    r.setCharacterReadings(characterReadings());
    QCOMPARE(r.splitJoined(word, joined), result);
}

// Unihan's readings of the characters of the cases below.
static QHash<char32_t, QStringList> characterReadings()
{
    return {{U'挨', {QStringLiteral("āi"), QStringLiteral("ái")}},
            {U'家', {QStringLiteral("jiā"), QStringLiteral("jie")}},
            {U'户', {QStringLiteral("hù")}},
            {U'东', {QStringLiteral("dōng")}},
            {U'西', {QStringLiteral("xī")}},
            {U'名', {QStringLiteral("míng")}},
            {U'迹', {QStringLiteral("jì")}},
            {U'大', {QStringLiteral("dà"), QStringLiteral("dài")}},
            {U'姑', {QStringLiteral("gū")}},
            {U'安', {QStringLiteral("ān")}},
            {U'那', {QStringLiteral("nà")}},
            {U'末', {QStringLiteral("mò")}},
            {U'么', {QStringLiteral("me")}}};
}

void TestWordReadings::votedBySyllable_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("readings"); // one per source, empty where it lacks the word
    QTest::addColumn<QString>("result");
    QTest::newRow("a syllable that is no reading: the other sources vote on it alone")
        << QStringLiteral("挨家挨户")
        << QStringList{QStringLiteral("āi ji āi hù"), QString(), QStringLiteral("ái jiā ái hù")}
        << QStringLiteral("āi jiā āi hù");
    QTest::newRow("the majority of the whole reading loses where its syllable is impossible")
        << QStringLiteral("名迹")
        << QStringList{QStringLiteral("míng jī"), QStringLiteral("míng jī"),
                       QStringLiteral("míng jì")}
        << QStringLiteral("mínɡ jì");
    QTest::newRow("no source has a possible syllable: the annotation's")
        << QStringLiteral("名迹") << QStringList{QStringLiteral("míng jī"), QString(), QString()}
        << QStringLiteral("mínɡ jì");
    QTest::newRow("the neutral tone of a reading is one")
        << QStringLiteral("东西") << QStringList{QStringLiteral("dōng xi"), QString(), QString()}
        << QStringLiteral("dōnɡ xi");
}

void TestWordReadings::votedBySyllable()
{
    QFETCH(QString, word);
    QFETCH(QStringList, readings);
    QFETCH(QString, result);
    WordReadings r(QStringLiteral("挨āi 家jiā 户hù 东dōnɡ 西xī 名mínɡ 迹jì "), QString());
    r.setCharacterReadings(characterReadings());
    for (const QString &reading : readings) {
        QHash<QString, QString> source;
        if (!reading.isEmpty())
            source.insert(word, reading);
        r.addSource(source);
    }
    QCOMPARE(r.readingOf(word), result);
    QVERIFY(r.impossibleCharacters(word, r.readingOf(word)).isEmpty());
}

QTEST_APPLESS_MAIN(TestWordReadings)
#include "tst_wordreadings.moc"
