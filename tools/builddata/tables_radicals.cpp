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
//
// The strokes outside the radical are counted against the form of the radical the character
// contains (脸 月 4+7, 现 王 4+4, 鳩 鳥 11+2), and each header form that is a character of its own
// stands in its group at 0 ("女部○(0)女(2)奴…"), so that it shows itself as its radical.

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
    fileCharacters(sources, crossReference, reviewed, &layout, &filing);
    chooseVariants(sources, crossReference, &layout);
    addRadicalCharacters(sources, &layout, &filing);
    countResidualStrokes(sources, &layout, &filing);
    int extraMembers = 0;
    if (!addExtraGroups(sources, reviewed, &layout, &extraMembers, error))
        return false;
    listHeadsAtZero(sources, &layout, &filing);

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
    r << "  116+117+118 forms: " << filing.contained
      << " characters counted against the form of their radical they contain, "
      << filing.movedToForm << " of them filed under that form's own group (脸 under 月); "
      << filing.furtherForms << " forms joined a header (鳥部鸟部), "
      << filing.radicalCharacters << " of them or beside them radicals' own characters (辵 长); "
      << filing.headsAtZero
      << " header forms listed at 0 in their own group\n";
    return true;
}
