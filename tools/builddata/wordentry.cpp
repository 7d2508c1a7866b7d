#include "wordentry.h"

#include "textnormalise.h"

#include <QRegularExpression>

namespace
{

QString derivationText(const QString &text)
{
    QString t = normalisePunctuation(repairStraySymbols(text));
    // The scraper dropped the colon and the opening quotation mark after the work's title and
    // the place in it: "《论语·学而》就有道而正焉。”" is "《论语·学而》：“就有道而正焉。”".
    static const QRegularExpression quoted(QStringLiteral(
        "^(.*?》(?:诗|词|曲|文|套曲|楔子|卷[上中下之一二三四五六七八九十百零〇○\\d]+|"
        "第[一二三四五六七八九十百零〇○\\d]+[回章折出卷篇节本场幕齣]|"
        "[一二三四五六七八九十百零〇○\\d]+回)*)([^：“”].*”)$"));
    if (!t.contains(QChar(0x201c))) {
        const QRegularExpressionMatch m = quoted.match(t);
        if (m.hasMatch())
            t = m.captured(1) + QStringLiteral("：“") + m.captured(2);
    }
    return t;
}

QString exampleText(const QString &text)
{
    QString t = normalisePunctuation(repairStraySymbols(text));
    // "…～。★朱自清《飞》": the star stands before the work the example is from.
    const qsizetype star = t.lastIndexOf(QChar(0x2605));
    if (star > 0 && star + 1 < t.size())
        t = t.left(star) + QChar(0xff08) + t.mid(star + 1) + QChar(0xff09);
    return t;
}

} // namespace

WordKey splitWordKey(const QString &key)
{
    static const QRegularExpression noted(QStringLiteral("^([^()（）]+)\\(([^()]*)\\)$"));
    const QRegularExpressionMatch m = noted.match(key.trimmed());
    if (!m.hasMatch())
        return {key.trimmed(), QString()};
    QString note = m.captured(2).trimmed();
    for (QChar &c : note) {
        // Full-width Latin letters and the full-width hyphen of the readings.
        if (c.unicode() >= 0xff41 && c.unicode() <= 0xff5a)
            c = QChar(char16_t(c.unicode() - 0xff41 + u'a'));
        else if (c == QChar(0xff0d))
            c = QLatin1Char('-');
    }
    return {m.captured(1).trimmed(), QChar(0xff08) + note + QChar(0xff09)};
}

bool hasContent(const QString &explanation)
{
    for (const QChar c : explanation) {
        if (c.isLetter())
            return true;
    }
    return false;
}

QString idiomText(const QString &explanation, const QString &derivation, const QString &example)
{
    QString text = normaliseWordExplanation(explanation);
    if (!derivation.isEmpty())
        text += QStringLiteral("\r\n出处：") + derivationText(derivation);
    if (!example.isEmpty())
        text += QStringLiteral("\r\n例子：") + exampleText(example);
    return text;
}
