#include "datadbwriter.h"
#include "decodetext.h"
#include "dictionarydb.h"
#include "sqlcipher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
const QString kPassword = QStringLiteral("pine'sleet");
const KeyPair kZiKeys{0x5a, 0x3c};
const KeyPair kCiKeys{0xa7, 0x2e};
} // namespace

class TestDictionaryDb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void openFailures_data();
    void openFailures();
    void movesAtTheEdges();
    void recordCountAfterMoveLast();
    void findOnEmptySet();
    void findNextKeepsLastMatch();
    void containsAgainstEndsWith();
    void likePatterns_data();
    void likePatterns();
    void typedTextIsJustText_data();
    void typedTextIsJustText();
    void selectSource();
    void fieldsByNameAndOrdinal();
    void unknownNamesAreRefused();
    void unfinishedWriteKeepsTheOldFile();
    void characterIndexAgreesWithPattern_data();
    void characterIndexAgreesWithPattern();
    void sharedConnectionKeepsPositionsApart();
    void changedFileIsOpenedAfresh();

private:
    bool openAt(DictionaryDb &db, const QString &table);
    bool openAt(DictionaryDb &db, const QString &path, const QString &table);
    QTemporaryDir m_dir;
    QString m_path;
    QString m_variedPath;  // zi records of every shape, with the character index
    QString m_noIndexPath; // the same records without it
};

void TestDictionaryDb::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("data.db"));
    DataDbWriter w;
    QVERIFY2(w.create(m_path, kPassword, kZiKeys, kCiKeys), qPrintable(w.errorString()));
    // zi: the entry's character is the second of hanzi.
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("⒈美。")));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("⒈喜爱。")));
    QVERIFY(w.addZi(QStringLiteral("好x"), QStringLiteral("first place only")));
    QVERIFY(w.addZiNull(QStringLiteral("y银")));
    const QStringList words = {
        QStringLiteral("aa"),  QStringLiteral("aBa"),  QStringLiteral("aba"),
        QStringLiteral("a1a"), QStringLiteral("a*a"),  QStringLiteral("abc"),
        QStringLiteral("cab"), QStringLiteral("a?a"),  QStringLiteral("b"),
        QStringLiteral("a'b"), QStringLiteral("x\"y"), QStringLiteral("1;--"),
        QStringLiteral("a[b"), QStringLiteral("^"),    QStringLiteral("银行"),
    };
    for (const QString &word : words)
        QVERIFY(w.addCi(word, QStringLiteral("释义：") + word));
    QVERIFY(w.addCy(QStringLiteral("一心一意"), QStringLiteral("心思专一。")));
    QVERIFY(w.addCy(QStringLiteral("一马当先"), QStringLiteral("走在前面。")));
    QVERIFY(w.addCy(QStringLiteral("三心二意"), QStringLiteral("不专心。")));
    QVERIFY(w.addBs(QStringLiteral("一"), 1));
    QVERIFY2(w.finish(), qPrintable(w.errorString()));

    // hanzi of every shape a pattern may meet: the character first, last or inside, outside the
    // BMP, pattern characters as text, and empty.
    m_variedPath = m_dir.filePath(QStringLiteral("varied.db"));
    m_noIndexPath = m_dir.filePath(QStringLiteral("noindex.db"));
    DataDbWriter v;
    QVERIFY(v.create(m_variedPath, kPassword, kZiKeys, kCiKeys));
    int record = 0; // the explanation tells the records apart
    for (const char *hanzi : {"h好", "h好", "好x", "h好r人", "a\xf0\xa0\x80\x80",
                              "b\xf0\xa0\x80\x80"
                              "c",
                              "", "hh", "h*", "?好", "[好]", "y银", "r人"})
        QVERIFY(v.addZi(QString::fromUtf8(hanzi), QString::number(++record)));
    QVERIFY2(v.finish(), qPrintable(v.errorString()));
    QVERIFY(QFile::copy(m_variedPath, m_noIndexPath));
    sqlite3 *raw = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(m_noIndexPath).constData(), &raw) == SQLITE_OK);
    QVERIFY(keyDataFile(raw, kPassword));
    const int dropped = sqlite3_exec(raw, "DROP TABLE zifu;", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    QCOMPARE(dropped, SQLITE_OK);
}

bool TestDictionaryDb::openAt(DictionaryDb &db, const QString &table)
{
    return openAt(db, m_path, table);
}

