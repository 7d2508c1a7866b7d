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
    auto oneCharacter = [](const QString &s) { return s.size() == 1 && !s.at(0).isSurrogate(); };
    for (const QStringList &row : rows) {
        const bool reasoned = row.size() >= 4 && !row.at(3).trimmed().isEmpty();
        if (reasoned && row.at(0) == QLatin1String("form")) {
            reviewed->headerForm.insert(row.at(1), row.at(2));
        } else if (reasoned && row.at(0) == QLatin1String("extra") && !row.at(1).isEmpty()) {
            reviewed->extras.append({row.at(1), row.at(2)});
        } else if (reasoned && row.at(0) == QLatin1String("also") && !row.at(2).isEmpty()) {
            reviewed->furtherForms[row.at(1).section(u'\'', 0, 0)] += row.at(2);
        } else if (reasoned && row.at(0) == QLatin1String("contains") &&
                   oneCharacter(row.at(1)) && oneCharacter(row.at(2))) {
            reviewed->contains.insert(row.at(1).at(0).unicode(), row.at(2).at(0).unicode());
        } else {
            *error = QStringLiteral("radicals.txt: bad entry %1").arg(row.join(u'\t'));
            return false;
        }
    }
    return true;
}

RadicalForms radicalForms(const TableSources &sources, const ReviewedRadicals &reviewed)
{
    RadicalForms forms;
    auto add = [&](const QString &radical, char16_t f) {
        QList<char16_t> &list = forms[radical.section(u'\'', 0, 0)];
        if (sources.totalStrokes.value(f) > 0 && !list.contains(f))
            list.append(f);
    };
    for (auto it = sources.radicalCharacter.cbegin(); it != sources.radicalCharacter.cend(); ++it)
        add(it.key(), it.value());
    for (const char16_t c : sources.characters) {
        const RadicalPlace place = sources.radicalPlace.value(c);
        if (!place.radical.isEmpty() && place.residual <= 0)
            add(place.radical, c);
    }
    for (auto it = reviewed.furtherForms.cbegin(); it != reviewed.furtherForms.cend(); ++it) {
        for (const QChar f : it.value())
            add(it.key(), f.unicode());
    }
    return forms;
}

namespace
{

// The length of the longest writing of the form that opens or closes one of c's writings; 0
// when none does. A writing of another length than the form's count is not the form's.
int writtenAtAnEnd(char16_t form, char16_t c, const TableSources &sources)
{
    const int strokes = sources.totalStrokes.value(form);
    int best = 0;
    for (const QString &f : sources.strokeOrders.value(form)) {
        if (f.size() != strokes)
            continue;
        for (const QString &w : sources.strokeOrders.value(c)) {
            if (w.size() > f.size() && (w.startsWith(f) || w.endsWith(f)))
                best = std::max(best, int(f.size()));
        }
    }
    return best;
}

} // namespace

