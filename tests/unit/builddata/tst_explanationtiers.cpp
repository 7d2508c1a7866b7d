#include "explanationtiers.h"
#include "variants.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ExplanationTier)

// Unihan fields as the unicode-data files write them (sources after "<").
static const char variantsFile[] = "# comment\n"
                                   "U+8AAA\tkSimplifiedVariant\tU+8BF4\n"         // 說 说
                                   "U+92C1\tkSimplifiedVariant\tU+94DD\n"         // 鋁 铝
                                   "U+4E7E\tkSimplifiedVariant\tU+4E7E U+5E72\n"  // 乾 乾 干
                                   "U+4E21\tkSemanticVariant\tU+5169<kMatthews\n" // 両 兩
                                   "U+5169\tkSimplifiedVariant\tU+4E24\n"         // 兩 两
                                   "U+622F\tkZVariant\tU+6232<kHanYu:T\n"         // 戯 戲
                                   "U+6232\tkSimplifiedVariant\tU+620F\n"         // 戲 戏
                                   "U+7532\tkSemanticVariant\tU+4E59 U+4E19\n"    // 甲 乙 丙
                                   "U+7533\tkSemanticVariant\tU+4E59\n"           // 申 乙
                                   "U+7533\tkSimplifiedVariant\tU+4E19\n"         // 申 丙
                                   "U+7534\tkTraditionalVariant\tU+4E59\n"        // 甴 乙
                                   "U+6988\tkTraditionalVariant\tU+6ADA\n"        // 榈 櫚
                                   "U+9533\tkTraditionalVariant\tU+9348\n"        // 锳 鍈
                                   "U+4E12\tkSemanticVariant\tU+4E11\n"           // 丒 丑
                                   "U+673A\tkTraditionalVariant\tU+673A U+6A5F\n"  // 机 机 機
                                   "U+5E72\tkTraditionalVariant\tU+4E7E U+5E72 U+5E79\n" // 干
                                   "U+95E8\tkTraditionalVariant\tU+9580\n"        // 门 門
                                   "U+5986\tkTraditionalVariant\tU+599D\n"        // 妆 妝
                                   "U+599D\tkSemanticVariant\tU+7CA7<kLau\n"      // 妝 粧
                                   "U+5E72\tkTraditionalVariant\tU+4E7E U+5E72 U+5E79\n" // 干
                                   "U+8F66\tkTraditionalVariant\tU+8ECA\n";       // 车 車
static const char readingsFile[] = "U+94D9\tkDefinition\tcymbals\n"               // 铙
                                   "U+6988\tkDefinition\tpalm tree\n"            // 榈
                                   "U+6A5F\tkMandarin\tjī\n"                         // 機
                                   "U+4E7E\tkHanyuPinyin\t10019.020:gān,qián\n"      // 乾
                                   "U+5E79\tkXHC1983\t0359.030:gàn\n";               // 幹

class TestExplanationTiers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void gb2312();
    void variantTarget_data();
    void variantTarget();
    void tiers_data();
    void tiers();
    void missingSourcesFallBack();
    void counts();
    void headingForms_data();
    void headingForms();

private:
    QTemporaryDir m_dir;
    Unihan m_unihan;
    QHash<char32_t, QString> m_modern;
    QHash<char32_t, QString> m_own;
    QHash<char32_t, QString> m_kangxi;
    TierSources sources() const;
};

void TestExplanationTiers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const auto &[name, content] :
         {std::pair{"Unihan_Variants.txt", variantsFile}, {"Unihan_Readings.txt", readingsFile}}) {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    SourcePaths paths;
    paths.unicode = m_dir.path();
    QString error;
    QVERIFY2(m_unihan.load(paths, tierUnihanFields(), &error), qPrintable(error));

    m_modern = {{U'说', QStringLiteral("说shuō⒈用话表达意思。")},
                {U'干', QStringLiteral("干gān⒈没有水分。")},
                {U'乾', QStringLiteral("乾qián⒈八卦之一。")},
                {U'两', QStringLiteral("两liǎng⒈数目。")},
                {U'戏', QStringLiteral("戏xì⒈玩耍。")},
                {U'乙', QStringLiteral("⒈天干的第二位。")},
                {U'丙', QStringLiteral("【丙】天干的第三位。")}};
    m_own = {{U'铝', QStringLiteral("铝 lǚ⒈金属元素。")}, {U'品', QStringLiteral("品 pǐn⒈物品。")}};
    m_kangxi = {{U'品', QStringLiteral("【康熙字典】口部六畫。\r\n衆庶也。")},
                {U'鋁', QStringLiteral("【康熙字典】金部七畫。\r\n與鑢同。")},
                {U'說', QStringLiteral("【康熙字典】言部七畫。\r\n說釋也。")},
                {U'乆', QStringLiteral("【康熙字典】丿部二畫。\r\n俗久字。")},
                {U'铙', QStringLiteral("【康熙字典】金部。\r\n小鉦也。")},
                {U'囱', QStringLiteral("【康熙字典】囗部。\r\n竈突。")},
                {U'櫚', QStringLiteral("【康熙字典】木部十五畫。\r\n栟櫚。")},
                {U'鍈', QStringLiteral("【康熙字典】金部九畫。\r\n鈴聲。")}};
}

