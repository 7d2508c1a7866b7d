#include "textnormalise.h"

#include <QtTest>

class TestTextNormalise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void senseSymbols();
    void characterExplanation_data();
    void characterExplanation();
    void wordExplanation_data();
    void wordExplanation();
    void straySymbols_data();
    void straySymbols();
    void residue_data();
    void residue();
    void punctuation_data();
    void punctuation();
};

void TestTextNormalise::senseSymbols()
{
    for (int n = 1; n <= 20; ++n) {
        QCOMPARE(fullStopSenseNumber(fullStopSenseSymbol(n)), n);
        QCOMPARE(circledSenseNumber(circledSenseSymbol(n)), n);
    }
    // After ⑩ the window's formatting knows the parenthesised numbers, not the circled ones.
    QCOMPARE(circledSenseSymbol(11), QChar(0x247e)); // ⑾
    QCOMPARE(circledSenseNumber(QChar(0x246a)), 11); // ⑪ as the sources write it
    QCOMPARE(fullStopSenseSymbol(21), QChar());
    QCOMPARE(fullStopSenseNumber(QLatin1Char('1')), 0);
}

void TestTextNormalise::characterExplanation_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("numbers with a full stop become symbols")
        << QStringLiteral("1.火烧貌。 2.燥。") << QStringLiteral("⒈火烧貌。⒉燥。");
    QTest::newRow("a number that does not continue the numbering stays")
        << QStringLiteral("1.熔点961.93度。 3.见某。")
        << QStringLiteral("⒈熔点961.93度。 3.见某。");
    QTest::newRow("numbering goes on after symbols")
        << QStringLiteral("⒈甲。\n\n ⒉乙。\n\n 3.丙。") << QStringLiteral("⒈甲。⒉乙。⒊丙。");
    QTest::newRow("no line break or blank before a sense number")
        << QStringLiteral("⒈ 走～路。\n\n ⒉跑。 ⒊停。") << QStringLiteral("⒈走～路。⒉跑。⒊停。");
    QTest::newRow("empty senses go, the rest is numbered again")
        << QStringLiteral("⒈走。\n\n ⒉\n\n ⒊做。\n\n ⒋\n\n ⒌。\n\n ⒍")
        << QStringLiteral("⒈走。⒉做。");
    QTest::newRow("a sense made of sub-senses stays")
        << QStringLiteral("⒈走。\n\n ⒉\n\n ①甲。\n\n ②\n\n ③乙。")
        << QStringLiteral("⒈走。⒉①甲。②乙。");
    QTest::newRow("a heading that opens a sense stays on its line")
        << QStringLiteral("⒈甲。\n\n ⒉\n\n 【暧昧】\n\n ①含糊。")
        << QStringLiteral("⒈甲。⒉［暧昧］①含糊。");
    QTest::newRow("a sub-entry numbers its senses afresh")
        << QStringLiteral("①甲。\n\n ②乙。\n\n 【茬口】\n\n ③丙。\n\n ④丁。")
        << QStringLiteral("①甲。②乙。【茬口】①丙。②丁。");
    QTest::newRow("a line broken inside a word")
        << QStringLiteral("⒈助词。代替所指的人或物吃～、参加国庆联欢活\n\n 动～。")
        << QStringLiteral("⒈助词。代替所指的人或物吃～、参加国庆联欢活动～。");
    QTest::newRow("a quotation broken before its source")
        << QStringLiteral("老大矣乎。--\n\n 清·梁启超《谭嗣同传》")
        << QStringLiteral("老大矣乎。——清·梁启超《谭嗣同传》");
    QTest::newRow("other line breaks are CR LF") << QStringLiteral("髌膝盖骨。\n\n 古代的酷刑。")
                                                 << QStringLiteral("髌膝盖骨。\r\n古代的酷刑。");
    QTest::newRow("rule lines go")
        << QStringLiteral("甲。\n ────────────────—\n \n ⒈乙。") << QStringLiteral("甲。⒈乙。");
    QTest::newRow("punctuation and stray symbols") << QStringLiteral("1.姓『有棓生,见\"史记\"。")
                                                   << QStringLiteral("⒈姓。汉有棓生，见“史记”。");
    QTest::newRow("nothing but numbers") << QStringLiteral("⒈\n\n ⒉\n\n ①") << QString();
    QTest::newRow("element symbols are capitalised")
        << QStringLiteral("1.化学元素，符号ag。符号h。")
        << QStringLiteral("⒈化学元素，符号Ag。符号H。");
    QTest::newRow("other symbols are not")
        << QStringLiteral("1.数学符号ab。") << QStringLiteral("⒈数学符号ab。");

    QString eleven;
    QString expected;
    for (int n = 1; n <= 10; ++n) {
        eleven += QStringLiteral("\n\n ") + circledSenseSymbol(n) + QStringLiteral("甲。");
        expected += circledSenseSymbol(n) + QStringLiteral("甲。");
    }
    eleven += QStringLiteral("\n\n ⑪乙。");
    expected += QStringLiteral("⑾乙。");
    QTest::newRow("after ⑩ comes ⑾") << eleven << expected;
}

