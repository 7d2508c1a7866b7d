// The character table zi.
//
// Each character has one record per reading that the source separates, the main reading first,
// then a record of the source's detailed layer where it has one; the records of a character stand
// together. Characters are stored in the order of a printed dictionary: by main reading (syllable,
// then tone), then by total strokes, then by code point. That is the order "上一个" and "下一条"
// walk.
//
// A character that the modern source does not explain has one record from the best other source
// (our own entry, the modern character it is a variant of, the 康熙字典, or at last its English
// definition); our own entries also replace the few modern records that say nothing.
//
// hanzi is two characters: the initial letter of the main reading, then the entry's character.
// A letter can never be looked up (the character window refuses ASCII input), so a look-up of one
// character finds that character's records and nobody else's.

#include "contentsteps.h"
#include "datadbwriter.h"
#include "detailedlayer.h"
#include "examplecolons.h"
#include "explanationtiers.h"
#include "mainreading.h"
#include "pinyinorder.h"
#include "variants.h"
#include "zientry.h"

#include <QFile>
#include <QJsonObject>
#include <QSet>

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

// The syllables (without tone) that any source reads the character with.
QSet<QString> knownSyllables(char32_t c, const ContentSources &sources)
{
    QSet<QString> out;
    QStringList readings = unihanReadings(sources.unihan, c) + sources.readings.value(c);
    for (const QString &field : MainReadings::unihanFields())
        readings += unihanReadingList(field, sources.unihan.value(c, field));
    for (const QString &r : std::as_const(readings)) {
        const ReadingKey key = readingKey(plainPinyin(r));
        if (key.isValid())
            out.insert(key.syllable);
    }
    return out;
}

QStringList plainReadings(char32_t c, const ContentSources &sources)
{
    QStringList readings = sources.readings.value(c);
    if (readings.isEmpty())
        readings = unihanReadings(sources.unihan, c);
    for (QString &r : readings)
        r = plainPinyin(r);
    // The main reading leads, as the records do.
    const QString main = sources.mainReading(c);
    if (!main.isEmpty()) {
        readings.removeAll(main);
        readings.prepend(main);
    }
    return readings;
}

// The labelled record of readings and English definition: the last resort for a character that
// no source explains in Chinese.
QString englishRecord(char32_t c, const ContentSources &sources)
{
    return fallbackRecordText(QChar(char16_t(c)), plainReadings(c, sources),
                              sources.unihan.value(c, QStringLiteral("kDefinition")));
}

// "锳 yīng": the character and its readings, as its records start.
QString recordHeading(char32_t c, const ContentSources &sources)
{
    const QStringList readings = plainReadings(c, sources);
    const QString character = QChar(char16_t(c));
    return readings.isEmpty() ? character
                              : character + QLatin1Char(' ') + readings.join(QChar(0x3001));
}

// The records of a character joined as the character window joins them, for a variant form
// that shows them after its lead.
QString joinedRecords(const QStringList &texts)
{
    static const QString separator = QStringLiteral("\r\n") + QString(16, QChar(0x2500)) +
                                     QChar(0x2014) + QStringLiteral("\r\n\r\n");
    return texts.join(separator);
}

struct ZiReport {
    int sourceRecords = 0;
    int junkKeys = 0;
    int foreignSections = 0;
    int emptySections = 0;
    int detailRecords = 0;   // detailed records from the explanation's detailed part
    int completeDetails = 0; // detailed records from the complete text
    int detailSenses = 0;
    int continuedItems = 0;
    int etymologies = 0;
    int glosses = 0;
    int wordListEntries = 0;
    int basicSections = 0; // readings explained only by the complete text's basic explanation
    int ownSenses = 0;     // characters given our own modern senses
    int basicBeforeClassical = 0; // basic explanations put before a classical section
    int merged = 0;
    int crossReferences = 0;
    int ownReplacing = 0; // own entries in place of a modern record that says nothing
    TierCounts tiers;     // the characters without a modern explanation, by tier
    int unknownReadings = 0; // sections read as no source reads the character: another's text
    int reviewedReadings = 0; // section headings given their reviewed reading
    int midQuotations = 0;    // sections that start in the middle of a quotation, dropped
    int rewrittenSenses = 0;  // detailed senses in our own words (data/detail_rewrites.txt)
};