bool TestDictionaryDb::openAt(DictionaryDb &db, const QString &path, const QString &table)
{
    return db.open(path, kPassword) == DictionaryDb::OpenStatus::Ok &&
           db.setRecordSource(RecordSource::wholeTable(table)) && db.refresh();
}

void TestDictionaryDb::openFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::newRow("right password") << QString() << kPassword << int(DictionaryDb::OpenStatus::Ok);
    QTest::newRow("wrong password")
        << QString() << QStringLiteral("pine") << int(DictionaryDb::OpenStatus::NotReadable);
    QTest::newRow("missing file") << QStringLiteral("nothing.db") << kPassword
                                  << int(DictionaryDb::OpenStatus::Missing);
    QTest::newRow("not a database")
        << QStringLiteral("text.db") << kPassword << int(DictionaryDb::OpenStatus::NotReadable);
}

void TestDictionaryDb::openFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, password);
    QFETCH(int, status);
    QString path = m_path;
    if (!file.isEmpty()) {
        path = m_dir.filePath(file);
        if (file == QLatin1String("text.db")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        }
    }
    const QByteArray before = QFile::exists(path) ? [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }() : QByteArray();

    DictionaryDb db;
    QCOMPARE(int(db.open(path, password)), status);
    QCOMPARE(db.isOpen(), status == int(DictionaryDb::OpenStatus::Ok));
    if (!db.isOpen()) {
        // Everything after a failed open fails quietly.
        QVERIFY(!db.setRecordSource(RecordSource::wholeTable(QStringLiteral("zi"))));
        QVERIFY(!db.refresh());
        QVERIFY(!db.findFirst(Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*"))));
        QVERIFY(db.noMatch());
        QVERIFY(!db.fieldText(0));
    }
    db.close();
    if (!before.isEmpty()) { // nothing is written, not even to a file that is not a database
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
}

void TestDictionaryDb::movesAtTheEdges()
{
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("zi")));
    QVERIFY(!db.atBof() && !db.atEof());
    QCOMPARE(db.fieldText(QStringLiteral("hanzi")), QStringLiteral("h好"));

    QVERIFY(db.movePrevious());
    QVERIFY(db.atBof());
    QVERIFY(!db.hasCurrent());
    QVERIFY(!db.fieldText(0));
    QVERIFY(!db.movePrevious()); // starts at the edge: fails, changes nothing
    QVERIFY(db.atBof());

    QVERIFY(db.moveLast());
    QCOMPARE(db.fieldText(0), QStringLiteral("y银"));
    QVERIFY(db.moveNext());
    QVERIFY(db.atEof());
    QVERIFY(!db.hasCurrent());
    QVERIFY(!db.moveNext());
    QVERIFY(db.atEof() && !db.hasCurrent());
    QVERIFY(db.movePrevious()); // from after the end back to the last record
    QCOMPARE(db.fieldText(0), QStringLiteral("y银"));
    QVERIFY(db.moveFirst());
    QVERIFY(db.moveNext());
    QCOMPARE(db.fieldText(0), QStringLiteral("h好"));
    QCOMPARE(decodeText(*db.fieldText(QStringLiteral("jieshi")), kZiKeys.low, kZiKeys.high),
             QStringLiteral("⒈喜爱。"));
}

void TestDictionaryDb::recordCountAfterMoveLast()
{
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("ci")));
    QVERIFY(db.moveLast());
    QCOMPARE(db.recordCount(), 15);
    QVERIFY(db.moveFirst());
    QCOMPARE(db.fieldText(0), QStringLiteral("aa"));
}

void TestDictionaryDb::findOnEmptySet()
{
    DictionaryDb db;
    QVERIFY(db.open(m_path, kPassword) == DictionaryDb::OpenStatus::Ok);
    QVERIFY(db.setRecordSource(RecordSource::select(
        QStringLiteral("cy"), Criterion::like(QStringLiteral("name"), QStringLiteral("无*")))));
    QVERIFY(db.refresh());
    QVERIFY(db.atBof() && db.atEof());
    QCOMPARE(db.recordCount(), 0);
    QVERIFY(db.findFirst(Criterion::like(QStringLiteral("name"), QStringLiteral("*"))));
    QVERIFY(db.noMatch());
    QVERIFY(!db.moveFirst());
    QVERIFY(!db.moveNext());
}

