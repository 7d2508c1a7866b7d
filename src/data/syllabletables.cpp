#include "syllabletables.h"

SyllableTables::SyllableTables(QString syllableList, QString firstHalf, QString secondHalf)
    : m_list(std::move(syllableList)), m_first(std::move(firstHalf)),
      m_second(std::move(secondHalf))
{
}

QStringList SyllableTables::syllablesOfInitial(const QString &initial) const
{
    // The leading "@" keeps "h" from matching the end of "@zh@".
    const QString marker = u'@' + initial + u'@';
    const qsizetype at = m_list.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    qsizetype end = m_list.indexOf(u'@', start);
    if (end < 0)
        end = m_list.size();
    // Every blank closes one syllable; anything after the last blank is no syllable.
    QStringList out;
    qsizetype from = start;
    for (qsizetype i = start; i < end; ++i) {
        if (m_list.at(i) == u' ') {
            out.append(m_list.mid(from, i - from));
            from = i + 1;
        }
    }
    return out;
}

QStringList SyllableTables::charactersOfSyllable(const QString &syllable) const
{
    QString key = syllable;
    if (key.contains(u'ü')) {
        key.replace(u'ü', u'v');
        if (key == QLatin1String("lve") || key == QLatin1String("nve"))
            key[1] = u'u';
    }
    return runOf(key);
}

QStringList SyllableTables::runOf(const QString &key) const
{
    const QString whole = u' ' + key + u' ';
    qsizetype start = -1;
    const QString *half = &m_first;
    qsizetype at = m_first.indexOf(whole);
    if (at >= 0) {
        start = at + whole.size();
    } else {
        half = &m_second;
        // The second half has no blank before its first key.
        if (m_second.startsWith(key + u' '))
            start = key.size() + 1;
        else if ((at = m_second.indexOf(whole)) >= 0)
            start = at + whole.size();
    }
    if (start < 0)
        return {};
    qsizetype end = half->indexOf(u' ', start);
    if (end < 0)
        end = half->size();
    QStringList out;
    out.reserve(end - start);
    for (qsizetype i = start; i < end; ++i)
        out.append(half->at(i));
    return out;
}
