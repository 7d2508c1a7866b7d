#pragma once

#include <QPair>
#include <QString>

#include <optional>

// Readings in pinyin, looked up by the first occurrence of a character in a reading table.
//
// The character reading table (108 to 112 joined) is every character followed by its one
// reading, the entries parted by blanks or tabs; g is written ɡ (U+0261):
//   "吖ā 阿ā 啊ā … 行xínɡ … 重zhònɡ …"
// The polyphonic word table (121) is two characters, their two syllables and a blank after each:
//   "银行yín hánɡ 重要zhònɡ yào … \t\t\r\n"
//
// A character of the reading table stands only as an entry's key, so for Chinese characters the
// first occurrence is their entry; other characters are found wherever they first occur, inside a
// reading too, and read whatever follows them there.

// The reading after the first occurrence of c: at most seven code units after c's first unit, cut
// at the first blank or tab. Not found when c does not occur (or is empty).
//   characterReading(table, "布") == "bù"; characterReading(table, "好人") == std::nullopt
std::optional<QString> characterReading(const QString &table, const QString &c);

// The two syllables of the word at the first occurrence of pair (two characters): the fourteen
// code units after it, cut at the second blank, split at the first. Not found for a shorter pair
// or one that does not occur; no blank gives two empty syllables.
//   wordReading(words, "银行") == {"yín", "hánɡ"}; " zuān yínɡ " after 钻营 gives {"", "zuān"}
std::optional<QPair<QString, QString>> wordReading(const QString &wordTable, const QString &pair);

// The reading of a whole text, syllable by syllable, for the word and idiom windows: a carriage
// return is kept and the unit after it (its line feed) skipped; plain Latin and full-width
// symbols are copied; any other character gives its reading and a blank, or nothing when it has
// none.
//   textReading(table, "天空") == "tiān kōnɡ "; textReading(table, "唉，") == "āi ，"
QString textReading(const QString &table, const QString &s);

// py of the character window: the reading of its input (one character), or the empty text.
QString characterPy(const QString &table, const QString &text);
// py of the word and idiom windows: the textReading of the text.
QString textPy(const QString &table, const QString &text);