void TestDictionaryDb::findNextKeepsLastMatch()
{
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("zi")));
    const Criterion c = Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*好*"));
    QVERIFY(db.findFirst(c));
    QVERIFY(!db.noMatch());
    QVERIFY(db.findNext(c));
    QVERIFY(db.findNext(c));
    QCOMPARE(db.fieldText(0), QStringLiteral("好x"));
    QVERIFY(db.findNext(c));
    QVERIFY(db.noMatch());
    QCOMPARE(db.fieldText(0), QStringLiteral("好x"));
    // findFirst starts again from the top wherever the record set stands.
    QVERIFY(db.findFirst(c));
    QCOMPARE(db.fieldText(1).has_value(), true);
    QVERIFY(!db.noMatch());
    QCOMPARE(db.fieldText(0), QStringLiteral("h好"));
}

void TestDictionaryDb::containsAgainstEndsWith()
{
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("zi")));
    auto count = [&](const Criterion &c) {
        int n = 0;
        for (db.findFirst(c); !db.noMatch(); db.findNext(c))
            ++n;
        return n;
    };
    QCOMPARE(count(Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*好*"))), 3);
    QCOMPARE(count(Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*好"))), 2);
    QCOMPARE(count(Criterion::equals(QStringLiteral("hanzi"), QStringLiteral("y银"))), 1);
    // A Null explanation reads as no value, not as an empty text.
    QVERIFY(db.findFirst(Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*银"))));
    QVERIFY(!db.fieldText(QStringLiteral("jieshi")));
}

void TestDictionaryDb::likePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("matches");
    const auto l = [](const char *s) { return QString::fromUtf8(s).split(QLatin1Char(' ')); };
    QTest::newRow("a*a") << QStringLiteral("a*a") << l("aa aBa aba a1a a*a a?a");
    QTest::newRow("*ab*") << QStringLiteral("*ab*") << l("aba abc cab");
    QTest::newRow("a?a") << QStringLiteral("a?a") << l("aBa aba a1a a*a a?a");
    QTest::newRow("a#a") << QStringLiteral("a#a") << l("a1a");
    QTest::newRow("[a-b]") << QStringLiteral("[a-b]") << l("b");
    QTest::newRow("a[!b-z]a") << QStringLiteral("a[!b-z]a") << l("aBa a1a a*a a?a");
    QTest::newRow("a[*]a") << QStringLiteral("a[*]a") << l("a*a");
    QTest::newRow("a[?]a") << QStringLiteral("a[?]a") << l("a?a");
    QTest::newRow("unclosed [") << QStringLiteral("a[b") << l("a[b");
    QTest::newRow("[^]") << QStringLiteral("[^]") << l("^");
    QTest::newRow("chinese prefix") << QStringLiteral("银*") << l("银行");
}

void TestDictionaryDb::likePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, matches);
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("ci")));
    const Criterion c = Criterion::like(QStringLiteral("ciyu"), pattern);
    QStringList found;
    for (db.findFirst(c); !db.noMatch(); db.findNext(c))
        found << *db.fieldText(0);
    QCOMPARE(found, matches);
}

void TestDictionaryDb::typedTextIsJustText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("likeMatches");
    QTest::newRow("apostrophe") << QStringLiteral("a'b") << QStringList{QStringLiteral("a'b")};
    QTest::newRow("quote") << QStringLiteral("x\"y") << QStringList{QStringLiteral("x\"y")};
    QTest::newRow("comment") << QStringLiteral("1;--") << QStringList{QStringLiteral("1;--")};
    QTest::newRow("or true") << QStringLiteral("' OR '1'='1") << QStringList();
    QTest::newRow("drop") << QStringLiteral("'; DROP TABLE ci; --") << QStringList();
}

void TestDictionaryDb::typedTextIsJustText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, likeMatches);
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("ci")));
    for (const Criterion &c : {Criterion::equals(QStringLiteral("ciyu"), typed),
                               Criterion::like(QStringLiteral("ciyu"), typed)}) {
        QStringList found;
        for (db.findFirst(c); !db.noMatch(); db.findNext(c))
            found << *db.fieldText(0);
        QCOMPARE(found, likeMatches);
    }
    QVERIFY(db.setRecordSource(RecordSource::select(
        QStringLiteral("ci"), Criterion::equals(QStringLiteral("ciyu"), typed))));
    QVERIFY(db.refresh());
    QCOMPARE(db.recordCount(), int(likeMatches.size()));
    QVERIFY(db.setRecordSource(RecordSource::wholeTable(QStringLiteral("ci"))));
    QVERIFY(db.refresh());
    QCOMPARE(db.recordCount(), 15);
}

