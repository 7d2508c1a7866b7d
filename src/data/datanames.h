#pragma once

#include <QString>

// The tables and fields of data.db, named once. The writer's schema and every reader use these,
// so a field is never spelled twice:
//
//   zi (hanzi, jieshi)   ci (ciyu, jieshi, pinyin, jiansuo, cipin)
//   cy (name, jieshi, pinyin, jiansuo, cipin)   bs (name, bihua)
//   zifu (fu, jilu): every character of zi.hanzi with its record, the character look-up's index
//   laiyuan (name, zhi): what the file was made from, and when
namespace Tables
{
inline const QString zi = QStringLiteral("zi");
inline const QString ci = QStringLiteral("ci");
inline const QString cy = QStringLiteral("cy");
inline const QString bs = QStringLiteral("bs");
inline const QString zifu = QStringLiteral("zifu");
inline const QString laiyuan = QStringLiteral("laiyuan");
} // namespace Tables

namespace Fields
{
inline const QString hanzi = QStringLiteral("hanzi");   // zi: initial letter + the character
inline const QString jieshi = QStringLiteral("jieshi"); // zi, ci, cy: the explanation
inline const QString ciyu = QStringLiteral("ciyu");     // ci: the word
inline const QString name = QStringLiteral("name");     // cy, bs: the idiom, the radical
inline const QString bihua = QStringLiteral("bihua");   // bs: the radical's strokes
inline const QString pinyin = QStringLiteral("pinyin"); // ci, cy: the word's own reading, or Null
inline const QString fu = QStringLiteral("fu");         // zifu: one character of a hanzi
inline const QString jilu = QStringLiteral("jilu");     // zifu: the rowid of that hanzi's record
inline const QString zhi = QStringLiteral("zhi");       // laiyuan: an input's version or digest
// ci, cy: the reading as the pinyin search matches it (pinyinkey.h: " yin2 hang2 "), or Null
inline const QString jiansuo = QStringLiteral("jiansuo");
// ci, cy: how common the word is, a count of a word-frequency list; 0 where the list lacks it
inline const QString cipin = QStringLiteral("cipin");
} // namespace Fields

// The condition of the small index over the words of ci and cy that hold a Latin letter (卡拉OK),
// written so for the index and for the query that reads it: SQLite picks a partial index only for
// a query that states its condition as the index does.
inline QString latinWordCondition(const QString &wordField)
{
    return QLatin1Char('"') + wordField + QLatin1String("\" GLOB '*[A-Za-z]*'");
}
