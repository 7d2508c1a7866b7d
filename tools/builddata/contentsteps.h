#pragma once

#include "buildcontext.h"
#include "mainreading.h"
#include "reviewedmarks.h"
#include "sources.h"
#include "tables.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

class DataDbWriter;
class ExampleColons;
class WordReadings;
struct ResidueCounts;
struct WordRepairCounts;

// What the steps that write data.db read besides their own source files.
struct ContentSources {
    // kTotalStrokes, kDefinition, kMandarin, kHanyuPinyin and the variant fields
    Unihan unihan;
    // Every reading of a character, the main one first (chinese-data's word.json).
    QHash<char32_t, QStringList> readings;
    // The records of the character source (netnr-zidian's word.json), which the word table
    // reads too: they list words after each character's detailed explanation.
    QJsonArray characterRecords;
    // For the characters that no modern source explains: our own entries
    // (data/own_entries.txt) and the 康熙字典 text, both ready to be stored.
    QHash<char32_t, QString> ownEntries;
    QHash<char32_t, QString> kangxi;
    // The rule and the reviewed exceptions of the main readings.
    MainReadings mainReadings;

    // The character's main reading (mainreading.h): toned pinyin with an ASCII g, or empty.
    QString mainReading(char32_t c) const
    {
        return mainReadings.of(c, unihan.all().value(c), readings.value(c));
    }
    // How common each word is (SourcePaths::wordFrequencies), stored with the words and idioms.
    QHash<QString, qint64> wordFrequencies;
    // Our own short modern senses of common characters whose modern text lacks them
    // (data/own_senses.txt), added as a record after the modern sections; same format.
    QHash<char32_t, QString> ownSenses;
    // The reviewed mends of the word and idiom tables (data/word_order.txt,
    // data/idiom_headwords.txt; reviewedlists.h).
    QHash<QString, QList<int>> senseOrders;
    QHash<QString, QString> headwordFixes;
    // Reviewed readings of source sections that the source heads wrongly
    // (data/section_readings.txt): character -> the source's reading -> the right one.
    QHash<char32_t, QHash<QString, QString>> sectionReadings;
    // Reviewed senses of the detailed explanations (data/detail_rewrites.txt): character -> the
    // sense's start in the source -> our sense, empty to drop it.
    QHash<char32_t, QList<QPair<QString, QString>>> detailRewrites;
    // Colons and quotes put back by reading where no pattern could place them
    // (data/reviewed_marks.txt; reviewedmarks.h).
    QHash<char32_t, QList<ReviewedMark>> reviewedMarks;
    // How often each word of the annotation's word list occurs (@pinyin-pro/data), for telling
    // where a gloss ends and its example begins.
    QHash<QString, double> wordFrequency;
};

bool loadContentSources(const BuildContext &context, ContentSources *sources, QString *error);

// The place of each character in the character table's stored order. Words and idioms are stored
// in the order of their characters' places, so that they follow the dictionary's order too.
class CharacterOrder
{
public:
    void append(char32_t c) { m_rank.insert(c, int(m_rank.size())); }
    // A key that sorts texts by the places of their characters, one after the other; characters
    // the table does not hold come after all others, by code point.
    QString sortKey(const QString &text) const;

private:
    QHash<char32_t, int> m_rank;
};

// An idiom of the idiom source, with the text stored for it: the explanation, then the lines
// "出处：…" and "例子：…" where the source has them.
struct Idiom {
    QString name;
    QString text;
    QString reading; // as the idiom source writes it
};

// Idioms whose headword data/idiom_headwords.txt corrects are stored under the right form; every
// text gets the repairs of wordrepairs.h.
// Each step adds what the clean-up of its texts removed and repaired to its *residue.
bool loadIdioms(const BuildContext &context, const ContentSources &sources, QList<Idiom> *idioms,
                WordRepairCounts *repairs, ResidueCounts *residue, QString *error);

// buildZi teaches colons the glosses and examples of the character table; buildCi then puts
// back the colons of the word table with what it learnt.
bool buildZi(const BuildContext &context, const TableSet &tables, const ContentSources &sources,
             ExampleColons &colons, DataDbWriter &writer, CharacterOrder *order,
             ResidueCounts *residue, QString *error);
bool buildCi(const BuildContext &context, const ContentSources &sources,
             const CharacterOrder &order, const QList<Idiom> &idioms, const WordReadings &readings,
             WordRepairCounts *repairs, ExampleColons &colons, DataDbWriter &writer,
             ResidueCounts *residue, QString *error);
bool buildCy(const BuildContext &context, const ContentSources &sources,
             const CharacterOrder &order, const QList<Idiom> &idioms, const WordReadings &readings,
             DataDbWriter &writer, QString *error);
bool buildBs(const BuildContext &context, DataDbWriter &writer, QString *error);

// The characters the indexes offer, with their total stroke counts.
QHash<char32_t, int> indexedCharacters(const TableSet &tables, const Unihan &unihan);

// The JSON array of a source file ("netnr-zidian/word.json.xz"), streamed through its
// decompressor. A file that several steps read is parsed once and kept for the others
// (SourcePaths::readJson); the large ones that one step reads are freed after it.
enum class SourceReaders { one, several };
bool readJsonArray(const BuildContext &context, const QString &relative, QJsonArray *array,
                   QString *error, SourceReaders readers = SourceReaders::one);
// The supplementary dictionary of words with readings (chinese-data's dictionary.json), which
// both the word table and the word readings read.
inline const QString kSupplementaryDictionary =
    QStringLiteral("chinese-data-chinese-data/dictionary.json.xz");
