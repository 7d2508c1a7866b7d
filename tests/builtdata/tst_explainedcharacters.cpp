// Checks on the built data.db: every character the indexes offer reads as an explanation, from
// the modern source, our own entries, the modern character a variant form stands for, or the
// 康熙字典 text.

#include "characterlookup.h"
#include "decodetext.h"
#include "dictionarydb.h"
#include "embeddedtables.h"
#include "resourcetable.h"
#include "settings.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace
{

const QString kDataDb = QStringLiteral(YANLAN_DATA_DB);
const QString kKangxiLabel = QStringLiteral("【康熙字典】");
// The labels of the English record, which only characters that nothing else explains keep.
const QStringList kEnglishLabels{QStringLiteral("【英文释义】"), QStringLiteral("【说明】")};

// The 6,763 hanzi of GB2312: GBK lead bytes B0 to F7, trail bytes A1 to FE.
QSet<QChar> gb2312Hanzi()
{
    QSet<QChar> set;
    QStringDecoder gbk("GBK");
    for (int lead = 0xb0; lead <= 0xf7; ++lead) {
        for (int trail = 0xa1; trail <= 0xfe; ++trail) {
            const char bytes[2] = {char(lead), char(trail)};
            const QString s = gbk.decode(QByteArrayView(bytes, 2));
            if (s.size() == 1 && s[0].script() == QChar::Script_Han)
                set.insert(s[0]);
        }
    }
    return set;
}

// What should never show in a 康熙字典 text: the source's undefined entities, its byte-order
// marks and private-use glyphs, its 𡘋 for 竝, and a "【" that the window would break at.
QString kangxiFault(const QString &text)
{
    const qsizetype label = text.indexOf(kKangxiLabel);
    if (label < 0)
        return QStringLiteral("no label");
    if (text.contains(QLatin1Char('&')) || text.contains(QLatin1String("kxr")))
        return QStringLiteral("entity text");
    if (text.contains(QChar(0xfeff)))
        return QStringLiteral("U+FEFF");
    if (text.contains(QStringLiteral("𡘋")))
        return QStringLiteral("𡘋");
    if (text.indexOf(QChar(0x3010), label + 1) >= 0)
        return QStringLiteral("【 after the label");
    for (const QChar c : text) {
        // The private-use block, and the high surrogates of the private-use planes.
        if ((c.unicode() >= 0xe000 && c.unicode() <= 0xf8ff) ||
            (c.unicode() >= 0xdb80 && c.unicode() <= 0xdbff))
            return QStringLiteral("private-use character");
    }
    if (text.mid(label + kKangxiLabel.size()).trimmed().isEmpty())
        return QStringLiteral("label without text");
    return {};
}

} // namespace

class TestExplainedCharacters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void commonCharactersReadInChinese_data();
    void commonCharactersReadInChinese();
    void everyGb2312CharacterIsExplainedInChinese();
    void variantFormLeadsToTheModernSenses_data();
    void variantFormLeadsToTheModernSenses();
    void kangxiOnlyCharacter_data();
    void kangxiOnlyCharacter();
    void kangxiTextsAreClean();
    void noEntryIsEmpty();

private:
    // The entry as the character window shows it.
    QString shownExplanation(const QString &character);

    DictionaryDb m_db;
    EntryTables m_tables = Embedded::entryTables();
    QHash<QChar, QStringList> m_records; // every character's decoded records, in stored order
};

