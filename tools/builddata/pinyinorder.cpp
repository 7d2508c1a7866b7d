#include "pinyinorder.h"

namespace
{

struct Marked {
    char16_t mark;
    char16_t base; // 'v' for ü
    int tone;
};

constexpr Marked kMarked[] = {
    {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4}, {u'ē', u'e', 1},
    {u'é', u'e', 2}, {u'ě', u'e', 3}, {u'è', u'e', 4}, {u'ī', u'i', 1}, {u'í', u'i', 2},
    {u'ǐ', u'i', 3}, {u'ì', u'i', 4}, {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3},
    {u'ò', u'o', 4}, {u'ū', u'u', 1}, {u'ú', u'u', 2}, {u'ǔ', u'u', 3}, {u'ù', u'u', 4},
    {u'ǖ', u'v', 1}, {u'ǘ', u'v', 2}, {u'ǚ', u'v', 3}, {u'ǜ', u'v', 4}, {u'ü', u'v', 5},
    {u'ḿ', u'm', 2}, {u'ń', u'n', 2}, {u'ň', u'n', 3}, {u'ǹ', u'n', 4}, {u'ê', u'e', 5},
    {u'ɡ', u'g', 5}, {u'ɑ', u'a', 5},
};

} // namespace

ReadingKey readingKey(const QString &pinyin)
{
    ReadingKey key;
    QString text = pinyin.trimmed().toLower();
    if (text.startsWith(QChar(0x00b7))) // ·ba, the neutral tone marked in front
        text.remove(0, 1);
    for (const QChar c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            key.syllable += c;
            continue;
        }
        bool known = false;
        for (const Marked &m : kMarked) {
            if (c.unicode() == m.mark) {
                key.syllable += QChar(m.base);
                if (m.tone != 5)
                    key.tone = m.tone;
                known = true;
                break;
            }
        }
        if (!known)
            return {};
    }
    return key;
}

bool readingLess(const ReadingKey &a, const ReadingKey &b)
{
    // ü sorts with u first, and after it where everything else is equal.
    QString pa = a.syllable;
    QString pb = b.syllable;
    pa.replace(QLatin1Char('v'), QLatin1Char('u'));
    pb.replace(QLatin1Char('v'), QLatin1Char('u'));
    if (pa != pb)
        return pa < pb;
    if (a.syllable != b.syllable)
        return a.syllable < b.syllable;
    return a.tone < b.tone;
}

QString plainPinyin(const QString &pinyin)
{
    QString p = pinyin;
    p.replace(QChar(0x0261), QLatin1Char('g'));
    p.replace(QChar(0x0251), QLatin1Char('a'));
    return p;
}
