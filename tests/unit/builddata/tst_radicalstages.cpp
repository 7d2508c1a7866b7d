// The stages of the radical table on a few characters: which group a character is filed under,
// the form of its radical it is counted against, and its strokes outside that form.

#include "attributetables.h"
#include "radicalstages.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace
{

struct Character {
    char16_t c;
    const char *radical; // kRSUnicode radical number
    int residual;        // kRSUnicode residual
    int total;
    char16_t mainland;   // 0 where the mainland source has none
    const char *written; // the stroke order, 1 to 5 for 横 竖 撇 捺 折; "" where unknown
};

// clang-format off
const Character kCharacters[] = {
    {u'一', "1", 0, 1, u'一', "1"},     {u'与', "1", 3, 3, u'一', "151"},
    {u'人', "9", 0, 2, u'人', "34"},    {u'亻', "9", 0, 2, u'亻', "32"},
    {u'以', "9", 3, 4, u'人', "5434"},  {u'你', "9", 5, 7, u'亻', "3235234"},
    {u'他', "9", 3, 5, u'亻', "32525"},
    {u'水', "85", 0, 4, u'水', "2534"}, {u'氵', "85", 0, 3, u'氵', "441"},
    {u'氺', "85", 0, 5, u'氺', "24134"},
    {u'江', "85", 3, 6, u'氵', "441121"}, {u'河', "85", 5, 8, u'氵', "44112512"},
    // 泰 ends in 氺, though the mainland source names 水; 泳 ends in the strokes of 水.
    {u'泰', "85", 5, 10, u'水', "1113424134"}, {u'泳', "85", 5, 8, u'氵', "44145534"},
    {u'田', "102", 0, 5, u'田', "25121"}, {u'由', "102", 0, 5, u'田', "25121"},
    {u'甲', "102", 0, 5, u'田', "25112"}, {u'町', "102", 2, 7, u'田', "2512112"},
    {u'丱', "2", 0, 5, 0, ""},
    {u'龍', "212", 0, 16, u'龍', ""}, {u'龙', "212'", 0, 5, u'龙', ""},
    {u'龘', "212", 32, 48, u'龍', ""}, {u'䶬', "212'", 3, 8, u'龙', ""},
    // Unihan files the flesh radical written 月 under 肉; 有 is of the moon radical itself.
    {u'月', "74", 0, 4, u'月', "3511"}, {u'有', "74", 2, 6, u'月', "133511"},
    {u'肉', "130", 0, 6, u'肉', "253434"}, {u'脸', "130", 7, 11, u'月', "35113414431"},
    {u'腐', "130", 8, 14, u'肉', "41332124253434"},
    // 王 and the 丶 that opens 良 spell 玉: the mainland source settles 琅.
    {u'玉', "96", 0, 5, u'玉', "11214"}, {u'王', "96", -1, 4, u'王', "1121"},
    {u'现', "96", 4, 8, u'见', "11212535"}, {u'琅', "96", 7, 11, u'王', "11214511534"},
    {u'璧', "96", 13, 18, u'玉', "513251414311211214"},
    {u'鸟', "196'", 0, 5, u'鸟', "35451"}, {u'鳥', "196", 0, 11, u'鳥', "32511154444"},
    {u'鸡', "196'", 2, 7, u'鸟', "5435451"}, {u'鳩', "196", 2, 13, u'鳥', "3532511154444"},
    {u'女', "38", 0, 3, u'女', "531"}, {u'好', "38", 3, 6, u'女', "531521"},
    {u'辵', "162", 0, 7, u'辵', ""}, {u'辶', "162'", 0, 3, u'辶', "454"},
    {u'这', "162'", 4, 7, u'辶', "4134454"},
};
// clang-format on

TableSources fixture()
{
    TableSources s;
    for (const Character &c : kCharacters) {
        s.characters.append(c.c);
        s.totalStrokes.insert(c.c, c.total);
        s.radicalPlace.insert(c.c, {QString::fromLatin1(c.radical), c.residual});
        if (c.mainland)
            s.mainlandRadical.insert(c.c, QString(QChar(c.mainland)));
        if (*c.written)
            s.strokeOrders.insert(c.c, {QString::fromLatin1(c.written)});
    }
    std::sort(s.characters.begin(), s.characters.end());
    s.radicalCharacter = {{u"1"_s, u'一'},   {u"2"_s, u'丨'},    {u"9"_s, u'人'},     {u"85"_s, u'水'},
                          {u"102"_s, u'田'}, {u"212"_s, u'龍'},  {u"212'"_s, u'龙'},  {u"74"_s, u'月'},
                          {u"130"_s, u'肉'}, {u"96"_s, u'玉'},   {u"196"_s, u'鳥'},   {u"196'"_s, u'鸟'},
                          {u"38"_s, u'女'},  {u"162"_s, u'辵'},  {u"162'"_s, u'辶'}};
    return s;
}

const QHash<QString, QString> kCrossReference{{u"龍"_s, u"龙"_s}, {u"鳥"_s, u"鸟"_s},
                                              {u"辵"_s, u"辶"_s}};

ReviewedRadicals fleshAsMoon()
{
    ReviewedRadicals reviewed;
    reviewed.furtherForms.insert(u"130"_s, u"月"_s);
    return reviewed;
}

struct Built {
    QString table;
    FilingReport report;
};

Built build(const ReviewedRadicals &reviewed = fleshAsMoon())
{
    const TableSources sources = fixture();
    RadicalLayout layout = makeRadicalGroups(sources, reviewed, kCrossReference);
    Built b;
    fileCharacters(sources, kCrossReference, reviewed, &layout, &b.report);
    chooseVariants(sources, kCrossReference, &layout);
    addRadicalCharacters(sources, &layout, &b.report);
    countResidualStrokes(sources, &layout, &b.report);
    int extra = 0;
    QString error;
    if (!addExtraGroups(sources, reviewed, &layout, &extra, &error))
        qWarning() << error;
    listHeadsAtZero(sources, &layout, &b.report);
    QHash<char16_t, int> listed;
    int runs = 0;
    b.table = radicalGroupTexts(sources, &layout, &listed, &runs).join(QString());
    return b;
}

} // namespace

