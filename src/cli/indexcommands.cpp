#include "indexcommands.h"

#include "attributetables.h"
#include "embeddedtables.h"
#include "indexlists.h"
#include "radicalbody.h"
#include "strokeindex.h"
#include "syllabletables.h"

#include <QJsonArray>
#include <QJsonObject>

namespace
{

// Takes "OPTION VALUE" from the arguments; false with *bad set when the value is missing.
bool takeValue(QStringList &args, const QString &option, QString *value, bool *bad)
{
    const qsizetype i = args.indexOf(option);
    if (i < 0)
        return false;
    if (i + 1 >= args.size()) {
        *bad = true;
        return false;
    }
    *value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool isCount(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int printItems(const CliOptions &options, const QStringList &items)
{
    if (options.json) {
        printJson({{QStringLiteral("items"), QJsonArray::fromStringList(items)}});
    } else if (!items.isEmpty()) {
        out() << items.join(u' ') << "\n";
        out().flush();
    }
    return items.isEmpty() ? 1 : 0;
}

} // namespace

int runPinyinIndex(const CliOptions &options, QStringList args)
{
    QString syllable;
    bool bad = false;
    const bool bySyllable = takeValue(args, QStringLiteral("--syllable"), &syllable, &bad);
    if (bad || args.size() != (bySyllable ? 0 : 1))
        return usageError(QStringLiteral("pinyin 需要一个声母，或 --syllable 音节"));
    const SyllableTables tables = Embedded::syllableTables();
    if (bySyllable)
        return printItems(options, tables.charactersOfSyllable(syllable));
    return printItems(options, tables.syllablesOfInitial(args.first()));
}

int runRadicalIndex(const CliOptions &options, QStringList args)
{
    QString group, residual, total;
    bool bad = false;
    const bool byGroup = takeValue(args, QStringLiteral("--group"), &group, &bad);
    const bool byResidual = takeValue(args, QStringLiteral("--residual"), &residual, &bad);
    const bool byTotal = takeValue(args, QStringLiteral("--total"), &total, &bad);
    if (bad)
        return usageError(QStringLiteral("--group、--residual 和 --total 都需要一个值"));
    if (byGroup) {
        if (!args.isEmpty() || byResidual || byTotal)
            return usageError(QStringLiteral("bushou --group 只需要一个部首笔画组，如 三画"));
        QStringList radicals;
        for (const QString &item : IndexLists::radicalsOfChoice(group))
            radicals.append(IndexLists::displayedRadicalItem(item));
        return printItems(options, radicals);
    }
    if (args.size() != 1 || (byResidual && byTotal))
        return usageError(
            QStringLiteral("bushou 需要一个部首，至多再加 --residual 或 --total 之一"));
    if ((byResidual && !isCount(residual)) || (byTotal && !isCount(total)))
        return usageError(QStringLiteral("笔画数须是一个数，如 3"));

    const AttributeTables tables = Embedded::radicalTables();
    // The variant shapes may be typed as they are drawn; the index stores them otherwise.
    const QString item = IndexLists::storedRadicalItem(args.first());
    const RadicalBody body = RadicalBody::find(tables.radicalTable(), item).value_or(RadicalBody());
    if (byResidual)
        return printItems(options, body.withResidual(residual));
    if (byTotal)
        return printItems(options, body.withTotal(total, tables));
    return printItems(options, body.characters());
}

int runStrokeIndex(const CliOptions &options, QStringList args)
{
    if (args.size() != 1 || !isCount(args.first()))
        return usageError(QStringLiteral("bihua 需要一个笔画数，如 3"));
    return printItems(options, Embedded::strokeIndex().charactersOf(args.first()));
}
