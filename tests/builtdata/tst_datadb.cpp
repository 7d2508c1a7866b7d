// Checks on the data.db that the build made from the public sources.

#include "decodetext.h"
#include "dictionarydb.h"
#include "resourcetable.h"
#include "settings.h"
#include "sqlcipher.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace
{

const QString kDataDb = QStringLiteral(YANLAN_DATA_DB);

bool isSenseNumber(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2488 && u <= 0x249b) || (u >= 0x2460 && u <= 0x2473) ||
           (u >= 0x247e && u <= 0x2487);
}

bool isFullStopNumber(QChar c)
{
    return c.unicode() >= 0x2488 && c.unicode() <= 0x249b;
}

// What is wrong with a decoded character explanation, or nothing.
QString characterTextFault(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("empty");
    if (text.contains(QChar(0x25c7)))
        return QStringLiteral("◇");
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == QLatin1Char('\n') || c == QLatin1Char('\r')) && i + 1 < text.size() &&
            (isSenseNumber(text[i + 1]) || text[i + 1] == QChar(0x3010)))
            return QStringLiteral("line break before a sense number or 【");
        if (c == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
            return QStringLiteral("line break without CR");
        if (!isSenseNumber(c))
            continue;
        int j = i + 1;
        while (j < text.size() && QStringView(u" \r\n。，；、").contains(text[j]))
            ++j;
        if (j == text.size() || isFullStopNumber(text[j]) ||
            (!isFullStopNumber(c) && isSenseNumber(text[j])))
            return QStringLiteral("empty sense number");
    }
    return {};
}

QString wordTextFault(const QString &text)
{
    static const QRegularExpression emptySense(QStringLiteral("(^|\\n)\\d{1,2}\\.\\s*(\\r|$)"));
    if (text.trimmed().isEmpty())
        return QStringLiteral("empty");
    if (text.contains(QChar(0x25c7)))
        return QStringLiteral("◇");
    if (emptySense.match(text).hasMatch())
        return QStringLiteral("empty sense number");
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
            return QStringLiteral("line break without CR");
    }
    return {};
}

// The characters of the stroke-count table. Until that table is made from real data it is
// empty, and the set is the one it will hold: the main-block ideographs with a Unihan stroke
// count.
QSet<QChar> strokeCountCharacters()
{
    QSet<QChar> set;
    for (const QChar c : ResourceTable::text(101)) {
        if (!c.isSpace() && !c.isDigit())
            set.insert(c);
    }
    if (!set.isEmpty())
        return set;
    QProcess bzip2;
    bzip2.start(
        QStringLiteral("bzip2"),
        {QStringLiteral("-dc"), QStringLiteral("/usr/share/unicode/Unihan_IRGSources.txt.bz2")});
    bzip2.waitForFinished(-1);
    static const QRegularExpression line(QStringLiteral("^U\\+([0-9A-F]{4})\\tkTotalStrokes\\t"),
                                         QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(bzip2.readAllStandardOutput());
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const uint cp = it.next().captured(1).toUInt(nullptr, 16);
        if (cp >= 0x4e00 && cp <= 0x9fff)
            set.insert(QChar(char16_t(cp)));
    }
    return set;
}

} // namespace

class TestDataDb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tableSizes();
    void everyIndexedCharacterHasARecord();
    void recordsOfACharacterStandTogether();
    void storedOrderIsByReading();
    void characterTextsAreWellFormed();
    void wordAndIdiomTextsAreWellFormed();
    void haoHasNumberedSenses();
    void foundByEquality_data();
    void foundByEquality();
    void prefixSearchUsesTheIndex_data();
    void prefixSearchUsesTheIndex();

private:
    int count(const char *sql);
    QList<QPair<qint64, QString>> keysOf(const char *sql);
    sqlite3 *m_db = nullptr;
};

