// Checks on the texts of the built data.db as a reader meets them: complete character texts from
// the source's complete layer, no residue of the scraper in characters, words and idioms, no
// garbled word keys, and no common word whose record only points at itself.

#include "decodetext.h"
#include "dictionarydb.h"
#include "settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace
{

const QString kDataDb = QStringLiteral(YANLAN_DATA_DB);

// What the scraper left behind, or nothing. In the word and idiom texts □ is the conventional
// mark of a character the source lost, and code-page debris (box drawing, kana, numbered
// symbols) is residue.
QString residueFault(const QString &raw, bool wordText = false)
{
    // The 康熙字典 text writes □ for a glyph that Unicode lacks; that is no residue.
    const qsizetype kangxi = raw.indexOf(QStringLiteral("【康熙字典】"));
    const QString text = kangxi < 0 ? raw : raw.left(kangxi);
    static const QRegularExpression garble(
        QStringLiteral("\\?\\?|\\x{fffd}|[■□◇〓∮♂]|～[∝∷§∩∨∑≤→↑]～"));
    static const QRegularExpression wordGarble(QStringLiteral(
        "\\?\\?|\\x{fffd}|[■◇〓∮♂\\x{2501}-\\x{257f}\\x{3040}-\\x{30fa}\\x{2474}-\\x{249b}]|"
        "～[∝∷§∩∨∑≤→↑]～"));
    if (const QRegularExpressionMatch m = (wordText ? wordGarble : garble).match(text);
        m.hasMatch())
        return QStringLiteral("garble ") + m.captured(0);
    static const QRegularExpression tag(
        QStringLiteral("[^\\x{0}-\\x{7f}](?:pron|adj|adv|prep|conj)\\."));
    static const QRegularExpression dangling(QStringLiteral("——\\s*(?:\\r|$)"));
    static const QRegularExpression separator(QStringLiteral("[～。][ㄧ]|ㄧ～"));
    if (tag.match(text).hasMatch())
        return QStringLiteral("English part-of-speech tag");
    if (dangling.match(text).hasMatch())
        return QStringLiteral("dangling dash");
    if (separator.match(text).hasMatch())
        return QStringLiteral("ㄧ between examples");
    if (text.count(QChar(0x3016)) != text.count(QChar(0x3017)))
        return QStringLiteral("unpaired 〖〗");
    return {};
}

// "见“这里”。" for 这里, "1.亦作“这个”。" for 这个, "这样。" for 这样: a record that says nothing.
bool pointsAtItself(const QString &word, const QString &text)
{
    static const QRegularExpression pointer(
        QStringLiteral("^(?:\\d{1,2}\\.)?(?:见|同|亦作|即|参见|也作|又作|犹)?“?(.+?)”?[。；，]*$"));
    const QRegularExpressionMatch m = pointer.match(text.trimmed());
    return m.hasMatch() && m.captured(1) == word;
}

// The commonest words of Debian's word-frequency list (python3-jieba) that a dictionary lists:
// two or more Chinese characters, no proper noun or letter word, no number with its classifier.
QStringList commonWords(int count)
{
    QFile f(QStringLiteral("/usr/lib/python3/dist-packages/jieba/dict.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression han(QStringLiteral("^[\\x{4e00}-\\x{9fff}]{2,}$"));
    static const QRegularExpression number(
        QStringLiteral("^第?[一二两三四五六七八九十百千万亿几半]+[\\x{4e00}-\\x{9fff}]{1,2}$"));
    static const QStringList proper{QStringLiteral("nr"), QStringLiteral("nrt"),
                                    QStringLiteral("nrfg"), QStringLiteral("ns"),
                                    QStringLiteral("nt"), QStringLiteral("nz"),
                                    QStringLiteral("eng"), QStringLiteral("x")};
    struct Row {
        qint64 count;
        int line;
        QString word;
    };
    QList<Row> rows;
    int line = 0;
    while (!f.atEnd()) {
        const QStringList parts =
            QString::fromUtf8(f.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ++line;
        if (parts.size() != 3)
            continue;
        const QString word = parts[0];
        const QString tag = parts[2].trimmed();
        if (!han.match(word).hasMatch() || proper.contains(tag))
            continue;
        if ((tag == QLatin1String("m") || tag == QLatin1String("mq")) &&
            number.match(word).hasMatch())
            continue;
        rows.append({parts[1].toLongLong(), line, word});
    }
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.count != b.count ? a.count > b.count : a.line < b.line;
    });
    QStringList words;
    for (int i = 0; i < rows.size() && i < count; ++i)
        words << rows[i].word;
    return words;
}

struct Table {
    QString name;
    int keyField;
    int textField;
    bool enciphered;
    KeyPair keys;
};

} // namespace

class TestEntryTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void characterText_data();
    void characterText();
    void noResidue();
    void garbledKeys_data();
    void garbledKeys();
    void commonWordsSayMoreThanTheirName();

private:
    QHash<QChar, QStringList> m_zi; // every character's records, in stored order
    QStringList m_latinKeys;        // the words whose key holds a Latin letter
    QStringList m_faults;           // residue, as "table key fault"
    QSet<QString> m_pointing;       // words with a record that only points at the word itself
};

