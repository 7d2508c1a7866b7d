#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Pinyin annotation (注音): rewrites a text as pairs of lines, a reading line and under it a
// character line in which every character is padded to stand under its syllable. Columns: a
// letter, a Latin character or a space is one, a Chinese character or full-width symbol two. A
// pair ends at a line break, at the end, or once it is 32 columns or wider; every line of the
// result ends with a carriage return alone.
//
//   银行很好。 (character window)  ->  "yín hánɡ hěn hǎo 。 \r银   行  很  好  。 \r"
//
// Two-character words get their word reading (银行 yín hánɡ), and 得 and 儿 after another
// character are read as running text reads them (长得 zhǎnɡ de, 心眼儿 xīn yǎn r) unless a word of
// the table keeps dé or ér (获得, 婴儿). The windows differ in their classes only: the idiom
// window has no script-g class and counts "ü" (A8B9) as a full-width symbol.
enum class AnnotationVariant { CharacterWindow, WordWindow, IdiomWindow };

// Spaces before and after a character under a syllable of length L; a negative lead (a syllable
// of length 0 or 1) means the character cannot be placed.
int annotationLead(int length);
int annotationTrail(int length);

// `keepGoing` is called once per source position; returning false abandons the run, which then
// gives no result.
std::optional<QString> annotateText(const QString &source, AnnotationVariant variant,
                                    const QString &readingTable, const QString &wordTable,
                                    const std::function<bool()> &keepGoing = {});

// The same reading of the source, position by position, for a view that sets each syllable over
// its character itself (see rubytext.h) instead of padding a pair of lines with blanks:
//
//   银行很好。 (character window)  ->  Read 银 yín, Read 行 hánɡ, Read 很 hěn, Read 好 hǎo,
//                                      Copied 。
struct AnnotatedUnit {
    enum class Kind {
        LineBreak, // a carriage return (the line feed after it is an Unread unit)
        Copied,    // plain Latin, script g or a full-width symbol: written as it stands
        Read,      // looked up: reading is its syllable (its word's after a word step), or empty
        Unread,    // found in no table: the text annotation leaves it out
    };
    Kind kind = Kind::Unread;
    QChar character;
    QString reading;
};

std::optional<QList<AnnotatedUnit>> annotateUnits(const QString &source, AnnotationVariant variant,
                                                  const QString &readingTable,
                                                  const QString &wordTable,
                                                  const std::function<bool()> &keepGoing = {});