// The records of one character from its source records: the sections of the main reading first,
// then the other readings in the source's order, then the basic explanation of the readings that
// have no section, then the detailed layer. The detailed layer comes from the complete text the
// records share ("more"), else from the detailed part of the explanation.
QStringList recordsOf(QChar c, const QList<QJsonObject> &records, const ReadingKey &main,
                      const QString &ownSenses, const QSet<QString> &known,
                      const QHash<QString, QString> &sectionReadings,
                      const QList<QPair<QString, QString>> &rewrites, ZiReport *report,
                      ResidueCounts *residue)
{
    // A section read as no source reads the character is another character's text that the
    // scraper filed here (辦 "bú⒈车伏兔"); with none known, every section stays.
    auto foreign = [&](const ReadingKey &key) {
        return !known.isEmpty() && key.isValid() && !known.contains(key.syllable);
    };
    // A reviewed reading for a section the source heads wrongly (们 mén for the suffix men).
    auto corrected = [&](ReadingSection section) {
        const QString reading = sectionReadings.value(section.reading);
        if (!reading.isEmpty()) {
            section.reading = reading;
            ++report->reviewedReadings;
        }
        return section;
    };
    QStringList first;
    QStringList others;
    QStringList details;
    QString crossReference;
    QList<ReadingKey> explained;
    QList<ReadingKey> modernStyle; // readings whose section gives examples with "～"
    auto isMain = [&](const ReadingKey &key) {
        return key.syllable == main.syllable && key.tone == main.tone;
    };
    DetailedLayer layer = parseDetailedLayer(
        c,
        records.isEmpty() ? QString() : records.first().value(QStringLiteral("more")).toString(),
        residue);
    // Senses that read as translated from English, in our own words (data/detail_rewrites.txt).
    for (DetailedBlock &block : layer.blocks) {
        for (auto item = block.items.begin(); item != block.items.end();) {
            auto rewrite = std::find_if(rewrites.cbegin(), rewrites.cend(), [&](const auto &r) {
                return !item->isEmpty() && item->first().startsWith(r.first);
            });
            if (rewrite == rewrites.cend()) {
                ++item;
                continue;
            }
            ++report->rewrittenSenses;
            if (rewrite->second.isEmpty()) {
                item = block.items.erase(item);
                continue;
            }
            item->first() = rewrite->second;
            ++item;
        }
    }
    DetailedRecordCounts counts;
    const QString detailed = detailedRecordText(c, layer.blocks, &counts);
    if (residue)
        *residue += counts.residue;
    for (const QJsonObject &record : records) {
        const CharacterSource source =
            splitCharacterSource(c, record.value(QStringLiteral("explanation")).toString(),
                                 record.value(QStringLiteral("pinyin")).toString(), residue);
        report->foreignSections += source.foreignSections;
        for (const ReadingSection &sourceSection : source.sections) {
            const ReadingSection section = corrected(sourceSection);
            const ReadingKey key = readingKey(section.reading);
            if (foreign(key)) {
                ++report->unknownReadings;
                continue;
            }
            const QString text = sectionRecordText(section, layer.words, layer.wordTexts, residue);
            if (text.isEmpty()) {
                ++report->emptySections;
                continue;
            }
            if (startsMidQuotation(section.body) && source.sections.size() > 1) {
                ++report->midQuotations;
                continue;
            }
            explained << key;
            // A modern section writes its examples with "～"; one without any is a classical
            // dictionary's text, which the basic explanation goes before.
            if (text.contains(QChar(0xff5e)))
                modernStyle << key;
            (isMain(key) ? first : others) << text;
        }
        if (detailed.isEmpty()) {
            const QString detail = detailsRecordText(c, source.details, residue);
            if (!detail.isEmpty()) {
                details << detail;
                ++report->detailRecords;
            }
        }
        if (crossReference.isEmpty()) {
            const ReadingSection head = source.sections.value(
                0, {QString(c), plainPinyin(record.value(QStringLiteral("pinyin")).toString()),
                    QString()});
            crossReference = crossReferenceRecordText(
                head.heading + QLatin1Char(' ') + head.reading, c, source.details);
        }
    }
    auto among = [](const QList<ReadingKey> &keys, const ReadingKey &key) {
        return std::any_of(keys.cbegin(), keys.cend(), [&](const ReadingKey &k) {
            return k.syllable == key.syllable && k.tone == key.tone;
        });
    };
    for (const ReadingSection &basicSection : layer.basic) {
        const ReadingSection section = corrected(basicSection);
        const ReadingKey key = readingKey(section.reading);
        if (foreign(key)) {
            ++report->unknownReadings;
            continue;
        }
        const bool known = among(explained, key);
        // A basic explanation cut at its start ("提 dǐ 投掷…～秦王”") goes where the reading has
        // a record of its own.
        if (known && startsMidQuotation(section.body)) {
            ++report->midQuotations;
            continue;
        }
        if (known && among(modernStyle, key))
            continue;
        const QString text = sectionRecordText(section, layer.words, layer.wordTexts, residue);
        if (text.isEmpty() || (known && !text.contains(QChar(0xff5e))))
            continue;
        if (known) {
            // Before the classical text of the same reading (术 shù: 技艺, 方法 before 道路).
            (isMain(key) ? first : others).prepend(text);
            ++report->basicBeforeClassical;
        } else {
            explained << key;
            (isMain(key) && first.isEmpty() ? first : others) << text;
            ++report->basicSections;
        }
    }
    if (!detailed.isEmpty()) {
        details << detailed;
        ++report->completeDetails;
        report->detailSenses += counts.senses;
        report->continuedItems += counts.continued;
        report->etymologies += counts.etymologies;
    }
    report->glosses += layer.glosses;
    report->wordListEntries += int(layer.words.size());
    if (!ownSenses.isEmpty() && !(first + others + details).isEmpty()) {
        // Senses of the main reading open the entry where the source has none of that reading
        // (当 dāng); others follow the source's.
        const ReadingSection head = splitCharacterSource(c, ownSenses, QString()).sections.value(0);
        (isMain(readingKey(head.reading)) && first.isEmpty() ? first : others) << ownSenses;
        ++report->ownSenses;
    }
    if (first.isEmpty()) {
        // No section of the main reading: one of its syllable in another tone opens the entry
        // (the source reads 侒 ǎn, the standard ān).
        for (qsizetype i = 0; i < others.size(); ++i) {
            const ReadingSection head = splitCharacterSource(c, others[i], QString()).sections.value(0);
            if (readingKey(head.reading).syllable == main.syllable) {
                first << others.takeAt(i);
                break;
            }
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

// Gives every character without a modern explanation, and every character with an own entry,
// the one record of the best other source there is (see buildTierRecord). Returns the own
// entries of characters that are not among the entries.
QSet<char32_t> explainTheRest(const ContentSources &sources, QList<CharacterEntry> *entries,
                              ZiReport *report)
{
    // What a variant form leads to: the explanations as they are stored, our own entries in
    // place of the modern records they replace.
    QHash<char32_t, QString> stored;
    for (const CharacterEntry &e : std::as_const(*entries)) {
        if (e.chinese)
            stored.insert(e.character.unicode(), joinedRecords(e.texts));
    }
    // Our own entries name the traditional form as the source's headings do: 铝（鋁）.
    QHash<char32_t, QString> ownEntries;
    HeadingForms headingCounts;
    for (auto it = sources.ownEntries.cbegin(); it != sources.ownEntries.cend(); ++it) {
        ownEntries.insert(it.key(), it.key() > 0xffff
                                        ? it.value()
                                        : withHeadingForms(QChar(char16_t(it.key())), it.value(),
                                                           sources.unihan, &headingCounts));
        stored.insert(it.key(), ownEntries.value(it.key()));
    }
    TierSources tierSources;
    tierSources.ownEntries = &ownEntries;
    tierSources.kangxi = &sources.kangxi;
    tierSources.unihan = &sources.unihan;
    tierSources.modernExplanation = [&](char32_t c) { return stored.value(c); };
    tierSources.englishRecord = [&](char32_t c) { return englishRecord(c, sources); };
    tierSources.heading = [&](char32_t c) { return recordHeading(c, sources); };

    QSet<char32_t> ownUnused(sources.ownEntries.keyBegin(), sources.ownEntries.keyEnd());
    for (CharacterEntry &e : *entries) {
        const char32_t c = e.character.unicode();
        const bool own = ownUnused.remove(c);
        if (e.chinese && !own)
            continue;
        const TierRecord record = buildTierRecord(c, tierSources);
        e.texts = QStringList{record.text};

        if (e.chinese)
            ++report->ownReplacing;
        else
            report->tiers.add(record.tier, c);
    }
    return ownUnused;
}

// The records in plain text for the review scripts: "character<TAB>record", line breaks \n.
bool writeRecordsText(const QString &path, const QList<CharacterEntry> &entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream out(&file);
    for (const CharacterEntry &e : entries) {
        for (QString text : e.texts)
            out << e.character << '\t'
                << text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QStringLiteral("\\n"))
                << '\n';
    }
    return true;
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
             ExampleColons &colons, DataDbWriter &writer, CharacterOrder *order,
             ResidueCounts *residue, QString *error)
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
    // Characters outside the ideograph block with a reviewed reading (〇) are looked up too.
    const QHash<char32_t, QString> &reviewed = sources.mainReadings.reviewed();
    for (auto it = reviewed.cbegin(); it != reviewed.cend(); ++it) {
        if (it.key() <= 0xffff && !characters.contains(char16_t(it.key())))
            characters << char16_t(it.key());
    }

    QList<CharacterEntry> entries;
    entries.reserve(characters.size());
    for (const char16_t u : characters) {
        CharacterEntry e;
        e.character = QChar(u);
        const QList<QJsonObject> records = byCharacter.value(u);
        QString main = sources.mainReading(u);
        if (main.isEmpty() && !records.isEmpty())
            main = records.first().value(QStringLiteral("pinyin")).toString();
        e.mainReading = readingKey(plainPinyin(main));
        e.strokes =
            indexed.value(u, firstNumber(sources.unihan.value(u, QStringLiteral("kTotalStrokes"))));
        if (e.strokes == 0 && !records.isEmpty())
            e.strokes = records.first().value(QStringLiteral("strokes")).toString().toInt();
        e.texts = recordsOf(e.character, records, e.mainReading, sources.ownSenses.value(u),
                            knownSyllables(u, sources), sources.sectionReadings.value(u),
                            sources.detailRewrites.value(u), &report, residue);
        e.chinese = !e.texts.isEmpty();
        entries << e;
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

    // The forms in the headings' brackets are variants Unihan knows, the traditional form of a
    // simplified character among them (门（門）, not the source's 门（閠）),
    // and the colons put back, before a variant form takes over the text of its modern character.
    HeadingForms headingCounts;
    for (CharacterEntry &e : entries) {
        for (QString &text : e.texts)
            text = withHeadingForms(e.character, text, sources.unihan, &headingCounts);
    }
    // The colon between a gloss and its first example, learnt from the whole table first.
    for (const CharacterEntry &e : std::as_const(entries)) {
        for (const QString &text : e.texts)
            colons.learn(QString(e.character), text);
    }
    colons.train();
    for (CharacterEntry &e : entries) {
        for (QString &text : e.texts)
            text = colons.restore(QString(e.character), text);
    }
    // Then the marks that a reader put back where the pattern could not tell their place.
    MarkCounts marks;
    for (CharacterEntry &e : entries) {
        const auto it = sources.reviewedMarks.constFind(e.character.unicode());
        if (it != sources.reviewedMarks.cend())
            applyReviewedMarks(*it, &e.texts, &marks);
    }
    // Then the characters without a modern text of their own: a variant form takes over the
    // text of its modern character as it now reads.
    const QSet<char32_t> ownUnused = explainTheRest(sources, &entries, &report);
    if (!context.ziTextPath.isEmpty() && !writeRecordsText(context.ziTextPath, entries, error))
        return false;
    int records = 0;
    int chinese = 0;
    int unread = 0; // no source gives a reading: stored last, under x
    for (const CharacterEntry &e : entries) {
        unread += e.mainReading.isValid() ? 0 : 1;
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
        << indexed.size() << " offered by the indexes; " << unread
        << " without a reading in any source)\n"
        << "zi: " << chinese << " characters with a modern explanation, "
        << entries.size() - chinese << " without one\n"
        << "zi: put back by reading: " << marks.colons << " colons, " << marks.quotes
        << " opening quotes, "
        << marks.subheadings << " sub-headwords; " << marks.removed << " stray or misplaced quotes and colons taken out; "
        << marks.notFound << " marks whose context is gone, " << marks.ambiguous
        << " whose context occurs twice\n"
        << "zi: " << report.tiers.report() << "\n"
        << "zi: " << report.tiers.examples() << "\n"
        << "zi: " << report.ownReplacing
        << " own entries in place of a modern record that says nothing\n"
        << "zi: from " << report.sourceRecords << " source records: " << report.detailRecords
        << " detailed-layer records; dropped " << report.junkKeys
        << " records whose key is not one character, " << report.foreignSections
        << " sections of another character, " << report.emptySections
        << " reading sections with no text; " << report.crossReferences
        << " characters explained only by a word of theirs (见“…”); " << report.merged
        << " records joined to the seventh of their character\n"
        << "zi: from the complete texts: " << report.completeDetails << " detailed records with "
        << report.detailSenses << " numbered senses, " << report.continuedItems
        << " \"又如\" items kept under their sense, " << report.etymologies
        << " notes on the origin unnumbered; dropped " << report.glosses << " English glosses and "
        << report.wordListEntries << " word-list entries; " << report.basicSections
        << " readings explained by the basic explanation where the modern text has none and "
        << report.basicBeforeClassical << " before a section in classical style; "
        << report.ownSenses << " characters given our own modern senses\n"
        << "zi: dropped " << report.unknownReadings
        << " sections read as no source reads their character (another character's text); "
        << report.reviewedReadings << " section headings given a reviewed reading; "
        << report.midQuotations << " sections that start in the middle of a quotation; "
        << report.rewrittenSenses
        << " detailed senses that read as translated from English put in our own words\n"
        << "zi: forms beside the headwords: dropped " << headingCounts.dropped
        << " that are no variant Unihan knows; the traditional forms put in " << headingCounts.added
        << " headings of simplified characters\n"
        << "zi: colons before the first example put back in " << colons.restored()
        << " senses; left out in " << colons.undecided() << " where the gloss's end is unclear\n";
    if (!ownUnused.isEmpty()) {
        QString unused;
        for (const char32_t c : std::as_const(ownUnused))
            unused += QString::fromUcs4(&c, 1);
        out << "zi: own entries of characters the table does not hold, left out: " << unused
            << "\n";
    }
    return true;
}
