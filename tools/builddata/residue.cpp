#include "residue.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace
{

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000);
}

bool isBopomofo(QChar c)
{
    return c.unicode() >= 0x3100 && c.unicode() <= 0x312f;
}

// Unpaired brackets of one kind go; paired ones stay.
QString dropUnpaired(const QString &text, QChar open, QChar close, int *dropped)
{
    if (!text.contains(open) && !text.contains(close))
        return text;
    QList<int> opens;
    QList<int> drop;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == open)
            opens.append(i);
        else if (text[i] == close && !opens.isEmpty())
            opens.removeLast();
        else if (text[i] == close)
            drop.append(i);
    }
    drop += opens;
    if (drop.isEmpty())
        return text;
    std::sort(drop.begin(), drop.end());
    QString out = text;
    for (auto it = drop.crbegin(); it != drop.crend(); ++it)
        out.remove(*it, 1);
    *dropped += int(drop.size());
    return out;
}

} // namespace

QString removeResidue(const QString &text, ResidueCounts *counts)
{
    ResidueCounts unused;
    ResidueCounts &n = counts ? *counts : unused;
    QString t = text;
    auto apply = [&](const QRegularExpression &re, const QString &with, int *count) {
        int found = 0;
        for (auto it = re.globalMatch(t); it.hasNext(); it.next())
            ++found;
        if (found > 0) {
            t.replace(re, with);
            *count += found;
        }
    };
    if (t.contains(QLatin1String("??")) || t.contains(QChar(0xfffd))) {
        // "亦作"??f6ba焦焦"": a form the source could not write; the sense says nothing then.
        static const QRegularExpression privateForm(
            QStringLiteral("(?:^|(?<=\\n))\\s*(?:\\d{1,2}\\.)?[^\\n]{0,4}作[\"“][^\"”\\n]*\\?\\?[0-"
                           "9a-f]{4}[^\"”\\n]*[\"”][。；]?\\s*(?=\\n|$)"));
        apply(privateForm, QString(), &n.garbled);
        static const QRegularExpression privateCode(QStringLiteral("\\?\\?[0-9a-f]{4}"));
        apply(privateCode, QString(), &n.garbled);
        // "犮(蹢??)声": a note on the reading that is nothing but garble.
        static const QRegularExpression note(
            QStringLiteral("[（(][^（()）\\n]{0,6}\\?{2,}[^（()）\\n]{0,6}[)）]"));
        apply(note, QString(), &n.garbled);
        // "譹??": two bytes read as one character, then the rest as question marks.
        static const QRegularExpression misread(QStringLiteral("[\\x{3400}-\\x{9fff}]?\\?{2,}"));
        apply(misread, QString(), &n.garbled);
        static const QRegularExpression replacement(QStringLiteral("\\x{fffd}+"));
        apply(replacement, QString(), &n.garbled);
    }
    static const QRegularExpression tag(
        QStringLiteral("(?<![\\x{0}-\\x{7f}])\\s*(?:n|v|vt|vi|adj|adv|pron|prep|conj|interj|aux|"
                       "num)\\.(?![A-Za-z.])\\s*"));
    if (t.contains(QLatin1Char('.')))
        apply(tag, QString(), &n.englishTags);
    static const QRegularExpression dash(QStringLiteral("(?:——|--)\\s*(?=\\n|$)"));
    apply(dash, QString(), &n.danglingDashes);
    // "通～∝～。": a symbol in place of a full stop and the first character of the next
    // example, which cannot be known; the broken example goes.
    static const QRegularExpression lostExample(
        QStringLiteral("(?<=～)[∝∷§〗∩∨∑≤→↑]～[^。；，\\n]*"));
    apply(lostExample, QString(), &n.strayRemoved);
    t = dropUnpaired(t, QChar(0x3016), QChar(0x3017), &n.brackets); // 〖 〗
    if (t.contains(QChar(0x3127)) || t.contains(QChar(0x4e28))) {
        for (int i = 0; i < t.size(); ++i) {
            const QChar prev = i > 0 ? t[i - 1] : QChar();
            const QChar next = i + 1 < t.size() ? t[i + 1] : QChar();
            const bool zhuyin = isBopomofo(prev) || isBopomofo(next);
            int j = i + 1;
            while (j < t.size() && isBlank(t[j]))
                ++j;
            const bool example = prev == QChar(0xff5e) || (j < t.size() && t[j] == QChar(0xff5e));
            if ((t[i] == QChar(0x3127) && !zhuyin && i > 0) || (t[i] == QChar(0x4e28) && example)) {
                t[i] = QChar(0xff5c);
                ++n.separators;
            }
        }
        static const QRegularExpression blanks(QStringLiteral("\\s*｜\\s*"));
        t.replace(blanks, QStringLiteral("｜"));
    }
    return t;
}
