#pragma once

#include <QHash>
#include <QString>

// The characters the handwriting pad may offer, commonest first: the characters the dictionary
// indexes that the 通用规范汉字表 lists (the Simplified standard, Unihan kTGH "2013:NNNN"),
// ordered by how often they occur in a large body of text (the counts of jieba's word list,
// each word's count added to each of its characters), and those of no count by their place in
// the standard list.
//
//   rankedCharacters({好, 了, 龘}, {了: 2013:0009, 好: 2013:0362}, {了: 900, 好: 500})  ->  "了好"
QString rankedCharacters(const QString &indexed, const QHash<char32_t, int> &standardNumber,
                         const QHash<char32_t, qint64> &textCount);

// jieba's dict.txt ("word count tag" a line) read as counts per character.
QHash<char32_t, qint64> characterCounts(const QByteArray &wordList);
