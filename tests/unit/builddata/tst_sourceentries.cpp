#include "detailedlayer.h"
#include "pinyinorder.h"
#include "wordentry.h"
#include "zientry.h"

#include <QtTest>

namespace
{

// "heading|reading|body" per section, sections separated by " / ".
QString sectionsOf(const CharacterSource &source)
{
    QStringList parts;
    for (const ReadingSection &s : source.sections)
        parts << s.heading + QLatin1Char('|') + s.reading + QLatin1Char('|') + s.body;
    return parts.join(QStringLiteral(" / "));
}

} // namespace

class TestSourceEntries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void splitCharacter_data();
    void splitCharacter();
    void sectionRecord_data();
    void sectionRecord();
    void detailsRecord_data();
    void detailsRecord();
    void detailedLayer();
    void detailedLayerCases_data();
    void detailedLayerCases();
    void crossReference();
    void fallbackRecord();
    void readingOrder_data();
    void readingOrder();
    void wordKey_data();
    void wordKey();
    void garbledKey_data();
    void garbledKey();
    void idiom_data();
    void idiom();
    void detailWords();
};

void TestSourceEntries::splitCharacter_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("recordReading");
    QTest::addColumn<int>("details");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<int>("foreign");

    QTest::newRow("details, then two readings")
        << QStringLiteral("好")
        << QStringLiteral(
               "好〈形〉\n\n (会意。本义美)\n\n 指女子貌美 \n\n 好hǎo\n\n ⒈优点多的。\n\n "
               "⒉友爱。\n\n 好hào爱，喜欢爱～。")
        << QStringLiteral("hǎo") << 3
        << QStringLiteral("好|hǎo|⒈优点多的。\n⒉友爱。 / 好|hào|爱，喜欢爱～。") << 0;
    QTest::newRow("forms beside the character, ɡ for g")
        << QStringLiteral("鲧") << QStringLiteral("鲧（鮬）ɡǔn\n\n ⒈大鱼。")
        << QStringLiteral("ɡǔn") << 0 << QStringLiteral("鲧（鮬）|gǔn|⒈大鱼。") << 0;
    QTest::newRow("numbered on the heading's line")
        << QStringLiteral("唙") << QStringLiteral("唙dí1.同\"嘀\"。") << QStringLiteral("dí") << 0
        << QStringLiteral("唙|dí|1.同\"嘀\"。") << 0;
    QTest::newRow("neutral tone") << QStringLiteral("吧")
                                  << QStringLiteral("吧 bā象声词。\n\n 吧·ba 助词。")
                                  << QStringLiteral("bā") << 0
                                  << QStringLiteral("吧|bā|象声词。 / 吧|·ba|助词。") << 0;
    QTest::newRow("a detailed heading is no reading")
        << QStringLiteral("瀑") << QStringLiteral("瀑  bao\n\n (形声。)\n\n 瀑pù\n\n ⒈瀑布。")
        << QStringLiteral("pù") << 2 << QStringLiteral("瀑|pù|⒈瀑布。") << 0;
    QTest::newRow("another character's section is dropped")
        << QStringLiteral("氾")
        << QStringLiteral("氾〈名〉\n\n 古地名\n\n 反 fǎn\n\n ⒈翻转。\n\n ⒉回还。")
        << QStringLiteral("fàn") << 2 << QString() << 1;
    QTest::newRow("numbered senses without their heading")
        << QStringLiteral("确")
        << QStringLiteral("确 \n\n 坚定 \n\n 确（確）、\n\n ⒋埆què\n\n ⒈真实。\n\n ⒉肯定。")
        << QStringLiteral("què") << 4 << QStringLiteral("确|què|⒈真实。\n⒉肯定。") << 0;
}

void TestSourceEntries::splitCharacter()
{
    QFETCH(QString, character);
    QFETCH(QString, explanation);
    QFETCH(QString, recordReading);
    const CharacterSource source = splitCharacterSource(character[0], explanation, recordReading);
    QTEST(int(source.details.size()), "details");
    QTEST(sectionsOf(source), "sections");
    QTEST(source.foreignSections, "foreign");
}

