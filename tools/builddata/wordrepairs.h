#pragma once

#include <QString>
#include <QStringList>

// Repairs of the word and idiom texts that go beyond the clean-up every source gets
// (textnormalise.h): what the scraper garbled, lost or ran together, and what only points at the
// word itself. A word text is the word table's form: one sense a line, "1." "2." … at the line
// starts (CR LF between lines), or one sense without a number.
//
// clang-format off
//   "合理使┯茫共同使用"         -> "合理使用｜共同使用"  (a run read one byte off, read again)
//   "…王fd32！⒊啥纪跤绷兵杀伦，次年…"  -> the sentence goes (garbled beyond repair)
//   "亦作“?邦”。"                -> "亦作“□邦”。"        (a lost character; restored instead
//                                                         where another text of the word has it)
//   "化学式c13h9n"              -> "化学式C13H9N"        (and hiv -> HIV, x射线 -> X射线)
//   "5.起身来到。 6.发生；产生。" -> "5.起身来到。" "6.发生；产生。" (one sense a line)
//   "见“根据与条件”（796页）。"   -> "见“根据与条件”。"    (pages of a printed book)
// clang-format on

// How often each repair was made, for the builder's report.
struct WordRepairCounts {
    int realigned = 0;      // characters read back from a run shifted by a lost byte
    int garbledDropped = 0; // sentences or examples left out for a garbled run
    int garbledReplaced = 0; // garbled records whose text the other source's replaced
    int lostRestored = 0;   // "?" for a lost character, restored from another text of the word
    int lostMarked = 0;     // "?" for a lost character, written "□"
    int questionMarks = 0;  // "?" ending a question, written "？"
    int capitals = 0;       // formulas and abbreviations given back their capitals
    int sensesSplit = 0;    // senses run together on one line, each put on its own
    int pageReferences = 0; // "（796页）" and the like, left out
    int selfSenses = 0;     // senses that only point at the word itself, left out
    int separators = 0;     // "│" between examples written "｜"
};

// Whether a text holds a run that the scraper garbled: box drawing or kana in Chinese text, a
// private code ("fd32" before code-page debris), a private-use or replacement character, or a
// numbered symbol of the wrong code page ("⒊啥").
bool hasGarbledRun(const QString &text);

// Reads back the character that a box-drawing symbol and the character after it stand for, where
// a run was read one byte off after a lost byte: "使┯茫共" -> "使用｜共" (┯ A9 D3, 茫 C3 A3: D3 C3
// is 用, A3 the first byte of the separator ｜). A "╞" between a dynasty and a name stands for "·".
QString realignShiftedRuns(const QString &text, int *count);

// Leaves out each sentence, example or bracketed note that holds a garbled run; a sense left with
// nothing is left empty (finishSenses drops it).
QString dropGarbledRuns(const QString &text, int *count);

// A half-width "?" that ends a question becomes "？"; one that stands for a lost character is
// restored from another text of the word where that text has the same words around it, else it
// becomes "□". A "?" inside Latin letters or beside digits (an unknown year, "（?-192）") stays.
QString markLostCharacters(const QString &text, const QStringList &others,
                           WordRepairCounts *counts);

// Chemical formulas and abbreviations that the sources wrote in lower case get their capitals:
// "c13h9n" "h2o" "nacl" (where the text speaks of chemistry) -> "C13H9N" "H2O" "NaCl"; "hiv"
// "dna" -> "HIV" "DNA"; "x射线" "b超" "o型" -> "X射线" "B超" "O型"; "维生素c" -> "维生素C";
// "°c" -> "°C"; "ph值" -> "pH值". Pinyin, English words and algebra ("a2+b2") stay as they are.
QString restoreCapitals(const QString &text, int *count);

// A private code in hex where the scraper could not write a character ("下b02c（今陕西渭南）")
// becomes "□".
QString markPrivateCodes(const QString &text, int *count);

// "（796页）": a reference to a page of the printed book the text was taken from.
QString removePageReferences(const QString &text, int *count);

// Senses run together on one line ("5.起身来到。 6.发生；产生。") are put on lines of their own,
// their numbers kept.
QString splitRunTogetherSenses(const QString &text, int *count);

// "│" and "丨" between examples become the separator "｜" (丨 stays where it is named as a
// character of its own, "（丨）").
QString writeSeparators(const QString &text, int *count);

// Every repair above but the lost characters, in the order they depend on each other. Where a
// garbled run is left after the realignment and `other`, the word's text in another source, is
// clean, the other text stands in place of the garbled one.
QString repairWordText(const QString &text, const QString &other, WordRepairCounts *counts);

// Whether the whole text only points at the word itself or repeats it: "见“这里”。" for 这里,
// "同“喜欢”" for 喜欢, "这样。" for 这样. Such a record says nothing.
bool isSelfReference(const QString &word, const QString &text);

// Drops the senses that say nothing (empty, or pointing at the word itself) and numbers the rest
// afresh, "1." "2." …; one sense left needs no number. Lines that start no sense stay with the
// sense before them.
QString finishSenses(const QString &word, const QString &text, int *selfSenses);
