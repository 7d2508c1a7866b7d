#pragma once

#include "annotation.h"

#include <QList>
#include <QString>

// An annotated text as a reader sees it (ruby): each Chinese character with its syllable set over
// it, and everything else written once, on the character line: a run of letters or digits (an
// entry's own reading, a 五笔 code, C13H9N, toned pinyin letters included) as one cell, each
// punctuation mark or other sign as one cell, a blank as a gap (one for a run of blanks, none
// after a full-width mark, which brings its own). The lines are the source's lines;
// a view breaks them where its width ends, at a place that breakAllowed() permits.
//
//   "好 hǎo，好。"  ->  [好/hǎo] [ ] [hǎo] [，] [好/hǎo] [。]
//
// A character that the annotation read with an empty syllable, or could not read at all (a
// character outside the tables), stands on the character line without a syllable.
struct RubyCell {
    enum class Kind {
        Syllable, // a Chinese character under its syllable
        Run,      // letters and digits, drawn once
        Sign,     // one punctuation mark, symbol or unread character, drawn once
        Space,    // a gap
    };
    Kind kind = Kind::Sign;
    QString base;    // what stands on the character line
    QString reading; // the syllable over it (Syllable only)
};
using RubyLine = QList<RubyCell>;

QList<RubyLine> rubyLines(const QList<AnnotatedUnit> &units);

// Whether a line may end between two neighbouring cells of a line: never before a closing mark
// (，。、”）》… and the like), never after an opening one (“（《…), and never inside a run of
// dashes or dots.
bool breakAllowed(const RubyCell &before, const RubyCell &after);
