#include "wordrepairs.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The repairs of the word texts: garbled runs, lost characters, capitals, senses run together,
// and records that only point at their own word.
class TestWordRepairs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void garbledRuns_data();
    void garbledRuns();
    void otherSourceStandsInForGarbledText();
    void lostCharacters_data();
    void lostCharacters();
    void capitals_data();
    void capitals();
    void sensesAndPages_data();
    void sensesAndPages();
    void selfReference_data();
    void selfReference();
    void finishSenses_data();
    void finishSenses();
};

void TestWordRepairs::garbledRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Read one byte off after a lost byte: the box symbol's second byte and the next character's
    // first make the lost character, the separator follows.
    QTest::newRow("realigned") << u"使人服务：使用干部｜合理使┯茫共同使用。"_s
                               << u"使人服务：使用干部｜合理使用｜共同使用。"_s;
    QTest::newRow("realigned before a full stop")
        << u"相貌英┛。长得英俊。"_s << u"相貌英俊｜长得英俊。"_s;
    QTest::newRow("dot between dynasty and name")
        << u"出处：宋╞范仲淹《赋》。"_s << u"出处：宋·范仲淹《赋》。"_s;
    // The lost character's second byte went with the separator: the example goes.
    QTest::newRow("example beyond repair") << u"经受不起：不堪入┒｜不堪容忍。"_s
                                           << u"经受不起：不堪容忍。"_s;
    QTest::newRow("private code and debris: the sentence goes")
        << u"1.晋惠帝时的内乱。齐王fd32！⒊啥纪跤绷兵杀伦。历时十六年。\r\n2.泛指内乱。"_s
        << u"1.晋惠帝时的内乱。历时十六年。\r\n2.泛指内乱。"_s;
    QTest::newRow("kana at the end of a sense, with its colon")
        << u"1.原函数：表达式ゝ(x)+c\r\n2.积分。"_s << u"1.原函数\r\n2.积分。"_s;
    QTest::newRow("a label left bare goes")
        << u"解释。\r\n出处：语出《晋┦椤ね趸罩传》。"_s << u"解释。"_s;
    QTest::newRow("the rule and a foreign name's dot are no garble")
        << u"符号‘─’叫做分数线。马丁・伊登。"_s << u"符号‘─’叫做分数线。马丁・伊登。"_s;
    QTest::newRow("vertical bar between examples") << u"～称赞│～答应。"_s << u"～称赞｜～答应。"_s;
}

void TestWordRepairs::garbledRuns()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    WordRepairCounts counts;
    const QString repaired = repairWordText(text, QString(), &counts);
    QCOMPARE(repaired, result);
    QVERIFY(!hasGarbledRun(repaired));
    QCOMPARE(counts.realigned + counts.garbledDropped + counts.separators > 0, text != result);
}

void TestWordRepairs::otherSourceStandsInForGarbledText()
{
    WordRepairCounts counts;
    // Garble is left after the realignment: the other source's clean text stands in.
    QCOMPARE(repairWordText(u"对事物产生影响作用┝Γ外界事物ね。"_s, u"对事物产生影响：～于人。"_s,
                            &counts),
             u"对事物产生影响：～于人。"_s);
    QCOMPARE(counts.garbledReplaced, 1);
    // Realigned in full: the other source is not needed.
    counts = {};
    QCOMPARE(repairWordText(u"合理使┯茫共同使用。"_s, u"别的。"_s, &counts),
             u"合理使用｜共同使用。"_s);
    QCOMPARE(counts.garbledReplaced, 0);
}

void TestWordRepairs::lostCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("result");
    QTest::newRow("restored where another text has the same words around it")
        << u"亦作“阿?”。即阿鹊。"_s << QStringList{u"一种鸟。亦作“阿鹊”。"_s}
        << u"亦作“阿鹊”。即阿鹊。"_s;
    QTest::newRow("no other text: □") << u"在兄?边坐。"_s << QStringList() << u"在兄□边坐。"_s;
    QTest::newRow("others disagree: □")
        << u"亦作“阿?”。"_s << QStringList{u"亦作“阿鹊”。"_s, u"亦作“阿雀”。"_s}
        << u"亦作“阿□”。"_s;
    QTest::newRow("a question") << u"你这是什么心?"_s << QStringList() << u"你这是什么心？"_s;
    QTest::newRow("a question before the next sentence")
        << u"打甚紧?只怕彩头不好。"_s << QStringList() << u"打甚紧？只怕彩头不好。"_s;
    QTest::newRow("unknown year") << u"（?-192）东汉人。"_s << QStringList() << u"（?-192）东汉人。"_s;
    QTest::newRow("a letter lost in a Latin word")
        << u"梵语vij?na的译音。"_s << QStringList() << u"梵语vij?na的译音。"_s;
}