class TestRadicalStages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table();
    void filing_data();
    void filing();
    void report();
    void reviewedEntries_data();
    void reviewedEntries();
    void indexFormsHeadGroups();
};

void TestRadicalStages::table()
{
    // Heads stand at 0 in their own groups, the flesh radical's 脸 under 月, 泰 counted against
    // 氺, the forms members contain of a count the header lacks opening it (氺部, 鳥部, 龍部).
    QCOMPARE(build().table,
             u"一部○(0)一(2)与●人部亻部○(0)人亻(2)以(3)他(5)你●女部○(0)女(3)好●月部○(0)月(2)有(7)脸●"
             u"氺部水部氵部○(0)氺水氵(3)江(5)河泰泳●玉部王部○(0)玉王(4)现(7)琅(13)璧●田部○(0)田由甲(2)町●"
             u"肉部○(0)肉(8)腐●辵部辶部○(0)辵辶(4)这●鳥部鸟部○(0)鳥鸟(2)鳩鸡●龍部龙部○(0)龍龙(3)䶬(32)龘●"_s);
}

void TestRadicalStages::filing_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("radical");        // as the entry shows it
    QTest::addColumn<QString>("radicalStrokes"); // total less residual, as the window shows
    QTest::newRow("以 under 人") << u"以"_s << u"亻|人"_s << u"2"_s;
    QTest::newRow("你 under 亻") << u"你"_s << u"亻|人"_s << u"2"_s;
    QTest::newRow("与 under 一") << u"与"_s << u"一"_s << u"1"_s;
    QTest::newRow("江 under 氵") << u"江"_s << u"氵"_s << u"3"_s;
    QTest::newRow("泳 under 氵, not 水") << u"泳"_s << u"氵"_s << u"3"_s;
    QTest::newRow("泰 under 氺") << u"泰"_s << u"氺"_s << u"5"_s;
    QTest::newRow("由: no Kangxi residual") << u"由"_s << u"田"_s << u"5"_s;
    QTest::newRow("龘 under 龍") << u"龘"_s << u"龍"_s << u"16"_s;
    QTest::newRow("䶬 under 龙") << u"䶬"_s << u"龙"_s << u"5"_s;
    QTest::newRow("脸 under 月, not 肉") << u"脸"_s << u"月"_s << u"4"_s;
    QTest::newRow("有 under 月") << u"有"_s << u"月"_s << u"4"_s;
    QTest::newRow("腐 under 肉") << u"腐"_s << u"肉"_s << u"6"_s;
    QTest::newRow("现 under 王") << u"现"_s << u"王"_s << u"4"_s;
    QTest::newRow("琅 under 王, not 玉") << u"琅"_s << u"王"_s << u"4"_s;
    QTest::newRow("璧 under 玉") << u"璧"_s << u"玉"_s << u"5"_s;
    QTest::newRow("鳩 under 鳥") << u"鳩"_s << u"鳥"_s << u"11"_s;
    QTest::newRow("鸡 under 鸟") << u"鸡"_s << u"鸟"_s << u"5"_s;
    QTest::newRow("这 under 辶") << u"这"_s << u"辶"_s << u"3"_s;
    QTest::newRow("女 heads its group") << u"女"_s << u"女"_s << u"3"_s;
    QTest::newRow("亻 heads its group") << u"亻"_s << u"亻"_s << u"2"_s;
    QTest::newRow("鳥 heads 鸟's group") << u"鳥"_s << u"鳥"_s << u"11"_s;
    QTest::newRow("辵 joins 辶's header") << u"辵"_s << u"辵"_s << u"7"_s;
    QTest::newRow("丱 has no mainland radical") << u"丱"_s << QString() << QString();
}