char16_t containedForm(char16_t c, const TableSources &sources, const RadicalForms &forms,
                       const ReviewedRadicals &reviewed)
{
    if (reviewed.contains.contains(c))
        return reviewed.contains.value(c);
    const RadicalPlace place = sources.radicalPlace.value(c);
    const int total = sources.totalStrokes.value(c);
    const QString mainland = sources.mainlandRadical.value(c);
    const char16_t shape = mainland.size() == 1 ? mainland.at(0).unicode() : 0;
    QList<char16_t> candidates;
    for (const char16_t f : forms.value(place.radical.section(u'\'', 0, 0))) {
        if (sources.totalStrokes.value(f) < total)
            candidates.append(f);
    }
    QHash<char16_t, int> matched;
    for (const char16_t f : std::as_const(candidates)) {
        if (const int n = writtenAtAnEnd(f, c, sources))
            matched.insert(f, n);
    }
    QList<char16_t> fit;
    for (const char16_t f : std::as_const(candidates)) {
        if (sources.totalStrokes.value(f) == total - place.residual)
            fit.append(f);
    }
    // Among forms alike, the longer writing, then the lower code point.
    auto longest = [&](const QList<char16_t> &among) {
        char16_t best = 0;
        for (const char16_t f : among) {
            if (best == 0 || matched.value(f) > matched.value(best) ||
                (matched.value(f) == matched.value(best) && f < best))
                best = f;
        }
        return best;
    };
    if (shape && matched.contains(shape))
        return shape;
    QList<char16_t> fitAndMatched;
    for (const char16_t f : std::as_const(fit)) {
        if (matched.contains(f))
            fitAndMatched.append(f);
    }
    if (!fitAndMatched.isEmpty())
        return longest(fitAndMatched);
    if (!matched.isEmpty())
        return longest(matched.keys());
    if (!fit.isEmpty())
        return fit.contains(shape) ? shape : longest(fit);
    return candidates.contains(shape) ? shape : 0;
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
                    const ReviewedRadicals &reviewed, RadicalLayout *layout, FilingReport *report)
{
    layout->forms = radicalForms(sources, reviewed);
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
            // A form of the radical that heads a group of its own takes the character: the
            // flesh radical written 月 files 脸 under 月, as the index finds it.
            int at = layout->groupOfKey.value(place.radical);
            const char16_t form = containedForm(c, sources, layout->forms, reviewed);
            const int own = layout->groupOfForm.value(QString(QChar(form)), at);
            if (form && own != at && !radicalCharacters.contains(c)) {
                at = own;
                ++report->movedToForm;
            }
            RadicalGroup &g = layout->groups[at];
            g.members.append(c);
            if (form)
                g.contained.insert(c, form);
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

void addRadicalCharacters(const TableSources &sources, RadicalLayout *layout,
                          FilingReport *report)
{
    auto counts = [&](const RadicalGroup &g) {
        QSet<int> n;
        for (const QString &form : g.further + QStringList{g.form, g.variant}) {
            if (!form.isEmpty())
                n.insert(sources.totalStrokes.value(formCharacter(form)));
        }
        return n;
    };
    auto heads = [&](const RadicalGroup &g, char16_t c) {
        return formCharacter(g.form) == c ||
               (!g.variant.isEmpty() && formCharacter(g.variant) == c) ||
               g.further.contains(QString(QChar(c)));
    };
    QStringList keys;
    for (auto it = sources.radicalCharacter.cbegin(); it != sources.radicalCharacter.cend(); ++it)
        keys.append(it.key());
    std::sort(keys.begin(), keys.end(), radicalKeyLess);
    for (const QString &key : std::as_const(keys)) {
        const char16_t c = sources.radicalCharacter.value(key);
        if (!sources.totalStrokes.contains(c) ||
            std::any_of(layout->groups.cbegin(), layout->groups.cend(),
                        [&](const RadicalGroup &g) { return !g.members.isEmpty() && heads(g, c); }))
            continue;
        // The group of the radical, or of its traditional form where the simplified one has
        // none of its own (长 joins 長).
        int at = layout->groupOfKey.value(key, -1);
        if (at < 0 || layout->groups.value(at).members.isEmpty())
            at = layout->groupOfKey.value(key.section(u'\'', 0, 0), -1);
        if (at < 0 || layout->groups.value(at).members.isEmpty())
            continue;
        RadicalGroup &g = layout->groups[at];
        if (counts(g).contains(sources.totalStrokes.value(c))) {
            // Of a header form's count (戶 beside 户): a member at 0 that shows that form.
            g.members.append(c);
            g.contained.insert(c, c);
        } else {
            g.further.append(QString(QChar(c)));
            ++report->furtherForms;
        }
        ++report->radicalCharacters;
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
        QSet<int> headerCounts{sources.totalStrokes.value(formCharacter(g.form))};
        if (!g.variant.isEmpty())
            headerCounts.insert(sources.totalStrokes.value(formCharacter(g.variant)));
        for (const QString &form : std::as_const(g.further))
            headerCounts.insert(sources.totalStrokes.value(formCharacter(form)));
        QHash<char16_t, int> further; // a contained form of a new count -> its members
        for (const char16_t c : std::as_const(g.members)) {
            if (headerForms.contains(c)) {
                --report->members;
                ++report->radicalForms;
                continue;
            }
            if (g.contained.value(c) == c) { // a radical's own character beside its form
                g.runs[0].append(c);
                continue;
            }
            const int kangxi = std::max(0, sources.radicalPlace.value(c).residual);
            // Against the form of the radical that the member contains, where that is known.
            const char16_t contained = g.contained.value(c);
            const int containedStrokes = sources.totalStrokes.value(contained);
            // A qualified header stays the only form of its group: a form of another count
            // than its own is not shown there, and the member counts against the header's.
            const bool showable = !isQualified(g.form) || headerCounts.contains(containedStrokes);
            if (contained && containedStrokes > 0 && showable &&
                sources.totalStrokes.value(c) > containedStrokes) {
                const int residual = sources.totalStrokes.value(c) - containedStrokes;
                g.runs[residual].append(c);
                ++report->contained;
                if (residual != kangxi)
                    ++report->recounted;
                if (!headerCounts.contains(containedStrokes))
                    ++further[contained];
                continue;
            }
            // The member is filed under the header form its mainland radical is written as
            // (江 under 氵, 泰 under 水), and under the group's own form otherwise (驢 under 马).
            const QString shape = g.filedForm.value(c, sources.mainlandRadical.value(c));
            const QString form = !g.variant.isEmpty() && shape == g.variant ? g.variant : g.form;
            const int formStrokes = sources.totalStrokes.value(formCharacter(form));
            int residual = sources.totalStrokes.value(c) - formStrokes;
            if (formStrokes <= 0 || residual < 0) {
                residual = kangxi;
                ++report->keptKangxiResidual;
            } else if (residual != kangxi) {
                ++report->recounted;
            }
            g.runs[residual].append(c);
        }
        // The most contained first; of one count, only the first joins.
        QList<char16_t> forms = further.keys();
        std::sort(forms.begin(), forms.end(), [&](char16_t a, char16_t b) {
            return further.value(a) != further.value(b) ? further.value(a) > further.value(b)
                                                        : a < b;
        });
        for (const char16_t f : std::as_const(forms)) {
            if (!headerCounts.contains(sources.totalStrokes.value(f))) {
                headerCounts.insert(sources.totalStrokes.value(f));
                g.further.append(QString(QChar(f)));
                ++report->furtherForms;
            }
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

void listHeadsAtZero(const TableSources &sources, RadicalLayout *layout, FilingReport *report)
{
    QHash<char16_t, QList<int>> headOf; // a header form -> the groups it heads
    for (auto g = layout->groups.begin(); g != layout->groups.end(); ++g) {
        if (g->runs.isEmpty())
            continue;
        QStringList forms = g->further;
        forms << g->form;
        if (!g->variant.isEmpty())
            forms << g->variant;
        for (const QString &form : std::as_const(forms)) {
            const char16_t c = formCharacter(form);
            if (sources.totalStrokes.contains(c) && !g->heads.contains(c)) {
                g->heads.append(c);
                headOf[c].append(g.key());
                ++report->headsAtZero;
            }
        }
    }
    // A head stands in the groups it heads only, so that the look-up of its radical finds it
    // there and not under the radical Unihan files it under (业 under 业, not 一).
    for (auto g = layout->groups.begin(); g != layout->groups.end(); ++g) {
        auto elsewhere = [&](char16_t c) { return headOf.contains(c); };
        for (auto it = g->runs.begin(); it != g->runs.end();) {
            it->erase(std::remove_if(it->begin(), it->end(), elsewhere), it->end());
            it = it->isEmpty() ? g->runs.erase(it) : std::next(it);
        }
        g->members.erase(std::remove_if(g->members.begin(), g->members.end(), elsewhere),
                         g->members.end());
        if (!g->heads.isEmpty() && !g->runs.contains(0))
            g->runs.insert(0, {});
    }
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
        QString text;
        for (const QString &form : std::as_const(g.further))
            text += form + u'部';
        text += g.form + u'部';
        if (!g.variant.isEmpty())
            text += g.variant + u'部';
        text += u'○';
        for (auto it = g.runs.begin(); it != g.runs.end(); ++it) {
            QList<char16_t> &run = it.value();
            sortByFrequency(&run, sources);
            if (it.key() == 0)
                run = g.heads + run; // the header's own forms first, in its order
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
