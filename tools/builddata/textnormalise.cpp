#include "textnormalise.h"

#include "quoterepair.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace
{

// Text of Chinese typesetting: ideographs, CJK and full-width punctuation, enclosed numbers,
// dashes and curly quotes. Pinyin with tone marks and ASCII are not.
bool isWide(QChar c)
{
    return c.unicode() >= 0x2000;
}

bool isHan(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) || c.isSurrogate();
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000);
}

bool isSentenceEnd(QChar c)
{
    return QStringView(u"。！？；：，、").contains(c);
}

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The character that a stray symbol stands for, after a lost full stop.
QChar lostCharacter(QChar symbol)
{
    switch (symbol.unicode()) {
    case 0x25c7:              // ◇
        return QChar(0x540e); // 后
    case 0x300e:              // 『
        return QChar(0x6c49); // 汉
    case 0x22a5:              // ⊥
        return QChar(0x548c); // 和
    case 0x3013:              // 〓
        return QChar(0x6e56); // 湖
    case 0x222e:              // ∮
        return QChar(0x6cb3); // 河
    case 0x2642:              // ♂
        return QChar(0x6a2a); // 横
    case 0x2220:              // ∠
        return QChar(0x5408); // 合
    default:
        return QChar();
    }
}

// "～" before the next full stop: the example of a figurative use follows the "◇".
bool figurativeExampleFollows(const QString &text, int from)
{
    for (int i = from; i < text.size() && i < from + 16; ++i) {
        if (text[i] == QChar(0xff5e))
            return true;
        if (text[i] == QChar(0x3002))
            return false;
    }
    return false;
}

QString convertQuotes(const QString &text)
{
    QString out = text;
    const int count = int(text.count(QLatin1Char('"')));
    int seen = 0;
    for (int i = 0; i < out.size(); ++i) {
        if (out[i] != QLatin1Char('"'))
            continue;
        ++seen;
        if (count % 2 == 1 && seen == count)
            break; // the odd one out keeps its shape
        out[i] = seen % 2 == 1 ? QChar(0x201c) : QChar(0x201d);
    }
    return out;
}

// Puts back an opening quotation mark that the scraper removed: after a word such as 同 or 通
// before a quoted word ("通搉”" -> "通“搉”"), and with its colon after 注 before a quoted sentence
// ("注美也。”" -> "注：“美也。”"). A quoted sentence after any other word is left alone: there is
// no telling where it began.
QString restoreOpeningQuotes(const QString &text, int *restored)
{
    static const QString wordVerbs = QStringLiteral("同通见作称叫即为注");
    static const QString stops = QStringLiteral("，。；：、“”《》（）()!！?？ ");
    QString out = text;
    bool open = false;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c == QChar(0x201c)) {
            open = true;
        } else if (c == QChar(0x201d)) {
            if (open) {
                open = false;
                continue;
            }
            int j = i - 1;
            const bool sentence = j >= 0 && QStringView(u"。！？").contains(out[j]);
            if (sentence)
                --j; // the quotation's own full stop
            for (const int end = j - 8; j > end && j > 0; --j) {
                if (stops.contains(out[j - 1]))
                    break;
                const bool commentary = out[j - 1] == QChar(0x6ce8);
                if (commentary || (!sentence && wordVerbs.contains(out[j - 1]))) {
                    const QString mark = commentary ? QStringLiteral("：“") : QStringLiteral("“");
                    out.insert(j, mark);
                    i += int(mark.size());
                    ++*restored;
                    break;
                }
            }
        }
    }
    return out;
}

// ASCII brackets around Chinese text become full-width ones.
QString convertBrackets(const QString &text)
{
    QString out = text;
    QList<int> open;
    for (int i = 0; i < out.size(); ++i) {
        if (out[i] == QLatin1Char('(')) {
            open.append(i);
        } else if (out[i] == QLatin1Char(')') && !open.isEmpty()) {
            const int from = open.takeLast();
            bool chinese = false;
            for (int k = from + 1; k < i && !chinese; ++k)
                chinese = isHan(out[k]);
            if (chinese) {
                out[from] = QChar(0xff08);
                out[i] = QChar(0xff09);
            }
        }
    }
    return out;
}

int senseNumberAt(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("^(\\d{1,2})\\.(?!\\d)"));
    const QRegularExpressionMatch m = number.match(line);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// "1." "2." … in Chinese text become ⒈ ⒉ …; a number counts only where it continues the
