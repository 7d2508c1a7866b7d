// The word, idiom and full-text searches, with what the word, idiom and full-text windows list and
// show. Lists print one word a line.

#include "clicommands.h"

#include "clioutput.h"
#include "datanames.h"
#include "dictionarydb.h"
#include "embeddedtables.h"
#include "entrytexts.h"
#include "fulltextscan.h"
#include "idiomsearch.h"
#include "pinyinsearch.h"
#include "settings.h"
#include "simplifiedquery.h"
#include "wordsearch.h"

namespace
{

QString said(const Notice &notice)
{
    return notice.title + QStringLiteral("：") + notice.text;
}

// The answer of a search that found nothing: the window's notice, or a word of our own where the
// window says nothing.
CliAnswer nothing(const QString &query, const std::optional<Notice> &notice, bool emptyQuery)
{
    const QString message = notice ? said(*notice) : QStringLiteral("未查到“%1”").arg(query);
    return emptyQuery ? CliAnswer::empty(message) : CliAnswer::notFound(query, message);
}

CliAnswer entryText(const QString &text)
{
    return CliAnswer::found({{QStringLiteral("text"), text}}, text, true);
}

// How the search read the query, where it did not search it as typed: three fields of the JSON
// object ("readAs", "searched", "note"), or a line on standard error before the answer.
CliAnswer withReading(const CliCall &call, CliAnswer answer,
                      const std::optional<QueryReading> &reading)
{
    if (!reading)
        return answer;
    answer.fields.append({QStringLiteral("readAs"), reading->kind == QueryReading::Kind::Pinyin
                                                        ? QStringLiteral("pinyin")
                                                        : QStringLiteral("simplified")});
    answer.fields.append({QStringLiteral("searched"), reading->text});
    answer.fields.append({QStringLiteral("note"), reading->note()});
    if (!call.json) {
        err() << reading->note() << "\n";
        err().flush();
    }
    return answer;
}

// The entry of cy --show: the idiom as typed, else in simplified characters, else the commonest
// idiom whose whole reading the text spells in pinyin.
std::pair<std::optional<QString>, std::optional<QueryReading>>
shownIdiom(DictionaryDb &db, const QString &text, const QString &readings,
           SimplifiedQuery *simplifier)
{
    if (auto entry = idiomEntryText(db, text, readings))
        return {entry, std::nullopt};
    if (const std::optional<QString> simplified = simplifiedForm(simplifier, text)) {
        if (auto entry = idiomEntryText(db, *simplified, readings))
            return {entry, QueryReading{QueryReading::Kind::Simplified, *simplified}};
    }
    if (const std::optional<PinyinQuery> pinyin = PinyinQuery::read(text)) {
        const PinyinSearchResult r =
            searchByPinyin(db, Tables::cy, text, *pinyin, PinyinQuery::Span::Whole);
        if (r.kind == PinyinSearchResult::Kind::Found)
            return {idiomEntryText(db, r.words.first(), readings),
                    QueryReading{QueryReading::Kind::Pinyin, pinyin->shown()}};
    }
    return {std::nullopt, std::nullopt};
}

} // namespace

int TerminalCommands::ci(const CliCall &call)
{
    DictionaryDb db;
    if (!openDictionary(call, db))
        return ExitDataUnreadable;
    const bool show = call.has(QStringLiteral("--show"));
    const WordMatch match = call.has(QStringLiteral("--prefix"))     ? WordMatch::Prefix
                            : call.has(QStringLiteral("--contains")) ? WordMatch::Contains
                                                                     : WordMatch::Exact;
    const QString readings = show ? Embedded::characterReadings() : QString();
    SimplifiedQuery simplifier;
    return answerQueries(call, [&](const QString &text) {
        const WordSearchOutcome o = searchWords(db, text, match, {}, &simplifier);
        if (o.kind != WordSearchOutcome::Kind::Found)
            return nothing(text, o.notice, o.kind == WordSearchOutcome::Kind::EmptyQuery);
        if (!show)
            return withReading(call, CliAnswer::items(o.words, true), o.readAs);
        // Read as pinyin or in simplified characters, the word shown is the first one found.
        const QString word = o.readAs ? o.words.first() : text;
        return withReading(call, entryText(wordEntryText(db, word, Settings::wordKeys(), readings)),
                           o.readAs);
    });
}

int TerminalCommands::cy(const CliCall &call)
{
    DictionaryDb db;
    if (!openDictionary(call, db))
        return ExitDataUnreadable;
    const bool show = call.has(QStringLiteral("--show"));
    const IdiomMatch match =
        call.has(QStringLiteral("--contains")) ? IdiomMatch::Contains : IdiomMatch::Prefix;
    const QString readings = show ? Embedded::characterReadings() : QString();
    SimplifiedQuery simplifier;
    return answerQueries(call, [&](const QString &text) {
        if (show) {
            if (text.isEmpty())
                return CliAnswer::empty(QStringLiteral("没有要查的成语"));
            const auto [entry, reading] = shownIdiom(db, text, readings, &simplifier);
            if (entry)
                return withReading(call, entryText(*entry), reading);
            return CliAnswer::notFound(text, QStringLiteral("未查到：本字典中未加入此成语！"));
        }
        const IdiomSearchOutcome o = searchIdioms(db, text, match, &simplifier);
        if (o.kind != IdiomSearchOutcome::Kind::Found)
            return nothing(text, o.notice, o.kind == IdiomSearchOutcome::Kind::EmptyQuery);
        return withReading(call, CliAnswer::items(o.idioms, true), o.readAs);
    });
}

int TerminalCommands::qw(const CliCall &call)
{
    DictionaryDb db;
    if (!openDictionary(call, db))
        return ExitDataUnreadable;
    const QString scope = call.value(QStringLiteral("--scope"));
    const ScanScope scanScope = scope == QLatin1String("1")   ? ScanScope::OneThird
                                : scope == QLatin1String("2") ? ScanScope::TwoThirds
                                                              : ScanScope::All;
    return answerQueries(call, [&](const QString &text) {
        const ScanOutcome o = scanExplanations(db, text, scanScope, Settings::wordKeys());
        if (o.words.isEmpty())
            return nothing(text, o.notice, o.kind == ScanOutcome::Kind::EmptyQuery);
        return CliAnswer::items(o.words, true);
    });
}
