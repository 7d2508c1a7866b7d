#include "radicalbody.h"

#include "attributetables.h"
#include "radicalindex.h"

namespace
{
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringList unitsOf(QStringView text)
{
    QStringList out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(QString(c));
    return out;
}
} // namespace

std::optional<RadicalBody> RadicalBody::find(const QString &radicalTable, const QString &item)
{
    if (item.isEmpty())
        return std::nullopt;
    const QString form = radicalOfIndexItem(item);
    const qsizetype header = radicalTable.indexOf(form + u'部');
    if (header < 0)
        return std::nullopt;
    const qsizetype open = radicalTable.indexOf(u'○', header);
    if (open < 0)
        return std::nullopt;
    qsizetype close = radicalTable.indexOf(u'●', open + 1);
    if (close < 0)
        close = radicalTable.size();
    return RadicalBody(radicalTable.mid(open + 1, close - open - 1));
}

QStringList RadicalBody::characters() const
{
    QStringList out;
    for (const Run &run : runs())
        out += unitsOf(run.characters);
    return out;
}

QStringList RadicalBody::residualCounts() const
{
    QStringList out;
    for (const Run &run : runs())
        out.append(run.count.toString());
    return out;
}

QList<RadicalBody::Run> RadicalBody::runs() const
{
    // "(1)丅丁(2)三": every run is its marker and the code units up to the next "(" or the end.
    QList<Run> out;
    const QStringView body(m_text);
    qsizetype open = body.indexOf(u'(');
    while (open >= 0) {
        const qsizetype close = body.indexOf(u')', open + 1);
        if (close < 0)
            break;
        const qsizetype next = body.indexOf(u'(', close + 1);
        const qsizetype end = next < 0 ? body.size() : next;
        out.append({body.mid(open + 1, close - open - 1), body.mid(close + 1, end - close - 1)});
        open = next;
    }
    return out;
}

QStringList RadicalBody::withResidual(const QString &count) const
{
    // The closing bracket belongs to the marker, so "(1)" never matches "(11)".
    const QString marker = u'(' + count + u')';
    const qsizetype at = m_text.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    qsizetype end = m_text.indexOf(u'(', start);
    if (end < 0)
        end = m_text.size();
    return unitsOf(QStringView(m_text).mid(start, end - start));
}

QStringList RadicalBody::withTotal(const QString &count, const AttributeTables &tables) const
{
    QStringList out;
    for (QChar c : m_text) {
        // Brackets are not in the stroke table, and a digit's look-up gives no count.
        if (c == u'(' || c == u')' || isDigit(c))
            continue;
        const QString unit(c);
        if (tables.strokeCountOf(unit) == count)
            out.append(unit);
    }
    return out;
}
