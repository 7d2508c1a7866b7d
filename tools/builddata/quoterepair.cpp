#include "quoterepair.h"

#include <QStringList>

#include <algorithm>

namespace
{

constexpr char16_t kOpen = 0x201c;   // “
constexpr char16_t kClose = 0x201d;  // ”
constexpr char16_t kColon = 0xff1a;  // ：
constexpr char16_t kTilde = 0xff5e;  // ～

bool isSentenceEnd(QChar c)
{
    return QStringView(u"。！？").contains(c);
}

// What may stand before "：" that opens a quotation: the end of a source's title, with its
// chapter or kind ("》卷五", "》诗"), or a word of saying.
bool introducesQuotation(const QString &line, qsizetype colon)
{
    static const QStringView sayings = u"曰云道说问答注疏笺传按";
    if (colon == 0)
        return false;
    if (sayings.contains(line[colon - 1]))
        return true;
    const qsizetype title = line.lastIndexOf(u'》', colon - 1);
    if (title < 0 || colon - title > 6)
        return false;
    for (qsizetype i = title + 1; i < colon; ++i) {
        if (!QStringView(u"卷篇第回章节诗文词曲之序一二三四五六七八九十上中下").contains(line[i]))
            return false;
    }
    return true;
}

// The speakers and commentaries that open a quotation at the start of a sentence, the colon
// after them lost: "宰我对曰", "师古曰", and after a quotation's source "注", "郑笺", "正义".
// Returns the place after the marker, or -1.
qsizetype markerEnd(const QString &line, qsizetype from, qsizetype to)
{
    static const QStringList commentaries = {
        QStringLiteral("正义"), QStringLiteral("索隐"), QStringLiteral("集解"), QStringLiteral("注"),
        QStringLiteral("疏"),   QStringLiteral("笺"),   QStringLiteral("传"),   QStringLiteral("按"),
        QStringLiteral("云")};
    // A marker counts within the first few characters of its sentence (宰我对曰, 颜师古注), the
    // earliest first (郑笺承华者曰鄂: the commentary, not the 曰 it quotes). A commentary only
    // follows the source of a quotation ("——《礼记》。疏谓正也"), so that 注意 and 传说 are words.
    qsizetype sentence = from;
    bool afterSource = false;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from && (isSentenceEnd(line[i - 1]) || line[i - 1] == u'》')) {
            sentence = i;
            afterSource = line[i - 1] == u'》' ||
                          (i >= 2 && line[i - 1] == u'。' && line[i - 2] == u'》');
        }
        if (i - sentence > 6)
            continue;
        if (line[i] == u'曰' && i + 1 < to)
            return i + 1;
        if (!afterSource)
            continue;
        for (const QString &m : commentaries) {
            if (QStringView(line).mid(i).startsWith(m) && i + m.size() < to)
                return i + m.size();
        }
    }
    return -1;
}

// The start of a short quoted word or example ending before at: after a punctuation mark or a
// word that introduces one ("如", "是", "与"), -1 where it is longer than such a word is.
qsizetype shortItemStart(const QString &line, qsizetype at)
{
    static const QStringView punctuation = u"，、；：（(《。！？\r\n";
    static const QStringView introducers = u"如与于作称叫即同通见和及或是从用为加名谓曰说";
    qsizetype i = at;
    bool example = false;
    while (i > 0) {
        const QChar c = line[i - 1];
        if (punctuation.contains(c))
            break;
        if (introducers.contains(c) && i < at)
            break;
        if (c == kTilde)
            example = true;
        else if (c.unicode() < 0x3400 && !QStringView(u"？！").contains(c))
            return -1; // Latin, digits, other marks: no plain word
        --i;
    }
    const qsizetype length = at - i;
    return length >= 1 && length <= (example ? 10 : 6) ? i : -1;
}

QString restoreLine(const QString &line, int *restored)
{
    QString out = line;
    int depth = 0;
    qsizetype lastQuote = 0; // after the last quotation mark, where a lost one may stand
    for (qsizetype q = 0; q < out.size(); ++q) {
        if (out[q] == QChar(kOpen)) {
            ++depth;
            continue;
        }
        if (out[q] != QChar(kClose))
            continue;
        if (depth > 0) {
            --depth;
            lastQuote = q + 1;
            continue;
        }
        QString mark = QString(QChar(kOpen));
        qsizetype at = -1;
        for (qsizetype c = q - 1; c >= lastQuote && at < 0; --c) {
            if (out[c] == QChar(kColon) && introducesQuotation(out, c))
                at = c + 1;
        }
        if (at < 0) {
            at = markerEnd(out, lastQuote, q);
            if (at >= 0) {
                if (out[at] == QChar(0xff1b) || out[at] == QChar(0xff0c)) { // "注；理也"
                    out.remove(at, 1);
                    --q;
                }
                if (out[at] != QChar(kColon))
                    mark.prepend(QChar(kColon));
            }
        }
        if (at < 0)
            at = shortItemStart(out, q);
        if (at < 0 && QStringView(out).mid(q + 1).startsWith(u"——") && lastQuote == 0) {
            // A quotation's line, its source after it; a speaker before it keeps his words
            // apart ("李逵道这们睡…" -> "李逵道：“这们睡…").
            at = 0;
            for (qsizetype i = 1; i < std::min<qsizetype>(q - 1, 6); ++i) {
                if (out[i] == u'道' || out[i] == u'说') {
                    at = i + 1;
                    mark.prepend(QChar(kColon));
                    break;
                }
            }
        }
        if (at < 0) {
            lastQuote = q + 1;
            continue;
        }
        out.insert(at, mark);
        q += mark.size();
        lastQuote = q + 1;
        if (restored)
            ++*restored;
    }
    return out;
}

} // namespace

QString restoreLostOpeningQuotes(const QString &text, int *restored)
{
    if (!text.contains(QChar(kClose)))
        return text;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = restoreLine(line, restored);
    return lines.join(u'\n');
}
