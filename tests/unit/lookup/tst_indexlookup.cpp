#include "attributetables.h"
#include "indexlists.h"
#include "radicalbody.h"
#include "strokeindex.h"

#include <QtTest>

namespace
{
// Small tables in the embedded formats. The body of 一 has a run of 11 residual strokes beside
// the run of 1; 女 has one of 11 without one of 1; 人 and 亻 share one header.
const QString kRadicals = QStringLiteral(
    "一部○(1)丁七(2)三上(11)丗●女部○(2)奶(11)嫠●人部亻部○(1)亿(2)什仁●刀部○(1)刃(2)分切●"
    "丬部○(4)牀(13)牆●阝（左）部○(2)队●阝（右）部○(2)邓(8)部●");
const QString kStrokeCounts = QStringLiteral(" 一 1 丁七 2 三上亿刃 3 什仁分奶 5 切 4 丗 14 ");

AttributeTables tables()
{
    return AttributeTables(kStrokeCounts, kRadicals, QString(), QString(), QString());
}

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out.append(s(item));
    return out;
}

QStringList units(const QString &text)
{
    QStringList out;
    for (QChar c : text)
        out.append(QString(c));
    return out;
}
} // namespace

class TestIndexLookup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void radicalBody_data();
    void radicalBody();
    void residualAndTotal_data();
    void residualAndTotal();
    void noRadicalChosen();
    void strokeIndex_data();
    void strokeIndex();
    void radicalColumns_data();
    void radicalColumns();
    void fixedLists();
    void variantShapesAreDrawnAsRadicals();
    void radicalsAsPeopleTypeThem_data();
    void radicalsAsPeopleTypeThem();
};

void TestIndexLookup::radicalBody_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QStringList>("residualCounts");
    QTest::newRow("first group") << QStringLiteral("一") << QStringLiteral("丁七三上丗")
                                 << list({"1", "2", "11"});
    QTest::newRow("first form of a header")
        << QStringLiteral("人") << QStringLiteral("亿什仁") << list({"1", "2"});
    QTest::newRow("second form of a header")
        << QStringLiteral("亻") << QStringLiteral("亿什仁") << list({"1", "2"});
    QTest::newRow("cross reference")
        << QStringLiteral("爿(见丬)") << QStringLiteral("牀牆") << list({"4", "13"});
    QTest::newRow("bare radical of it")
        << QStringLiteral("丬") << QStringLiteral("牀牆") << list({"4", "13"});
    QTest::newRow("variant shape")
        << QStringLiteral("\ue81c(见刀)") << QStringLiteral("刃分切") << list({"1", "2"});
    QTest::newRow("left qualifier")
        << QStringLiteral("阝（左）") << QStringLiteral("队") << list({"2"});
    // 部 stands in this body as a member.
    QTest::newRow("right qualifier")
        << QStringLiteral("阝（右）") << QStringLiteral("邓部") << list({"2", "8"});
}

void TestIndexLookup::radicalBody()
{
    QFETCH(QString, item);
    QFETCH(QString, characters);
    QFETCH(QStringList, residualCounts);
    const std::optional<RadicalBody> body = RadicalBody::find(kRadicals, item);
    QVERIFY(body);
    QCOMPARE(body->characters(), units(characters));
    QCOMPARE(body->residualCounts(), residualCounts);
}

void TestIndexLookup::residualAndTotal_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("residual"); // empty: filter by total
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("characters");
    QTest::newRow("residual 1, not 11") << s("一") << s("1") << s("") << s("丁七");
    QTest::newRow("residual 11, not 1") << s("一") << s("11") << s("") << s("丗");
    QTest::newRow("last run ends the body") << s("女") << s("11") << s("") << s("嫠");
    QTest::newRow("residual 1 absent beside 11") << s("女") << s("1") << s("") << s("");
    QTest::newRow("residual 0") << s("一") << s("0") << s("") << s("");
    QTest::newRow("total 2") << s("一") << s("") << s("2") << s("丁七");
    QTest::newRow("total 3, second form") << s("人") << s("") << s("3") << s("亿");
    QTest::newRow("total 5") << s("刀") << s("") << s("5") << s("分");
    QTest::newRow("total 11 none") << s("一") << s("") << s("11") << s("");
    QTest::newRow("total 14, two digits") << s("一") << s("") << s("14") << s("丗");
}

