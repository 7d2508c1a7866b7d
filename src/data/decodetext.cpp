#include "decodetext.h"

QString decodeText(const QString &text, quint8 lowKey, qint16 highKey)
{
    const char16_t mask = char16_t((quint8(highKey) << 8) | lowKey);
    QString out(text.size(), Qt::Uninitialized);
    const QChar *in = text.constData();
    QChar *o = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        o[i] = QChar(char16_t(in[i].unicode() ^ mask));
    return out;
}
