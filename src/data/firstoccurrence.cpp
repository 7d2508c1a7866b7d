#include "firstoccurrence.h"

FirstOccurrence::FirstOccurrence(QString text) : m_text(std::move(text))
{
    if (m_text.isEmpty())
        return;
    auto first = std::make_shared<std::vector<qint32>>(0x10000, -1);
    // Walking backwards leaves each unit's first position in place.
    for (qsizetype i = m_text.size() - 1; i >= 0; --i)
        (*first)[m_text.at(i).unicode()] = qint32(i);
    m_first = std::move(first);
}

qsizetype FirstOccurrence::indexOf(QStringView needle) const
{
    if (needle.isEmpty())
        return m_text.indexOf(needle);
    const qint32 first = m_first ? (*m_first)[needle.at(0).unicode()] : -1;
    // A longer needle cannot start before the first occurrence of its first unit.
    if (needle.size() == 1 || first < 0)
        return first;
    return m_text.indexOf(needle, first);
}
