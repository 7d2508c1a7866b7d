// The facts of a character entry on the built data: its main reading, where it stands in the
// stored order, and the radical it is filed under with the strokes of that radical.

#include "attributetables.h"
#include "embeddedtables.h"
#include "readings.h"
#include "settings.h"
#include "sqlcipher.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestCharacterFacts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void mainReading_data();
    void mainReading();
    void storedOrderFollowsMainReadings();
    void everyReadingUnihanHasIsGiven();
    void radical_data();
    void radical();
    void everyCharacterIsFiled();

private:
    sqlite3 *m_db = nullptr;
    QString m_readings;
    AttributeTables m_attributes;
    QHash<QChar, QPair<qint64, QString>> m_firstRecord; // character -> rowid, hanzi
};

void TestCharacterFacts::initTestCase()
{
    const QByteArray path = QFile::encodeName(QStringLiteral(YANLAN_DATA_DB));
    QVERIFY(sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK);
    keyDataFile(m_db, Settings::databasePassword());
    sqlite3_stmt *st = nullptr;
    QVERIFY(sqlite3_prepare_v2(m_db, "SELECT rowid, hanzi FROM zi ORDER BY rowid DESC", -1, &st,
                               nullptr) == SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString hanzi =
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        m_firstRecord.insert(hanzi.back(), {sqlite3_column_int64(st, 0), hanzi});
    }
    sqlite3_finalize(st);
    QVERIFY(m_firstRecord.size() > 20000);
    m_readings = Embedded::characterReadings();
    m_attributes = Embedded::attributeTables();
}

void TestCharacterFacts::cleanupTestCase()
{
    sqlite3_close(m_db);
}

void TestCharacterFacts::mainReading_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("reading"); // as the reading table writes it
    QTest::newRow("们, neutral") << u"们"_s << u"men"_s;
    QTest::newRow("唉") << u"唉"_s << u"āi"_s;
    QTest::newRow("只") << u"只"_s << u"zhǐ"_s;
    QTest::newRow("种") << u"种"_s << u"zhǒnɡ"_s;
    QTest::newRow("应") << u"应"_s << u"yīnɡ"_s;
    QTest::newRow("得") << u"得"_s << u"dé"_s;
    QTest::newRow("行") << u"行"_s << u"xínɡ"_s;
    QTest::newRow("重") << u"重"_s << u"zhònɡ"_s;
    QTest::newRow("长, reviewed") << u"长"_s << u"chánɡ"_s;
    QTest::newRow("绩, the standard's tone") << u"绩"_s << u"jì"_s;
    QTest::newRow("〇, outside the block") << u"〇"_s << u"línɡ"_s;
}

void TestCharacterFacts::mainReading()
{
    QFETCH(QString, x);
    QFETCH(QString, reading);
    QCOMPARE(characterReading(m_readings, x).value_or(QString()), reading);
    // The stored entry is filed under the same reading's first letter.
    QVERIFY2(m_firstRecord.contains(x.at(0)), "no record");
    const QChar letter = QString(reading.at(0)).normalized(QString::NormalizationForm_D).at(0);
    QCOMPARE(m_firstRecord.value(x.at(0)).second, QString(letter) + x);
}

void TestCharacterFacts::storedOrderFollowsMainReadings()
{
    // Each pair in stored order: mén and mèn before men (the neutral tone last), zhī before zhǐ,
    // zhǒng before zhòng, yīng before yìng.
    const QStringList pairs{u"门们"_s, u"闷们"_s, u"知只"_s, u"只纸"_s, u"肿种"_s,
                            u"种众"_s, u"应英"_s, u"哎唉"_s, u"唉矮"_s};
    for (const QString &p : pairs) {
        QVERIFY2(m_firstRecord.value(p.at(0)).first < m_firstRecord.value(p.at(1)).first,
                 qPrintable(p));
    }
}

