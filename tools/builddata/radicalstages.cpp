#include "radicalstages.h"

#include "radicalindex.h"

#include <QSet>

#include <algorithm>

namespace
{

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

// The character of a header form: "阝（左）" -> 阝.
char16_t formCharacter(const QString &form)
{
    return form.at(0).unicode();
}

// The group a mainland radical shape belongs to: the group it heads, the group the index sends
// it to ("鳥(见鸟)"), or the group of the radical it is a form of (釒 is 167.0, 金); -1 if none.
int groupOfShape(const TableSources &sources, const QHash<QString, QString> &crossReference,
                 const RadicalLayout &layout, const QString &shape)
{
    if (layout.groupOfForm.contains(shape))
        return layout.groupOfForm.value(shape);
    if (crossReference.contains(shape))
        return layout.groupOfForm.value(crossReference.value(shape), -1);
    const RadicalPlace own = sources.radicalPlace.value(formCharacter(shape));
    if (own.residual <= 0 && layout.groupOfKey.contains(own.radical))
        return layout.groupOfKey.value(own.radical);
    return -1;
}

} // namespace

bool parseReviewedRadicals(const QList<QStringList> &rows, ReviewedRadicals *reviewed,
                           QString *error)
{
    for (const QStringList &row : rows) {
        if (row.size() >= 4 && row.at(0) == QLatin1String("form")) {
            reviewed->headerForm.insert(row.at(1), row.at(2));
        } else if (row.size() >= 4 && row.at(0) == QLatin1String("extra") && !row.at(1).isEmpty()) {
            reviewed->extras.append({row.at(1), row.at(2)});
        } else {
            *error = QStringLiteral("radicals.txt: bad entry %1").arg(row.join(u'\t'));
            return false;
        }
    }
    return true;
}

QHash<QString, QString> indexCrossReferences()
{
    QHash<QString, QString> crossReference;
    for (const RadicalStrokeGroup &g : radicalIndexGroups()) {
        for (const QString &item : g.items) {
            const QString radical = radicalOfIndexItem(item);
            if (radical != item)
                crossReference.insert(item.left(item.indexOf(u'(')), radical);
        }
    }
    return crossReference;
}

RadicalLayout makeRadicalGroups(const TableSources &sources, const ReviewedRadicals &reviewed,
                                const QHash<QString, QString> &crossReference)
{
    QStringList keys;
    for (auto it = sources.radicalCharacter.cbegin(); it != sources.radicalCharacter.cend(); ++it)
        keys.append(it.key());
    std::sort(keys.begin(), keys.end(), radicalKeyLess);
    RadicalLayout layout;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        RadicalGroup g;
        g.key = keys.at(i);
        g.form = reviewed.headerForm.value(
            keys.at(i), QString(QChar(sources.radicalCharacter.value(keys.at(i)))));
        // A radical that the index sends elsewhere takes that form ("聿(见肀)").
        g.form = crossReference.value(g.form, g.form);
        const int at = int(i);
        layout.groupOfKey.insert(keys.at(i), at);
        // A second radical with the same form joins the first: 車 goes to 车.
        if (layout.groupOfForm.contains(g.form)) {
            layout.groupOfKey.insert(keys.at(i), layout.groupOfForm.value(g.form));
            continue;
        }
        layout.groupOfForm.insert(g.form, at);
        layout.groups.insert(at, g);
    }
    return layout;
}

void fileCharacters(const TableSources &sources, const QHash<QString, QString> &crossReference,
                    RadicalLayout *layout, FilingReport *report)
{
    QSet<char16_t> radicalCharacters;
    for (auto it = sources.radicalCharacter.cbegin(); it != sources.radicalCharacter.cend(); ++it)
        radicalCharacters.insert(it.value());
    for (const char16_t c : sources.characters) {
        const RadicalPlace place = sources.radicalPlace.value(c);
        if (!layout->groupOfKey.contains(place.radical)) {
            ++report->unfiled;
            continue;
        }
        if (place.residual > 0) {
            layout->groups[layout->groupOfKey.value(place.radical)].members.append(c);
            ++report->members;
            continue;
        }
        // Nothing outside the Kangxi radical: a form of the radical (亻, 氵, 龍), or a character
        // that a mainland dictionary files under a radical of fewer or as many strokes (由 田).
        const QString mainland = sources.mainlandRadical.value(c);
        const int at = mainland.isEmpty() || mainland == QString(QChar(c))
                           ? -1
                           : groupOfShape(sources, crossReference, *layout, mainland);
        const int formStrokes =
            mainland.isEmpty() ? 0 : sources.totalStrokes.value(formCharacter(mainland));
        if (radicalCharacters.contains(c) || at < 0 || formStrokes <= 0 ||
            sources.totalStrokes.value(c) < formStrokes) {
            ++report->radicalForms;
            continue;
        }
        RadicalGroup &g = layout->groups[at];
        g.members.append(c);
        g.filedForm.insert(c, mainland);
        ++report->members;
        if (report->movedToMainland++ < 8)
            report->movedExamples += QChar(c) + g.form + u' ';
    }
    // A radical without members heads no group: its form may be another's variant.
    for (auto it = layout->groups.cbegin(); it != layout->groups.cend(); ++it) {
        if (it->members.isEmpty())
            layout->groupOfForm.remove(it->form);
    }
}

