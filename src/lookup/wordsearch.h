#pragma once

#include "dictionarydb.h"
#include "notice.h"

#include <QStringList>

#include <functional>
#include <optional>

// The word window's search ("查"): every record of the word table whose word meets the query in
// the chosen mode, in stored order, duplicates included.
//
//   Exact     "ciyu = t"         the query as typed, blanks and all
//   Prefix    "ciyu like 't*'"   t keeps the pattern characters * ? # [...]
//   Contains  "ciyu like '*t*'"
//
// The query is a bound value: an apostrophe, a quote or "--" is looked for like any character.
enum class WordMatch { Exact, Prefix, Contains };

struct WordSearchOutcome {
    enum class Kind {
        Found,      // words holds the list, in order
        EmptyQuery, // notice says so; the input box takes the focus
        NotFound,   // notice says so
        Abandoned,  // keepGoing() said no: the caller shows nothing
    };
    Kind kind = Kind::NotFound;
    QStringList words;
    std::optional<Notice> notice;
};

// keepGoing is called once before the first find and after every further one, with the words
// found so far; returning false abandons the search. The connection's record source becomes the
// whole word table.
WordSearchOutcome searchWords(DictionaryDb &db, const QString &query, WordMatch match,
                              const std::function<bool(const QStringList &found)> &keepGoing = {});
