#pragma once

#include "dictionarydb.h"
#include "notice.h"

#include <QStringList>

#include <optional>

// The idiom window's search, and the character window's "查看相关成语", which fills the idiom
// window the same way. Both find the candidates with a like-pattern ("name like 't*'" or
// "name like '*t*'", t a bound value keeping * ? # [...]) and then keep only the idioms in which
// t stands literally, so a query with pattern characters passes the first test and lists nothing:
//
//   searchIdioms(db, "一心", IdiomMatch::Prefix)     一心一意, 一心二用, …
//   searchIdioms(db, "一*不", IdiomMatch::Contains)  NotFound: "本字典中未加入此成语！"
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
};

// The connection's record source is left on the candidates' query.
IdiomSearchOutcome searchIdioms(DictionaryDb &db, const QString &query, IdiomMatch match);

// The related idioms of the character window's input: those that begin with it. Same kinds,
// with the character window's messages.
IdiomSearchOutcome relatedIdioms(DictionaryDb &db, const QString &text);
