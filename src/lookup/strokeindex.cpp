#include "strokeindex.h"

namespace
{
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

StrokeIndex::StrokeIndex(QString table) : m_table(std::move(table))
{
    m_table.remove(u'\r');
    m_table.remove(u'\n');
}

QStringList StrokeIndex::charactersOf(const QString &count) const
{
    if (count.isEmpty())
        return {};
    // The counts rise, so the first whole occurrence is the start of the count's entry; "0"
    // inside "10" or "3" inside "13" is no entry.
    qsizetype at = m_table.indexOf(count);
    while (at >= 0) {
        const qsizetype after = at + count.size();
        const bool starts = at == 0 || m_table.at(at - 1) == u' ';
        const bool whole = after >= m_table.size() || !isDigit(m_table.at(after));
        if (starts && whole)
            break;
        at = m_table.indexOf(count, at + 1);
    }
    if (at < 0)
        return {};
    const qsizetype start = at + count.size();
    qsizetype end = m_table.indexOf(u' ', start);
    if (end < 0)
        end = m_table.size();
    QStringList out;
    out.reserve(end - start);
    for (qsizetype i = start; i < end; ++i)
        out.append(QString(m_table.at(i)));
    return out;
}