void TestCharacterFacts::everyReadingUnihanHasIsGiven()
{
    // The characters of the stored order without a reading are those Unihan reads nowhere.
    QProcess bzip2;
    bzip2.start(u"bzip2"_s, {u"-dc"_s, u"/usr/share/unicode/Unihan_Readings.txt.bz2"_s});
    bzip2.waitForFinished(-1);
    static const QRegularExpression line(
        u"^U\\+([0-9A-F]{4,5})\\t(kMandarin|kHanyuPinyin|kHanyuPinlu|kXHC1983|kTGHZ2013)\\t"_s,
        QRegularExpression::MultilineOption);
    QSet<QChar> read;
    const QString text = QString::fromUtf8(bzip2.readAllStandardOutput());
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const uint cp = it.next().captured(1).toUInt(nullptr, 16);
        if (cp <= 0xffff)
            read.insert(QChar(char16_t(cp)));
    }
    QVERIFY(read.size() > 20000);
    QString missing;
    int without = 0;
    for (auto it = m_firstRecord.cbegin(); it != m_firstRecord.cend(); ++it) {
        if (characterReading(m_readings, QString(it.key())).value_or(QString()).isEmpty()) {
            ++without;
            if (read.contains(it.key()))
                missing += it.key();
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.left(40)));
    QVERIFY(without < 100);
}

void TestCharacterFacts::radical_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("radical");
    QTest::addColumn<int>("radicalStrokes"); // total less residual, as the window shows it
    QTest::newRow("以 under 人") << u"以"_s << u"亻|人"_s << 2;
    QTest::newRow("你 under 亻") << u"你"_s << u"亻|人"_s << 2;
    QTest::newRow("都 under 阝") << u"都"_s << u"阝"_s << 2;
    QTest::newRow("与 under 一") << u"与"_s << u"一"_s << 1;
    QTest::newRow("龘 contains 龍") << u"龘"_s << u"龍"_s << 16;
    QTest::newRow("驢 contains 馬") << u"驢"_s << u"馬"_s << 10;
    QTest::newRow("鳳 contains 鳥") << u"鳳"_s << u"鳥"_s << 11;
    QTest::newRow("江 under 氵") << u"江"_s << u"氵"_s << 3;
    // Counted against the form of the radical the character contains, not the one it is filed
    // under by its Kangxi radical.
    QTest::newRow("脸 contains 月") << u"脸"_s << u"月"_s << 4;
    QTest::newRow("现 contains 王") << u"现"_s << u"王"_s << 4;
    QTest::newRow("鳩 contains 鳥") << u"鳩"_s << u"鳥"_s << 11;
    QTest::newRow("女 is its own radical") << u"女"_s << u"女"_s << 3;
    QTest::newRow("好") << u"好"_s << u"女"_s << 3;
    QTest::newRow("由 under 田") << u"由"_s << u"田"_s << 5;
    QTest::newRow("电 under 田") << u"电"_s << u"田"_s << 5;
    QTest::newRow("甲 under 田") << u"甲"_s << u"田"_s << 5;
    QTest::newRow("申 under 田") << u"申"_s << u"田"_s << 5;
}

void TestCharacterFacts::radical()
{
    QFETCH(QString, x);
    QFETCH(QString, radical);
    QFETCH(int, radicalStrokes);
    const AttributeTables::Radical r = m_attributes.radicalOf(x);
    QCOMPARE(m_attributes.radicalShownFor(x), radical);
    QVERIFY(!r.residual.isEmpty());
    QCOMPARE(m_attributes.strokeCountOf(x).toInt() - r.residual.toInt(), radicalStrokes);
    // The radical index lists it under that radical: its group's body holds it.
    const QString &table = m_attributes.radicalTable();
    QString form = radical.section(u'|', -1) + u'部';
    if (x == u"都"_s)
        form = u"阝（右）部"_s; // the index tells the two 阝 apart
    const qsizetype header = table.indexOf(form);
    QVERIFY(header >= 0);
    const qsizetype start = table.indexOf(u'○', header);
    const QString body = table.mid(start, table.indexOf(u'●', start) - start);
    QVERIFY2(body.contains(x), qPrintable(form));
}

void TestCharacterFacts::everyCharacterIsFiled()
{
    // Every character of the stroke-count table stands in a group, except the radical forms
    // that head groups and the few Unihan gives no radical other than themselves.
    const QString &table = m_attributes.radicalTable();
    QString unfiled;
    for (const QChar c : m_attributes.strokeCountTable()) {
        if (c.isSpace() || c.isDigit() || !m_attributes.radicalOf(QString(c)).residual.isEmpty())
            continue;
        if (!table.contains(QString(c) + u'部'))
            unfiled += c;
    }
    QVERIFY2(unfiled.size() < 150,
             qPrintable(QString::number(unfiled.size()) + u' ' + unfiled.left(60)));
    for (const QChar c : u"由电甲申以与"_s)
        QVERIFY2(!unfiled.contains(c), qPrintable(QString(c)));
}

QTEST_GUILESS_MAIN(TestCharacterFacts)
#include "tst_characterfacts.moc"