void TestTextNormalise::characterExplanation()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(normaliseCharacterExplanation(source), expected);
}

void TestTextNormalise::wordExplanation_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one sense a line") << QStringLiteral("1.诏书上的话。 \n2.告诫吩咐。")
                                      << QStringLiteral("1.诏书上的话。\r\n2.告诫吩咐。");
    QTest::newRow("a lone sense has no number")
        << QStringLiteral("1.加入股份。") << QStringLiteral("加入股份。");
    QTest::newRow("empty senses go, the rest is numbered again")
        << QStringLiteral("1.甲。\n2.\n3.乙。\n4.。") << QStringLiteral("1.甲。\r\n2.乙。");
    QTest::newRow("an empty last sense leaves one")
        << QStringLiteral("1.甲。 \n2.") << QStringLiteral("甲。");
    QTest::newRow("unnumbered text") << QStringLiteral("一个一个地：他～记在心里。")
                                     << QStringLiteral("一个一个地：他～记在心里。");
    QTest::newRow("the lost 后 comes back") << QStringLiteral("1.爵位名◇避武帝讳，改称通侯。")
                                            << QStringLiteral("爵位名。后避武帝讳，改称通侯。");
    QTest::newRow("small punctuation forms")
        << QStringLiteral("1.谓审案﹑察访等得其实情﹐见《史记．五帝本纪》。")
        << QStringLiteral("谓审案、察访等得其实情，见《史记·五帝本纪》。");
    QTest::newRow("empty") << QStringLiteral(" \n ") << QString();
}

void TestTextNormalise::wordExplanation()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(normaliseWordExplanation(source), expected);
}

void TestTextNormalise::straySymbols_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("◇ 后") << QStringLiteral("见《晋书》◇因以称誉")
                          << QStringLiteral("见《晋书》。后因以称誉");
    QTest::newRow("◇ after a full stop")
        << QStringLiteral("新莽时废。◇来用") << QStringLiteral("新莽时废。后来用");
    QTest::newRow("◇ marks a figurative use") << QStringLiteral("翻腾波涛～◇热血～ㄧ思绪～。")
                                              << QStringLiteral("翻腾波涛～。热血～｜思绪～。");
    QTest::newRow("『 汉") << QStringLiteral("姓『有棓生") << QStringLiteral("姓。汉有棓生");
    QTest::newRow("⊥ 和") << QStringLiteral("连词⊥、与、跟") << QStringLiteral("连词。和、与、跟");
    QTest::newRow("〓 湖") << QStringLiteral("地名用字〓北省")
                           << QStringLiteral("地名用字。湖北省");
    QTest::newRow("∮ 河") << QStringLiteral("木名∮柳") << QStringLiteral("木名。河柳");
    QTest::newRow("♂ 横") << QStringLiteral("副词♂竖") << QStringLiteral("副词。横竖");
    QTest::newRow("∠ 合") << QStringLiteral("从衣∠起来") << QStringLiteral("从衣。合起来");
    QTest::newRow("■ unknown, removed")
        << QStringLiteral("同“睒”■然") << QStringLiteral("同“睒”。然");
    QTest::newRow("＞ colon") << QStringLiteral("小河＞河～。") << QStringLiteral("小河：河～。");
    QTest::newRow("╠ dash") << QStringLiteral("不胜悲╠严武《巴岭》")
                            << QStringLiteral("不胜悲——严武《巴岭》");
    QTest::newRow("╠ range") << QStringLiteral("公元222╠280年") << QStringLiteral("公元222—280年");
    QTest::newRow("╠ with nothing after it")
        << QStringLiteral("老大矣乎。╠\n乙") << QStringLiteral("老大矣乎。\n乙");
    QTest::newRow("geometry stays") << QStringLiteral("AB⊥CD，∠A") << QStringLiteral("AB⊥CD，∠A");
}

void TestTextNormalise::straySymbols()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(repairStraySymbols(source), expected);
}

