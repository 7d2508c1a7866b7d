#include "reviewedlists.h"
#include "senseorder.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The reviewed order of a word's senses: reading the hand-kept list and applying it.
class TestSenseOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reorder_data();
    void reorder();
    void parsesList();
    void malformedLines_data();
    void malformedLines();
    void reviewedFiles();
};

void TestSenseOrder::reorder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("result"); // empty: the numbers do not fit
    const QString times = u"1.季节；节候。\r\n2.一段时间。\r\n3.时间里的某一点。"_s;
    QTest::newRow("listed first, the rest after in their old order")
        << times << QList<int>{3} << u"3.时间里的某一点。\r\n1.季节；节候。\r\n2.一段时间。"_s;
    QTest::newRow("a sense left out") << times << QList<int>{2, 3, -1}
                                      << u"2.一段时间。\r\n3.时间里的某一点。"_s;
    QTest::newRow("lines of a sense and the text before the senses move with them")
        << u"（-jiàng）\r\n1.古义。\r\n例句。\r\n2.今义。"_s << QList<int>{2}
        << u"（-jiàng）\r\n2.今义。\r\n1.古义。\r\n例句。"_s;
    QTest::newRow("circled senses, numbered afresh")
        << u"〈方〉①处所。②部分。③地保。"_s << QList<int>{2, -3} << u"〈方〉①部分。②处所。"_s;
    QTest::newRow("a number the text lacks") << times << QList<int>{4} << QString();
    QTest::newRow("no numbered senses") << u"季节。"_s << QList<int>{1} << QString();
    QTest::newRow("a number shown twice")
        << u"可以①能够。②许可。①好。"_s << QList<int>{2} << QString();
}

void TestSenseOrder::reorder()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, result);
    QString reordered = u"unchanged"_s;
    QCOMPARE(reorderSenses(text, numbers, &reordered), !result.isEmpty());
    QCOMPARE(reordered, result.isEmpty() ? u"unchanged"_s : result);
}

void TestSenseOrder::parsesList()
{
    QHash<QString, QList<int>> orders;
    QString error;
    QVERIFY2(parseSenseOrders(u"# header\n\n# 时候: archaic first\n时候\t2 3 -1\r\n"_s,
                              u"order.txt"_s, &orders, &error),
             qPrintable(error));
    QCOMPARE(orders.value(u"时候"_s), (QList<int>{2, 3, -1}));
}

void TestSenseOrder::malformedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no reason") << u"时候\t2 1"_s << u"order.txt:1: 时候 has no reason"_s;
    QTest::newRow("a number twice") << u"# r\n时候\t2 -2"_s << u"\"-2\" is no sense number"_s;
    QTest::newRow("not a number") << u"# r\n时候\t2 b"_s << u"\"b\" is no sense number"_s;
    QTest::newRow("no numbers") << u"# r\n时候\t "_s << u"时候: no sense numbers"_s;
    QTest::newRow("twice") << u"# r\n时候\t2\n# r\n时候\t3"_s << u"order.txt:4: 时候 is given twice"_s;
    QTest::newRow("no tab") << u"# r\n时候 2 1"_s << u"expected 2 fields"_s;
}

void TestSenseOrder::malformedLines()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QHash<QString, QList<int>> orders;
    QString error;
    QVERIFY(!parseSenseOrders(text, u"order.txt"_s, &orders, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(orders.isEmpty());
}

// The hand-kept lists of the repository read without a fault.
void TestSenseOrder::reviewedFiles()
{
    QHash<QString, QList<int>> orders;
    QHash<QString, QString> fixes;
    QHash<QString, QString> readings;
    QString error;
    QVERIFY2(loadSenseOrders(&orders, &error), qPrintable(error));
    QVERIFY2(loadHeadwordFixes(&fixes, &error), qPrintable(error));
    QVERIFY2(loadReviewedReadings(&readings, &error), qPrintable(error));
    QCOMPARE(fixes.value(u"安分守已"_s), u"安分守己"_s);
}

QTEST_APPLESS_MAIN(TestSenseOrder)
#include "tst_senseorder.moc"
