#pragma once

#include "dictionarydb.h"
#include "notice.h"
#include "queryreading.h"

#include <QStringList>

#include <optional>

// The idiom window's search, and the character window's "查看相关成语", which fills the idiom
// window the same way. Both find the candidates with a like-pattern ("name like 't*'" or
// "name like '*t*'", t a bound value keeping * ? # [...]) and then keep only the idioms in which
// t stands literally, so a query with pattern characters passes the first test and lists nothing:
//
//   searchIdioms(db, "一心", IdiomMatch::Prefix)     一心一意, 一心二用, …
//   searchIdioms(db, "一*不", IdiomMatch::Contains)  NotFound: "本字典中未加入此成语！"
//
// As in the word search, a query that reads as pinyin is searched against the idioms' readings
// (yixin: 一心一意 …, ranked by how common they are; nothing found is the pre-check's failure),
// and one that finds nothing as typed is tried again in simplified characters (一見鍾情).
enum class IdiomMatch { Prefix, Contains };

struct IdiomSearchOutcome {
    enum class Kind {
        Found,          // idioms holds the list, in stored order
        EmptyQuery,     // notice says so; the input box takes the focus
        PreCheckFailed, // no candidate at all: notice; the window keeps its earlier list
        NotFound,       // candidates, but none holds the text: notice; the list is emptied
    };
    Kind kind = Kind::NotFound;
    QStringList idioms;
    std::optional<Notice> notice;
    std::optional<QueryReading> readAs; // found by the query read as pinyin, or simplified
};

class SimplifiedQuery;

// The connection's record source is left on the candidates' query. Without a simplifier a query
// is not converted.
IdiomSearchOutcome searchIdioms(DictionaryDb &db, const QString &query, IdiomMatch match,
                                SimplifiedQuery *simplifier = nullptr);

// The related idioms of the character window's input: those that begin with it. Same kinds,
// with the character window's messages.
IdiomSearchOutcome relatedIdioms(DictionaryDb &db, const QString &text);