void TestExplainedCharacters::initTestCase()
{
    QCOMPARE(m_db.open(kDataDb, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
    // One walk through the table; the look-ups below go through the character window's path.
    DictionaryDb walk;
    QCOMPARE(walk.open(kDataDb, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
    QVERIFY(walk.setRecordSource(RecordSource::wholeTable(QStringLiteral("zi"))));
    QVERIFY(walk.refresh());
    const KeyPair keys = Settings::characterKeys();
    for (; walk.hasCurrent(); walk.moveNext()) {
        const QString hanzi = walk.fieldText(QStringLiteral("hanzi")).value_or(QString());
        QVERIFY(!hanzi.isEmpty());
        m_records[hanzi.back()] << decodeText(
            walk.fieldText(QStringLiteral("jieshi")).value_or(QString()), keys.low, keys.high);
    }
    QVERIFY(m_records.size() > 20000);
}

QString TestExplainedCharacters::shownExplanation(const QString &character)
{
    const LookupOutcome outcome = lookUpCharacter(m_db, character, LookupProfile::characterWindow(),
                                                  m_tables, Settings::characterKeys());
    if (outcome.kind != LookupOutcome::Kind::Shown)
        return {};
    return outcome.entry.explanation;
}

void TestExplainedCharacters::commonCharactersReadInChinese_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("sense");
    // No modern source explains these; our own entries do.
    QTest::newRow("屎") << QStringLiteral("屎") << QStringLiteral("粪便");
    QTest::newRow("铝") << QStringLiteral("铝") << QStringLiteral("金属元素");
    QTest::newRow("嗯") << QStringLiteral("嗯") << QStringLiteral("叹词");
    QTest::newRow("囱") << QStringLiteral("囱") << QStringLiteral("烟囱");
    QTest::newRow("醐, modern record empty") << QStringLiteral("醐") << QStringLiteral("醍醐灌顶");
    // The modern record says nothing; our entry stands in its place.
    QTest::newRow("品, useless modern record") << QStringLiteral("品") << QStringLiteral("商品");
}

void TestExplainedCharacters::commonCharactersReadInChinese()
{
    QFETCH(QString, character);
    QFETCH(QString, sense);
    const QString text = shownExplanation(character);
    QVERIFY2(text.contains(sense), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\r\n\r\n⒈")), qPrintable(text));
    for (const QString &label : kEnglishLabels + QStringList{kKangxiLabel})
        QVERIFY2(!text.contains(label), qPrintable(text));
}

void TestExplainedCharacters::everyGb2312CharacterIsExplainedInChinese()
{
    const QSet<QChar> hanzi = gb2312Hanzi();
    QCOMPARE(hanzi.size(), 6763);
    QStringList faults;
    for (const QChar c : hanzi) {
        const QString text = m_records.value(c).join(QLatin1Char('\n'));
        if (text.isEmpty())
            faults << QString(c) + QStringLiteral(" missing");
        for (const QString &label : kEnglishLabels + QStringList{kKangxiLabel}) {
            if (text.contains(label))
                faults << QString(c) + QLatin1Char(' ') + label;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TestExplainedCharacters::variantFormLeadsToTheModernSenses_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("modern");
    QTest::addColumn<QString>("lead");
    QTest::newRow("鋁, to our own entry")
        << QStringLiteral("鋁") << QStringLiteral("铝") << QStringLiteral("“铝”的繁体字。");
    QTest::newRow("說, several records")
        << QStringLiteral("說") << QStringLiteral("说") << QStringLiteral("“说”的繁体字。");
    QTest::newRow("愛") << QStringLiteral("愛") << QStringLiteral("爱")
                        << QStringLiteral("“爱”的繁体字。");
    QTest::newRow("戯, a variant of 戲")
        << QStringLiteral("戯") << QStringLiteral("戏") << QStringLiteral("同“戏”。");
}

void TestExplainedCharacters::variantFormLeadsToTheModernSenses()
{
    QFETCH(QString, variant);
    QFETCH(QString, modern);
    QFETCH(QString, lead);
    const QString text = shownExplanation(variant);
    const QString senses = shownExplanation(modern);
    QVERIFY(senses.contains(QStringLiteral("⒈")));
    // The lead on a line of its own, then the modern character's entry as it shows itself.
    QVERIFY2(text.startsWith(lead + QStringLiteral("\r\n")), qPrintable(text));
    QVERIFY2(text.endsWith(senses), qPrintable(text));
    QVERIFY(!text.contains(kKangxiLabel));
}

void TestExplainedCharacters::kangxiOnlyCharacter_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("contains");
    QTest::newRow("嵦, two readings") << QStringLiteral("嵦") << QStringLiteral("\r\n\r\n又，");
    QTest::newRow("毐") << QStringLiteral("毐") << QStringLiteral("嫪毐");
    QTest::newRow("堨, 竝 for the source's 𡘋") << QStringLiteral("堨") << QStringLiteral("竝音遏");
}

void TestExplainedCharacters::kangxiOnlyCharacter()
{
    QFETCH(QString, character);
    QFETCH(QString, contains);
    const QString text = shownExplanation(character);
    // Like every entry it starts with its heading line, the character and its reading; the
    // window breaks the text before the label.
    QVERIFY2(text.startsWith(character), qPrintable(text));
    const qsizetype firstBreak = text.indexOf(QStringLiteral("\r\n"));
    QVERIFY2(firstBreak > 0 &&
                 text.indexOf(QStringLiteral("\r\n\r\n") + kKangxiLabel) == firstBreak,
             qPrintable(text));
    QVERIFY2(text.contains(contains), qPrintable(text));
    const QString fault = kangxiFault(text);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QLatin1Char('\n') + text));
    for (const QString &label : kEnglishLabels)
        QVERIFY2(!text.contains(label), qPrintable(text));
}

void TestExplainedCharacters::kangxiTextsAreClean()
{
    int kangxi = 0;
    int unknownGlyphs = 0;
    QStringList faults;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        for (const QString &text : it.value()) {
            if (!text.contains(kKangxiLabel))
                continue;
            ++kangxi;
            unknownGlyphs += text.contains(QStringLiteral("□")) ? 1 : 0;
            const QString fault = kangxiFault(text);
            if (!fault.isEmpty() && faults.size() < 10)
                faults << QString(it.key()) + QLatin1Char(' ') + fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    QVERIFY2(kangxi > 2500, qPrintable(QString::number(kangxi)));
    // Glyphs that Unicode lacks show as □, they are not dropped.
    QVERIFY(unknownGlyphs > 0);
}

void TestExplainedCharacters::noEntryIsEmpty()
{
    // Nothing but the heading ("X", "X reading"), or a lead or label with nothing after it.
    static const QRegularExpression bare(QStringLiteral(
        "^\\s*(\\S( [\\p{Latin}、]+)?)?\\s*$|^(“.”的繁体字。|“.”的简化字。|同“.”。)\\s*$|"
        "(【康熙字典】|【英文释义】|【说明】)\\s*$"));
    QStringList faults;
    for (const QChar c : ResourceTable::text(101)) {
        if (c.isSpace() || c.isDigit())
            continue;
        const QStringList records = m_records.value(c);
        if (records.isEmpty())
            faults << QString(c) + QStringLiteral(" has no record");
        for (const QString &text : records) {
            if (bare.match(text).hasMatch())
                faults << QString(c) + QStringLiteral(": ") + text;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestExplainedCharacters)
#include "tst_explainedcharacters.moc"
