#include "characterranks.h"

#include "handwritinglog.h"

#include <QFile>

CharacterRanks::CharacterRanks(const QString &commonestFirst)
{
    for (const char32_t c : commonestFirst.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (c > 0x20 && !m_rank.contains(character))
            m_rank.insert(character, int(m_rank.size()));
    }
}

CharacterRanks CharacterRanks::embedded()
{
    QFile file(QStringLiteral(":/tables/handwriting.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(handwritingLog) << "the handwriting pad's character list is not built in";
        return {};
    }
    return CharacterRanks(QString::fromUtf8(file.readAll()));
}
