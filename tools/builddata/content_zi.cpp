// The character table zi.
//
// Each character has one record per reading that the source separates, the main reading first,
// then a record of the source's detailed layer where it has one; the records of a character stand
// together. Characters are stored in the order of a printed dictionary: by main reading (syllable,
// then tone), then by total strokes, then by code point. That is the order "上一个" and "下一条"
// walk.
//
// hanzi is two characters: the initial letter of the main reading, then the entry's character.
// A letter can never be looked up (the character window refuses ASCII input), so a look-up of one
// character finds that character's records and nobody else's.

#include "contentsteps.h"
#include "datadbwriter.h"
#include "pinyinorder.h"
#include "zientry.h"

#include <QJsonObject>

#include <algorithm>

namespace
{

// The character window joins at most seven records of a character.
constexpr int kMaxRecords = 7;

struct CharacterEntry {
    QChar character;
    ReadingKey mainReading;
    int strokes = 0;
    QStringList texts; // the records, in stored order
    bool chinese = false;
};

int firstNumber(const QString &text)
{
    // "12 13" (two counts, the first one the mainland's) -> 12
    return text.section(QLatin1Char(' '), 0, 0).toInt();
}

QStringList unihanReadings(const Unihan &unihan, char32_t c)
{
    QStringList readings =
        unihan.value(c, QStringLiteral("kMandarin")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // kHanyuPinyin: "21028.010:hǎo,hào 21029.020:hào"
    const QStringList entries =
        unihan.value(c, QStringLiteral("kHanyuPinyin")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        for (const QString &r : entry.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
            if (!r.isEmpty() && !readings.contains(r))
                readings << r;
        }
    }
    return readings;
}

// The record of a character without a Chinese explanation. The tiers that explain such characters
// from other sources come in here, before the English definition of the last resort; explained
// holds the records of every character that has a Chinese explanation, for a tier that leads a
// variant form to the character it stands for.
QString recordWithoutChineseExplanation(QChar c, const ContentSources &sources,
                                        const QHash<char16_t, QStringList> &explained)
{
    Q_UNUSED(explained);
    QStringList readings = sources.readings.value(c.unicode());
    if (readings.isEmpty())
        readings = unihanReadings(sources.unihan, c.unicode());
    for (QString &r : readings)
        r = plainPinyin(r);
    return fallbackRecordText(c, readings,
                              sources.unihan.value(c.unicode(), QStringLiteral("kDefinition")));
}

struct ZiReport {
    int sourceRecords = 0;
    int junkKeys = 0;
    int foreignSections = 0;
    int emptySections = 0;
    int detailRecords = 0;
    int merged = 0;
    int crossReferences = 0;
};

// The records of one character from its source records: the sections of the main reading first,
// then the other readings in the source's order, then the detailed layers.
QStringList recordsOf(QChar c, const QList<QJsonObject> &records, const ReadingKey &main,
                      ZiReport *report)
{
    QStringList first;
    QStringList others;
    QStringList details;
    QString crossReference;
    for (const QJsonObject &record : records) {
        const CharacterSource source =
            splitCharacterSource(c, record.value(QStringLiteral("explanation")).toString(),
                                 record.value(QStringLiteral("pinyin")).toString());
        report->foreignSections += source.foreignSections;
        for (const ReadingSection &section : source.sections) {
            const QString text = sectionRecordText(section);
            if (text.isEmpty()) {
                ++report->emptySections;
                continue;
            }
            const ReadingKey key = readingKey(section.reading);
            const bool isMain = key.syllable == main.syllable && key.tone == main.tone;
            (isMain ? first : others) << text;
        }
        const QString detail = detailsRecordText(c, source.details);
        if (!detail.isEmpty()) {
            details << detail;
            ++report->detailRecords;
        }
        if (crossReference.isEmpty()) {
            const ReadingSection head = source.sections.value(
                0, {QString(c), plainPinyin(record.value(QStringLiteral("pinyin")).toString()),
                    QString()});
            crossReference = crossReferenceRecordText(
                head.heading + QLatin1Char(' ') + head.reading, c, source.details);
        }
    }
    QStringList texts = first + others + details;
    if (texts.isEmpty() && !crossReference.isEmpty()) {
        texts << crossReference;
        ++report->crossReferences;
    }
    // More than the window joins: the rest goes into the last record it shows.
    while (texts.size() > kMaxRecords) {
        texts[kMaxRecords - 1] += QStringLiteral("\r\n") + texts.takeAt(kMaxRecords);
        ++report->merged;
    }
    return texts;
}

} // namespace

QHash<char32_t, int> indexedCharacters(const TableSet &tables, const Unihan &unihan)
{
    QHash<char32_t, int> strokes;
    // The stroke-count table: a blank, then runs of characters each followed by " <count> ".
    QString table = tables.texts.value(101);
    table.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QStringList tokens = table.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < tokens.size(); i += 2) {
        const int count = tokens[i + 1].toInt();
        for (const QChar c : tokens[i]) {
            if (!c.isSurrogate())
                strokes.insert(c.unicode(), count);
        }
    }
    if (strokes.isEmpty()) {
        // No table yet: the same set, every main-block ideograph with a stroke count.
        const auto &all = unihan.all();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QString total = it->value(QStringLiteral("kTotalStrokes"));
            if (isBmpIdeograph(it.key()) && !total.isEmpty())
                strokes.insert(it.key(), firstNumber(total));
        }
    }
    return strokes;
}