TierSources TestExplanationTiers::sources() const
{
    TierSources s;
    s.ownEntries = &m_own;
    s.kangxi = &m_kangxi;
    s.unihan = &m_unihan;
    s.modernExplanation = [this](char32_t c) { return m_modern.value(c); };
    s.englishRecord = [](char32_t c) {
        return QStringLiteral("[EN ") + QString::fromUcs4(&c, 1) + QStringLiteral("]");
    };
    s.heading = [](char32_t c) {
        return QStringLiteral("[HEAD ") + QString::fromUcs4(&c, 1) + QStringLiteral("]");
    };
    return s;
}

void TestExplanationTiers::gb2312()
{
    int count = 0;
    for (char32_t c = 0x4e00; c <= 0x9fff; ++c)
        count += isGb2312Hanzi(c);
    QCOMPARE(count, 6763);
    QVERIFY(isGb2312Hanzi(U'啊')); // B0A1, the first
    QVERIFY(isGb2312Hanzi(U'齄')); // F7FE, the last
    QVERIFY(isGb2312Hanzi(U'铝'));
    QVERIFY(isGb2312Hanzi(U'丬'));
    QVERIFY(!isGb2312Hanzi(U'鋁'));
    QVERIFY(!isGb2312Hanzi(U'、'));
}

void TestExplanationTiers::variantTarget_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("lead");
    QTest::newRow("traditional form")
        << QStringLiteral("說") << QStringLiteral("说") << QStringLiteral("“说”的繁体字。");
    QTest::newRow("not itself") << QStringLiteral("乾") << QStringLiteral("干")
                                << QStringLiteral("“干”的繁体字。");
    QTest::newRow("semantic, first explained")
        << QStringLiteral("甲") << QStringLiteral("乙") << QStringLiteral("同“乙”。");
    QTest::newRow("simplified before semantic")
        << QStringLiteral("申") << QStringLiteral("丙") << QStringLiteral("“丙”的繁体字。");
    QTest::newRow("traditional variant")
        << QStringLiteral("甴") << QStringLiteral("乙") << QStringLiteral("同“乙”。");
    QTest::newRow("two steps, semantic")
        << QStringLiteral("両") << QStringLiteral("两") << QStringLiteral("同“两”。");
    QTest::newRow("two steps, z-variant")
        << QStringLiteral("戯") << QStringLiteral("戏") << QStringLiteral("同“戏”。");
    QTest::newRow("variant not explained") << QStringLiteral("丒") << QString() << QString();
    QTest::newRow("no variants") << QStringLiteral("乆") << QString() << QString();
}

void TestExplanationTiers::variantTarget()
{
    QFETCH(QString, character);
    QFETCH(QString, target);
    QFETCH(QString, lead);
    const VariantTarget v = findVariantTarget(character.toUcs4().first(), m_unihan,
                                              [this](char32_t c) { return m_modern.contains(c); });
    QCOMPARE(v.isValid(), !target.isEmpty());
    if (v.isValid())
        QCOMPARE(QString::fromUcs4(&v.target, 1), target);
    QCOMPARE(v.lead, lead);
}

void TestExplanationTiers::tiers_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<ExplanationTier>("tier");
    QTest::addColumn<QString>("text");
    QTest::newRow("own entry first")
        << QStringLiteral("品") << ExplanationTier::Own << QStringLiteral("品 pǐn⒈物品。");
    QTest::newRow("variant before 康熙字典")
        << QStringLiteral("說") << ExplanationTier::Variant
        << QStringLiteral("“说”的繁体字。\r\n说shuō⒈用话表达意思。");
    QTest::newRow("variant of an own entry")
        << QStringLiteral("鋁") << ExplanationTier::Variant
        << QStringLiteral("“铝”的繁体字。\r\n铝 lǚ⒈金属元素。");
    QTest::newRow("lead before a sense number") << QStringLiteral("甲") << ExplanationTier::Variant
                                                << QStringLiteral("同“乙”。⒈天干的第二位。");
    QTest::newRow("lead before a sub-entry")
        << QStringLiteral("申") << ExplanationTier::Variant
        << QStringLiteral("“丙”的繁体字。【丙】天干的第三位。");
    QTest::newRow("康熙字典") << QStringLiteral("乆") << ExplanationTier::Kangxi
                              << QStringLiteral("[HEAD 乆]【康熙字典】丿部二畫。\r\n俗久字。");
    QTest::newRow("康熙字典 and English gloss of a GB2312 character")
        << QStringLiteral("铙") << ExplanationTier::Kangxi
        << QStringLiteral("[EN 铙]【康熙字典】金部。\r\n小鉦也。");
    QTest::newRow("GB2312 without an English gloss")
        << QStringLiteral("囱") << ExplanationTier::Kangxi
        << QStringLiteral("[HEAD 囱]【康熙字典】囗部。\r\n竈突。");
    QTest::newRow("康熙字典 of the traditional form")
        << QStringLiteral("榈") << ExplanationTier::KangxiOfTraditional
        << QStringLiteral(
               "[HEAD 榈]\r\n“櫚”的简化字。\r\n[EN 榈]【康熙字典】木部十五畫。\r\n栟櫚。");
    QTest::newRow("康熙字典 of the traditional form, no English gloss")
        << QStringLiteral("锳") << ExplanationTier::KangxiOfTraditional
        << QStringLiteral("[HEAD 锳]\r\n“鍈”的简化字。【康熙字典】金部九畫。\r\n鈴聲。");
    QTest::newRow("English") << QStringLiteral("丒") << ExplanationTier::English
                             << QStringLiteral("[EN 丒]");
}

