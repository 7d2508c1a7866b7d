// The colon between a sense's gloss and its first example, put back where the place is clear,
// on a few records of a small dictionary: too few for the tally, so that the rules decide.

#include "examplecolons.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace
{

// A word list on the scale of the annotation's (frequency per word of text).
const QHash<QString, double> kWords = {
    {u"阻碍"_s, 3e-9}, {u"畅通"_s, 4e-9},  {u"畅达"_s, 2e-10}, {u"畅销"_s, 1e-9},
    {u"建筑"_s, 5e-9}, {u"出入口"_s, 3e-10}, {u"装置"_s, 2e-9},  {u"前门"_s, 4e-10},
    {u"城门"_s, 6e-10}, {u"门口"_s, 3e-9},  {u"进出"_s, 8e-10},  {u"窍门"_s, 3e-10},
    {u"诀窍"_s, 2e-10}, {u"途径"_s, 1e-9},  {u"方法"_s, 9e-9},   {u"入门"_s, 9e-10},
    {u"家族"_s, 2e-9},  {u"门类"_s, 2e-10}, {u"分类"_s, 3e-9},   {u"门徒"_s, 1e-10},
    {u"派别"_s, 3e-10}, {u"宗教"_s, 4e-9},  {u"佛门"_s, 1e-10},  {u"教门"_s, 5e-11},
    {u"色盲"_s, 7e-11}, {u"辨认"_s, 3e-10}, {u"颜色"_s, 5e-9},   {u"事物"_s, 6e-9},
    {u"文盲"_s, 3e-10}, {u"盲人"_s, 4e-10}, {u"看不见"_s, 9e-10}, {u"法盲"_s, 5e-11},
    {u"盲目"_s, 6e-10}, {u"眼睛"_s, 4e-9},  {u"失明"_s, 2e-10},  {u"不能"_s, 2e-8},
    {u"某种"_s, 3e-9},  {u"物体"_s, 2e-9},  {u"高兴"_s, 6e-9},   {u"快乐"_s, 5e-9},
    {u"喜欢"_s, 1e-8},  {u"喜悦"_s, 5e-10}, {u"欢喜"_s, 6e-10},  {u"喜事"_s, 6e-10},
    {u"值得"_s, 3e-9},  {u"庆贺"_s, 2e-10}, {u"道贺"_s, 1e-10},  {u"贺喜"_s, 1e-10},
    {u"爱好"_s, 2e-9},  {u"读书"_s, 2e-9},  {u"房屋"_s, 1e-9},
};

// The records of three characters as the character table stores them: some senses without
// examples (complete glosses), some with several examples.
const QList<QPair<QString, QString>> kRecords = {
    {u"门"_s, u"门 mén⒈建筑物的出入口，又指安装在出入口能开关的装置。⒉诀窍，途径，方法。"
              u"⒊家族。⒋宗教的派别。⒌分类。⒍门口～外。城～。前～。"
              u"⒎像门的东西炉～。球～。电～。⒏诀窍窍～。入～。"
              u"⒐宗教的派别佛～。教～。⒑分类～类。分～别类。⒒房屋的出入口。"_s},
    {u"盲"_s, u"盲 máng⒈瞎，看不见东西。⒉对某种事物不能辨认。⒊失明的人。"
              u"⒋看不见的人～人。～道。⒌不能辨认的文～。法～。色～。"_s},
    {u"喜"_s, u"喜 xǐ⒈高兴，快乐。⒉值得庆贺的。⒊欢喜。"
              u"⒋快乐～悦。～事。欢～。⒌值得庆贺的事道～。贺～。报～。⒍爱好。"_s},
};

ExampleColons trained()
{
    ExampleColons colons(&kWords);
    for (const auto &[headword, record] : kRecords)
        colons.learn(headword, record);
    colons.train();
    return colons;
}

} // namespace

class TestExampleColons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pieces();
    void restore_data();
    void restore();
};

void TestExampleColons::pieces()
{
    const QList<ExampleColons::Piece> p =
        ExampleColons::pieces(u"门 mén⒈甲～乙。⒉［门径］①丙。\r\n1.丁～。"_s);
    QCOMPARE(p.size(), 4);
    QCOMPARE(p[1].text, u"甲～乙。"_s);
    QCOMPARE(p[1].at, 6);
    QCOMPARE(p[2].text, u"丙。"_s); // the sub-headword is no part of a sense
    QCOMPARE(p[3].text, u"丁～。"_s); // nor the number of a word's sense
    QCOMPARE(ExampleColons::firstExample(u"〔～防〕小心防备～着。"_s), 8);
    QCOMPARE(ExampleColons::firstExample(u"即“～”。"_s), -1);
}

void TestExampleColons::restore_data()
{
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the example starts with the headword")
        << u"畅"_s << u"畅 chàng⒈无阻碍～通。～达。～销。"_s
        << u"畅 chàng⒈无阻碍：～通。～达。～销。"_s;
    QTest::newRow("the word before the headword is the example's")
        << u"盲"_s << u"盲 máng⒈对某种颜色或事物不能辨认色～。文～。法～。"_s
        << u"盲 máng⒈对某种颜色或事物不能辨认：色～。文～。法～。"_s;
    QTest::newRow("an example is never the headword alone")
        << u"门"_s << u"门 mén⒈建筑物的出入口前～。城～。"_s
        << u"门 mén⒈建筑物的出入口：前～。城～。"_s;
    QTest::newRow("a colon already there")
        << u"喜"_s << u"喜 xǐ⒈高兴，快乐：～悦。"_s << u"喜 xǐ⒈高兴，快乐：～悦。"_s;
    QTest::newRow("no example") << u"喜"_s << u"喜 xǐ⒈高兴，快乐。⒉值得庆贺的。"_s
                                << u"喜 xǐ⒈高兴，快乐。⒉值得庆贺的。"_s;
    QTest::newRow("the headword in a sub-entry's brackets")
        << u"门"_s << u"门 mén\r\n〔～徒〕跟从师傅的人。"_s << u"门 mén\r\n〔～徒〕跟从师傅的人。"_s;
    QTest::newRow("examples after 如 take no colon")
        << u"门"_s << u"门 mén⒈分类，如～类。"_s << u"门 mén⒈分类，如～类。"_s;
    QTest::newRow("a pronoun starts the example")
        << u"喜"_s << u"喜 xǐ⒈爱好他～读书。"_s << u"喜 xǐ⒈爱好：他～读书。"_s;
    QTest::newRow("an unclear end is left as it is")
        << u"喜"_s << u"喜 xǐ⒈爱好读书～静。"_s << u"喜 xǐ⒈爱好读书～静。"_s;
}

void TestExampleColons::restore()
{
    QFETCH(QString, headword);
    QFETCH(QString, record);
    QFETCH(QString, expected);
    ExampleColons colons = trained();
    QCOMPARE(colons.restore(headword, record), expected);
}

QTEST_GUILESS_MAIN(TestExampleColons)
#include "tst_examplecolons.moc"
