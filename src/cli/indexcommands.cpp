// The three indexes in the terminal, each answering with one list: the items on one line separated
// by blanks.

#include "clicommands.h"

#include "attributetables.h"
#include "clioutput.h"
#include "embeddedtables.h"
#include "indexlists.h"
#include "radicalbody.h"
#include "strokeindex.h"
#include "syllabletables.h"

namespace
{

CliAnswer list(const QString &query, const QStringList &items, const QString &whenEmpty)
{
    if (query.isEmpty())
        return CliAnswer::empty(QStringLiteral("没有要查的内容"));
    return items.isEmpty() ? CliAnswer::notFound(query, whenEmpty) : CliAnswer::items(items, false);
}

} // namespace

int TerminalCommands::pinyin(const CliCall &call)
{
    const SyllableTables tables = Embedded::syllableTables();
    const bool bySyllable = call.has(QStringLiteral("--syllable"));
    return answerQueries(call, [&](const QString &text) {
        if (bySyllable)
            return list(text, tables.charactersOfSyllable(text),
                        QStringLiteral("没有读“%1”的字").arg(text));
        return list(text, tables.syllablesOfInitial(text),
                    QStringLiteral("没有以“%1”为声母的音节").arg(text));
    });
}

int TerminalCommands::bushou(const CliCall &call)
{
    if (call.has(QStringLiteral("--group"))) {
        return answerQueries(call, [](const QString &text) {
            QStringList radicals;
            for (const QString &item : IndexLists::radicalsOfChoice(text))
                radicals.append(IndexLists::displayedRadicalItem(item));
            return list(text, radicals,
                        QStringLiteral("没有“%1”这一组部首；部首按笔画分组：%2")
                            .arg(text, IndexLists::radicalGroupChoices().join(u' ')));
        });
    }
    const AttributeTables tables = Embedded::radicalTables();
    const QString residual = call.value(QStringLiteral("--residual"));
    const QString total = call.value(QStringLiteral("--total"));
    return answerQueries(call, [&](const QString &text) {
        if (text.isEmpty())
            return list(text, {}, {});
        const std::optional<RadicalBody> body =
            RadicalBody::find(tables.radicalTable(), IndexLists::typedRadicalItem(text));
        if (!body)
            return CliAnswer::notFound(text, QStringLiteral("部首索引中没有“%1”").arg(text));
        if (!residual.isEmpty())
            return list(text, body->withResidual(residual),
                        QStringLiteral("“%1”部没有部首外 %2 画的字").arg(text, residual));
        if (!total.isEmpty())
            return list(text, body->withTotal(total, tables),
                        QStringLiteral("“%1”部没有总笔画为 %2 的字").arg(text, total));
        return list(text, body->characters(), QStringLiteral("“%1”部没有字").arg(text));
    });
}

int TerminalCommands::bihua(const CliCall &call)
{
    const StrokeIndex index = Embedded::strokeIndex();
    return answerQueries(call, [&](const QString &text) {
        // The parser checks an operand; a line of standard input is checked here.
        if (!text.isEmpty() && !isStrokeCount(text))
            return CliAnswer::refused(text, QStringLiteral("notCount"),
                                      QStringLiteral("不查“%1”：笔画数须是一个数，如 3").arg(text));
        return list(text, index.charactersOf(text), QStringLiteral("没有 %1 画的字").arg(text));
    });
}