// numbering, so "961.93" and a stray "3." in a quotation stay as they are.
QString numberSenses(const QString &text)
{
    QString out;
    out.reserve(text.size());
    int expected = 1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const int n = fullStopSenseNumber(c)) {
            expected = n + 1;
            out += c;
            continue;
        }
        const QChar prev = i > 0 ? text[i - 1] : QChar();
        if (c.isDigit() && c.unicode() < 0x80 &&
            (i == 0 || !(isAsciiLetterOrDigit(prev) || prev == QLatin1Char('.')))) {
            int k = i;
            while (k < text.size() && k < i + 2 && text[k].isDigit() && text[k].unicode() < 0x80)
                ++k;
            const bool fullStop = k < text.size() && text[k] == QLatin1Char('.') &&
                                  (k + 1 == text.size() || !text[k + 1].isDigit());
            const int n = text.mid(i, k - i).toInt();
            if (fullStop && n == expected && n <= 20) {
                out += fullStopSenseSymbol(n);
                ++expected;
                i = k;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool isSkippable(QChar c)
{
    return isBlank(c) || c == QLatin1Char('\n') || c == QChar(0x3002) || c == QChar(0xff0c) ||
           c == QChar(0xff1b) || c == QChar(0x3001);
}

// A sense number with nothing after it but punctuation, before the next number of its rank or
// above, or at the end, goes.
QString dropEmptySenses(const QString &text, int *dropped)
{
    QString t = text;
    for (int i = t.size() - 1; i >= 0; --i) {
        const bool fullStop = fullStopSenseNumber(t[i]) > 0;
        if (!fullStop && circledSenseNumber(t[i]) == 0)
            continue;
        int j = i + 1;
        while (j < t.size() && isSkippable(t[j]))
            ++j;
        const bool empty = j == t.size() || fullStopSenseNumber(t[j]) > 0 ||
                           (!fullStop && circledSenseNumber(t[j]) > 0);
        if (empty) {
            t.remove(i, j - i);
            ++*dropped;
        }
    }
    return t;
}

// "⒉【暧昧】" -> "⒉［暧昧］": a heading that opens a sense stays on the sense's line.
QString bracketSenseHeadings(const QString &text)
{
    QString t = text;
    for (int i = 0; i < t.size(); ++i) {
        if (!isSenseNumber(t[i]))
            continue;
        int j = i + 1;
        while (j < t.size() && (isBlank(t[j]) || t[j] == QLatin1Char('\n')))
            ++j;
        if (j < t.size() && t[j] == QChar(0x3010)) {
            const int close = int(t.indexOf(QChar(0x3011), j));
            if (close > j) {
                t[j] = QChar(0xff3b);
                t[close] = QChar(0xff3d);
            }
        }
    }
    return t;
}

} // namespace

int fullStopSenseNumber(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x2488 && u <= 0x249b ? u - 0x2488 + 1 : 0;
}

int circledSenseNumber(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x2460 && u <= 0x2473) // ① … ⑳
        return u - 0x2460 + 1;
    if (u >= 0x247e && u <= 0x2487) // ⑾ … ⒇
        return u - 0x247e + 11;
    return 0;
}

QChar fullStopSenseSymbol(int n)
{
    return n >= 1 && n <= 20 ? QChar(char16_t(0x2488 + n - 1)) : QChar();
}

QChar circledSenseSymbol(int n)
{
    if (n >= 1 && n <= 10)
        return QChar(char16_t(0x2460 + n - 1));
    if (n >= 11 && n <= 20)
        return QChar(char16_t(0x247e + n - 11));
    return QChar();
}

QString renumberSenses(const QString &text)
{
    QString t = text;
    int major = 0;
    int minor = 0;
    for (QChar &c : t) {
        if (c == QChar(0x3010)) {
            minor = 0; // a sub-entry numbers its senses afresh
        } else if (fullStopSenseNumber(c)) {
            minor = 0;
            if (++major <= 20)
                c = fullStopSenseSymbol(major);
        } else if (circledSenseNumber(c)) {
            if (++minor <= 20)
                c = circledSenseSymbol(minor);
        }
    }
    return t;
}