void TestDictionaryDb::selectSource()
{
    DictionaryDb db;
    QVERIFY(db.open(m_path, kPassword) == DictionaryDb::OpenStatus::Ok);
    QVERIFY(db.setRecordSource(RecordSource::select(
        QStringLiteral("cy"), Criterion::like(QStringLiteral("name"), QStringLiteral("一*")))));
    QVERIFY(db.refresh());
    QVERIFY(db.moveLast());
    QCOMPARE(db.recordCount(), 2);
    QCOMPARE(db.fieldText(0), QStringLiteral("一马当先"));
    // A find inside a select only sees the selected records.
    QVERIFY(db.findFirst(Criterion::like(QStringLiteral("name"), QStringLiteral("*心*"))));
    QCOMPARE(db.fieldText(0), QStringLiteral("一心一意"));
    QVERIFY(db.findNext(Criterion::like(QStringLiteral("name"), QStringLiteral("*心*"))));
    QVERIFY(db.noMatch());
}

void TestDictionaryDb::fieldsByNameAndOrdinal()
{
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("cy")));
    QCOMPARE(db.fieldText(0), db.fieldText(QStringLiteral("name")));
    QCOMPARE(db.fieldText(1), QStringLiteral("心思专一。"));
    QVERIFY(!db.fieldText(2));
    QVERIFY(!db.fieldText(-1));
    QVERIFY(!db.fieldText(QStringLiteral("nothing")));
}

void TestDictionaryDb::unknownNamesAreRefused()
{
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("zi")));
    QVERIFY(!db.setRecordSource(RecordSource::wholeTable(QStringLiteral("nothing"))));
    QVERIFY(!db.setRecordSource(RecordSource::wholeTable(QStringLiteral("zi; DROP TABLE zi"))));
    QVERIFY(!db.setRecordSource(RecordSource::select(
        QStringLiteral("zi"), Criterion::equals(QStringLiteral("hanzi = hanzi --"), QString()))));
    // The set is still the one of zi.
    QCOMPARE(db.fieldNames(), (QStringList{QStringLiteral("hanzi"), QStringLiteral("jieshi")}));
    QVERIFY(!db.findFirst(Criterion::like(QStringLiteral("1=1 OR hanzi"), QStringLiteral("*"))));
    QVERIFY(db.noMatch());
}

void TestDictionaryDb::unfinishedWriteKeepsTheOldFile()
{
    {
        DataDbWriter w;
        QVERIFY(w.create(m_path, kPassword, kZiKeys, kCiKeys));
        QVERIFY(w.addZi(QStringLiteral("x新"), QStringLiteral("never finished")));
    } // dropped before finish(), as a builder that fails half-way
    QVERIFY(!QFile::exists(m_path + QStringLiteral(".part")));
    DictionaryDb db;
    QVERIFY(openAt(db, QStringLiteral("zi")));
    QVERIFY(db.moveLast());
    QCOMPARE(db.recordCount(), 4);
}

void TestDictionaryDb::characterIndexAgreesWithPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("matches");
    QTest::newRow("contains") << QStringLiteral("*好*") << 6;
    QTest::newRow("ends with") << QStringLiteral("*好") << 3;
    QTest::newRow("begins with") << QStringLiteral("好*") << 1;
    QTest::newRow("first letter") << QStringLiteral("*h*") << 5;
    QTest::newRow("two characters") << QStringLiteral("*h好*") << 3;
    QTest::newRow("inside") << QStringLiteral("*好r*") << 1;
    QTest::newRow("outside the BMP") << QString::fromUtf8("*\xf0\xa0\x80\x80*") << 2;
    QTest::newRow("outside the BMP, last") << QString::fromUtf8("*\xf0\xa0\x80\x80") << 1;
    QTest::newRow("star as text") << QStringLiteral("*[*]*") << 1;
    QTest::newRow("one of any") << QStringLiteral("?好") << 3;
    QTest::newRow("list") << QStringLiteral("*[好]*") << 6;
    QTest::newRow("everything") << QStringLiteral("*") << 13;
    QTest::newRow("not there") << QStringLiteral("*龘*") << 0;
    QTest::newRow("half a pair") << QString(QChar(0xd840)) + QLatin1Char('*') << -1;
}