void TestWordRepairs::lostCharacters()
{
    QFETCH(QString, text);
    QFETCH(QStringList, others);
    QFETCH(QString, result);
    WordRepairCounts counts;
    QCOMPARE(markLostCharacters(text, others, &counts), result);
}

void TestWordRepairs::capitals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("formula") << u"一种化合物c13h9n，存在于煤焦油中。"_s
                             << u"一种化合物C13H9N，存在于煤焦油中。"_s;
    QTest::newRow("the common element wins")
        << u"化学式caco3，遇盐酸产生co2；铜盐cu(ch3coo)2。"_s
        << u"化学式CaCO3，遇盐酸产生CO2；铜盐Cu(CH3COO)2。"_s;
    QTest::newRow("formula without digits, where chemistry is spoken of")
        << u"如氯化钠(nacl)。"_s << u"如氯化钠(NaCl)。"_s;
    QTest::newRow("abbreviations and letters")
        << u"艾滋病病毒hiv。也称x射线；b超；o型血；维生素c；37°c；ph值。"_s
        << u"艾滋病病毒HIV。也称X射线；B超；O型血；维生素C；37°C；pH值。"_s;
    QTest::newRow("algebra, pinyin and English stay")
        << u"如a2-b2是a＋b的倍式；ab=cd。读作bāng·zi。[once it is started]"_s
        << u"如a2-b2是a＋b的倍式；ab=cd。读作bāng·zi。[once it is started]"_s;
    QTest::newRow("no chemistry: a lone symbol stays")
        << u"记作p1，p2。"_s << u"记作p1，p2。"_s;
}

void TestWordRepairs::capitals()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    int count = 0;
    QCOMPARE(restoreCapitals(text, &count), result);
    QCOMPARE(count > 0, text != result);
}

void TestWordRepairs::sensesAndPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("run together")
        << u"4.奋起。\r\n5.起身来到。 6.发生；产生。 7.兴盛。"_s
        << u"4.奋起。\r\n5.起身来到。\r\n6.发生；产生。\r\n7.兴盛。"_s;
    QTest::newRow("a lone sense that lost its number")
        << u"起身来到。 2.发生。"_s << u"1.起身来到。\r\n2.发生。"_s;
    QTest::newRow("numbers that do not go on stay")
        << u"3.约为公元前4750。 1.又指。"_s << u"3.约为公元前4750。 1.又指。"_s;
    QTest::newRow("page reference") << u"见“根据与条件”（796页）。"_s << u"见“根据与条件”。"_s;
    QTest::newRow("private code of a lost character")
        << u"下b02c（今陕西渭南）人。"_s << u"下□（今陕西渭南）人。"_s;
}

void TestWordRepairs::sensesAndPages()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    WordRepairCounts counts;
    QCOMPARE(repairWordText(text, QString(), &counts), result);
}

void TestWordRepairs::selfReference_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("self");
    QTest::newRow("见") << u"这里"_s << u"见“这里”。"_s << true;
    QTest::newRow("同, numbered") << u"喜欢"_s << u"1.同“喜欢”"_s << true;
    QTest::newRow("亦作") << u"这个"_s << u"亦作“这个”。"_s << true;
    QTest::newRow("the word alone") << u"这样"_s << u"这样。"_s << true;
    QTest::newRow("another word") << u"这里"_s << u"见“那里”。"_s << false;
    QTest::newRow("more than the pointer") << u"这里"_s << u"见“这里”。指近处。"_s << false;
}

void TestWordRepairs::selfReference()
{
    QFETCH(QString, word);
    QFETCH(QString, text);
    QFETCH(bool, self);
    QCOMPARE(isSelfReference(word, text), self);
}

void TestWordRepairs::finishSenses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("selfSenses");
    QTest::newRow("a pointer at the word and an empty sense go")
        << u"1.亦作“这个”。\r\n2.指示比较近的事物。\r\n3.。\r\n4.表示夸张。"_s
        << u"1.指示比较近的事物。\r\n2.表示夸张。"_s << 1;
    QTest::newRow("one sense left needs no number")
        << u"2.季节。\r\n1.亦作“这个”。"_s << u"季节。"_s << 1;
    QTest::newRow("unnumbered text stays")
        << u"解释。\r\n出处：《书》。"_s << u"解释。\r\n出处：《书》。"_s << 0;
}

void TestWordRepairs::finishSenses()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, selfSenses);
    int count = 0;
    QCOMPARE(::finishSenses(u"这个"_s, text, &count), result);
    QCOMPARE(count, selfSenses);
}

QTEST_APPLESS_MAIN(TestWordRepairs)
#include "tst_wordrepairs.moc"
