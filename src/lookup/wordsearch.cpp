#include "wordsearch.h"

#include "datanames.h"
#include "openrecords.h"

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

} // namespace

WordSearchOutcome searchWords(DictionaryDb &db, const QString &query, WordMatch match,
                              const std::function<bool(const QStringList &found)> &keepGoing)
{
    WordSearchOutcome o;
    if (query.isEmpty()) {
        o.kind = WordSearchOutcome::Kind::EmptyQuery;
        o.notice = Notice{Notice::Icon::Error, QStringLiteral("查询"),
                          QStringLiteral("请输入要查询的词语！")};
        return o;
    }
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
        o.notice = Notice{Notice::Icon::Warning, QStringLiteral("查询"),
                          QStringLiteral("抱歉，本电子字典中未加入你所要查找的词：") + query};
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