void TestIndexLookup::residualAndTotal()
{
    QFETCH(QString, item);
    QFETCH(QString, residual);
    QFETCH(QString, total);
    QFETCH(QString, characters);
    const AttributeTables t = tables();
    const RadicalBody body = *RadicalBody::find(t.radicalTable(), item);
    const QStringList got =
        residual.isEmpty() ? body.withTotal(total, t) : body.withResidual(residual);
    QCOMPARE(got, units(characters));
}

void TestIndexLookup::noRadicalChosen()
{
    QVERIFY(!RadicalBody::find(kRadicals, QStringLiteral("口")));
    QVERIFY(!RadicalBody::find(kRadicals, QString()));
    const RadicalBody none;
    QVERIFY(none.characters().isEmpty());
    QVERIFY(none.withResidual(QStringLiteral("1")).isEmpty());
    QVERIFY(none.withTotal(QStringLiteral("1"), tables()).isEmpty());
}

void TestIndexLookup::strokeIndex_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("characters");
    QTest::newRow("first") << s("1") << s("一丨");
    QTest::newRow("3, not 13 or 33") << s("3") << s("三上");
    QTest::newRow("13, not 1 or 3") << s("13") << s("耢耡");
    QTest::newRow("last, closed by its blank") << s("48") << s("龘");
    QTest::newRow("no entry") << s("34") << s("");
    QTest::newRow("0 is not the end of 10") << s("0") << s("");
    QTest::newRow("4 is not the start of 48") << s("4") << s("");
}

void TestIndexLookup::strokeIndex()
{
    QFETCH(QString, count);
    QFETCH(QString, characters);
    const StrokeIndex index(QStringLiteral("1一丨 3三上 10丑 13耢耡 33龗 48龘 "));
    QCOMPARE(index.charactersOf(count), units(characters));
}

void TestIndexLookup::radicalColumns_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("columns");
    QTest::newRow("5") << 5 << 3 << 1;
    QTest::newRow("9") << 9 << 4 << 1;
    QTest::newRow("10 keeps 3") << 10 << 3 << 3;
    QTest::newRow("10 keeps 1") << 10 << 1 << 1;
    QTest::newRow("11") << 11 << 1 << 2;
    QTest::newRow("19") << 19 << 4 << 2;
    QTest::newRow("20 keeps 4") << 20 << 4 << 4;
    QTest::newRow("21") << 21 << 1 << 3;
    QTest::newRow("29") << 29 << 1 << 3;
    QTest::newRow("30 keeps 2") << 30 << 2 << 2;
    QTest::newRow("31") << 31 << 1 << 4;
    QTest::newRow("212") << 212 << 1 << 4;
}

void TestIndexLookup::radicalColumns()
{
    QFETCH(int, count);
    QFETCH(int, previous);
    QFETCH(int, columns);
    QCOMPARE(IndexLists::radicalColumns(count, previous), columns);
}

