// The stages of the radical table on a few characters: which group a character is filed under,
// and its strokes outside the form it is filed under.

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
    char16_t mainland; // 0 where the mainland source has none
};

// clang-format off
const Character kCharacters[] = {
    {u'一', "1", 0, 1, u'一'},   {u'与', "1", 3, 3, u'一'},
    {u'人', "9", 0, 2, u'人'},   {u'亻', "9", 0, 2, u'亻'},   {u'以', "9", 3, 4, u'人'},
    {u'你', "9", 5, 7, u'亻'},   {u'他', "9", 3, 5, u'亻'},
    {u'水', "85", 0, 4, u'水'},  {u'氵', "85", 0, 3, u'氵'},  {u'江', "85", 3, 6, u'氵'},
    {u'泰', "85", 5, 10, u'水'}, {u'河', "85", 5, 8, u'氵'},
    {u'田', "102", 0, 5, u'田'}, {u'由', "102", 0, 5, u'田'}, {u'甲', "102", 0, 5, u'田'},
    {u'町', "102", 2, 7, u'田'}, {u'丱', "2", 0, 5, 0},
    {u'龍', "212", 0, 16, u'龍'}, {u'龙', "212'", 0, 5, u'龙'}, {u'龘', "212", 32, 48, u'龍'},
    {u'䶬', "212'", 3, 8, u'龙'},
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
    }
    std::sort(s.characters.begin(), s.characters.end());
    s.radicalCharacter = {{u"1"_s, u'一'},   {u"2"_s, u'丨'},   {u"9"_s, u'人'},   {u"85"_s, u'水'},
                          {u"102"_s, u'田'}, {u"212"_s, u'龍'}, {u"212'"_s, u'龙'}};
    return s;
}

const QHash<QString, QString> kCrossReference{{u"龍"_s, u"龙"_s}};

struct Built {
    QString table;
    FilingReport report;
};

Built build(const ReviewedRadicals &reviewed = {})
{
    const TableSources sources = fixture();
    RadicalLayout layout = makeRadicalGroups(sources, reviewed, kCrossReference);
    Built b;
    fileCharacters(sources, kCrossReference, &layout, &b.report);
    chooseVariants(sources, kCrossReference, &layout);
    countResidualStrokes(sources, &layout, &b.report);
    int extra = 0;
    QString error;
    if (!addExtraGroups(sources, reviewed, &layout, &extra, &error))
        qWarning() << error;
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
    QCOMPARE(build().table, u"一部○(2)与●人部亻部○(2)以(3)他(5)你●水部氵部○(3)江(5)河(6)泰●"
                            u"田部○(0)由甲(2)町●龙部○(3)䶬(43)龘●"_s);
}

void TestRadicalStages::filing_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("radical");
    QTest::addColumn<QString>("radicalStrokes"); // total less residual, as the window shows
    QTest::newRow("以 under 人") << u"以"_s << u"亻|人"_s << u"2"_s;
    QTest::newRow("你 under 亻") << u"你"_s << u"亻|人"_s << u"2"_s;
    QTest::newRow("与 under 一") << u"与"_s << u"一"_s << u"1"_s;
    QTest::newRow("江 under 氵") << u"江"_s << u"氵|水"_s << u"3"_s;
    QTest::newRow("泰 under 水") << u"泰"_s << u"氵|水"_s << u"4"_s;
    QTest::newRow("由: no Kangxi residual") << u"由"_s << u"田"_s << u"5"_s;
    QTest::newRow("龘 under 龙, not 龍") << u"龘"_s << u"龙"_s << u"5"_s;
    QTest::newRow("亻 is a radical form") << u"亻"_s << QString() << QString();
    QTest::newRow("龍 is a radical form") << u"龍"_s << QString() << QString();
    QTest::newRow("丱 has no mainland radical") << u"丱"_s << QString() << QString();
}

void TestRadicalStages::filing()
{
    QFETCH(QString, x);
    QFETCH(QString, radical);
    QFETCH(QString, radicalStrokes);
    const TableSources sources = fixture();
    const AttributeTables t(QString(), build().table, QString(), QString(), QString());
    const AttributeTables::Radical r = t.radicalOf(x);
    QCOMPARE(r.radical, radical);
    const QString strokes =
        r.residual.isEmpty()
            ? QString()
            : QString::number(sources.totalStrokes.value(x.at(0).unicode()) - r.residual.toInt());
    QCOMPARE(strokes, radicalStrokes);
}

void TestRadicalStages::report()
{
    const FilingReport r = build().report;
    QCOMPARE(r.movedToMainland, 2); // 由 甲
    QCOMPARE(r.radicalForms, 9); // 一 人 亻 水 氵 田 龍 龙, and 丱 without a mainland radical
    QCOMPARE(r.members, 12);
    QCOMPARE(r.recounted, 4); // 以 与 泰 龘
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
    QVERIFY2(table.contains(u"●甶部田部○(0)由甲(2)町●"_s), qPrintable(table));
    const TableSources sources = fixture();
    RadicalLayout layout = makeRadicalGroups(sources, {}, kCrossReference);
    FilingReport r;
    fileCharacters(sources, kCrossReference, &layout, &r);
    chooseVariants(sources, kCrossReference, &layout);
    countResidualStrokes(sources, &layout, &r);
    QCOMPARE(missingIndexForms(layout, {u"人"_s, u"氵"_s, u"龙"_s, u"丨"_s, u"龍"_s}),
             (QStringList{u"丨"_s, u"龍"_s}));
}

QTEST_GUILESS_MAIN(TestRadicalStages)
#include "tst_radicalstages.moc"
