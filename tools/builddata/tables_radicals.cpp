// The radical table, 116+117+118: the characters by radical, and under a radical by the strokes
// outside it. A group is a header of one or more forms, "○", runs of "(" count ")" characters,
// "●":
//   "一部○(1)丁七丂…(2)三上下与…●人部亻部○(1)亿…(2)以…●…田部○(0)由甲申电(2)町…●"
//
// A character's radical comes from Unihan. A group holds one radical of the sources, headed by
// the radical's character, joined by its most used variant shape in the mainland source (人部亻部,
// 水部氵部). The radical index sends some variants to another radical ("車(见车)"): such a
// radical's characters join that radical's group. A member's count is its strokes outside the
// form it is filed under, so that the character window's radical strokes (total less residual)
// are that form's. A few headers and groups the sources do not settle are named in
// data/radicals.txt with their reasons. The stages are in radicalstages.h.

#include "radicalstages.h"
#include "tablebuilders.h"

#include "radicalindex.h"
#include "tablenumbers.h"

#include <algorithm>

bool buildRadicalTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                        QString *error)
{
    QList<QStringList> rows;
    ReviewedRadicals reviewed;
    if (!readReviewed(QStringLiteral("radicals.txt"), &rows, error) ||
        !parseReviewedRadicals(rows, &reviewed, error))
        return false;
    const QHash<QString, QString> crossReference = indexCrossReferences();
    RadicalLayout layout = makeRadicalGroups(sources, reviewed, crossReference);
    FilingReport filing;
    fileCharacters(sources, crossReference, &layout, &filing);
    chooseVariants(sources, crossReference, &layout);
    countResidualStrokes(sources, &layout, &filing);
    int extraMembers = 0;
    if (!addExtraGroups(sources, reviewed, &layout, &extraMembers, error))
        return false;

    QStringList needed; // every form the index looks up
    for (const RadicalStrokeGroup &g : radicalIndexGroups()) {
        for (const QString &item : g.items)
            needed.append(radicalOfIndexItem(item));
    }
    const QStringList missing = missingIndexForms(layout, needed);
    if (!missing.isEmpty()) {
        *error = QStringLiteral("radical table: no group for %1").arg(missing.join(u' '));
        return false;
    }

    QHash<char16_t, int> listed;
    int runCount = 0;
    const QStringList texts = radicalGroupTexts(sources, &layout, &listed, &runCount);
    const QStringList parts = splitEntries(texts, int(TableNumbers::radicals.size()));
    for (int i = 0; i < int(TableNumbers::radicals.size()); ++i)
        tables->texts.insert(TableNumbers::radicals[i], parts.at(i));

    const int twice =
        int(std::count_if(listed.cbegin(), listed.cend(), [](int n) { return n > 1; }));
    QTextStream &r = *context.report;
    r << "  116+117+118 radicals: " << texts.size() << " groups, " << runCount << " runs, "
      << (filing.members + extraMembers) << " places for " << listed.size() << " characters ("
      << twice << " in two groups), "
      << (parts.at(0).size() + parts.at(1).size() + parts.at(2).size()) << " code units\n";
    r << "  116+117+118 filing: " << filing.recounted
      << " residual counts taken against the form filed under instead of Unihan's, "
      << filing.keptKangxiResidual << " kept (the form has more strokes); "
      << filing.movedToMainland
      << " characters without strokes outside their Kangxi radical filed under their mainland "
         "radical ("
      << filing.movedExamples.trimmed() << "); left out " << filing.radicalForms
      << " radical forms and " << filing.unfiled << " characters without a radical\n";
    return true;
}