void chooseVariants(const TableSources &sources, const QHash<QString, QString> &crossReference,
                    RadicalLayout *layout)
{
    for (RadicalGroup &g : layout->groups) {
        if (isQualified(g.form))
            continue;
        QHash<QString, int> counts;
        for (const char16_t c : std::as_const(g.members)) {
            const QString shape = sources.mainlandRadical.value(c);
            if (!shape.isEmpty())
                ++counts[shape];
        }
        int best = 0;
        for (auto s = counts.cbegin(); s != counts.cend(); ++s) {
            const QString &shape = s.key();
            // A variant is a form of the radical itself: Unihan files it under that radical
            // with no strokes of its own (亻 is 9.0, 耂 125.-2), simplified or not.
            const RadicalPlace own = sources.radicalPlace.value(formCharacter(shape));
            if (shape == g.form || layout->groupOfForm.contains(shape) ||
                crossReference.contains(shape) || own.residual > 0 ||
                own.radical.section(u'\'', 0, 0) != g.key.section(u'\'', 0, 0))
                continue;
            if (s.value() > best || (s.value() == best && shape < g.variant)) {
                best = s.value();
                g.variant = shape;
            }
        }
    }
}

void countResidualStrokes(const TableSources &sources, RadicalLayout *layout, FilingReport *report)
{
    QSet<char16_t> headerForms;
    for (const RadicalGroup &g : std::as_const(layout->groups)) {
        headerForms.insert(formCharacter(g.form));
        if (!g.variant.isEmpty())
            headerForms.insert(formCharacter(g.variant));
    }
    for (RadicalGroup &g : layout->groups) {
        for (const char16_t c : std::as_const(g.members)) {
            if (headerForms.contains(c)) {
                --report->members;
                ++report->radicalForms;
                continue;
            }
            // The member is filed under the header form its mainland radical is written as
            // (江 under 氵, 泰 under 水), and under the group's own form otherwise (驢 under 马).
            const QString shape = g.filedForm.value(c, sources.mainlandRadical.value(c));
            const QString form = !g.variant.isEmpty() && shape == g.variant ? g.variant : g.form;
            const int formStrokes = sources.totalStrokes.value(formCharacter(form));
            const int kangxi = std::max(0, sources.radicalPlace.value(c).residual);
            int residual = sources.totalStrokes.value(c) - formStrokes;
            if (formStrokes <= 0 || residual < 0) {
                residual = kangxi;
                ++report->keptKangxiResidual;
            } else if (residual != kangxi) {
                ++report->recounted;
            }
            g.runs[residual].append(c);
        }
    }
}

bool addExtraGroups(const TableSources &sources, const ReviewedRadicals &reviewed,
                    RadicalLayout *layout, int *members, QString *error)
{
    // They come last, so that a character's first group stays that of its own radical.
    for (const ExtraRadical &extra : reviewed.extras) {
        RadicalGroup g;
        g.form = extra.form;
        const int formStrokes = sources.totalStrokes.value(formCharacter(g.form));
        QList<char16_t> chars;
        for (auto it = sources.mainlandRadical.cbegin(); it != sources.mainlandRadical.cend();
             ++it) {
            if (it.value() == g.form)
                chars.append(it.key());
        }
        for (const QChar c : extra.furtherMembers)
            chars.append(c.unicode());
        std::sort(chars.begin(), chars.end());
        chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
        for (const char16_t c : chars) {
            const int residual = sources.totalStrokes.value(c) - formStrokes;
            if (residual > 0 && formStrokes > 0) {
                g.members.append(c);
                g.runs[residual].append(c);
                ++*members;
            }
        }
        if (layout->groupOfForm.contains(g.form) || g.runs.isEmpty()) {
            *error = QStringLiteral("radicals.txt: group %1 exists or is empty").arg(g.form);
            return false;
        }
        const int at = layout->groups.isEmpty() ? 0 : layout->groups.lastKey() + 1;
        layout->groupOfForm.insert(g.form, at);
        layout->groups.insert(at, g);
    }
    return true;
}

QStringList missingIndexForms(const RadicalLayout &layout, const QStringList &needed)
{
    QStringList missing;
    for (const QString &form : needed) {
        const bool heads =
            std::any_of(layout.groups.cbegin(), layout.groups.cend(), [&](const RadicalGroup &g) {
                return !g.runs.isEmpty() && (g.form == form || g.variant == form);
            });
        if (!heads)
            missing.append(form);
    }
    return missing;
}

QStringList radicalGroupTexts(const TableSources &sources, RadicalLayout *layout,
                              QHash<char16_t, int> *listed, int *runs)
{
    QStringList texts;
    for (RadicalGroup &g : layout->groups) {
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
                ++(*listed)[c];
            }
            ++*runs;
        }
        texts.append(text + u'●');
    }
    return texts;
}
