#pragma once

#include <QString>

// What differs between the callers of the character look-up: the character window itself and
// the three index windows.
struct LookupProfile {
    enum class Match {
        Contains, // every find: hanzi like "*X*"
        EndsWith, // every find: hanzi like "*X" (hanzi ends with X)
    };

    bool checkInput = true; // cut the input to one character and refuse non-characters
    Match match = Match::Contains;
    QString notFoundSecondLine; // the second line of the not-found message
    int lineBreaksAfterSeparator = 2;

    static LookupProfile characterWindow();
    static LookupProfile pinyinIndex();
    static LookupProfile radicalIndex();
    static LookupProfile strokeIndex();
};
