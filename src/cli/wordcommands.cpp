// The word, idiom and full-text searches, with what the word, idiom and full-text windows list and
// show. Lists print one word a line.

#include "clicommands.h"

#include "clioutput.h"
#include "dictionarydb.h"
#include "embeddedtables.h"
#include "entrytexts.h"
#include "fulltextscan.h"
#include "idiomsearch.h"
#include "settings.h"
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
    return answerQueries(call, [&](const QString &text) {
        const WordSearchOutcome o = searchWords(db, text, match);
        if (o.kind != WordSearchOutcome::Kind::Found)
            return nothing(text, o.notice, o.kind == WordSearchOutcome::Kind::EmptyQuery);
        if (show)
            return entryText(wordEntryText(db, text, Settings::wordKeys(), readings));
        return CliAnswer::items(o.words, true);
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
    return answerQueries(call, [&](const QString &text) {
        if (show) {
            if (text.isEmpty())
                return CliAnswer::empty(QStringLiteral("没有要查的成语"));
            if (const auto entry = idiomEntryText(db, text, readings))
                return entryText(*entry);
            return CliAnswer::notFound(text, QStringLiteral("未查到：本字典中未加入此成语！"));
        }
        const IdiomSearchOutcome o = searchIdioms(db, text, match);
        if (o.kind != IdiomSearchOutcome::Kind::Found)
            return nothing(text, o.notice, o.kind == IdiomSearchOutcome::Kind::EmptyQuery);
        return CliAnswer::items(o.idioms, true);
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
