#pragma once

#include <QString>

// What the residue clean-up removed and repaired, for the builder's report: each table's build
// keeps its own and hands it to the clean-up functions, which add to it (none where it is null).
struct ResidueCounts {
    int garbled = 0;       // "??" runs with the mis-decoded character before them, U+FFFD
    int strayRepaired = 0; // ◇ 〓 ∮ ⊥ ♂ put back as the character they stand for
    int strayRemoved = 0;  // ■ □ and other symbols whose character cannot be known
    int brackets = 0;      // unpaired 〖 〗
    int englishTags = 0;   // "pron." and the like
    int danglingDashes = 0;
    int separators = 0; // ㄧ and 丨 between examples written as ｜
    int emptySenses = 0;
    int headingsRestored = 0;
    int bareNumbers = 0; // numbers of a sense whose heading is lost, left out
    int brokenLines = 0; // lines broken inside a sentence or a word, joined
    int quotesRestored = 0; // opening quotation marks put back before a lone ”

    ResidueCounts &operator+=(const ResidueCounts &o)
    {
        garbled += o.garbled;
        strayRepaired += o.strayRepaired;
        strayRemoved += o.strayRemoved;
        brackets += o.brackets;
        englishTags += o.englishTags;
        danglingDashes += o.danglingDashes;
        separators += o.separators;
        emptySenses += o.emptySenses;
        headingsRestored += o.headingsRestored;
        bareNumbers += o.bareNumbers;
        brokenLines += o.brokenLines;
        quotesRestored += o.quotesRestored;
        return *this;
    }
};

// Removes what the scraper left in place of text it could not read: "??" (with the mis-decoded
// character before it, "譹??", or a private code after it, "??f6ba"), the replacement character,
// a bracketed note that holds nothing else ("(蹢??)"), unpaired 〖 〗, English part-of-speech tags
// ("pron."), a "——" with no source after it at the end of a line; and writes ㄧ (and 丨) between
// examples as the example separator ｜.
QString removeResidue(const QString &text, ResidueCounts *counts = nullptr);
