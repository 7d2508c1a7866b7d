#include "mocatalog.h"

#include <QFile>
#include <QtEndian>

bool MoCatalog::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray data = file.readAll();
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    if (data.size() < 28) {
        *error = QStringLiteral("%1 is no message catalogue").arg(path);
        return false;
    }
    const quint32 magic = qFromLittleEndian<quint32>(bytes);
    const bool little = magic == 0x950412de;
    if (!little && magic != 0xde120495) {
        *error = QStringLiteral("%1 is no message catalogue").arg(path);
        return false;
    }
    auto word = [&](qsizetype at) -> quint32 {
        if (at < 0 || at + 4 > data.size())
            return 0;
        return little ? qFromLittleEndian<quint32>(bytes + at)
                      : qFromBigEndian<quint32>(bytes + at);
    };
    auto string = [&](quint32 table, quint32 i, bool *ok) {
        const quint32 length = word(table + 8 * i);
        const quint32 offset = word(table + 8 * i + 4);
        *ok = qsizetype(offset) + qsizetype(length) <= data.size();
        return *ok ? QString::fromUtf8(data.constData() + offset, length) : QString();
    };
    const quint32 count = word(8);
    const quint32 originals = word(12);
    const quint32 translations = word(16);
    m_map.clear();
    for (quint32 i = 0; i < count; ++i) {
        bool okOriginal = false, okTranslation = false;
        const QString original = string(originals, i, &okOriginal);
        const QString translation = string(translations, i, &okTranslation);
        if (!okOriginal || !okTranslation) {
            *error = QStringLiteral("%1 is damaged").arg(path);
            return false;
        }
        // The empty original is the catalogue's header; plural forms are not used here.
        if (!original.isEmpty() && !translation.isEmpty())
            m_map.insert(original, translation);
    }
    return true;
}
