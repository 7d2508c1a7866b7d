// The radical table, 116+117+118: the characters by radical, and under a radical by the strokes
// outside it. A group is a header of one or more forms, "○", runs of "(" count ")" characters,
// "●":
//   "一部○(1)丁七丂…(2)三上下…●人部亻部○(1)亿…●…阝（左）部○(2)队…●"
//
// A character's radical and residual strokes come from Unihan. A group holds one radical of
// the sources, headed by the radical's character, joined by its most used variant shape in the
// mainland source (人部亻部, 水部氵部). The radical index sends some variants to another
// radical ("車(见车)"): such a radical's characters join that radical's group. A few headers and
// groups the sources do not settle are named in data/radicals.txt with their reasons.

#include "tablebuilders.h"

#include "radicalindex.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace
{

struct Group {
    QString key;     // the radical number of the sources, empty for a reviewed group
    QString form;    // the radical's own form, first in the header
    QString variant; // a second form of the header, or empty
    QMap<int, QList<char16_t>> runs;
};

// "120'" after "120" after "9".
bool radicalKeyLess(const QString &a, const QString &b)
{
    const int na = a.section(u'\'', 0, 0).toInt(), nb = b.section(u'\'', 0, 0).toInt();
    return na != nb ? na < nb : a.size() < b.size();
}

bool isQualified(const QString &form)
{
    return form.size() > 1;
}

} // namespace