void TestEntryTexts::initTestCase()
{
    // One walk through each table; the checks below read what it collected.
    const QList<Table> tables{{QStringLiteral("zi"), 0, 1, true, Settings::characterKeys()},
                              {QStringLiteral("ci"), 0, 1, true, Settings::wordKeys()},
                              {QStringLiteral("cy"), 0, 1, false, {}}};
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const Table &table : tables) {
        DictionaryDb db;
        QCOMPARE(db.open(kDataDb, Settings::databasePassword()), DictionaryDb::OpenStatus::Ok);
        QVERIFY(db.setRecordSource(RecordSource::wholeTable(table.name)));
        QVERIFY(db.refresh());
        for (; db.hasCurrent(); db.moveNext()) {
            const QString key = db.fieldText(table.keyField).value_or(QString());
            QString text = db.fieldText(table.textField).value_or(QString());
            if (table.enciphered)
                text = decodeText(text, table.keys.low, table.keys.high);
            const bool wordText = table.name != QLatin1String("zi");
            if (const QString fault = residueFault(text, wordText); !fault.isEmpty())
                m_faults << table.name + QLatin1Char(' ') + key + QLatin1Char(' ') + fault;
            if (table.name == QLatin1String("zi"))
                m_zi[key.back()] << text;
            else if (table.name == QLatin1String("ci") && key.contains(latin))
                m_latinKeys << key;
            if (table.name == QLatin1String("ci") && pointsAtItself(key, text))
                m_pointing << key;
        }
    }
    QVERIFY(m_zi.size() > 20000);
}

