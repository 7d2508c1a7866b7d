#include "datadbwriter.h"
#include "dictionarydb.h"
#include "entrysummary.h"
#include "settings.h"

#include <QTemporaryDir>
#include <QtTest>

// What the selection pop-up, the word list and the hand-off know of an entry without its window:
// the longest word at the start of a text, which window an entry opens in, its reading and first
// sense.
class TestEntrySummary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void longestEntryAt_data();
    void longestEntryAt();
    void kinds_data();
    void kinds();
    void summaries_data();
    void summaries();
    void firstSense_data();
    void firstSense();

private:
    QTemporaryDir m_dir;
    DictionaryDb m_db;
    EntryTables m_tables;
};

void TestEntrySummary::initTestCase()
{
    const QString path = m_dir.filePath(QStringLiteral("data.db"));
    DataDbWriter w;
    QVERIFY(w.create(path, Settings::databasePassword(), Settings::characterKeys(),
                     Settings::wordKeys()));
    QVERIFY(w.addZi(QStringLiteral("h好"), QStringLiteral("好 hǎo⒈优点多的，使人满意的。⒉友爱。")));
    QVERIFY(w.addZi(QStringLiteral("y银"), QStringLiteral("银 yín⒈一种金属。")));
    QVERIFY(w.addCi(QStringLiteral("银行"), QStringLiteral("①办理存款的金融机构。②旧指钱庄。"),
                    QStringLiteral("yín hánɡ")));
    QVERIFY(w.addCi(QStringLiteral("卡拉OK"), QStringLiteral("一种娱乐方式。")));
    QVERIFY(w.addCi(QStringLiteral("一心"), QStringLiteral("1.一条心。\r\n2.专心。")));
    QVERIFY(w.addCy(QStringLiteral("一心一意"),
                    QStringLiteral("只有一个心眼儿。\r\n出处：《三国志》。"),
                    QStringLiteral("yī xīn yī yì")));
    QVERIFY(w.finish());
    QCOMPARE(m_db.open(path, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
    m_tables.readings = QStringLiteral("好hǎo 银yín 行xínɡ ");
}

void TestEntrySummary::longestEntryAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found"); // empty: nothing
    QTest::newRow("a word, then more") << "银行很好" << "银行";
    QTest::newRow("an idiom inside quotes") << "“一心一意地工作”" << "一心一意";
    QTest::newRow("shorter word than the idiom") << "一心二用" << "一心";
    QTest::newRow("letters inside a word") << "卡拉OK厅" << "卡拉OK";
    QTest::newRow("no word: the first character") << "  好呀" << "好";
    QTest::newRow("a character the tables lack") << "龘" << "龘";
    QTest::newRow("no Chinese") << "bank 123" << "";
    QTest::newRow("a line break before it") << "see:\n银行" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("control characters") << "\x01\x1b[2J银行\x07" << "银行";
    QTest::newRow("100,000 characters") << QString(100000, QChar(0x597d)) << "好";
}

void TestEntrySummary::longestEntryAt()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QCOMPARE(::longestEntryAt(m_db, text).value_or(QString()), found);
}

void TestEntrySummary::kinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("character") << "好" << int(EntryKind::Character);
    QTest::newRow("character beyond the basic plane")
        << QString::fromUcs4(U"\U00020000") << int(EntryKind::Character);
    QTest::newRow("idiom") << "一心一意" << int(EntryKind::Idiom);
    QTest::newRow("word") << "银行" << int(EntryKind::Word);
    QTest::newRow("neither: a word") << "一心一意地" << int(EntryKind::Word);
}

void TestEntrySummary::kinds()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QCOMPARE(int(entryKindOf(m_db, text)), kind);
}

void TestEntrySummary::summaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reading"); // empty: no entry
    QTest::addColumn<QString>("sense");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("character") << "好" << "hǎo" << "优点多的，使人满意的。"
                               << "⒈优点多的，使人满意的。";
    QTest::newRow("word") << "银行" << "yín hánɡ" << "办理存款的金融机构。"
                          << "①办理存款的金融机构。②旧指钱庄。";
    QTest::newRow("idiom") << "一心一意" << "yī xīn yī yì" << "只有一个心眼儿。"
                           << "只有一个心眼儿。";
    QTest::newRow("no such word") << "银行卡" << "" << "" << "";
}

void TestEntrySummary::summaries()
{
    QFETCH(QString, text);
    QFETCH(QString, reading);
    QFETCH(QString, sense);
    QFETCH(QString, firstLine);
    const std::optional<EntrySummary> s =
        summarizeEntry(m_db, text, m_tables, Settings::characterKeys(), Settings::wordKeys());
    QCOMPARE(s.has_value(), !reading.isEmpty());
    if (!s)
        return;
    QCOMPARE(s->text, text);
    QCOMPARE(s->reading, reading);
    QCOMPARE(s->firstSense, sense);
    QCOMPARE(s->lines.value(0), firstLine);
}

void TestEntrySummary::firstSense_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("sense");
    QTest::newRow("circled numbers") << "①东边和西边。②从东到西（距离）" << "东边和西边。";
    QTest::newRow("numbers with stops") << "1.改变关闭状态：打开门。\r\n2.开口子。"
                                        << "改变关闭状态：打开门。";
    QTest::newRow("full stops after numbers") << "⒈勇敢，优点多的。⒉友爱" << "勇敢，优点多的。";
    QTest::newRow("numbers in brackets") << "（1）比喻。（2）另一义。" << "比喻。";
    QTest::newRow("a year is no number") << "办理存款的机构。2018年改名。"
                                         << "办理存款的机构。2018年改名。";
    QTest::newRow("one sense") << "只有一个心眼儿。\r\n出处：《三国志》" << "只有一个心眼儿。";
    QTest::newRow("blank lines first") << "\r\n\r\n  ①甲。" << "甲。";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("very long") << QString(300, QChar(0x957f))
                               << QString(119, QChar(0x957f)) + QStringLiteral("…");
}

void TestEntrySummary::firstSense()
{
    QFETCH(QString, explanation);
    QFETCH(QString, sense);
    QCOMPARE(firstSenseOf(explanation), sense);
}

QTEST_GUILESS_MAIN(TestEntrySummary)
#include "tst_entrysummary.moc"
