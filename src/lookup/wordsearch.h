#pragma once

#include "dictionarydb.h"
#include "notice.h"
#include "pinyinquery.h"
#include "queryreading.h"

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
//
// Two readings besides the text as typed, each told in the outcome's readAs:
// - A query that reads as pinyin (pinyinquery.h: "yinhang", "yin2 hang", "yh") is searched
//   against the words' readings in the same mode (the whole reading, its beginning, any run of
//   its syllables), the words ranked by how common they are (pinyinsearch.h).
// - A query that finds nothing as typed is converted to simplified characters and searched again
//   when that changes it (銀行 finds 银行), given a converter.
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
    std::optional<QueryReading> readAs; // found by the query read as pinyin, or simplified
};

class SimplifiedQuery;

// keepGoing is called once before the first find and after every further one, with the words
// found so far (a pinyin search, which ranks what it finds, hands them over only at its end);
// returning false abandons the search. The connection's record source becomes the whole word
// table. Without a simplifier a query is not converted.
WordSearchOutcome searchWords(DictionaryDb &db, const QString &query, WordMatch match,
                              const std::function<bool(const QStringList &found)> &keepGoing = {},
                              SimplifiedQuery *simplifier = nullptr);

// The span of a pinyin search in the mode of a word search.
PinyinQuery::Span spanOf(WordMatch match);

// A simplified form of text that differs from it, worth a second search; nothing otherwise (also
// when text has no character beyond ASCII, or without a converter).
std::optional<QString> simplifiedForm(SimplifiedQuery *simplifier, const QString &text);