void TestRadicalStages::filing()
{
    QFETCH(QString, x);
    QFETCH(QString, radical);
    QFETCH(QString, radicalStrokes);
    const TableSources sources = fixture();
    QMap<int, QString> byCount;
    for (const char16_t c : sources.characters)
        byCount[sources.totalStrokes.value(c)] += QChar(c);
    QString strokeCounts = u" "_s;
    for (auto it = byCount.cbegin(); it != byCount.cend(); ++it)
        strokeCounts += it.value() + u' ' + QString::number(it.key()) + u' ';
    const AttributeTables t(strokeCounts, build().table, QString(), QString(), QString());
    QCOMPARE(t.radicalShownFor(x), radical);
    const AttributeTables::Radical r = t.radicalOf(x);
    const QString strokes =
        r.residual.isEmpty()
            ? QString()
            : QString::number(sources.totalStrokes.value(x.at(0).unicode()) - r.residual.toInt());
    QCOMPARE(strokes, radicalStrokes);
}

void TestRadicalStages::report()
{
    const FilingReport r = build().report;
    QCOMPARE(r.movedToMainland, 2);   // 由 甲
    QCOMPARE(r.movedToForm, 1);       // 脸 under 月
    QCOMPARE(r.radicalCharacters, 3); // 鳥 龍 辵, of other counts than their groups' forms
    QCOMPARE(r.furtherForms, 4);      // those, and 氺 that 泰 contains
    QCOMPARE(r.headsAtZero, 18);
    QCOMPARE(r.keptKangxiResidual, 0);
}

void TestRadicalStages::reviewedEntries_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<bool>("ok");
    QTest::newRow("form") << QStringList{u"form"_s, u"102"_s, u"甶"_s, u"why"_s} << true;
    QTest::newRow("extra") << QStringList{u"extra"_s, u"业"_s, QString(), u"why"_s} << true;
    QTest::newRow("no reason") << QStringList{u"form"_s, u"102"_s, u"甶"_s} << false;
    QTest::newRow("unknown kind") << QStringList{u"group"_s, u"1"_s, u"2"_s, u"3"_s} << false;
}

void TestRadicalStages::reviewedEntries()
{
    QFETCH(QStringList, row);
    QFETCH(bool, ok);
    ReviewedRadicals reviewed;
    QString error;
    QCOMPARE(parseReviewedRadicals({row}, &reviewed, &error), ok);
    QCOMPARE(error.isEmpty(), ok);
}

void TestRadicalStages::indexFormsHeadGroups()
{
    // A reviewed header form replaces the radical's character, and the members' mainland
    // shape joins it; an index form that heads no group is named.
    ReviewedRadicals reviewed;
    reviewed.headerForm.insert(u"102"_s, u"甶"_s);
    const QString table = build(reviewed).table;
    QVERIFY2(table.contains(u"●甶部田部○(0)田由甲(2)町●"_s), qPrintable(table));
    const TableSources sources = fixture();
    RadicalLayout layout = makeRadicalGroups(sources, {}, kCrossReference);
    FilingReport r;
    fileCharacters(sources, kCrossReference, {}, &layout, &r);
    chooseVariants(sources, kCrossReference, &layout);
    countResidualStrokes(sources, &layout, &r);
    QCOMPARE(missingIndexForms(layout, {u"人"_s, u"氵"_s, u"龙"_s, u"丨"_s, u"龍"_s}),
             (QStringList{u"丨"_s, u"龍"_s}));
}

QTEST_GUILESS_MAIN(TestRadicalStages)
#include "tst_radicalstages.moc"
