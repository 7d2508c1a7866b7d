// Marks put back by reading land only where their context occurs once, and never twice.

#include "reviewedmarks.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestReviewedMarks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void apply_data();
    void apply();
};

void TestReviewedMarks::parse_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("colon") << u"的人[+：]形影"_s << true << u"的人形影"_s << u"的人：形影"_s;
    QTest::newRow("opening quote") << u"简谱[+“]7”"_s << true << u"简谱7”"_s << u"简谱“7”"_s;
    QTest::newRow("sub-headword") << u"～。[+［了解］]①很明白"_s << true << u"～。①很明白"_s
                                   << u"～。［了解］①很明白"_s;
    QTest::newRow("sub-headword taken out") << u"～。[-［了解］]①很"_s << false << QString()
                                            << QString();
    QTest::newRow("stray closing quote") << u"石～[-”]。"_s << true << u"石～”。"_s << u"石～。"_s;
    QTest::newRow("no context on the left") << u"[+：]形影"_s << false << QString() << QString();
    QTest::newRow("two marks") << u"甲[+：]乙[+：]丙"_s << false << QString() << QString();
    QTest::newRow("misplaced colon") << u"甲[-：]乙"_s << true << u"甲：乙"_s << u"甲乙"_s;
    QTest::newRow("misplaced opening quote") << u"其用[-“]不穷"_s << true << u"其用“不穷"_s
                                             << u"其用不穷"_s;
    QTest::newRow("semicolon for a colon") << u"中心[-；]有～"_s << true << u"中心；有～"_s
                                           << u"中心有～"_s;
    QTest::newRow("semicolon put in") << u"中心[+；]有～"_s << false << QString() << QString();
    QTest::newRow("another mark") << u"甲[+，]乙"_s << false << QString() << QString();
}

void TestReviewedMarks::parse()
{
    QFETCH(QString, field);
    QFETCH(bool, ok);
    ReviewedMark mark;
    QCOMPARE(parseReviewedMark(field, &mark), ok);
    if (ok) {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(mark.before, before);
        QCOMPARE(mark.after, after);
    }
}

void TestReviewedMarks::apply_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("applied");
    QTest::newRow("in the second record")
        << QStringList{u"吊 diào\n⒈悬挂"_s, u"⒉慰问遭遇不幸的人形影相～。"_s} << u"的人[+：]形影"_s
        << QStringList{u"吊 diào\n⒈悬挂"_s, u"⒉慰问遭遇不幸的人：形影相～。"_s} << 1;
    QTest::newRow("context gone") << QStringList{u"⒈悬挂：～灯。"_s} << u"的人[+：]形影"_s
                                  << QStringList{u"⒈悬挂：～灯。"_s} << 0;
    QTest::newRow("context in two records")
        << QStringList{u"甲乙～"_s, u"甲乙～"_s} << u"甲[+：]乙"_s
        << QStringList{u"甲乙～"_s, u"甲乙～"_s} << 0;
}

void TestReviewedMarks::apply()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    QFETCH(int, applied);
    ReviewedMark mark;
    QVERIFY(parseReviewedMark(field, &mark));
    MarkCounts counts;
    applyReviewedMarks({mark}, &texts, &counts);
    QCOMPARE(texts, expected);
    QCOMPARE(counts.colons + counts.quotes + counts.removed, applied);
    QCOMPARE(counts.notFound + counts.ambiguous, 1 - applied);
}

QTEST_APPLESS_MAIN(TestReviewedMarks)
#include "tst_reviewedmarks.moc"