void TestSourceEntries::sectionRecord_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("expected");
    QTest::newRow("numbered") << QStringLiteral("⒈优点多的。\n⒉\n⒊友爱。") << QStringList()
                              << QStringLiteral("好 hǎo⒈优点多的。⒉友爱。");
    QTest::newRow("one sense without a number")
        << QStringLiteral("爱，喜欢。") << QStringList() << QStringLiteral("好 hǎo\r\n爱，喜欢。");
    QTest::newRow("a sub-entry") << QStringLiteral("【好处】益处。") << QStringList()
                                 << QStringLiteral("好 hǎo【好处】益处。");
    QTest::newRow("nothing but empty senses")
        << QStringLiteral("⒈\n⒉") << QStringList() << QString();
    QTest::newRow("a lost heading shown by the examples")
        << QStringLiteral("⒈甲。\n⒉\n①好好的～生学习。～生工作。\n②很，多么～生了得。")
        << QStringList()
        << QStringLiteral("好 hǎo⒈甲。⒉［好生］①好好的～生学习。～生工作。②很，多么～生了得。");
    QTest::newRow("one example and the word list show the heading")
        << QStringLiteral("⒈存。\n⒉\n①在于。\n②介意不～乎。\n⒊\n⒋①可望见的。")
        << QStringList{QStringLiteral("好乎")}
        << QStringLiteral("好 hǎo⒈存。⒉［好乎］①在于。②介意不～乎。③可望见的。");
    QTest::newRow("a heading nothing shows: the bare number goes, the rest renumbered")
        << QStringLiteral("⒈\n①很明白。\n②调查～了。\n⒉友爱。") << QStringList()
        << QStringLiteral("好 hǎo①很明白。②调查～了。⒈友爱。");
}

void TestSourceEntries::sectionRecord()
{
    QFETCH(QString, body);
    QFETCH(QStringList, words);
    QTEST(sectionRecordText({QStringLiteral("好"), QStringLiteral("hǎo"), body}, words),
          "expected");
}

void TestSourceEntries::detailsRecord_data()
{
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QString>("expected");
    QTest::newRow("groups, senses, quotations")
        << QStringList{QStringLiteral("好〈形〉"),
                       QStringLiteral("(会意。从女,从子。本义美,貌美)"),
                       QStringLiteral("指女子貌美"),
                       QStringLiteral("好,美也。--《说文》"),
                       QStringLiteral("又如好鸟(美丽的鸟)"),
                       QStringLiteral("善,优良"),
                       QStringLiteral("好〈副〉"),
                       QStringLiteral("很,甚")}
        << QStringLiteral("好〈形〉\r\n（会意。从女，从子。本义美，貌美）①指女子貌美\r\n"
                          "好，美也。——《说文》\r\n又如好鸟（美丽的鸟）②善，优良\r\n"
                          "\r\n好〈副〉①很，甚");
    QTest::newRow("etymology and sense on one line, the character alone as heading")
        << QStringList{QStringLiteral("好"), QStringLiteral("(形声。本义尘土) 同本义")}
        << QStringLiteral("好\r\n（形声。本义尘土）①同本义");
    QTest::newRow("lines cut off at the end go")
        << QStringList{QStringLiteral("指女子貌美"), QStringLiteral("父信谗而不好。--《"),
                       QStringLiteral("好（?")}
        << QStringLiteral("好①指女子貌美");
    QTest::newRow("words without their explanation go")
        << QStringList{QStringLiteral("好比"), QStringLiteral("好处"), QStringLiteral("容易")}
        << QStringLiteral("好①容易");
    QTest::newRow("nothing of substance") << QStringList{QStringLiteral("好〈形〉")} << QString();
}

void TestSourceEntries::detailsRecord()
{
    QFETCH(QStringList, details);
    QTEST(detailsRecordText(QChar(0x597d), details), "expected");
}

