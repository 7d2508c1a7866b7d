#include "handwritingranks.h"

#include <QList>

#include <algorithm>

QString rankedCharacters(const QString &indexed, const QHash<char32_t, int> &standardNumber,
                         const QHash<char32_t, qint64> &textCount)
{
    QList<char32_t> kept;
    for (const char32_t c : indexed.toUcs4()) {
        if (standardNumber.contains(c) && !kept.contains(c))
            kept.append(c);
    }
    std::sort(kept.begin(), kept.end(), [&](char32_t a, char32_t b) {
        const qint64 ca = textCount.value(a), cb = textCount.value(b);
        if (ca != cb)
            return ca > cb;
        return standardNumber.value(a) < standardNumber.value(b);
    });
    return QString::fromUcs4(kept.constData(), kept.size());
}

QHash<char32_t, qint64> characterCounts(const QByteArray &wordList)
{
    QHash<char32_t, qint64> counts;
    for (const QByteArray &line : wordList.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2)
            continue;
        bool ok = false;
        const qint64 count = fields.at(1).toLongLong(&ok);
        if (!ok || count <= 0)
            continue;
        for (const char32_t c : QString::fromUtf8(fields.at(0)).toUcs4())
            counts[c] += count;
    }
    return counts;
}