bool buildZi(const BuildContext &context, const TableSet &tables, const ContentSources &sources,
             DataDbWriter &writer, CharacterOrder *order, QString *error)
{
    ZiReport report;
    QHash<char16_t, QList<QJsonObject>> byCharacter;
    QList<char16_t> sourceOrder;
    for (const QJsonValue &value : sources.characterRecords) {
        const QJsonObject record = value.toObject();
        const QString word = record.value(QStringLiteral("word")).toString();
        ++report.sourceRecords;
        if (word.size() != 1 || !isBmpIdeograph(word[0].unicode())) {
            ++report.junkKeys;
            continue;
        }
        if (!byCharacter.contains(word[0].unicode()))
            sourceOrder << word[0].unicode();
        byCharacter[word[0].unicode()] << record;
    }

    const QHash<char32_t, int> indexed = indexedCharacters(tables, sources.unihan);
    QList<char16_t> characters = sourceOrder;
    for (auto it = indexed.cbegin(); it != indexed.cend(); ++it) {
        if (!byCharacter.contains(char16_t(it.key())))
            characters << char16_t(it.key());
    }

    QList<CharacterEntry> entries;
    entries.reserve(characters.size());
    int fallbackIndexed = 0;
    for (const char16_t u : characters) {
        CharacterEntry e;
        e.character = QChar(u);
        const QList<QJsonObject> records = byCharacter.value(u);
        QString main = sources.readings.value(u).value(0);
        if (main.isEmpty() && !records.isEmpty())
            main = records.first().value(QStringLiteral("pinyin")).toString();
        if (main.isEmpty())
            main = unihanReadings(sources.unihan, u).value(0);
        e.mainReading = readingKey(plainPinyin(main));
        e.strokes =
            indexed.value(u, firstNumber(sources.unihan.value(u, QStringLiteral("kTotalStrokes"))));
        if (e.strokes == 0 && !records.isEmpty())
            e.strokes = records.first().value(QStringLiteral("strokes")).toString().toInt();
        e.texts = recordsOf(e.character, records, e.mainReading, &report);
        e.chinese = !e.texts.isEmpty();
        entries << e;
    }
    QHash<char16_t, QStringList> explained;
    for (const CharacterEntry &e : entries) {
        if (e.chinese)
            explained.insert(e.character.unicode(), e.texts);
    }
    for (CharacterEntry &e : entries) {
        if (e.chinese)
            continue;
        e.texts << recordWithoutChineseExplanation(e.character, sources, explained);
        fallbackIndexed += indexed.contains(e.character.unicode()) ? 1 : 0;
    }
    std::sort(entries.begin(), entries.end(), [](const CharacterEntry &a, const CharacterEntry &b) {
        if (a.mainReading.isValid() != b.mainReading.isValid())
            return a.mainReading.isValid();
        if (readingLess(a.mainReading, b.mainReading))
            return true;
        if (readingLess(b.mainReading, a.mainReading))
            return false;
        if (a.strokes != b.strokes)
            return a.strokes < b.strokes;
        return a.character < b.character;
    });

    int records = 0;
    int chinese = 0;
    for (const CharacterEntry &e : entries) {
        const QChar initial =
            e.mainReading.isValid() ? e.mainReading.syllable[0] : QLatin1Char('x');
        const QString hanzi = QString(initial) + e.character;
        for (const QString &text : e.texts) {
            if (!writer.addZi(hanzi, text)) {
                *error = writer.errorString();
                return false;
            }
            ++records;
        }
        order->append(e.character.unicode());
        chinese += e.chinese ? 1 : 0;
    }

    QTextStream &out = *context.report;
    out << "zi: " << records << " records for " << entries.size() << " characters ("
        << indexed.size() << " offered by the indexes)\n"
        << "zi: " << chinese << " characters explained in Chinese, " << entries.size() - chinese
        << " without a Chinese explanation (" << fallbackIndexed
        << " of them in the indexes) given their readings and English definition\n"
        << "zi: from " << report.sourceRecords << " source records: " << report.detailRecords
        << " detailed-layer records; dropped " << report.junkKeys
        << " records whose key is not one character, " << report.foreignSections
        << " sections of another character, " << report.emptySections
        << " reading sections with no text; " << report.crossReferences
        << " characters explained only by a word of theirs (见“…”); " << report.merged
        << " records joined to the seventh of their character\n";
    return true;
}