void TestSourceEntries::detailedLayer()
{
    // The shape of the source's complete text: head, English, near-synonyms, two blocks of the
    // character (the first with its forms numbered as a sense), a word of the word list, the
    // basic explanation of two readings with their codes.
    const QString more =
        QStringLiteral("国 guo 部首 囗 部首笔画 03 总笔画 08  国\n"
                       "country； nation；\n"
                       "邦；\n"
                       "国\n(1)\n囯、國\nguó\n(2)\n(会意。从囗”(wéi)。从或(即国”)。本义邦国)\n"
                       "(3)\n周代,天子统治的是天下” [state]\n国,邦也。--《说文》\n"
                       "(4)\n又如齐国;晋国\n"
                       "(5)\n又\n凶年不免于死亡。\n"
                       "(6)\n国家 [country;state]\n聊以行国。--《诗·魏风·园有桃》\n"
                       "国\nguó\n〈形〉\n(1)\n本国的 [national]。如国货\n"
                       "国宝\nguóbǎo\n(1)\n[national treasure]∶国家的宝物\n"
                       "国\n（國）\nguó　ㄍㄨㄛˊ\n(1)\n有土地、人民、主权的政体～家。\n(2)\n姓。\n"
                       "郑码kss，u56fd\n笔画数8，部首囗\ncountry；\n"
                       "国2\nguǒ　ㄍㄨㄛˇ\n古地名。\n郑码kss\n");
    const DetailedLayer layer = parseDetailedLayer(QChar(0x56fd), more);
    QCOMPARE(layer.blocks.size(), 2);
    QCOMPARE(layer.words, QStringList{QStringLiteral("国宝")});
    QCOMPARE(layer.basic.size(), 2);
    QCOMPARE(layer.basic[0].heading, QStringLiteral("国（國）"));
    QCOMPARE(layer.basic[0].reading, QStringLiteral("guó"));
    QCOMPARE(sectionRecordText(layer.basic[0]),
             QStringLiteral("国（國） guó⒈有土地、人民、主权的政体～家。⒉姓。"));
    QCOMPARE(sectionRecordText(layer.basic[1]), QStringLiteral("国 guǒ\r\n古地名。"));

    DetailedRecordCounts counts;
    const QString text = detailedRecordText(QChar(0x56fd), layer.blocks, &counts);
    QCOMPARE(text,
             QStringLiteral("国（囯、國） guó\r\n（会意。从“囗”(wéi)。从或（即“国”）。本义邦国）"
                            "①周代，天子统治的是“天下”\r\n国，邦也。——《说文》"
                            "\r\n又如齐国；晋国\r\n凶年不免于死亡。"
                            "②国家\r\n聊以行国。——《诗·魏风·园有桃》"
                            "\r\n\r\n国 guó〈形〉①本国的。如国货"));
    QCOMPARE(counts.senses, 3);
    QCOMPARE(counts.continued, 2);
    QCOMPARE(counts.etymologies, 1);
    QCOMPARE(layer.glosses, 3);
}

void TestSourceEntries::detailedLayerCases_data()
{
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a sense without a number, a cross-reference line under it")
        << QStringLiteral("是 shi\n是\nshì\n帮助宾语提前\n唯进修是急。--清·刘开《问说》\n另见shí")
        << QStringLiteral("是 shì①帮助宾语提前\r\n唯进修是急。——清·刘开《问说》\r\n另见shí");
    QTest::newRow("origin and sense on one line, numbers inside the origin")
        << QStringLiteral(
               "是 shi\n是\nshì\n(1)\n(会意。①本义正。②此)同本义 [right]\n是,直也。--《说文》")
        << QStringLiteral("是 shì\r\n（会意。⑴本义正。⑵此）①同本义\r\n是，直也。——《说文》");
    QTest::newRow("a gloss with Chinese in it")
        << QStringLiteral("是 shi\n是\nshì\n(1)\n表示可能 [used with得”or不”]。如办得了")
        << QStringLiteral("是 shì①表示可能。如办得了");
    QTest::newRow("the first block without the character's line")
        << QStringLiteral("是 shi 部首 日\nshì\n(1)\n表示完成 [already]\n骨尽矣。--《聊斋志异》")
        << QStringLiteral("是 shì①表示完成\r\n骨尽矣。——《聊斋志异》");
    QTest::newRow("no block of the character")
        << QStringLiteral("是 shi\nbe；\n是非\nshìfēi\n对与错") << QString();
    QTest::newRow("a block with nothing but its origin")
        << QStringLiteral("是 shi\n是\nshì\n(1)\n(会意。本义正)") << QString();
}