void TestIndexLookup::fixedLists()
{
    const QStringList initials = IndexLists::pinyinInitials();
    QCOMPARE(initials.size(), 26);
    QCOMPARE(initials.mid(0, 4), list({"a", "b", "p", "m"}));
    QCOMPARE(initials.mid(15, 3), list({"zh", "ch", "sh"}));
    QCOMPARE(initials.mid(24), list({"e", "o"}));

    const QStringList choices = IndexLists::radicalGroupChoices();
    QCOMPARE(choices.size(), 13);
    QCOMPARE(choices.first(), QStringLiteral("一画"));
    QCOMPARE(choices.at(11), QStringLiteral("十二画以上"));
    QCOMPARE(choices.last(), QStringLiteral("显示全部"));
    const QList<std::pair<const char *, int>> sizes = {
        {"一画", 5}, {"二画", 28}, {"三画", 39}, {"七画", 19}, {"八画", 10}, {"显示全部", 212}};
    for (const auto &[choice, size] : sizes)
        QCOMPARE(IndexLists::radicalsOfChoice(QString::fromUtf8(choice)).size(), size);
    QCOMPARE(IndexLists::radicalsOfChoice(QStringLiteral("一画")),
             list({"丶", "一", "丨", "丿", "乙"}));
    QVERIFY(IndexLists::radicalsOfChoice(QStringLiteral("十三画")).isEmpty());

    const QStringList residual = IndexLists::residualCountItems();
    QCOMPARE(residual.size(), 39);
    QCOMPARE(residual.mid(0, 2), list({"0", "1"}));
    QCOMPARE(residual.mid(36), list({"36", "39", "48"}));
    const QStringList total = IndexLists::totalCountItems();
    QCOMPARE(total.size(), 38);
    QCOMPARE(total.first(), QStringLiteral("1"));
    const QStringList strokes = IndexLists::strokeCounts();
    QCOMPARE(strokes.size(), 37);
    QCOMPARE(strokes.mid(32), list({"33", "35", "36", "39", "48"}));
}

void TestIndexLookup::variantShapesAreDrawnAsRadicals()
{
    const QStringList all = IndexLists::radicalsOfChoice(QStringLiteral("显示全部"));
    const QList<std::pair<QString, QString>> shapes = {
        {QStringLiteral("\ue81c(见刀)"), QStringLiteral("⺈(见刀)")},
        {QStringLiteral("\ue81d(见卩)"), QStringLiteral("⺋(见卩)")},
        {QStringLiteral("\ue823(见忄)"), QStringLiteral("⺗(见忄)")}};
    for (const auto &[stored, drawn] : shapes) {
        QVERIFY(all.contains(stored));
        QCOMPARE(IndexLists::displayedRadicalItem(stored), drawn);
        QCOMPARE(IndexLists::storedRadicalItem(drawn), stored);
    }
    QCOMPARE(IndexLists::displayedRadicalItem(QStringLiteral("爿(见丬)")),
             QStringLiteral("爿(见丬)"));
}

void TestIndexLookup::radicalsAsPeopleTypeThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("item");
    const QString crossReference = QStringLiteral("爿(见丬)");
    QTest::newRow("bare variant") << QStringLiteral("爿") << crossReference;
    QTest::newRow("as the index writes it") << crossReference << crossReference;
    QTest::newRow("full-width brackets") << QStringLiteral("爿（见丬）") << crossReference;
    QTest::newRow("blanks around") << QStringLiteral(" 爿 ") << crossReference;
    QTest::newRow("half-width qualifier") << QStringLiteral("阝(左)") << QStringLiteral("阝（左）");
    QTest::newRow("drawn variant shape") << QStringLiteral("⺈") << QStringLiteral("\ue81c(见刀)");
    QTest::newRow("radical of its own") << QStringLiteral("丬") << QStringLiteral("丬");
    QTest::newRow("bare traditional form") << QStringLiteral("車") << QStringLiteral("車(见车)");
    QTest::newRow("no item: as typed") << QStringLiteral("龘") << QStringLiteral("龘");
    QTest::newRow("nothing") << QString() << QString();
}

void TestIndexLookup::radicalsAsPeopleTypeThem()
{
    QFETCH(QString, typed);
    QFETCH(QString, item);
    QCOMPARE(IndexLists::typedRadicalItem(typed), item);
}

QTEST_GUILESS_MAIN(TestIndexLookup)
#include "tst_indexlookup.moc"
