#include "formatexplanation.h"

namespace
{

const QString kBreak = QStringLiteral("\r\n\r\n");

void breakBefore(QString &text, QChar symbol)
{
    text.replace(symbol, kBreak + symbol);
}

} // namespace

QString formatExplanation(const QString &input)
{
    QString text = input;
    if (text.contains(QChar(0x2488))) { // ⒈ … ⒙
        for (char16_t c = 0x2488; c <= 0x2499; ++c)
            breakBefore(text, QChar(c));
    }
    if (text.contains(QChar(0x2460))) { // ① … ⑩, then ⑾ … ⒆
        for (char16_t c = 0x2460; c <= 0x2469; ++c)
            breakBefore(text, QChar(c));
        for (char16_t c = 0x247e; c <= 0x2486; ++c)
            breakBefore(text, QChar(c));
    }
    const QChar bracket(0x3010); // 【
    if (text.contains(bracket)) {
        breakBefore(text, bracket);
        text.replace(QStringLiteral("见") + kBreak + bracket, QStringLiteral("见") + bracket);
    }
    return text;
}
