#pragma once

#include <QList>
#include <QString>

// The cells of one pair of an annotation's lines: each syllable (or copied symbol) of the reading
// line with the character under it, found again in the two lines of text alone, so that a view
// can set each syllable centred over its character whatever the widths of the face's letters.
//
//   "yín hánɡ hěn hǎo 。 "       cells: yín/银  hánɡ/行  hěn/很  hǎo/好  。/。
//   "银   行  很  好  。 "
//
// A syllable whose character the annotation left out (an empty reading) has no character:
// characterLength 0. Everything outside the cells is padding.
struct AnnotationCell {
    int readingStart = 0;
    int readingLength = 0;
    int characterStart = 0;
    int characterLength = 0;
};

QList<AnnotationCell> annotationCells(const QString &readingLine, const QString &characterLine);
