#pragma once

#include <QString>
#include <QtGlobal>

// The cipher of the stored explanations: every UTF-16 code unit is exclusive-ored with the mask
// (high key × 256) + low key. The same call enciphers and deciphers; no unit is added or dropped,
// so surrogate halves and line breaks pass through unchanged, and any length is handled.
//
//   decodeText(decodeText(t, lo, hi), lo, hi) == t
QString decodeText(const QString &text, quint8 lowKey, qint16 highKey);

// A key pair of one table: the character table's and the word table's differ.
struct KeyPair {
    quint8 low = 0;
    qint16 high = 0;
    friend bool operator==(const KeyPair &a, const KeyPair &b)
    {
        return a.low == b.low && a.high == b.high;
    }
};