bool buildRadicalTables(const BuildContext &context, const TableSources &sources, TableSet *tables,
                        QString *error)
{
    QList<QStringList> reviewed;
    if (!readReviewed(QStringLiteral("radicals.txt"), &reviewed, error))
        return false;
    QHash<QString, QString> formOverride; // radical number -> header form
    QList<QStringList> extras;
    for (const QStringList &row : reviewed) {
        if (row.size() >= 4 && row.at(0) == QLatin1String("form"))
            formOverride.insert(row.at(1), row.at(2));
        else if (row.size() >= 4 && row.at(0) == QLatin1String("extra"))
            extras.append(row);
        else {
            *error = QStringLiteral("radicals.txt: bad entry %1").arg(row.join(u'\t'));
            return false;
        }
    }

    // The index's cross references: variant -> the radical its characters are filed under.
    QHash<QString, QString> crossReference;
    QStringList needed; // every form the index looks up
    for (const RadicalStrokeGroup &g : radicalIndexGroups()) {
        for (const QString &item : g.items) {
            const QString radical = radicalOfIndexItem(item);
            needed.append(radical);
            if (radical != item)
                crossReference.insert(item.left(item.indexOf(u'(')), radical);
        }
    }

    // One group per radical of the sources, headed by its character or the reviewed form.
    QStringList keys;
    for (auto it = sources.radicalCharacter.cbegin(); it != sources.radicalCharacter.cend(); ++it)
        keys.append(it.key());
    std::sort(keys.begin(), keys.end(), radicalKeyLess);
    QMap<int, Group> groups; // by position in the table
    QHash<QString, int> groupOfKey;
    QHash<QString, int> groupOfForm;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        Group g;
        g.key = keys.at(i);
        g.form = formOverride.value(keys.at(i),
                                    QString(QChar(sources.radicalCharacter.value(keys.at(i)))));
        // A radical that the index sends elsewhere takes that form ("聿(见肀)").
        g.form = crossReference.value(g.form, g.form);
        const int at = int(i);
        groupOfKey.insert(keys.at(i), at);
        // A second radical with the same form joins the first: 車 goes to 车.
        if (groupOfForm.contains(g.form)) {
            groupOfKey.insert(keys.at(i), groupOfForm.value(g.form));
            continue;
        }
        groupOfForm.insert(g.form, at);
        groups.insert(at, g);
    }
    QHash<int, QHash<QString, int>> shapeCounts;
    int members = 0;
    for (const char16_t c : sources.characters) {
        const RadicalPlace place = sources.radicalPlace.value(c);
        if (place.residual <= 0 || !groupOfKey.contains(place.radical))
            continue;
        const int at = groupOfKey.value(place.radical);
        const QString mainland = sources.mainlandRadical.value(c);
        groups[at].runs[place.residual].append(c);
        ++members;
        if (!mainland.isEmpty())
            ++shapeCounts[at][mainland];
    }
    // A radical without members of its own heads no group: its form may be another's variant.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (it->runs.isEmpty())
            groupOfForm.remove(it->form);
    }
    // The header's second form: the variant shape the mainland source writes most often.
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        if (isQualified(it->form))
            continue;
        int best = 0;
        const QHash<QString, int> counts = shapeCounts.value(it.key());
        for (auto s = counts.cbegin(); s != counts.cend(); ++s) {
            const QString &shape = s.key();
            // A variant is a form of the radical itself: Unihan files it under that radical
            // with no strokes of its own (亻 is 9.0, 耂 125.-2), simplified or not.
            const RadicalPlace own = sources.radicalPlace.value(shape.at(0).unicode());
            if (shape == it->form || groupOfForm.contains(shape) ||
                crossReference.contains(shape) || own.residual > 0 ||
                own.radical.section(u'\'', 0, 0) != it->key.section(u'\'', 0, 0))
                continue;
            if (s.value() > best || (s.value() == best && shape < it->variant)) {
                best = s.value();
                it->variant = shape;
            }
        }
    }

    // Index radicals that are no radical of the sources come last, so that a character's first
    // group stays that of its own radical.
    int extraMembers = 0;
    for (const QStringList &row : extras) {
        Group g;
        g.form = row.at(1);
        const int formStrokes = sources.totalStrokes.value(g.form.at(0).unicode());
        QList<char16_t> chars;
        for (auto it = sources.mainlandRadical.cbegin(); it != sources.mainlandRadical.cend();
             ++it) {
            if (it.value() == g.form)
                chars.append(it.key());
        }
        for (const QChar c : row.at(2))
            chars.append(c.unicode());
        std::sort(chars.begin(), chars.end());
        chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
        for (const char16_t c : chars) {
            const int residual = sources.totalStrokes.value(c) - formStrokes;
            if (residual > 0 && formStrokes > 0) {
                g.runs[residual].append(c);
                ++extraMembers;
            }
        }
        if (groupOfForm.contains(g.form) || g.runs.isEmpty()) {
            *error = QStringLiteral("radicals.txt: group %1 exists or is empty").arg(g.form);
            return false;
        }
        const int at = groups.isEmpty() ? 0 : groups.lastKey() + 1;
        groupOfForm.insert(g.form, at);
        groups.insert(at, g);
    }

    QStringList missing;
    for (const QString &form : needed) {
        const bool heads = std::any_of(groups.cbegin(), groups.cend(), [&](const Group &g) {
            return !g.runs.isEmpty() && (g.form == form || g.variant == form);
        });
        if (!heads)
            missing.append(form);
    }
    if (!missing.isEmpty()) {
        *error = QStringLiteral("radical table: no group for %1").arg(missing.join(u' '));
        return false;
    }

    QStringList texts;
    int runCount = 0;
    QHash<char16_t, int> listed;
    for (Group &g : groups) {
        if (g.runs.isEmpty())
            continue;
        QString text = g.form + u'部';
        if (!g.variant.isEmpty())
            text += g.variant + u'部';
        text += u'○';
        for (auto it = g.runs.begin(); it != g.runs.end(); ++it) {
            QList<char16_t> &run = it.value();
            sortByFrequency(&run, sources);
            // The look-up takes a character directly before 部 for a header form; 部 opens its run
            // so that no character stands there.
            const qsizetype bu = run.indexOf(u'部');
            if (bu > 0)
                run.move(bu, 0);
            text += u'(' + QString::number(it.key()) + u')';
            for (const char16_t c : run) {
                text += QChar(c);
                ++listed[c];
            }
            ++runCount;
        }
        texts.append(text + u'●');
    }
    const QStringList parts = splitEntries(texts, 3);
    tables->texts.insert(116, parts.at(0));
    tables->texts.insert(117, parts.at(1));
    tables->texts.insert(118, parts.at(2));

    const int twice =
        int(std::count_if(listed.cbegin(), listed.cend(), [](int n) { return n > 1; }));
    *context.report << "  116+117+118 radicals: " << texts.size() << " groups, " << runCount
                    << " runs, " << (members + extraMembers) << " places for " << listed.size()
                    << " characters (" << twice << " in two groups), "
                    << (parts.at(0).size() + parts.at(1).size() + parts.at(2).size())
                    << " code units\n";
    return true;
}