QStringList meaningfulLines(const QString &text, ResidueCounts *counts)
{
    ResidueCounts unused;
    ResidueCounts &n = counts ? *counts : unused;
    static const QRegularExpression rule(QStringLiteral("^[─━—\\-_=～~]+$"));
    QStringList lines;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        QString line = raw;
        line.remove(QLatin1Char('\r'));
        line = line.trimmed();
        if (line.isEmpty() || rule.match(line).hasMatch())
            continue;
        // A line broken before a punctuation mark, in the middle of a sentence, or between a
        // quotation and its source.
        const bool afterDash = !lines.isEmpty() && (lines.last().endsWith(QStringLiteral("--")) ||
                                                    lines.last().endsWith(QStringLiteral("——")));
        if (!lines.isEmpty() && (afterDash || QStringView(u",，。；;、：”）)").contains(line[0]))) {
            lines.last() += line;
            ++n.brokenLines;
        } else {
            lines << line;
        }
    }
    return lines;
}

QString repairStraySymbols(const QString &raw, ResidueCounts *counts)
{
    ResidueCounts unused;
    ResidueCounts &n = counts ? *counts : unused;
    const QString text = removeResidue(raw, &n);
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const QChar lost = lostCharacter(c);
        // ⊥ and ∠ are also the signs of geometry ("AB⊥CD", "∠A").
        const bool geometry =
            (c == QChar(0x22a5) || c == QChar(0x2220)) &&
            (isAsciiLetterOrDigit(next) || (i > 0 && isAsciiLetterOrDigit(text[i - 1])));
        if (!lost.isNull() && !geometry) {
            const bool afterStop = out.isEmpty() || isSentenceEnd(out.back());
            if (c == QChar(0x25c7) && figurativeExampleFollows(text, i + 1)) {
                if (!afterStop)
                    out += QChar(0x3002);
                continue;
            }
            if (!afterStop)
                out += QChar(0x3002);
            out += lost;
            ++n.strayRepaired;
        } else if (c == QChar(0x25a0) || c == QChar(0x25a1)) {
            // The lost character cannot be known; ■ also took the full stop before it.
            if (c == QChar(0x25a0) && !out.isEmpty() && !isSentenceEnd(out.back()))
                out += QChar(0x3002);
            ++n.strayRemoved;
        } else if (c == QChar(0xff1e)) { // ＞ stood for a colon
            out += QChar(0xff1a);
        } else if (c == QChar(0x2560)) { // ╠ stood for a dash
            if (next.isNull() || next == QLatin1Char('\n')) {
                ++n.danglingDashes; // with no source after it
                continue;
            }
            const bool range = next.isDigit() && !out.isEmpty() && out.back().isDigit();
            out += range ? QStringLiteral("—") : QStringLiteral("——");
        } else {
            out += c;
        }
    }
    return out;
}

// The sources write the symbols of chemical elements in lower case ("元素符号ag"); an element's
// symbol is a capital and at most one small letter.
QString capitaliseElementSymbols(const QString &text)
{
    if (!text.contains(QStringLiteral("元素")))
        return text;
    static const QRegularExpression symbol(QStringLiteral("符号([a-z])([a-z]?)(?![A-Za-z])"));
    QString out = text;
    for (auto it = symbol.globalMatch(text); it.hasNext();) {
        const qsizetype at = it.next().capturedStart(1);
        out[at] = out[at].toUpper();
    }
    return out;
}