void TestSourceEntries::detailedLayerCases()
{
    QFETCH(QString, more);
    const DetailedLayer layer = parseDetailedLayer(QChar(0x662f), more);
    QTEST(detailedRecordText(QChar(0x662f), layer.blocks), "expected");
}

void TestSourceEntries::crossReference()
{
    QCOMPARE(crossReferenceRecordText(QStringLiteral("蛱（蛺） jiá"), QChar(0x86f1),
                                      {QStringLiteral("蛱蝶"), QStringLiteral("蛱蝶")}),
             QStringLiteral("蛱（蛺） jiá\r\n见“蛱蝶”。"));
    // "蛋白胨的简称" explains; it is no word of 胨.
    QCOMPARE(crossReferenceRecordText(QStringLiteral("胨 dòng"), QChar(0x80e8),
                                      {QStringLiteral("蛋白胨的简称")}),
             QString());
    QCOMPARE(
        detailsRecordText(QChar(0x80e8), {QStringLiteral("胨"), QStringLiteral("蛋白胨的简称")}),
        QStringLiteral("胨①蛋白胨的简称"));
}

void TestSourceEntries::fallbackRecord()
{
    QCOMPARE(fallbackRecordText(QChar(0x3400), {QStringLiteral("qiū")},
                                QStringLiteral("hillock or mound")),
             QStringLiteral("㐀 qiū【英文释义】hillock or mound"));
    QCOMPARE(fallbackRecordText(QChar(0x597d), {QStringLiteral("hǎo"), QStringLiteral("hào")},
                                QString()),
             QStringLiteral("好 hǎo、hào【说明】暂无释义。"));
    QCOMPARE(fallbackRecordText(QChar(0x597d), {}, QStringLiteral("good")),
             QStringLiteral("好【英文释义】good"));
}

void TestSourceEntries::readingOrder_data()
{
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("ü after u") << QStringList{QStringLiteral("lu"), QStringLiteral("lǘ"),
                                              QStringLiteral("luán"), QStringLiteral("lüè"),
                                              QStringLiteral("lún")};
    QTest::newRow("tones, the neutral one last")
        << QStringList{QStringLiteral("mā"), QStringLiteral("má"),  QStringLiteral("mǎ"),
                       QStringLiteral("mà"), QStringLiteral("·ma"), QStringLiteral("mai")};
    QTest::newRow("syllable before tone")
        << QStringList{QStringLiteral("ɡǔn"), QStringLiteral("hào"), QStringLiteral("hē")};
}

void TestSourceEntries::readingOrder()
{
    QFETCH(QStringList, ascending);
    for (int i = 0; i + 1 < ascending.size(); ++i) {
        const ReadingKey a = readingKey(ascending[i]);
        const ReadingKey b = readingKey(ascending[i + 1]);
        QVERIFY2(a.isValid() && b.isValid(), qPrintable(ascending[i]));
        QVERIFY2(readingLess(a, b) && !readingLess(b, a),
                 qPrintable(ascending[i] + QLatin1Char(' ') + ascending[i + 1]));
    }
    QVERIFY(!readingKey(QStringLiteral("hao3")).isValid());
    QCOMPARE(readingKey(QStringLiteral("ɡǔn")).syllable, QStringLiteral("gun"));
}

void TestSourceEntries::wordKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("note");
    QTest::newRow("plain") << QStringLiteral("银行") << QStringLiteral("银行") << QString();
    QTest::newRow("dates") << QStringLiteral("董卓(?-192)") << QStringLiteral("董卓")
                           << QStringLiteral("（?-192）");
    QTest::newRow("reading") << QStringLiteral("闯将(-ｊｉàｎｇ)") << QStringLiteral("闯将")
                             << QStringLiteral("（-jiàng）");
    QTest::newRow("brackets inside stay") << QStringLiteral("半导体光(热)电器件")
                                          << QStringLiteral("半导体光(热)电器件") << QString();
}

void TestSourceEntries::wordKey()
{
    QFETCH(QString, key);
    const WordKey split = splitWordKey(key);
    QTEST(split.word, "word");
    QTEST(split.note, "note");
}