void TestDataDb::initTestCase()
{
    QVERIFY2(QFile::exists(kDataDb), qPrintable(kDataDb));
    QVERIFY(sqlite3_open_v2(QFile::encodeName(kDataDb).constData(), &m_db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK);
    keyDataFile(m_db, Settings::databasePassword());
    QVERIFY2(count("SELECT count(*) FROM sqlite_master") >= 4, "cannot read data.db");
}

void TestDataDb::cleanupTestCase()
{
    sqlite3_close(m_db);
}

int TestDataDb::count(const char *sql)
{
    sqlite3_stmt *st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

// rowid and the first column, in rowid order.
QList<QPair<qint64, QString>> TestDataDb::keysOf(const char *sql)
{
    QList<QPair<qint64, QString>> rows;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        rows.append({sqlite3_column_int64(st, 0), QString::fromUtf8(reinterpret_cast<const char *>(
                                                      sqlite3_column_text(st, 1)))});
    }
    sqlite3_finalize(st);
    return rows;
}

void TestDataDb::tableSizes()
{
    QVERIFY(count("SELECT count(*) FROM ci") >= 280000);
    QVERIFY(count("SELECT count(*) FROM cy") >= 30000);
    QVERIFY(count("SELECT count(*) FROM zi") >= 20000);
    QCOMPARE(count("SELECT count(*) FROM zi WHERE jieshi IS NULL OR length(jieshi) = 0"), 0);
    QCOMPARE(count("SELECT count(*) FROM zi WHERE length(hanzi) <> 2"), 0);
    QCOMPARE(count("SELECT count(*) FROM bs"), 212);
}

void TestDataDb::everyIndexedCharacterHasARecord()
{
    QSet<QChar> stored;
    for (const auto &row : keysOf("SELECT rowid, hanzi FROM zi"))
        stored.insert(row.second.back());
    const QSet<QChar> indexed = strokeCountCharacters();
    QVERIFY(indexed.size() > 20000);
    QStringList missing;
    for (const QChar c : indexed) {
        if (!stored.contains(c))
            missing << QString(c);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 20).join(QLatin1Char(' '))));
}

void TestDataDb::recordsOfACharacterStandTogether()
{
    QSet<QChar> done;
    QChar current;
    int largest = 0;
    int run = 0;
    for (const auto &row : keysOf("SELECT rowid, hanzi FROM zi ORDER BY rowid")) {
        const QChar c = row.second.back();
        if (c != current) {
            QVERIFY2(!done.contains(c), qPrintable(QString(c)));
            done.insert(current);
            current = c;
            run = 0;
        }
        largest = qMax(largest, ++run);
    }
    // The character window joins seven records at most.
    QVERIFY(largest <= 7);
}

void TestDataDb::storedOrderIsByReading()
{
    // By syllable, then tone, then strokes: 啊 ā, 爱 ài, 安 ān, 八 bā, 拔 bá, 了 le after 乐 lè.
    QHash<QChar, qint64> first;
    for (const auto &row : keysOf("SELECT rowid, hanzi FROM zi ORDER BY rowid DESC"))
        first.insert(row.second.back(), row.first);
    const QString ascending = QStringLiteral("啊爱安八拔把爸吧");
    for (int i = 0; i + 1 < ascending.size(); ++i)
        QVERIFY2(first.value(ascending[i]) < first.value(ascending[i + 1]),
                 qPrintable(ascending.mid(i, 2)));
    QVERIFY(first.value(QChar(0x4e50)) < first.value(QChar(0x4e86))); // 乐 lè before 了 le
    QVERIFY(first.value(QChar(0x4e00)) < first.value(QChar(0x8863))); // 一 yī before 衣 yī
}

