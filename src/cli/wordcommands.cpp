#include "wordcommands.h"

#include "datanames.h"
#include "datapaths.h"
#include "embeddedtables.h"
#include "entrytexts.h"
#include "fulltextscan.h"
#include "idiomsearch.h"
#include "pinyinsearch.h"
#include "readings.h"
#include "settings.h"
#include "simplifiedquery.h"
#include "wordsearch.h"

#include <QJsonArray>
#include <QJsonObject>

namespace
{

enum Exit { Found = ExitFound, NotFound = ExitNotFound };

void printNotice(const Notice &notice)
{
    err() << notice.title << "：" << notice.text << "\n";
    err().flush();
}

// How the search read the query, where it did not search it as typed: a line on standard error
// beside the answer, or three fields of its JSON object.
void addReading(QJsonObject *object, const std::optional<QueryReading> &reading)
{
    if (!reading)
        return;
    (*object)[QStringLiteral("readAs")] = reading->kind == QueryReading::Kind::Pinyin
                                              ? QStringLiteral("pinyin")
                                              : QStringLiteral("simplified");
    (*object)[QStringLiteral("searched")] = reading->text;
    (*object)[QStringLiteral("note")] = reading->note();
}

void printReading(const std::optional<QueryReading> &reading)
{
    if (!reading)
        return;
    err() << reading->note() << "\n";
    err().flush();
}

int printItems(const CliOptions &options, const QStringList &items,
               const std::optional<QueryReading> &reading = std::nullopt)
{
    if (options.json) {
        QJsonObject o{{QStringLiteral("items"), QJsonArray::fromStringList(items)}};
        addReading(&o, reading);
        printJson(o);
    } else {
        printReading(reading);
        for (const QString &item : items)
            out() << item << "\n";
        out().flush();
    }
    return items.isEmpty() ? NotFound : Found;
}

int printEntry(const CliOptions &options, const QString &text,
               const std::optional<QueryReading> &reading = std::nullopt)
{
    if (options.json) {
        QJsonObject o{{QStringLiteral("text"), text}};
        addReading(&o, reading);
        printJson(o);
    } else {
        printReading(reading);
        out() << readableLines(text) << "\n";
        out().flush();
    }
    return Found;
}

// Takes the one flag of `choices` that the arguments carry; false when they carry more than one.
bool takeChoice(QStringList &args, const QStringList &choices, int *chosen)
{
    int found = 0;
    for (int i = 0; i < choices.size(); ++i) {
        if (args.removeAll(choices[i]) > 0) {
            *chosen = i;
            ++found;
        }
    }
    return found <= 1;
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

// ci [--exact|--prefix|--contains] TEXT|- | ci --show W|-
int runCi(const CliOptions &options, QStringList args)
{
    const bool show = args.removeAll(QStringLiteral("--show")) > 0;
    int mode = 0;
    const bool oneMode = takeChoice(
        args, {QStringLiteral("--exact"), QStringLiteral("--prefix"), QStringLiteral("--contains")},
        &mode);
    if (args.size() != 1 || args.first().isEmpty() || !oneMode || (show && mode != 0))
        return usageError(QStringLiteral("ci 需要一个词语（--show 不与查询方式同用）"));
    DictionaryDb db;
    if (!openDictionary(options, db))
        return ExitDataUnreadable;
    const QString readings = show ? Embedded::characterReadings() : QString();
    const WordMatch match = show ? WordMatch::Exact : WordMatch(mode);
    SimplifiedQuery simplifier;
    const auto answer = [&](const QString &text) {
        const WordSearchOutcome o = searchWords(db, text, match, {}, &simplifier);
        if (o.kind != WordSearchOutcome::Kind::Found) {
            if (o.notice)
                printNotice(*o.notice);
            return int(NotFound);
        }
        if (!show)
            return printItems(options, o.words, o.readAs);
        // Read as pinyin or in simplified characters, the word shown is the first one found.
        const QString word = o.readAs ? o.words.first() : text;
        return printEntry(options, wordEntryText(db, word, Settings::wordKeys(), readings),
                          o.readAs);
    };
    return isStandardInput(args.first()) ? answerEachLine(answer) : answer(args.first());
}

// cy [--prefix|--contains] TEXT|- | cy --show I|-
int runCy(const CliOptions &options, QStringList args)
{
    const bool show = args.removeAll(QStringLiteral("--show")) > 0;
    int mode = 0;
    const bool oneMode =
        takeChoice(args, {QStringLiteral("--prefix"), QStringLiteral("--contains")}, &mode);
    if (args.size() != 1 || args.first().isEmpty() || !oneMode || (show && mode != 0))
        return usageError(QStringLiteral("cy 需要一个成语或其中的字（--show 不与查询方式同用）"));
    DictionaryDb db;
    if (!openDictionary(options, db))
        return ExitDataUnreadable;
    const QString readings = show ? Embedded::characterReadings() : QString();
    SimplifiedQuery simplifier;
    const auto answer = [&](const QString &text) {
        if (show) {
            const auto [entry, reading] = shownIdiom(db, text, readings, &simplifier);
            if (!entry) {
                printNotice({Notice::Icon::Error, QStringLiteral("未查到"),
                             QStringLiteral("本字典中未加入此成语！")});
                return int(NotFound);
            }
            return printEntry(options, *entry, reading);
        }
        const IdiomSearchOutcome o = searchIdioms(
            db, text, mode == 0 ? IdiomMatch::Prefix : IdiomMatch::Contains, &simplifier);
        if (o.kind != IdiomSearchOutcome::Kind::Found) {
            if (o.notice)
                printNotice(*o.notice);
            return int(NotFound);
        }
        return printItems(options, o.idioms, o.readAs);
    };
    return isStandardInput(args.first()) ? answerEachLine(answer) : answer(args.first());
}

// qw [--scope 1|2|3] TEXT
int runQw(const CliOptions &options, QStringList args)
{
    QString scope = QStringLiteral("3");
    const qsizetype at = args.indexOf(QStringLiteral("--scope"));
    if (at >= 0) {
        if (at + 1 >= args.size())
            return usageError(QStringLiteral("--scope 只能是 1、2 或 3"));
        scope = args.at(at + 1);
        args.remove(at, 2);
    }
    const QStringList scopes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    if (!scopes.contains(scope))
        return usageError(QStringLiteral("--scope 只能是 1、2 或 3"));
    if (args.size() != 1 || args.first().isEmpty())
        return usageError(QStringLiteral("qw 需要一段文字"));
    DictionaryDb db;
    if (!openDictionary(options, db))
        return ExitDataUnreadable;
    const ScanOutcome o =
        scanExplanations(db, args.first(), ScanScope(scopes.indexOf(scope)), Settings::wordKeys());
    if (o.notice)
        printNotice(*o.notice);
    return printItems(options, o.words);
}
