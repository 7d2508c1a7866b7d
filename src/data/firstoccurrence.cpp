#include "firstoccurrence.h"

FirstOccurrence::FirstOccurrence(QString text) : m_text(std::move(text))
{
    if (m_text.isEmpty())
        return;
    m_first.assign(0x10000, -1);
    // Walking backwards leaves each unit's first position in place.
    for (qsizetype i = m_text.size() - 1; i >= 0; --i)
        m_first[m_text.at(i).unicode()] = qint32(i);
}

qsizetype FirstOccurrence::indexOf(QStringView needle) const
{
    if (needle.isEmpty())
        return m_text.indexOf(needle);
    const qint32 first = m_first.empty() ? -1 : m_first[needle.at(0).unicode()];
    // A longer needle cannot start before the first occurrence of its first unit.
    if (needle.size() == 1 || first < 0)
        return first;
    return m_text.indexOf(needle, first);
}
