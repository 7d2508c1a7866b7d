#include "indexlists.h"

#include "radicalindex.h"

namespace
{
// Stored (user-defined in GBK) and drawn forms of the three variant shapes.
const struct {
    char16_t stored;
    char16_t drawn;
} kVariantShapes[] = {{0xe81c, 0x2e88}, {0xe81d, 0x2e8b}, {0xe823, 0x2e97}};

QStringList numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out.append(QString::number(n));
    return out;
}
} // namespace

QStringList IndexLists::pinyinInitials()
{
    return QStringLiteral("a b p m f d t n l g k h j q x zh ch sh r z c s y w e o").split(u' ');
}

QString IndexLists::allRadicalGroups()
{
    return QStringLiteral("显示全部");
}

QStringList IndexLists::radicalGroupChoices()
{
    QStringList out;
    for (const RadicalStrokeGroup &g : radicalIndexGroups())
        out.append(g.name);
    out.append(allRadicalGroups());
    return out;
}

QStringList IndexLists::radicalsOfChoice(const QString &choice)
{
    QStringList out;
    const bool all = choice == allRadicalGroups();
    for (const RadicalStrokeGroup &g : radicalIndexGroups()) {
        if (all || g.name == choice)
            out += g.items;
    }
    return out;
}

QStringList IndexLists::residualCountItems()
{
    return QStringList{QStringLiteral("0")} + totalCountItems();
}

QStringList IndexLists::totalCountItems()
{
    return numbers(1, 36) + QStringList{QStringLiteral("39"), QStringLiteral("48")};
}

int IndexLists::radicalColumns(int count, int previous)
{
    if (count < 10)
        return 1;
    if (count > 10 && count < 20)
        return 2;
    if (count > 20 && count < 30)
        return 3;
    if (count > 30)
        return 4;
    return previous;
}

QStringList IndexLists::strokeCounts()
{
    return numbers(1, 33) + QStringList{QStringLiteral("35"), QStringLiteral("36"),
                                        QStringLiteral("39"), QStringLiteral("48")};
}

QString IndexLists::displayedRadicalItem(const QString &item)
{
    QString out = item;
    for (const auto &v : kVariantShapes)
        out.replace(QChar(v.stored), QChar(v.drawn));
    return out;
}

QString IndexLists::storedRadicalItem(const QString &displayed)
{
    QString out = displayed;
    for (const auto &v : kVariantShapes)
        out.replace(QChar(v.drawn), QChar(v.stored));
    return out;
}

QString IndexLists::typedRadicalItem(const QString &typed)
{
    // The index writes cross references with half-width brackets and qualifiers with full-width
    // ones; people type either.
    const auto plain = [](const QString &item) {
        QString s = storedRadicalItem(item.trimmed());
        s.replace(u'（', u'(');
        s.replace(u'）', u')');
        return s;
    };
    const QString wanted = plain(typed);
    if (wanted.isEmpty())
        return wanted;
    const QString crossReference = wanted + QStringLiteral("(见");
    QString bare;
    for (const RadicalStrokeGroup &group : radicalIndexGroups()) {
        for (const QString &item : group.items) {
            const QString p = plain(item);
            if (p == wanted)
                return item;
            if (bare.isEmpty() && p.startsWith(crossReference))
                bare = item;
        }
    }
    return bare.isEmpty() ? wanted : bare;
}
