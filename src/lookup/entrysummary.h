#pragma once

#include "characterentry.h"
#include "decodetext.h"
#include "dictionarydb.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the selection pop-up, the word list and the hand-off from the command line need to know of
// an entry without showing it in its window.

// The window an entry opens in: one character in the character window, an idiom (a record of the
// idiom table) in the idiom window, anything else in the word window.
enum class EntryKind { Character, Word, Idiom };
EntryKind entryKindOf(DictionaryDb &db, const QString &text);

struct EntrySummary {
    QString text; // the character, word or idiom
    EntryKind kind = EntryKind::Word;
    QString reading;    // "yín hánɡ"
    QString firstSense; // the first sense of the explanation, without its number
    QStringList lines;  // the first lines of the explanation, as the window shows them
};

// The entry's reading and its first lines, as its window would show them; nothing when the
// dictionary has no such entry. Uses the connection's record source as it likes.
std::optional<EntrySummary> summarizeEntry(DictionaryDb &db, const QString &text,
                                           const EntryTables &tables, KeyPair characterKeys,
                                           KeyPair wordKeys);
// The same for a word or an idiom alone, which needs only the character readings.
std::optional<EntrySummary> summarizeWord(DictionaryDb &db, const QString &text, EntryKind kind,
                                          const QString &readingTable, KeyPair wordKeys);
// The same for a character entry that a look-up gave.
EntrySummary summarizeCharacter(const CharacterDisplay &entry);

// The longest word of the word and idiom tables at the start of a text, passing over blanks and
// punctuation before it; else the first character there. Nothing when no Chinese character comes
// before the first line break.
//
//   longestEntryAt(db, "“银行很好”")   银行
//   longestEntryAt(db, "一心一意地")   一心一意
//   longestEntryAt(db, "好呀")         好        (no word 好呀)
std::optional<QString> longestEntryAt(DictionaryDb &db, const QString &text);

// The first sense of an explanation: its first line without the sense number (⒈ ① 1. （1）), up
// to where the second sense begins.
//
//   firstSenseOf("①东边和西边。②从东到西（距离）…")   "东边和西边。"
QString firstSenseOf(const QString &explanation);
