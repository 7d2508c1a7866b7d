#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Turns a fuzzer's bytes into texts. Parts are separated by NUL bytes; a part is UTF-8, unless it
// starts with 0xFF, in which case the rest is raw UTF-16 (little-endian) so that lone surrogate
// halves and any other code unit reach the code under test.
inline QString fuzzText(const char *data, qsizetype size)
{
    if (size > 0 && static_cast<unsigned char>(data[0]) == 0xFF) {
        QString s;
        for (qsizetype i = 1; i + 1 < size; i += 2)
            s.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(data[i]) |
                                                 static_cast<unsigned char>(data[i + 1]) << 8)));
        return s;
    }
    return QString::fromUtf8(data, size);
}

inline QStringList fuzzParts(const uint8_t *data, size_t size, int atMost)
{
    QStringList parts;
    const char *p = reinterpret_cast<const char *>(data);
    const char *end = p + size;
    while (parts.size() < atMost - 1) {
        const char *nul = static_cast<const char *>(memchr(p, 0, static_cast<size_t>(end - p)));
        if (!nul)
            break;
        parts.append(fuzzText(p, nul - p));
        p = nul + 1;
    }
    parts.append(fuzzText(p, end - p));
    while (parts.size() < atMost)
        parts.append(QString());
    return parts;
}
