#pragma once

#include "criterion.h"

#include <QList>
#include <QString>

#include <functional>
#include <string_view>

class DictionaryDb;

// One record of ci or cy as the pinyin search reads it.
struct KeyedWord {
    qint64 rowid = 0;
    QString word;
    QString key;          // jiansuo: " yin2 hang2 ", empty where the record has none
    qint64 frequency = 0; // cipin
};

// The pinyin search's reads of the word table ci and the idiom table cy, on the connection of a
// record set, whose position they leave alone: the records whose reading key meets a pattern,
// and the few records whose word holds a Latin letter (卡拉OK). Each reads an index alone, never
// the explanations beside the words, and gives the records in the index's order; the caller
// ranks them. Patterns are bound values, like-patterns as Criterion has them:
//
//   WordKeyIndex index(db);
//   QList<KeyedWord> rows;
//   index.byKey(Tables::ci, Criterion::like(Fields::jiansuo, "* yin? hang? *"), &rows);
//   // 银行, 商业银行, 引吭 … in no particular order
class WordKeyIndex
{
public:
    enum class Outcome {
        Done,
        Unavailable, // the file has no reading keys for that table, or it is not open
        Cancelled,   // keepGoing() said no; rows holds what was read so far
        Failed,      // a statement failed; logged
    };

    explicit WordKeyIndex(DictionaryDb &db) : m_db(db) {}

    // The records of table (ci or cy) whose jiansuo meets the like-pattern of keyPattern and,
    // where given, accept(), which sees the key as it is stored (UTF-8) before anything else of
    // the record is read. keepGoing is asked every few thousand records.
    using Accept = std::function<bool(std::string_view key)>;
    Outcome byKey(const QString &table, const Criterion &keyPattern, QList<KeyedWord> *rows,
                  const Accept &accept = {}, const std::function<bool()> &keepGoing = {});
    // The records of table whose word holds a Latin letter and meets text, a criterion on the
    // word's field (equals, or a like-pattern).
    Outcome byLatinWord(const QString &table, const Criterion &text, QList<KeyedWord> *rows);

private:
    Outcome read(const QString &table, const QString &condition, const Criterion &bound,
                 QList<KeyedWord> *rows, const Accept &accept,
                 const std::function<bool()> &keepGoing);

    DictionaryDb &m_db;
};
