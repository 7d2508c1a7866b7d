#pragma once

#include <QHash>
#include <QString>

// Our own short explanations, for common characters that no modern source explains (data in
// data/own_entries.txt, written and reviewed for this dictionary). One line per reading:
//
//   # 铝: why the character needs an entry of ours
//   铝<TAB>lǚ<TAB>⒈金属元素，符号Al。……如：铝合金、铝锅。
//
// The character is one Han character; the reading is pinyin with tone marks; the explanation
// numbers its senses ⒈ ⒉ … from ⒈, in order, and holds no tab or line break. Every character
// has its reason on the comment line right above its first line, and its readings stand
// together. Blank lines and lines starting with "#" are comments.
//
// The value for a character is each reading as the headword, a blank, the reading and the
// senses ("铝 lǚ⒈金属元素，……", as the modern records start), readings parted by a blank line
// (CR LF twice); the character window breaks it before each sense number.
//
// Returns false when the file cannot be read or has malformed lines; *error then names every
// such line with its number ("own_entries.txt:12: …"), one per line, and *entries is unchanged.
bool loadOwnEntries(const QString &path, QHash<char32_t, QString> *entries, QString *error);

// The same from the file's text; name is the file name that the messages give.
bool parseOwnEntries(const QString &text, const QString &name, QHash<char32_t, QString> *entries,
                     QString *error);