void TestTextNormalise::residue_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("misread character and question marks")
        << QStringLiteral("由譹??声") << QStringLiteral("由声");
    QTest::newRow("a note of nothing but garble")
        << QStringLiteral("从手,犮(蹢\?\?)声。") << QStringLiteral("从手,犮声。");
    QTest::newRow("replacement character")
        << QStringLiteral("甲\uFFFD乙") << QStringLiteral("甲乙");
    QTest::newRow("a form the source could not write")
        << QStringLiteral("1.亦作\"??f6ba焦焦\"。\n2.烦躁。") << QStringLiteral("\n2.烦躁。");
    QTest::newRow("unpaired bracket goes, paired ones stay")
        << QStringLiteral("奔～〗～。参看〖节气〗。〗") << QStringLiteral("奔～。参看〖节气〗。");
    QTest::newRow("a symbol in place of an example's first character")
        << QStringLiteral("指电报通～∝～。急～。") << QStringLiteral("指电报通～。急～。");
    QTest::newRow("English part-of-speech tag")
        << QStringLiteral("领属关系 ③pron. 附着在词") << QStringLiteral("领属关系 ③附着在词");
    QTest::newRow("English tag opening the text")
        << QStringLiteral("pron. 附着在词") << QStringLiteral("附着在词");
    QTest::newRow("English words stay")
        << QStringLiteral("the pron. of it") << QStringLiteral("the pron. of it");
    QTest::newRow("dangling dash")
        << QStringLiteral("其声曰霆——\n乙。") << QStringLiteral("其声曰霆\n乙。");
    QTest::newRow("ㄧ between examples")
        << QStringLiteral("～比赛ㄧ不畏严寒") << QStringLiteral("～比赛｜不畏严寒");
    QTest::newRow("丨 between examples, blanks go")
        << QStringLiteral("～商品丨 ～出售") << QStringLiteral("～商品｜～出售");
    QTest::newRow("zhuyin stays") << QStringLiteral("鉪dì(ㄉㄧ╝)") << QStringLiteral("鉪dì(ㄉㄧ╝)");
    QTest::newRow("丨 as a character stays")
        << QStringLiteral("丨部的字") << QStringLiteral("丨部的字");
}

void TestTextNormalise::residue()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(removeResidue(source), expected);
}

void TestTextNormalise::punctuation_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comma and semicolon in Chinese")
        << QStringLiteral("好,美也;善也") << QStringLiteral("好，美也；善也");
    QTest::newRow("a number keeps its comma")
        << QStringLiteral("面积1,457平方公里") << QStringLiteral("面积1,457平方公里");
    QTest::newRow("question mark after a question word only")
        << QStringLiteral("怎会有这么多的俗累呢?盛米曰?")
        << QStringLiteral("怎会有这么多的俗累呢？盛米曰?");
    QTest::newRow("dash") << QStringLiteral("好,美也。--《说文》")
                          << QStringLiteral("好，美也。——《说文》");
    QTest::newRow("brackets around Chinese")
        << QStringLiteral("(会意。从女) 符号(ag)") << QStringLiteral("（会意。从女）符号(ag)");
    QTest::newRow("double quotes")
        << QStringLiteral("跟\"坏\"相对") << QStringLiteral("跟“坏”相对");
    QTest::newRow("odd quote keeps its shape")
        << QStringLiteral("跟\"坏\"\"相") << QStringLiteral("跟“坏”\"相");
    QTest::newRow("dot in a title")
        << QStringLiteral("《史记．五帝本纪》，１．") << QStringLiteral("《史记·五帝本纪》，１．");
    QTest::newRow("blanks in Chinese go, others stay")
        << QStringLiteral("不甚～ ～。1633 年 hello world")
        << QStringLiteral("不甚～～。1633 年 hello world");
    QTest::newRow("lost opening quote")
        << QStringLiteral("通搉”。敲击") << QStringLiteral("通“搉”。敲击");
    QTest::newRow("lost quote of a commentary")
        << QStringLiteral("《左传》。注敌也。”") << QStringLiteral("《左传》。注：“敌也。”");
    QTest::newRow("matched quotes stay")
        << QStringLiteral("同“啊”。") << QStringLiteral("同“啊”。");
    QTest::newRow("a quoted sentence after another word stays")
        << QStringLiteral("唯所欲为之者也。”") << QStringLiteral("唯所欲为之者也。”");
    QTest::newRow("no word to put it after")
        << QStringLiteral("哈哈。”") << QStringLiteral("哈哈。”");
}

void TestTextNormalise::punctuation()
{
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(normalisePunctuation(source), expected);
}

QTEST_APPLESS_MAIN(TestTextNormalise)
#include "tst_textnormalise.moc"