void TestSourceEntries::garbledKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("garbled");
    QTest::addColumn<QString>("word");
    QTest::newRow("sound") << QStringLiteral("银行") << QString() << false << QString();
    QTest::newRow("the explanation writes the word")
        << QStringLiteral("不j手") << QStringLiteral("冬天用药涂手，谓之不龟手。") << true
        << QStringLiteral("不龟手");
    QTest::newRow("the explanation names the word")
        << QStringLiteral("命x") << QStringLiteral("以龟占之，称为命龟。") << true
        << QStringLiteral("命龟");
    QTest::newRow("beyond repair")
        << QStringLiteral("发j") << QStringLiteral("指顶心束发。") << true << QString();
    QTest::newRow("another form is not the word")
        << QStringLiteral("小b") << QStringLiteral("称小孩子。亦作\"小伢\"。") << true << QString();
    QTest::newRow("a private code")
        << QStringLiteral("斗fda6") << QStringLiteral("建筑构件。") << true << QString();
    QTest::newRow("Latin letters of the word")
        << QStringLiteral("卡拉ok") << QStringLiteral("音响设备。") << true
        << QStringLiteral("卡拉OK");
}

void TestSourceEntries::garbledKey()
{
    QFETCH(QString, key);
    QFETCH(QString, explanation);
    const KeyRepair repair = repairGarbledKey(key, explanation);
    QTEST(repair.garbled, "garbled");
    QTEST(repair.word, "word");
}

void TestSourceEntries::idiom_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("derivation");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all three") << QStringLiteral("心思专一。")
                               << QStringLiteral("《论语·学而》就有道而正焉。”")
                               << QStringLiteral("人们总是～。★朱自清《飞》")
                               << QStringLiteral(
                                      "心思专一。\r\n出处：《论语·学而》：“就有道而正焉。”\r\n"
                                      "例子：人们总是～。（朱自清《飞》）");
    QTest::newRow("the place in the work stays before the quotation")
        << QStringLiteral("甲。") << QStringLiteral("清·曹雪芹《红楼梦》第三回他来了。”")
        << QString() << QStringLiteral("甲。\r\n出处：清·曹雪芹《红楼梦》第三回：“他来了。”");
    QTest::newRow("two quotations")
        << QStringLiteral("甲。")
        << QStringLiteral("《资治通鉴》何乃自苦如此？”《隋书》唯所欲为之者也。”") << QString()
        << QStringLiteral(
               "甲。\r\n出处：《资治通鉴》：“何乃自苦如此？”《隋书》：“唯所欲为之者也。”");
    QTest::newRow("explanation only")
        << QStringLiteral("甲。") << QString() << QString() << QStringLiteral("甲。");
}

void TestSourceEntries::idiom()
{
    QFETCH(QString, explanation);
    QFETCH(QString, derivation);
    QFETCH(QString, example);
    QTEST(idiomText(explanation, derivation, example), "expected");
}

void TestSourceEntries::detailWords()
{
    const QString more = QStringLiteral(
        "好 hao 部首 女\ngood；fine\n好1\nhǎo\n〈形〉\n(1)\n貌美 [beautiful]\n"
        "好办\nhǎobàn\n[can be easily arranged] 易于处理\n这事不好办\n"
        "好丑\nhǎochǒu\n(1)\n[方]\n(2)\n[good and bad]∶好歹;好与坏\n不识好丑\n评论好丑\n"
        "好歹\nhǎodǎi\n[mishap] 灾祸\n好歹\nhǎodǎi\n[good and bad] 好坏\n"
        "好\n（好）\nhǎo　ㄏㄠˇ\n(1)\n优点多的。\n郑码xxx，u597d");
    const QList<DetailWord> words = wordsOfCharacterDetail(QChar(0x597d), more);
    QStringList got;
    for (const DetailWord &w : words)
        got << w.word + QLatin1Char('=') + w.text;
    QCOMPARE(got, (QStringList{QStringLiteral("好办=易于处理：这事不好办。"),
                               QStringLiteral("好丑=好歹；好与坏：不识好丑丨评论好丑。"),
                               QStringLiteral("好歹=1.灾祸。\r\n2.好坏。")}));
}

QTEST_APPLESS_MAIN(TestSourceEntries)
#include "tst_sourceentries.moc"
