#pragma once

#include "dictionarydb.h"
#include "pinyinquery.h"

#include <QStringList>

#include <functional>

// The pinyin search of the word table (ci) and the idiom table (cy): the records whose reading
// matches a query read as pinyin, ranked by how common the word is (cipin), those without a count
// last, ties in stored order. A stored word that is itself the text typed, in the same span (卡拉OK
// for "OK" anywhere in it), comes first: the query was text before it was pinyin.
//
//   searchByPinyin(db, Tables::ci, "yinhang", *PinyinQuery::read("yinhang"),
//                  PinyinQuery::Span::Whole).words   == {"银行", "引吭", …}
struct PinyinSearchResult {
    enum class Kind {
        Found,
        NothingFound,
        Cancelled,   // keepGoing() said no
        Unavailable, // the file has no reading keys: search the text as typed instead
    };
    Kind kind = Kind::NothingFound;
    QStringList words;
};

// Reads the table's indexes alone; the record set's position is left as it was. keepGoing is
// asked now and then while a long scan runs.
PinyinSearchResult searchByPinyin(DictionaryDb &db, const QString &table, const QString &typed,
                                  const PinyinQuery &query, PinyinQuery::Span span,
                                  const std::function<bool()> &keepGoing = {});
