#include "idiomsearch.h"

#include "datanames.h"
#include "openrecords.h"
#include "pinyinsearch.h"
#include "wordsearch.h"

namespace
{

struct Candidates {
    bool any = false;
    QStringList idioms; // the candidates in which the text stands literally
};

Candidates candidates(DictionaryDb &db, const QString &text, IdiomMatch match)
{
    const QString pattern = match == IdiomMatch::Prefix
                                ? text + QLatin1Char('*')
                                : QLatin1Char('*') + text + QLatin1Char('*');
    const Criterion like = Criterion::like(Fields::name, pattern);
    Candidates c;
    openRecords(db, RecordSource::wholeTable(Tables::cy));
    db.findFirst(like);
    if (db.noMatch())
        return c;
    c.any = true;
    openRecords(db, RecordSource::select(Tables::cy, like));
    for (bool more = db.hasCurrent(); more; more = db.moveNext() && db.hasCurrent()) {
        const QString idiom = db.fieldText(0).value_or(QString());
        if (idiom.contains(text))
            c.idioms.append(idiom);
    }
    return c;
}

Notice emptyQuery(const QString &what)
{
    return {Notice::Icon::Error, QStringLiteral("查询"), what};
}

Notice noCandidate()
{
    return Notice{Notice::Icon::Warning, QStringLiteral("查询"),
                  QStringLiteral("没有你要查询的成语，请减少查询字数后再试！")};
}

// The search of the text as typed: candidates by pattern, then those holding it literally.
IdiomSearchOutcome searchText(DictionaryDb &db, const QString &query, IdiomMatch match)
{
    IdiomSearchOutcome o;
    Candidates c = candidates(db, query, match);
    if (!c.any) {
        o.kind = IdiomSearchOutcome::Kind::PreCheckFailed;
        o.notice = noCandidate();
        return o;
    }
    if (c.idioms.isEmpty()) {
        o.kind = IdiomSearchOutcome::Kind::NotFound;
        o.notice = Notice{Notice::Icon::Error, QStringLiteral("未查到"),
                          QStringLiteral("本字典中未加入此成语！")};
        return o;
    }
    o.kind = IdiomSearchOutcome::Kind::Found;
    o.idioms = std::move(c.idioms);
    return o;
}

} // namespace

IdiomSearchOutcome searchIdioms(DictionaryDb &db, const QString &query, IdiomMatch match,
                                SimplifiedQuery *simplifier)
{
    IdiomSearchOutcome o;
    if (query.isEmpty()) {
        o.kind = IdiomSearchOutcome::Kind::EmptyQuery;
        o.notice = emptyQuery(QStringLiteral("请输入要查询的成语！"));
        return o;
    }
    if (const std::optional<PinyinQuery> pinyin = PinyinQuery::read(query)) {
        const PinyinSearchResult r = searchByPinyin(
            db, Tables::cy, query, *pinyin,
            match == IdiomMatch::Prefix ? PinyinQuery::Span::Start : PinyinQuery::Span::Anywhere);
        if (r.kind == PinyinSearchResult::Kind::Found) {
            o.kind = IdiomSearchOutcome::Kind::Found;
            o.idioms = r.words;
            o.readAs = QueryReading{QueryReading::Kind::Pinyin, pinyin->shown()};
            return o;
        }
        if (r.kind != PinyinSearchResult::Kind::Unavailable) {
            // Nothing holds the text or reads so: as the pre-check's failure, the list is kept.
            o.kind = IdiomSearchOutcome::Kind::PreCheckFailed;
            o.notice = noCandidate();
            return o;
        }
    }
    o = searchText(db, query, match);
    if (o.kind == IdiomSearchOutcome::Kind::Found)
        return o;
    if (const std::optional<QString> simplified = simplifiedForm(simplifier, query)) {
        IdiomSearchOutcome again = searchText(db, *simplified, match);
        if (again.kind == IdiomSearchOutcome::Kind::Found) {
            again.readAs = QueryReading{QueryReading::Kind::Simplified, *simplified};
            return again;
        }
    }
    return o;
}

IdiomSearchOutcome relatedIdioms(DictionaryDb &db, const QString &text)
{
    IdiomSearchOutcome o;
    if (text.isEmpty()) {
        o.kind = IdiomSearchOutcome::Kind::EmptyQuery;
        o.notice = emptyQuery(QStringLiteral("请输入要查询的字！"));
        return o;
    }
    Candidates c = candidates(db, text, IdiomMatch::Prefix);
    if (!c.any) {
        o.kind = IdiomSearchOutcome::Kind::PreCheckFailed;
        o.notice = Notice{Notice::Icon::Warning, QStringLiteral("查询"),
                          QStringLiteral("抱歉，本电子字典中未加入你所要查找的词语！")};
        return o;
    }
    if (c.idioms.isEmpty()) {
        o.kind = IdiomSearchOutcome::Kind::NotFound;
        o.notice = Notice{Notice::Icon::Error, QStringLiteral("未查到"),
                          QStringLiteral("本字典中未加入此词语！")};
        return o;
    }
    o.kind = IdiomSearchOutcome::Kind::Found;
    o.idioms = std::move(c.idioms);
    return o;
}
