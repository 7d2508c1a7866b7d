#pragma once

#include "dictionarydb.h"
#include "notice.h"

#include <QString>

// Previous and next of the character window. Next moves on from where the last look-up left the
// connection (the last record it reached); previous moves back from the first record of the
// entry on display, so that repeated presses walk back to the start of the table. The caller
// empties the attribute boxes first, then shows the notice or looks up the character.
struct StepOutcome {
    enum class Kind {
        Character, // look up `character` with the character window's profile
        Edge,      // before the first or after the last record: show `notice`
        Nothing,   // the record has no character to look up
    };
    Kind kind = Kind::Nothing;
    QString character;
    Notice notice;
};

enum class StepDirection { Previous, Next };

StepOutcome stepRecord(DictionaryDb &db, StepDirection direction);

// The character a double-click in the explanation view looks up: the code unit at the caret
// (0-based). Empty when the caret is past the end, on a blank, or on anything the look-up
// refuses (Latin letters, full-width punctuation, line breaks).
QString characterAtCaret(const QString &text, int caret);
