// The 五笔 input codes, 105 and 106: "工aaaa 式aad 匿aadk … ", every character once, in the
// order of the codes, the two halves searched one after the other.

#include "tablebuilders.h"
#include "tablenumbers.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

bool buildInputCodeTables(const BuildContext &context, const TableSources &sources,
                          TableSet *tables, QString *error)
{
    QList<RimeEntry> entries;
    if (!readRimeDictionary(context.sources.inRime(QStringLiteral("wubi86.dict.yaml")), &entries,
                            error))
        return false;
    // A character has short codes besides its full one; the full code is the longest. Codes
    // with z are the wildcard key's, not a character's own.
    static const QRegularExpression valid(QStringLiteral("^[a-y]{1,4}$"));
    QHash<char16_t, RimeEntry> full;
    for (const RimeEntry &e : entries) {
        if (e.text.size() != 1 || !sources.totalStrokes.contains(e.text.at(0).unicode()) ||
            !valid.match(e.code).hasMatch())
            continue;
        const auto it = full.find(e.text.at(0).unicode());
        if (it == full.end())
            full.insert(e.text.at(0).unicode(), e);
        else if (e.code.size() > it->code.size() ||
                 (e.code.size() == it->code.size() && e.weight > it->weight))
            *it = e;
    }

    QList<QPair<QString, char16_t>> ordered;
    for (auto it = full.cbegin(); it != full.cend(); ++it)
        ordered.append({it->code, it.key()});
    std::sort(ordered.begin(), ordered.end());
    QStringList texts;
    for (const auto &[code, c] : ordered)
        texts.append(QChar(c) + code + u' ');
    const QStringList parts = splitEntries(texts, int(TableNumbers::inputCodes.size()));
    for (int i = 0; i < int(TableNumbers::inputCodes.size()); ++i)
        tables->texts.insert(TableNumbers::inputCodes[i], parts.at(i));

    *context.report << "  105+106 input codes: " << ordered.size() << " characters ("
                    << parts.at(0).count(u' ') << " + " << parts.at(1).count(u' ') << "), "
                    << (parts.at(0).size() + parts.at(1).size()) << " code units\n";
    return true;
}
