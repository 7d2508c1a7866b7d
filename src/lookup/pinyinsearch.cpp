#include "pinyinsearch.h"

#include "datanames.h"
#include "wordkeyindex.h"

#include <QSet>

#include <algorithm>

namespace
{

// The text as a like-pattern that stands for itself.
QString literal(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') ||
            c == QLatin1Char('['))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

Criterion textCriterion(const QString &field, const QString &typed, PinyinQuery::Span span)
{
    switch (span) {
    case PinyinQuery::Span::Whole:
        return Criterion::equals(field, typed);
    case PinyinQuery::Span::Start:
        return Criterion::like(field, literal(typed) + QLatin1Char('*'));
    case PinyinQuery::Span::Anywhere:
        break;
    }
    return Criterion::like(field, QLatin1Char('*') + literal(typed) + QLatin1Char('*'));
}

// Most common first; those without a count after all that have one; then in stored order.
void rank(QList<KeyedWord> &rows)
{
    std::sort(rows.begin(), rows.end(), [](const KeyedWord &a, const KeyedWord &b) {
        return a.frequency != b.frequency ? a.frequency > b.frequency : a.rowid < b.rowid;
    });
}

} // namespace

PinyinSearchResult searchByPinyin(DictionaryDb &db, const QString &table, const QString &typed,
                                  const PinyinQuery &query, PinyinQuery::Span span,
                                  const std::function<bool()> &keepGoing)
{
    PinyinSearchResult result;
    WordKeyIndex index(db);
    const QString wordField = table == Tables::cy ? Fields::name : Fields::ciyu;
    QList<KeyedWord> text;
    WordKeyIndex::Outcome o =
        index.byLatinWord(table, textCriterion(wordField, typed, span), &text);
    QList<KeyedWord> keyed;
    // The index narrows the keys by a pattern; the query decides.
    if (o == WordKeyIndex::Outcome::Done)
        o = index.byKey(
            table, Criterion::like(Fields::jiansuo, query.keyPattern(span)), &keyed,
            [&](std::string_view key) { return query.matches(key, span); }, keepGoing);
    switch (o) {
    case WordKeyIndex::Outcome::Done:
        break;
    case WordKeyIndex::Outcome::Cancelled:
        result.kind = PinyinSearchResult::Kind::Cancelled;
        return result;
    case WordKeyIndex::Outcome::Unavailable:
    case WordKeyIndex::Outcome::Failed:
        result.kind = PinyinSearchResult::Kind::Unavailable;
        return result;
    }
    rank(text);
    rank(keyed);
    QSet<qint64> listed;
    for (const KeyedWord &w : std::as_const(text)) {
        listed.insert(w.rowid);
        result.words << w.word;
    }
    for (const KeyedWord &w : std::as_const(keyed)) {
        if (!listed.contains(w.rowid))
            result.words << w.word;
    }
    result.kind = result.words.isEmpty() ? PinyinSearchResult::Kind::NothingFound
                                         : PinyinSearchResult::Kind::Found;
    return result;
}
