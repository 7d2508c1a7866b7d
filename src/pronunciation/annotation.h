#pragma once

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
// The three windows differ: the character and word windows give two-character words their word
// reading (银行 yín hánɡ), the idiom window reads character by character (yín xínɡ); the idiom
// window has no script-g class and counts "ü" (A8B9) as a full-width symbol.
enum class AnnotationVariant { CharacterWindow, WordWindow, IdiomWindow };

// Spaces before and after a character under a syllable of length L; a negative lead (a syllable
// of length 0 or 1) means the character cannot be placed.
int annotationLead(int length);
int annotationTrail(int length);

// `keepGoing` is called once per source position; returning false abandons the run, which then
// gives no result. Word readings are used by the character and word windows' variants.
std::optional<QString> annotateText(const QString &source, AnnotationVariant variant,
                                    const QString &readingTable, const QString &wordTable,
                                    const std::function<bool()> &keepGoing = {});
