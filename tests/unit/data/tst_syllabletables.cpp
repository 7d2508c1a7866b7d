#include "syllabletables.h"

#include <QtTest>

namespace
{
// The list ends a group's syllables with a blank; "x" after the last blank of "o" is no syllable.
const QString list = QStringLiteral("@a@a ai an ang ao @h@ha hai hu @l@lu lü lüe @n@nü nüe "
                                    "@o@o oux@zh@zha zhe zhu @");
const QString firstHalf = QStringLiteral(" a 啊阿呵吖嗄腌锕 lue 略掠 lv 吕绿 m 呒呣呒 nue 虐疟 "
                                         "nv 女钕 nve 虐 ong 翁 ");
const QString secondHalf = QStringLiteral("qi 起其七 qiang 强枪 ran 然燃 t 他 tou 头投 tu 土图 "
                                          "zuo 做作凿飵 \t");

SyllableTables fixture()
{
    return SyllableTables(list, firstHalf, secondHalf);
}
} // namespace

class TestSyllableTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void syllablesOfInitials_data();
    void syllablesOfInitials();
    void charactersOfSyllables_data();
    void charactersOfSyllables();
    void emptyTablesFindNothing();
};

void TestSyllableTables::syllablesOfInitials_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("syllables");
    QTest::newRow("a") << QStringLiteral("a")
                       << QStringList{QStringLiteral("a"), QStringLiteral("ai"),
                                      QStringLiteral("an"), QStringLiteral("ang"),
                                      QStringLiteral("ao")};
    QTest::newRow("h, not the end of zh")
        << QStringLiteral("h")
        << QStringList{QStringLiteral("ha"), QStringLiteral("hai"), QStringLiteral("hu")};
    QTest::newRow("zh") << QStringLiteral("zh")
                        << QStringList{QStringLiteral("zha"), QStringLiteral("zhe"),
                                       QStringLiteral("zhu")};
    QTest::newRow("units after the last blank")
        << QStringLiteral("o") << QStringList{QStringLiteral("o")};
    QTest::newRow("ü kept") << QStringLiteral("n")
                            << QStringList{QStringLiteral("nü"), QStringLiteral("nüe")};
    QTest::newRow("no group") << QStringLiteral("i") << QStringList();
    QTest::newRow("empty") << QString() << QStringList();
}

void TestSyllableTables::syllablesOfInitials()
{
    QFETCH(QString, initial);
    QFETCH(QStringList, syllables);
    QCOMPARE(fixture().syllablesOfInitial(initial), syllables);
}

void TestSyllableTables::charactersOfSyllables_data()
{
    QTest::addColumn<QString>("syllable");
    QTest::addColumn<QString>("characters"); // one element per code unit
    QTest::newRow("first key, no blank element")
        << QStringLiteral("a") << QStringLiteral("啊阿呵吖嗄腌锕");
    QTest::newRow("repeats kept") << QStringLiteral("m") << QStringLiteral("呒呣呒");
    QTest::newRow("second half starts without blank")
        << QStringLiteral("qi") << QStringLiteral("起其七");
    QTest::newRow("last key, tab not in the run")
        << QStringLiteral("zuo") << QStringLiteral("做作凿飵");
    QTest::newRow("a key that begins another") << QStringLiteral("t") << QStringLiteral("他");
    QTest::newRow("tou") << QStringLiteral("tou") << QStringLiteral("头投");
    QTest::newRow("tu") << QStringLiteral("tu") << QStringLiteral("土图");
    QTest::newRow("inside a key") << QStringLiteral("g") << QString();
    QTest::newRow("start of a key") << QStringLiteral("r") << QString();
    QTest::newRow("end of a first-half key") << QStringLiteral("ng") << QString();
    QTest::newRow("no such key") << QStringLiteral("zh") << QString();
    QTest::newRow("empty") << QString() << QString();
    // The list writes ü; the table writes v, and u in lue and nue.
    QTest::newRow("lü") << QStringLiteral("lü") << QStringLiteral("吕绿");
    QTest::newRow("lüe") << QStringLiteral("lüe") << QStringLiteral("略掠");
    QTest::newRow("nü") << QStringLiteral("nü") << QStringLiteral("女钕");
    QTest::newRow("nüe") << QStringLiteral("nüe") << QStringLiteral("虐疟");
    QTest::newRow("nve as a key") << QStringLiteral("nve") << QStringLiteral("虐");
}

void TestSyllableTables::charactersOfSyllables()
{
    QFETCH(QString, syllable);
    QFETCH(QString, characters);
    QStringList expected;
    for (const QChar c : characters)
        expected.append(c);
    QCOMPARE(fixture().charactersOfSyllable(syllable), expected);
}

void TestSyllableTables::emptyTablesFindNothing()
{
    const SyllableTables t;
    QVERIFY(t.syllablesOfInitial(QStringLiteral("a")).isEmpty());
    QVERIFY(t.charactersOfSyllable(QStringLiteral("a")).isEmpty());
}

QTEST_GUILESS_MAIN(TestSyllableTables)
#include "tst_syllabletables.moc"