QString normalisePunctuation(const QString &text, ResidueCounts *counts)
{
    ResidueCounts unused;
    ResidueCounts &n = counts ? *counts : unused;
    QString t = capitaliseElementSymbols(text);
    t.replace(QChar(0xfe50), QChar(0xff0c)); // ﹐ ，
    t.replace(QChar(0xfe51), QChar(0x3001)); // ﹑ 、
    t.replace(QChar(0xfe54), QChar(0xff1b)); // ﹔ ；
    t.replace(QChar(0xfe55), QChar(0xff1a)); // ﹕ ：
    static const QRegularExpression dashes(QStringLiteral("-{2,}"));
    t.replace(dashes, QStringLiteral("——"));
    t = convertBrackets(convertQuotes(t));

    QString out;
    out.reserve(t.size());
    int titleDepth = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const QChar prev = out.isEmpty() ? QChar() : out.back();
        int n = i + 1;
        while (n < t.size() && isBlank(t[n]))
            ++n;
        const QChar next = n < t.size() ? t[n] : QChar();
        const bool chineseAround =
            isWide(prev) || (isWide(next) && !(prev.isDigit() && prev.unicode() < 0x80));
        if (c == QChar(0x300a)) {
            ++titleDepth;
        } else if (c == QChar(0x300b)) {
            titleDepth = qMax(0, titleDepth - 1);
        }
        if (isBlank(c)) {
            if (isWide(prev) && isWide(next))
                continue; // no blanks inside Chinese text
            out += QLatin1Char(' ');
            continue;
        }
        switch (c.unicode()) {
        case u',':
            out += chineseAround ? QChar(0xff0c) : c;
            break;
        case u';':
            out += chineseAround ? QChar(0xff1b) : c;
            break;
        case u':':
        case 0x2236: // ∶
            out += chineseAround ? QChar(0xff1a) : c;
            break;
        case u'!':
            out += isWide(prev) ? QChar(0xff01) : c;
            break;
        case u'?':
            // Elsewhere the sources' "?" stands for a character they could not write.
            out += QStringView(u"吗呢乎耶哉欤么").contains(prev) ? QChar(0xff1f) : c;
            break;
        case 0xff0e: // ．
            out += titleDepth > 0 ? QChar(0x00b7) : c;
            break;
        default:
            out += c;
        }
    }
    return restoreLostOpeningQuotes(restoreOpeningQuotes(out, &n.quotesRestored), &n.quotesRestored);
}

QString normaliseCharacterExplanation(const QString &text, ResidueCounts *counts)
{
    ResidueCounts unused;
    ResidueCounts &n = counts ? *counts : unused;
    QStringList lines;
    for (const QString &line : meaningfulLines(text, &n)) {
        // A long line that stops in the middle of a word, the word going on on the next line:
        // "…参加国庆联欢活" "动～。"
        const bool goesOn = !lines.isEmpty() && lines.last().size() >= 16 &&
                            isHan(lines.last().back()) &&
                            (isHan(line[0]) || line[0] == QChar(0xff5e));
        if (goesOn) {
            lines.last() += line;
            ++n.brokenLines;
        } else {
            lines << line;
        }
    }
    for (QString &line : lines)
        line = normalisePunctuation(repairStraySymbols(line, &n), &n);
    const QString t = bracketSenseHeadings(
        renumberSenses(dropEmptySenses(numberSenses(lines.join(u'\n')), &n.emptySenses)));

    // The window's formatting starts a paragraph at every sense number and "【": no line break or
    // blank of the source's may stand before one. Other line breaks stay, as CR LF.
    QString out;
    out.reserve(t.size() + 16);
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('\n') || isBlank(c)) {
            int j = i;
            bool lineBreak = false;
            while (j < t.size() && (t[j] == QLatin1Char('\n') || isBlank(t[j]))) {
                lineBreak = lineBreak || t[j] == QLatin1Char('\n');
                ++j;
            }
            const bool beforeParagraph =
                j < t.size() && (isSenseNumber(t[j]) || t[j] == QChar(0x3010));
            const bool afterNumber = !out.isEmpty() && isSenseNumber(out.back());
            if (j < t.size() && !out.isEmpty() && !beforeParagraph && !afterNumber)
                out += lineBreak ? QStringLiteral("\r\n") : QStringLiteral(" ");
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

QString normaliseWordExplanation(const QString &text, ResidueCounts *counts)
{
    QStringList lines;
    for (const QString &raw : meaningfulLines(text, counts)) {
        const QString line = normalisePunctuation(repairStraySymbols(raw, counts), counts);
        static const QRegularExpression empty(QStringLiteral("^\\d{1,2}\\.[。，；\\s]*$"));
        if (!line.isEmpty() && !empty.match(line).hasMatch())
            lines << line;
    }
    // Number the senses again after dropping empty ones; one sense alone needs no number.
    int senses = 0;
    for (const QString &line : lines)
        senses += senseNumberAt(line) > 0 ? 1 : 0;
    int n = 0;
    for (QString &line : lines) {
        const int number = senseNumberAt(line);
        if (number == 0)
            continue;
        const int width = int(QString::number(number).size()) + 1;
        ++n;
        line = senses == 1 && n == 1 ? line.mid(width).trimmed()
                                     : QString::number(n) + QLatin1Char('.') + line.mid(width);
    }
    return lines.join(QStringLiteral("\r\n"));
}
