#pragma once

#include "characterentry.h"
#include "decodetext.h"
#include "dictionarydb.h"
#include "lookupprofile.h"
#include "notice.h"

#include <optional>

// Why the input check refuses a character.
enum class Refusal {
    None,
    HalfWidth,       // blank, Latin letter, digit or symbol of printable ASCII up to "z"
    FullWidth,       // a full-width symbol, letter or digit of GB2312 rows 1 to 8
    OutsideCodePage, // a character that code page 936 cannot write (𠀀), or half of one
    LineBreak,       // carriage return or line feed
};

// The outcome of one character look-up, for the window (or the terminal) to show.
struct LookupOutcome {
    enum class Kind {
        Shown,      // entry holds the new entry
        EmptyInput, // notice says so; the input box takes the focus
        Refused,    // not a character to look up: nothing is shown, no message
        NotFound,   // notice says so; the display keeps the entry it had
    };
    Kind kind = Kind::Refused;
    QString input; // what the input box holds afterwards
    std::optional<Notice> notice;
    Refusal refusal = Refusal::None; // why, when Refused
    CharacterDisplay entry;
};

// What the character window says when a look-up or a related action finds its input box empty.
Notice emptyInputNotice();

// True for the input the look-up refuses silently: blank and printable ASCII up to "z", the
// full-width symbols, letters and digits of GB2312 rows 1 to 8, and the two line-break characters.
// "{", "|", "}", "~" and every ideograph pass. A character outside code page 936 has the code
// of "?" and is refused with them.
Refusal refusalOf(QChar c);
bool isRefusedCharacter(QChar c);

// Finds the records of the character in the input box on the character window's connection, joins
// up to seven of them, decodes and formats them, and computes the entry's attributes. Afterwards
// the connection's current record is the last record a find reached.
LookupOutcome lookUpCharacter(DictionaryDb &db, const QString &input, const LookupProfile &profile,
                              const EntryTables &tables, KeyPair keys);
