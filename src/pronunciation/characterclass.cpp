#include "characterclass.h"

#include <QStringEncoder>

#include <array>

namespace
{

// The encoder is asked once for every code unit; texts are classified a character at a time.
const std::array<qint16, 0x10000> &codeTable()
{
    static const std::array<qint16, 0x10000> table = [] {
        std::array<qint16, 0x10000> t{};
        QStringEncoder encoder("GBK");
        for (int u = 0; u < 0x10000; ++u) {
            // A surrogate half alone is no character; the encoder would wait for its partner.
            if (QChar::isSurrogate(char32_t(u))) {
                t[u] = 63;
                continue;
            }
            const QChar ch{char16_t(u)};
            const QByteArray b = encoder.encode(QStringView(&ch, 1));
            if (b.size() == 1)
                t[u] = qint16(quint8(b.at(0)));
            else if (b.size() == 2)
                t[u] = qint16(quint16(quint8(b.at(0)) << 8 | quint8(b.at(1))));
            else
                t[u] = 63;
        }
        return t;
    }();
    return table;
}

} // namespace

int characterCode(QChar c)
{
    return codeTable()[c.unicode()];
}

CharClass characterClass(QChar c, ClassVariant variant)
{
    const int code = characterCode(c);
    if (code == 13)
        return CharClass::LineBreak;
    if (code >= 32 && code <= 122)
        return CharClass::PlainLatin;
    const bool annotation = variant == ClassVariant::CharacterAndWordAnnotation;
    if (annotation && c == QChar(0x0261))
        return CharClass::ScriptG;
    const int first = 0xa1a1 - 0x10000;
    const int last = (annotation ? 0xa8b8 : 0xa8b9) - 0x10000;
    if (code >= first && code <= last)
        return CharClass::FullWidthSymbol;
    return CharClass::Other;
}