// The character index gives the records the pattern over every hanzi gives, in the same order,
// from the first record and from every record a walk may stand on.
void TestDictionaryDb::characterIndexAgreesWithPattern()
{
    QFETCH(QString, pattern);
    QFETCH(int, matches);
    const Criterion c = Criterion::like(QStringLiteral("hanzi"), pattern);
    auto walks = [&](const QString &path) {
        DictionaryDb db;
        QStringList seen;
        if (!openAt(db, path, QStringLiteral("zi")))
            return seen;
        for (db.findFirst(c); !db.noMatch(); db.findNext(c))
            seen << db.fieldText(1).value_or(QString());
        seen << QStringLiteral("|");
        for (int start = 0; start < 13; ++start) {
            db.moveFirst();
            for (int i = 0; i < start; ++i)
                db.moveNext();
            db.findNext(c);
            seen << (db.noMatch() ? QStringLiteral("-") : db.fieldText(1).value_or(QString()));
        }
        return seen;
    };
    const QStringList indexed = walks(m_variedPath);
    QCOMPARE(indexed, walks(m_noIndexPath));
    if (matches >= 0)
        QCOMPARE(indexed.indexOf(QStringLiteral("|")), matches);
}

// Record sets on one file share its connection, and each keeps its own place.
void TestDictionaryDb::sharedConnectionKeepsPositionsApart()
{
    DictionaryDb characters, words, more;
    QVERIFY(openAt(characters, QStringLiteral("zi")));
    QVERIFY(openAt(words, QStringLiteral("ci")));
    QVERIFY(openAt(more, QStringLiteral("zi")));
    const Criterion good = Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*好*"));
    const Criterion a = Criterion::like(QStringLiteral("ciyu"), QStringLiteral("a*"));
    QStringList seen;
    for (characters.findFirst(good); !characters.noMatch(); characters.findNext(good)) {
        seen << *characters.fieldText(0);
        words.findNext(a);
        more.moveNext();
    }
    QCOMPARE(seen,
             QStringList({QStringLiteral("h好"), QStringLiteral("h好"), QStringLiteral("好x")}));
    QCOMPARE(words.fieldText(0), QStringLiteral("a1a"));
    QCOMPARE(more.fieldText(0), QStringLiteral("y银"));
    words.close();
    QVERIFY(characters.findFirst(good));
    QCOMPARE(characters.fieldText(0), QStringLiteral("h好"));
    // Another password is another connection, and a wrong one still fails.
    DictionaryDb wrong;
    QCOMPARE(int(wrong.open(m_path, QStringLiteral("pine"))),
             int(DictionaryDb::OpenStatus::NotReadable));
}

// A file replaced while a record set holds it is read as it is now by the next one to open it;
// the holder keeps reading what it opened.
void TestDictionaryDb::changedFileIsOpenedAfresh()
{
    const QString path = m_dir.filePath(QStringLiteral("changing.db"));
    QVERIFY(QFile::copy(m_path, path));
    DictionaryDb holder;
    QVERIFY(openAt(holder, path, QStringLiteral("zi")));
    const auto replaceWith = [&](const QByteArray &content) {
        QFile next(path + QStringLiteral(".next"));
        return next.open(QIODevice::WriteOnly) && next.write(content) == content.size() &&
               (next.close(), QFile::remove(path)) && QFile::rename(next.fileName(), path);
    };
    QVERIFY(replaceWith(QByteArray(8192, 'x')));
    DictionaryDb later;
    QCOMPARE(int(later.open(path, kPassword)), int(DictionaryDb::OpenStatus::NotReadable));
    QVERIFY(holder.findFirst(Criterion::like(QStringLiteral("hanzi"), QStringLiteral("*银"))));
    QVERIFY(!holder.noMatch());
    QVERIFY(QFile::remove(path));
    QCOMPARE(int(later.open(path, kPassword)), int(DictionaryDb::OpenStatus::Missing));
    QVERIFY(QFile::copy(m_path, path));
    QVERIFY(openAt(later, path, QStringLiteral("cy")));
    QCOMPARE(later.fieldText(0), QStringLiteral("一心一意"));
}

QTEST_APPLESS_MAIN(TestDictionaryDb)
#include "tst_dictionarydb.moc"
