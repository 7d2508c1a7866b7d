#include "attributetables.h"

#include <QtTest>

// Small tables in the stored formats; each shows one rule of the look-ups.
namespace
{
const QString strokeCounts = QStringLiteral(" 一丨丶 1 丁七 2 三上下 3 好 6 龘 48 ");
const QString radicals = QStringLiteral("一部○(1)丁七(2)三上下●"
                                        "人部亻部○(2)从(5)你●"
                                        "女部○(3)好●"
                                        "丿部乀部乁部○(1)乃●"
                                        "水部氵部○(3)江(5)泳(11)灊●"
                                        "阝（左）部○(2)队●"
                                        "阝（右）部○(2)邓(8)郭部●"
                                        "口部○(3)吃(5)好●");
const QString codes1 = QStringLiteral("工aaaa 式aad  匿aadk ");
const QString codes2 = QStringLiteral("好vbg 工zzzz ");
const QString strokeOrders = QStringLiteral("一1 丁12 七15 好531521 下124 ");

AttributeTables fixture()
{
    return AttributeTables(strokeCounts, radicals, codes1, codes2, strokeOrders);
}
} // namespace

class TestAttributeTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void strokeCount_data();
    void strokeCount();
    void radical_data();
    void radical();
    void inputCode_data();
    void inputCode();
    void strokeOrder_data();
    void strokeOrder();
    void emptyTablesFindNothing();
    void lineBreaksAreNoPartOfATable();
};

void TestAttributeTables::strokeCount_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("count");
    QTest::newRow("first run") << QStringLiteral("一") << QStringLiteral("1");
    QTest::newRow("end of a run") << QStringLiteral("丶") << QStringLiteral("1");
    QTest::newRow("later run") << QStringLiteral("下") << QStringLiteral("3");
    QTest::newRow("two digits") << QStringLiteral("龘") << QStringLiteral("48");
    QTest::newRow("missing") << QStringLiteral("龍") << QString();
    QTest::newRow("empty") << QString() << QString();
    // A digit is found in a count; what follows is the next run, not a number.
    QTest::newRow("digit") << QStringLiteral("2") << QStringLiteral("三上下");
}

void TestAttributeTables::strokeCount()
{
    QFETCH(QString, x);
    QFETCH(QString, count);
    QCOMPARE(fixture().strokeCountOf(x), count);
}

void TestAttributeTables::radical_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("radical");
    QTest::addColumn<QString>("residual");
    QTest::newRow("one form") << QStringLiteral("好") << QStringLiteral("女")
                              << QStringLiteral("3");
    QTest::newRow("two forms") << QStringLiteral("你") << QStringLiteral("亻|人")
                               << QStringLiteral("5");
    QTest::newRow("first run of two forms")
        << QStringLiteral("从") << QStringLiteral("亻|人") << QStringLiteral("2");
    QTest::newRow("three forms: the last two")
        << QStringLiteral("乃") << QStringLiteral("乁|乀") << QStringLiteral("1");
    QTest::newRow("two-digit residual")
        << QStringLiteral("灊") << QStringLiteral("氵|水") << QStringLiteral("11");
    QTest::newRow("qualified form")
        << QStringLiteral("队") << QStringLiteral("阝") << QStringLiteral("2");
    QTest::newRow("first group of two")
        << QStringLiteral("江") << QStringLiteral("氵|水") << QStringLiteral("3");
    // Radicals that head groups are no members of them.
    QTest::newRow("header form") << QStringLiteral("一") << QString() << QString();
    QTest::newRow("first header form") << QStringLiteral("人") << QString() << QString();
    QTest::newRow("second header form") << QStringLiteral("亻") << QString() << QString();
    // 阝 heads two qualified groups: it must not take the residual and header of the group
    // that happens to stand before them.
    QTest::newRow("qualified header form") << QStringLiteral("阝") << QString() << QString();
    // 部 closes every header and is a member of 阝（右）; a member may stand before it.
    QTest::newRow("部 as member") << QStringLiteral("部") << QStringLiteral("阝")
                                  << QStringLiteral("8");
    QTest::newRow("member before 部")
        << QStringLiteral("郭") << QStringLiteral("阝") << QStringLiteral("8");
    QTest::newRow("missing") << QStringLiteral("龍") << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestAttributeTables::radical()
{
    QFETCH(QString, x);
    QFETCH(QString, radical);
    QFETCH(QString, residual);
    const AttributeTables::Radical r = fixture().radicalOf(x);
    QCOMPARE(r.radical, radical);
    QCOMPARE(r.residual, residual);
}

void TestAttributeTables::inputCode_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("code");
    QTest::newRow("four letters") << QStringLiteral("工") << QStringLiteral("aaaa");
    QTest::newRow("before two blanks") << QStringLiteral("式") << QStringLiteral("aad");
    QTest::newRow("after two blanks") << QStringLiteral("匿") << QStringLiteral("aadk");
    QTest::newRow("second part") << QStringLiteral("好") << QStringLiteral("vbg");
    QTest::newRow("missing") << QStringLiteral("龍") << QString();
}

void TestAttributeTables::inputCode()
{
    QFETCH(QString, x);
    QFETCH(QString, code);
    QCOMPARE(fixture().inputCodeOf(x), code);
}

void TestAttributeTables::strokeOrder_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("order");
    QTest::newRow("one stroke") << QStringLiteral("一") << QStringLiteral("横");
    QTest::newRow("every name") << QStringLiteral("好") << QStringLiteral("折撇横折竖横");
    QTest::newRow("捺") << QStringLiteral("下") << QStringLiteral("横竖捺");
    QTest::newRow("missing") << QStringLiteral("龍") << QString();
}

void TestAttributeTables::strokeOrder()
{
    QFETCH(QString, x);
    QFETCH(QString, order);
    QCOMPARE(fixture().strokeOrderOf(x), order);
}

void TestAttributeTables::emptyTablesFindNothing()
{
    const AttributeTables t;
    QVERIFY(t.strokeCountOf(QStringLiteral("一")).isEmpty());
    QVERIFY(t.radicalOf(QStringLiteral("你")).radical.isEmpty());
    QVERIFY(t.inputCodeOf(QStringLiteral("工")).isEmpty());
    QVERIFY(t.strokeOrderOf(QStringLiteral("一")).isEmpty());
    QVERIFY(t.radicalTable().isEmpty());
}

void TestAttributeTables::lineBreaksAreNoPartOfATable()
{
    const AttributeTables t(QStringLiteral(" 一 1\r\n 丁七 2 "),
                            QStringLiteral("人部亻部○(2)从\r\n(5)你●"), QStringLiteral("工aa\naa "),
                            QString(), QStringLiteral("好53\r\n1521 "));
    QCOMPARE(t.strokeCountOf(QStringLiteral("丁")), QStringLiteral("2"));
    QCOMPARE(t.radicalOf(QStringLiteral("你")).residual, QStringLiteral("5"));
    QCOMPARE(t.inputCodeOf(QStringLiteral("工")), QStringLiteral("aaaa"));
    QCOMPARE(t.strokeOrderOf(QStringLiteral("好")), QStringLiteral("折撇横折竖横"));
    QCOMPARE(t.strokeCountTable(), QStringLiteral(" 一 1 丁七 2 "));
}

QTEST_GUILESS_MAIN(TestAttributeTables)
#include "tst_attributetables.moc"