void TestEntryTexts::characterText_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // The detailed record was cut off in the flattened copy; the complete layer has it all.
    QTest::newRow("人, complete") << QStringLiteral("人")
                                  << QStringList{QStringLiteral("人淘里（人群里）")}
                                  << QStringList{QStringLiteral("人欲（人的嗜欲）；人\r\n")};
    QTest::newRow("电, complete, with its modern senses")
        << QStringLiteral("电")
        << QStringList{QStringLiteral("观察到它的存在"), QStringLiteral("～能"),
                       QStringLiteral("电报的简称")}
        << QStringList{};
    QTest::newRow("术, modern senses before the classical ones")
        << QStringLiteral("术") << QStringList{QStringLiteral("技～"), QStringLiteral("战～")}
        << QStringList{};
    // Our own senses where the source lacks a main modern reading or sense.
    QTest::newRow("当, own senses of the main reading")
        << QStringLiteral("当")
        << QStringList{QStringLiteral("当（噹、當） dāng⒈"), QStringLiteral("当（當） dàng⒈")} << QStringList{};
    QTest::newRow("大, own senses")
        << QStringLiteral("大") << QStringList{QStringLiteral("大 dà⒈")} << QStringList{};
    // The origin note is not a sense; a quotation after "又" is none either.
    QTest::newRow("国, origin unnumbered")
        << QStringLiteral("国")
        << QStringList{QStringLiteral("\r\n（会意。"), QStringLiteral("①周代")}
        << QStringList{QStringLiteral("①。或"), QStringLiteral("②（会意")};
    QTest::newRow("年, a quotation under its sense")
        << QStringLiteral("年") << QStringList{QStringLiteral("\r\n凶年不免于死亡。")}
        << QStringList{QStringLiteral("③凶年不免于死亡")};
    QTest::newRow("好, one paragraph per part of speech")
        << QStringLiteral("好")
        << QStringList{QStringLiteral("好 hǎo〈形〉"), QStringLiteral("\r\n\r\n好 hǎo〈副〉")}
        << QStringList{QStringLiteral("[good")};
    QTest::newRow("在, lost headings back from the word list")
        << QStringLiteral("在") << QStringList{QStringLiteral("［在乎］①")}
        << QStringList{QStringLiteral("⒎①")};
    QTest::newRow("由, garble") << QStringLiteral("由") << QStringList{}
                                << QStringList{QStringLiteral("譹")};
    QTest::newRow("向, unpaired bracket")
        << QStringLiteral("向") << QStringList{} << QStringList{QStringLiteral("〗")};
    QTest::newRow("的, English tag")
        << QStringLiteral("的") << QStringList{} << QStringList{QStringLiteral("pron.")};
}

void TestEntryTexts::characterText()
{
    QFETCH(QString, character);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QString text = m_zi.value(character[0]).join(QStringLiteral("\n"));
    for (const QString &p : present)
        QVERIFY2(text.contains(p), qPrintable(p + QStringLiteral(" missing in\n") + text));
    for (const QString &a : absent)
        QVERIFY2(!text.contains(a), qPrintable(a + QStringLiteral(" found in\n") + text));
    for (const QString &record : m_zi.value(character[0])) {
        QVERIFY2(!record.endsWith(QStringLiteral("——")), qPrintable(record));
        QVERIFY2(residueFault(record).isEmpty(), qPrintable(residueFault(record)));
    }
}

void TestEntryTexts::noResidue()
{
    QVERIFY2(m_faults.isEmpty(),
             qPrintable(QString::number(m_faults.size()) + QStringLiteral(": ") +
                        m_faults.mid(0, 40).join(QStringLiteral(", "))));
}

void TestEntryTexts::garbledKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::newRow("发j, beyond repair") << QStringLiteral("发j") << false;
    QTest::newRow("斗fda6, a private code") << QStringLiteral("斗fda6") << false;
    QTest::newRow("卡拉OK, Latin letters of the word") << QStringLiteral("卡拉OK") << true;
    QTest::newRow("阿Q正传") << QStringLiteral("阿Q正传") << true;
}

void TestEntryTexts::garbledKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, present);
    QCOMPARE(m_latinKeys.contains(key), present);
    // Whatever Latin letters a key still holds are capitals of a name or an abbreviation.
    static const QRegularExpression garbled(QStringLiteral("[\\x{3400}-\\x{9fff}][a-z]"));
    for (const QString &k : std::as_const(m_latinKeys))
        QVERIFY2(!garbled.match(k).hasMatch(), qPrintable(k));
}

// A reader looks up the common words most: none of them may answer with a pointer at itself.
void TestEntryTexts::commonWordsSayMoreThanTheirName()
{
    const QStringList words = commonWords(5000);
    if (words.isEmpty())
        QSKIP("no word-frequency list (package python3-jieba)");
    QCOMPARE(words.size(), 5000);
    QStringList pointing;
    for (const QString &w : words) {
        if (m_pointing.contains(w))
            pointing << w;
    }
    QVERIFY2(pointing.isEmpty(), qPrintable(pointing.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestEntryTexts)
#include "tst_entrytexts.moc"
