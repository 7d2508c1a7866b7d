#pragma once

#include "buildcontext.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Where a character stands in the radical-stroke order of Unihan: its radical number ("9", or
// "120'" for a simplified radical form) and its strokes outside the radical.
struct RadicalPlace {
    QString radical;
    int residual = 0;
};

// A word of the pinyin word list with its reading, one syllable per character.
struct ReadWord {
    QString word;
    QStringList syllables;
    double frequency = 0;
};

// Everything the reference tables are made from, read once from the public sources.
// Only the ideographs of the main CJK block count (one UTF-16 code unit each).
struct TableSources {
    QList<char16_t> characters;                  // with a total stroke count, ascending
    QHash<char16_t, int> totalStrokes;           // kTotalStrokes (its first value)
    QHash<char16_t, RadicalPlace> radicalPlace;  // kRSUnicode (its first value)
    QHash<QString, char16_t> radicalCharacter;   // CJKRadicals: "9" -> 人, "120'" -> 纟
    QHash<char16_t, QString> mainlandRadical;    // the mainland radical as written: 你 -> 亻
    // Each character's stroke orders in the stroke input dictionary, digits 1 to 5 for 横 竖 撇
    // 捺 折, in the dictionary's order (where it gives several, the mainland one is the last).
    QHash<char16_t, QStringList> strokeOrders;
    QHash<char16_t, QStringList> readings;       // toned, most usual first, as the source writes g
    QHash<char16_t, QStringList> unihanReadings; // Unihan's Mandarin readings, toned
    // The main reading (see mainreading.h), also of the few characters outside the ideograph
    // block that have a reviewed one (〇).
    QHash<char16_t, QString> mainReading;
    QHash<char16_t, UnihanFields> readingFields; // the Unihan fields the main reading reads
    QHash<char16_t, double> frequency;           // summed frequency of the words holding it
    QHash<QString, double> syllableFrequency;    // character + plain syllable -> frequency
    QList<ReadWord> twoCharacterWords;           // words of two ideographs with their readings

    double syllableWeight(char16_t c, const QString &plain) const
    {
        return syllableFrequency.value(QString(QChar(c)) + plain);
    }
};

bool loadTableSources(const BuildContext &context, TableSources *sources, QString *error);

// A reading without its tone, as the syllable tables key it: "lǜ" -> "lv", "ɡuó" -> "guo",
// "m̀" -> "m". Lower case; ü is written v.
QString plainSyllable(const QString &reading);
// The tone of a toned reading: 1 to 4, or 5 for the neutral tone (no mark).
int toneOf(const QString &reading);
// The reading as the reading tables write it: every g as ɡ (U+0261).
QString withScriptG(QString reading);
// Characters first by how common they are, then by code point.
void sortByFrequency(QList<char16_t> *chars, const TableSources &sources);

// The folder of the reviewed data files of the builder.
QString reviewedDataDir();
// Reads a reviewed data file: its lines split at tabs, without comments and blank lines.
bool readReviewed(const QString &name, QList<QStringList> *rows, QString *error);