void TestExplanationTiers::tiers()
{
    QFETCH(QString, character);
    QFETCH(ExplanationTier, tier);
    QFETCH(QString, text);
    const TierRecord r = buildTierRecord(character.toUcs4().first(), sources());
    QCOMPARE(r.tier, tier);
    QCOMPARE(r.text, text);
}

void TestExplanationTiers::missingSourcesFallBack()
{
    TierSources s = sources();
    s.ownEntries = nullptr;
    s.kangxi = nullptr;
    s.unihan = nullptr;
    const TierRecord r = buildTierRecord(U'品', s);
    QCOMPARE(r.tier, ExplanationTier::English);
    QCOMPARE(r.text, QStringLiteral("[EN 品]"));
}

void TestExplanationTiers::counts()
{
    TierCounts c;
    c.add(ExplanationTier::Own, U'铝');
    c.add(ExplanationTier::Kangxi, U'乆');
    c.add(ExplanationTier::Kangxi, U'𠀀'); // beyond the main block
    QCOMPARE(c.total(), 3);
    QCOMPARE(c.count(ExplanationTier::Kangxi), 2);
    const QString report = c.report();
    QVERIFY2(report.contains(QStringLiteral(": 3 (own entry 1, ")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("康熙字典 2,")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("English 0)")), qPrintable(report));
    // The examples name the characters of the tiers that have any, in the order added.
    QCOMPARE(c.examples(), QStringLiteral("for example: own entry 铝; 康熙字典 乆 𠀀"));
    for (int i = 0; i < 20; ++i)
        c.add(ExplanationTier::English, U'丒');
    QCOMPARE(c.count(ExplanationTier::English), 20);
    QVERIFY(c.examples().endsWith(QStringLiteral("; English 丒 丒 丒 丒 丒 丒 丒 丒")));
}

void TestExplanationTiers::headingForms_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<int>("added");
    QTest::newRow("no variant, replaced by the traditional form")
        << QStringLiteral("门（閠） mén⒈门口。") << QStringLiteral("门（門） mén⒈门口。") << 1 << 1;
    QTest::newRow("ASCII brackets")
        << QStringLiteral("门(閠) mén") << QStringLiteral("门（門） mén") << 1 << 1;
    QTest::newRow("a variant of the traditional form stays")
        << QStringLiteral("妆（妝、粧） zhuāng⒈打扮。")
        << QStringLiteral("妆（妝、粧） zhuāng⒈打扮。") << 0 << 0;
    QTest::newRow("a simplified character shows its traditional form")
        << QStringLiteral("车 chē⒈车辆。") << QStringLiteral("车（車） chē⒈车辆。") << 0 << 1;
    QTest::newRow("its own traditional form, but mostly another's simplification")
        << QStringLiteral("机 jī⒈机器。") << QStringLiteral("机（機） jī⒈机器。") << 0 << 1;
    QTest::newRow("its own traditional form, the form of the heading's reading")
        << QStringLiteral("干 gān⒈没有水分。\r\n\r\n干 gàn⒈做事。")
        << QStringLiteral("干（乾） gān⒈没有水分。\r\n\r\n干（幹） gàn⒈做事。") << 0 << 2;
    QTest::newRow("the source's form of a reading stays")
        << QStringLiteral("干（幹） gàn⒈做事。") << QStringLiteral("干（幹） gàn⒈做事。") << 0 << 0;
    QTest::newRow("every paragraph's heading")
        << QStringLiteral("门 mén〈名〉\r\n①门户\r\n\r\n门 mén〈量〉\r\n①用于炮")
        << QStringLiteral("门（門） mén〈名〉\r\n①门户\r\n\r\n门（門） mén〈量〉\r\n①用于炮")
        << 0 << 2;
    QTest::newRow("a form inside the text is no heading")
        << QStringLiteral("车（車） chē\r\n同“閠”。车 chē")
        << QStringLiteral("车（車） chē\r\n同“閠”。车 chē") << 0 << 0;
}

void TestExplanationTiers::headingForms()
{
    QFETCH(QString, record);
    QFETCH(QString, expected);
    QFETCH(int, dropped);
    QFETCH(int, added);
    HeadingForms counts;
    QCOMPARE(withHeadingForms(record.at(0), record, m_unihan, &counts), expected);
    QCOMPARE(counts.dropped, dropped);
    QCOMPARE(counts.added, added);
}

QTEST_APPLESS_MAIN(TestExplanationTiers)
#include "tst_explanationtiers.moc"
