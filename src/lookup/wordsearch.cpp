#include "wordsearch.h"

#include "datanames.h"
#include "openrecords.h"
#include "pinyinsearch.h"
#include "simplifiedquery.h"

#include <algorithm>

namespace
{

Criterion criterionFor(const QString &query, WordMatch match)
{
    switch (match) {
    case WordMatch::Exact:
        return Criterion::equals(Fields::ciyu, query);
    case WordMatch::Prefix:
        return Criterion::like(Fields::ciyu, query + QLatin1Char('*'));
    case WordMatch::Contains:
        break;
    }
    return Criterion::like(Fields::ciyu, QLatin1Char('*') + query + QLatin1Char('*'));
}

Notice notFound(const QString &query)
{
    return Notice{Notice::Icon::Warning, QStringLiteral("查询"),
                  QStringLiteral("抱歉，本电子字典中未加入你所要查找的词：") + query};
}

// The search of the text as typed, in stored order.
WordSearchOutcome searchText(DictionaryDb &db, const QString &query, WordMatch match,
                             const std::function<bool(const QStringList &found)> &keepGoing)
{
    WordSearchOutcome o;
    openRecords(db, RecordSource::wholeTable(Tables::ci));
    const Criterion criterion = criterionFor(query, match);
    auto goOn = [&] { return !keepGoing || keepGoing(o.words); };
    if (!goOn()) {
        o.kind = WordSearchOutcome::Kind::Abandoned;
        return o;
    }
    db.findFirst(criterion);
    if (db.noMatch()) {
        o.kind = WordSearchOutcome::Kind::NotFound;
        o.notice = notFound(query);
        return o;
    }
    do {
        o.words.append(db.fieldText(0).value_or(QString()));
        db.findNext(criterion);
        if (!goOn()) {
            o.kind = WordSearchOutcome::Kind::Abandoned;
            return o;
        }
    } while (!db.noMatch());
    o.kind = WordSearchOutcome::Kind::Found;
    return o;
}

} // namespace

PinyinQuery::Span spanOf(WordMatch match)
{
    switch (match) {
    case WordMatch::Exact:
        return PinyinQuery::Span::Whole;
    case WordMatch::Prefix:
        return PinyinQuery::Span::Start;
    case WordMatch::Contains:
        break;
    }
    return PinyinQuery::Span::Anywhere;
}

std::optional<QString> simplifiedForm(SimplifiedQuery *simplifier, const QString &text)
{
    // Only text beyond ASCII can hold a traditional character. A control character (a NUL
    // included) or half a surrogate pair would not come back from the converter as it went in.
    const bool convertible =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; }) &&
        std::none_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }) &&
        QString::fromUtf8(text.toUtf8()) == text;
    if (!simplifier || !convertible)
        return std::nullopt;
    const std::optional<QString> simplified = simplifier->convert(text);
    if (!simplified || simplified->isEmpty() || *simplified == text)
        return std::nullopt;
    return simplified;
}

WordSearchOutcome searchWords(DictionaryDb &db, const QString &query, WordMatch match,
                              const std::function<bool(const QStringList &found)> &keepGoing,
                              SimplifiedQuery *simplifier)
{
    WordSearchOutcome o;
    if (query.isEmpty()) {
        o.kind = WordSearchOutcome::Kind::EmptyQuery;
        o.notice = Notice{Notice::Icon::Error, QStringLiteral("查询"),
                          QStringLiteral("请输入要查询的词语！")};
        return o;
    }
    if (const std::optional<PinyinQuery> pinyin = PinyinQuery::read(query)) {
        const auto goOn = [&] { return !keepGoing || keepGoing(QStringList()); };
        const PinyinSearchResult r =
            goOn() ? searchByPinyin(db, Tables::ci, query, *pinyin, spanOf(match), goOn)
                   : PinyinSearchResult{PinyinSearchResult::Kind::Cancelled, {}};
        switch (r.kind) {
        case PinyinSearchResult::Kind::Found:
            o.kind = WordSearchOutcome::Kind::Found;
            o.words = r.words;
            o.readAs = QueryReading{QueryReading::Kind::Pinyin, pinyin->shown()};
            return o;
        case PinyinSearchResult::Kind::NothingFound:
            o.kind = WordSearchOutcome::Kind::NotFound;
            o.notice = notFound(query);
            return o;
        case PinyinSearchResult::Kind::Cancelled:
            o.kind = WordSearchOutcome::Kind::Abandoned;
            return o;
        case PinyinSearchResult::Kind::Unavailable:
            break; // an older file: the text as typed
        }
    }
    o = searchText(db, query, match, keepGoing);
    if (o.kind != WordSearchOutcome::Kind::NotFound)
        return o;
    if (const std::optional<QString> simplified = simplifiedForm(simplifier, query)) {
        WordSearchOutcome again = searchText(db, *simplified, match, keepGoing);
        if (again.kind == WordSearchOutcome::Kind::NotFound)
            return o; // told with the query as typed
        if (again.kind == WordSearchOutcome::Kind::Found)
            again.readAs = QueryReading{QueryReading::Kind::Simplified, *simplified};
        return again;
    }
    return o;
}