void TestDataDb::characterTextsAreWellFormed()
{
    // Every 25th record and every record of some characters that read badly in the source.
    const KeyPair keys = Settings::characterKeys();
    DictionaryDb db;
    QCOMPARE(db.open(kDataDb, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
    QVERIFY(db.setRecordSource(RecordSource::wholeTable(QStringLiteral("zi"))));
    QVERIFY(db.refresh());
    int checked = 0;
    for (int n = 0; db.hasCurrent(); ++n) {
        const QString hanzi = db.fieldText(QStringLiteral("hanzi")).value_or(QString());
        if (n % 25 == 0 || QStringLiteral("好行银了确扒伉茬").contains(hanzi.back())) {
            const QString text = decodeText(
                db.fieldText(QStringLiteral("jieshi")).value_or(QString()), keys.low, keys.high);
            const QString fault = characterTextFault(text);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(hanzi + QLatin1Char(' ') + fault + QLatin1Char('\n') + text));
            ++checked;
        }
        db.moveNext();
    }
    QVERIFY(checked > 1000);
}

void TestDataDb::wordAndIdiomTextsAreWellFormed()
{
    const KeyPair keys = Settings::wordKeys();
    for (const QString &table : {QStringLiteral("ci"), QStringLiteral("cy")}) {
        DictionaryDb db;
        QCOMPARE(db.open(kDataDb, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
        QVERIFY(db.setRecordSource(RecordSource::wholeTable(table)));
        QVERIFY(db.refresh());
        int checked = 0;
        for (int n = 0; db.hasCurrent(); ++n) {
            if (n % 97 == 0) {
                QString text = db.fieldText(1).value_or(QString());
                if (table == QLatin1String("ci"))
                    text = decodeText(text, keys.low, keys.high);
                const QString fault = wordTextFault(text);
                QVERIFY2(fault.isEmpty(), qPrintable(db.fieldText(0).value_or(QString()) +
                                                     QLatin1Char(' ') + fault));
                ++checked;
            }
            db.moveNext();
        }
        QVERIFY(checked > 300);
    }
}

void TestDataDb::haoHasNumberedSenses()
{
    // As the character window looks it up.
    const KeyPair keys = Settings::characterKeys();
    DictionaryDb db;
    QCOMPARE(db.open(kDataDb, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
    QVERIFY(db.setRecordSource(RecordSource::wholeTable(QStringLiteral("zi"))));
    QVERIFY(db.refresh());
    const Criterion criterion = Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*好*"));
    QStringList texts;
    for (db.findFirst(criterion); !db.noMatch(); db.findNext(criterion))
        texts << decodeText(db.fieldText(QStringLiteral("jieshi")).value_or(QString()), keys.low,
                            keys.high);
    QVERIFY(texts.size() >= 2);
    QVERIFY2(texts.first().startsWith(QStringLiteral("好 hǎo⒈")), qPrintable(texts.first()));
    QVERIFY(texts.first().contains(QStringLiteral("⒉")));
    QVERIFY(texts.join(QString()).contains(QStringLiteral("hào")));
}

void TestDataDb::foundByEquality_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("contains");
    QTest::newRow("ci 银行") << QStringLiteral("ci") << QStringLiteral("ciyu")
                             << QStringLiteral("银行") << QStringLiteral("存款");
    QTest::newRow("ci 一心一意") << QStringLiteral("ci") << QStringLiteral("ciyu")
                                 << QStringLiteral("一心一意") << QStringLiteral("出处：");
    QTest::newRow("cy 一心一意") << QStringLiteral("cy") << QStringLiteral("name")
                                 << QStringLiteral("一心一意") << QStringLiteral("出处：");
}

void TestDataDb::foundByEquality()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QString, contains);
    DictionaryDb db;
    QCOMPARE(db.open(kDataDb, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
    QVERIFY(db.setRecordSource(RecordSource::select(table, Criterion::equals(field, key))));
    QVERIFY(db.refresh());
    QVERIFY(db.hasCurrent());
    QString text = db.fieldText(1).value_or(QString());
    if (table == QLatin1String("ci"))
        text = decodeText(text, Settings::wordKeys().low, Settings::wordKeys().high);
    QVERIFY2(text.contains(contains), qPrintable(text));
}

void TestDataDb::prefixSearchUsesTheIndex_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("index");
    // The statements of the record sets: a find from the start, a find from a record, a select.
    QTest::newRow("ci find first")
        << QStringLiteral(
               "SELECT rowid, * FROM \"ci\" WHERE \"ciyu\" GLOB ? ORDER BY rowid ASC LIMIT 1")
        << QStringLiteral("ci_ciyu");
    QTest::newRow("ci find next")
        << QStringLiteral(
               "SELECT rowid, * FROM \"ci\" WHERE rowid > ? AND \"ciyu\" GLOB ? ORDER BY rowid ASC "
               "LIMIT 1")
        << QStringLiteral("ci_ciyu");
    QTest::newRow("cy select")
        << QStringLiteral(
               "SELECT rowid, * FROM \"cy\" WHERE \"name\" GLOB ? ORDER BY rowid ASC LIMIT 1")
        << QStringLiteral("cy_name");
    QTest::newRow("ci equality")
        << QStringLiteral(
               "SELECT rowid, * FROM \"ci\" WHERE \"ciyu\" = ? ORDER BY rowid ASC LIMIT 1")
        << QStringLiteral("ci_ciyu");
}

void TestDataDb::prefixSearchUsesTheIndex()
{
    QFETCH(QString, sql);
    QFETCH(QString, index);
    sqlite3_stmt *st = nullptr;
    const QByteArray plan = "EXPLAIN QUERY PLAN " + sql.toUtf8();
    QCOMPARE(sqlite3_prepare_v2(m_db, plan.constData(), -1, &st, nullptr), SQLITE_OK);
    const int parameters = sqlite3_bind_parameter_count(st);
    if (parameters == 2)
        sqlite3_bind_int64(st, 1, 1000);
    sqlite3_bind_text(st, parameters, "一心*", -1, SQLITE_TRANSIENT);
    QString details;
    while (sqlite3_step(st) == SQLITE_ROW)
        details += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 3))) +
                   QLatin1Char(';');
    sqlite3_finalize(st);
    QVERIFY2(details.contains(QStringLiteral("INDEX ") + index), qPrintable(details));
}

QTEST_GUILESS_MAIN(TestDataDb)
#include "tst_datadb.moc"
