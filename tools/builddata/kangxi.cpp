#include "kangxi.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace
{

const QString crlf = QStringLiteral("\r\n");
const QString box = QStringLiteral("□");

bool isPrivateUse(char32_t c)
{
    return (c >= 0xe000 && c <= 0xf8ff) || c >= 0xf0000;
}

// A code point that can stand as a headword: a Han character that fonts may have, not a
// private-use stand-in.
bool isHeadwordCodePoint(char32_t c)
{
    return c <= 0x10ffff && !isPrivateUse(c) && QChar::script(c) == QChar::Script_Han;
}

// The value of name="…" among a tag's attributes; empty when it is not there.
QString attribute(const QString &attributes, const QString &name)
{
    const QString key = name + QStringLiteral("=\"");
    for (qsizetype at = attributes.indexOf(key); at >= 0; at = attributes.indexOf(key, at + 1)) {
        if (at > 0 && !attributes.at(at - 1).isSpace())
            continue; // the tail of a longer name
        const qsizetype from = at + key.size();
        const qsizetype to = attributes.indexOf(QLatin1Char('"'), from);
        return to < 0 ? QString() : attributes.mid(from, to - from);
    }
    return QString();
}

// The headword of a <wh>: its unicode attribute, which names the true character where the
// inline text is a stand-in (乆 written as 久), else the inline character itself. 0 for the
// front matter, the markers and glyphs that Unicode lacks.
char32_t headword(const QString &attributes, const QString &inlineText)
{
    bool ok = false;
    const uint fromAttribute =
        attribute(attributes, QStringLiteral("unicode")).trimmed().toUInt(&ok, 16);
    if (ok && fromAttribute >= 0x2e80 && isHeadwordCodePoint(fromAttribute))
        return fromAttribute;
    const QList<uint> ucs4 = inlineText.trimmed().toUcs4();
    if (ucs4.size() == 1 && isHeadwordCodePoint(ucs4.first()))
        return ucs4.first();
    return 0;
}

QString chineseNumber(int n)
{
    static const QString digits = QStringLiteral("〇一二三四五六七八九");
    if (n < 10)
        return digits.at(n);
    const QString ones = n % 10 ? QString(digits.at(n % 10)) : QString();
    return (n < 20 ? QString() : QString(digits.at(n / 10))) + QStringLiteral("十") + ones;
}

// "尸部6畫" -> "尸部六畫"; "一部0畫" (the radical itself) -> "一部"; "10畫" -> "十畫".
QString radicalPlace(const QString &ps)
{
    static const QRegularExpression re(QStringLiteral("^(.*?)\\s*(\\d+)\\s*畫$"));
    const QRegularExpressionMatch m = re.match(ps.trimmed());
    if (!m.hasMatch())
        return cleanKangxiText(ps);
    const int strokes = m.captured(2).toInt();
    return cleanKangxiText(m.captured(1)) + (strokes > 0 && strokes < 100
                                                 ? chineseNumber(strokes) + QStringLiteral("畫")
                                                 : QString());
}

// An editor's note of the edition, n="(案，……) --": kept, without the closing marks and the
// page references to modern editions.
QString noteText(QString n)
{
    static const QRegularExpression reference(QStringLiteral("\\[[^\\]]*\\]"));
    n = n.trimmed();
    while (n.endsWith(QLatin1Char('-')))
        n = n.chopped(1).trimmed();
    if (n.startsWith(QLatin1Char('(')) || n.startsWith(QStringLiteral("（")))
        n.remove(0, 1);
    if (n.endsWith(QLatin1Char(')')) || n.endsWith(QStringLiteral("）")))
        n.chop(1);
    // "*" marks what the editor meant to check again; a note of nothing else says nothing.
    n.remove(QLatin1Char('*'));
    n.remove(reference);
    n = n.trimmed();
    if (n.isEmpty() || n == QStringLiteral("案") || n == QStringLiteral("案，"))
        return QString();
    return QStringLiteral("（") + n + QStringLiteral("）");
}

// A tag of the source; quoted attribute values may hold ">". One note is tagged <注 n="…"/>.
const QRegularExpression &tagPattern()
{
    static const QRegularExpression re(
        QStringLiteral("<(/?)([A-Za-z]+|注)((?:\"[^\"]*\"|[^>\"])*)>"));
    return re;
}

// The text of <t>: <ph/> opens a reading's paragraph, <d/> (and <dd/>) a further sense on a
// line of its own, notes are kept, every other tag (page breaks above all) is dropped, and the
// source's own line breaks are only where it wrapped its lines.
QString bodyText(const QString &raw)
{
    QList<QStringList> paragraphs{QStringList{QString()}};
    auto addText = [&](const QString &text) { paragraphs.last().last() += text; };
    QRegularExpressionMatchIterator it = tagPattern().globalMatch(raw);
    qsizetype at = 0;
    bool inZhuyin = false;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!inZhuyin)
            addText(raw.mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        const QString name = m.captured(2).toLower();
        const bool closing = !m.captured(1).isEmpty();
        if (name == QLatin1String("zy"))
            inZhuyin = !closing; // read apart, for the header
        else if (name == QLatin1String("ph") && !closing)
            paragraphs.append(QStringList{QString()});
        else if ((name == QLatin1String("d") || name == QLatin1String("dd")) && !closing)
            paragraphs.last().append(QString());
        else if (name == QLatin1String("note") || name == QStringLiteral("注"))
            addText(noteText(attribute(m.captured(3), QStringLiteral("n"))));
    }
    if (!inZhuyin)
        addText(raw.mid(at));

    // The remarks of the dictionary's own editors, "〇〔按〕……", after the end of a sentence,
    // start a line of their own.
    static const QRegularExpression remark(QStringLiteral("(?<=[。）])〇"));
    QStringList out;
    for (const QStringList &lines : std::as_const(paragraphs)) {
        QStringList kept;
        for (const QString &line : lines) {
            const QString clean = cleanKangxiText(line);
            if (!clean.isEmpty())
                kept.append(QString(clean).replace(remark, crlf + QStringLiteral("〇")));
        }
        if (!kept.isEmpty())
            out.append(kept.join(crlf));
    }
    return out.join(crlf + crlf);
}

// The 古文 forms of <an>: each <ch> by its unicode attribute where it names one, else as
// written (a glyph reference then shows as □).
QStringList ancientForms(const QString &an)
{
    static const QRegularExpression ch(QStringLiteral("<ch\\b([^>]*)>(.*?)</ch>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    QStringList forms;
    QRegularExpressionMatchIterator it = ch.globalMatch(an);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString inlineText = m.captured(2);
        inlineText.remove(tagPattern());
        const char32_t c = headword(m.captured(1), inlineText);
        const QString form = c ? QString::fromUcs4(&c, 1) : cleanKangxiText(inlineText);
        if (!form.isEmpty())
            forms.append(form);
    }
    return forms;
}

QString section(const QString &whAttributes)
{
    const QString n = attribute(whAttributes, QStringLiteral("n"));
    if (n.startsWith(QLatin1String("kby")))
        return QStringLiteral("〔補遺〕");
    if (n.startsWith(QLatin1String("kbk")))
        return QStringLiteral("〔備考〕");
    return QString();
}

QString captured(const QString &text, const QRegularExpression &re)
{
    return re.match(text).captured(1);
}

} // namespace

QString cleanKangxiText(const QString &text)
{
    // The edition's glyph references: "&kxr-01192;", and in its notes also without the "&" or
    // the ";". Any other entity is a glyph reference too: the text has no markup entities.
    static const QRegularExpression glyph(QStringLiteral("&?kxr-[-0-9A-Za-z]*;?"));
    static const QRegularExpression entity(QStringLiteral("&[^;&\\s<>]{1,40};"));
    QString withBoxes = text;
    withBoxes.replace(glyph, box).replace(entity, box);
    QString out;
    out.reserve(withBoxes.size());
    for (const char32_t c : withBoxes.toUcs4()) {
        if (c == 0xfeff || c == 0x2605 /* ★ */ || c < 0x20 || c == 0x7f || c == 0x20 || c == 0x3000)
            continue;
        if (isPrivateUse(c))
            out += box;
        else if (c == 0x2160b) // the edition's glyph for 竝
            out += QStringLiteral("竝");
        else if (c >= 0x2f00 && c <= 0x2fd5) // Kangxi radical symbols: the characters
            out += QChar::decomposition(c);
        else if (c == 0x3010)
            out += QStringLiteral("《");
        else if (c == 0x3011)
            out += QStringLiteral("》");
        else if (c >= 0x2460 && c <= 0x249b) { // ① … ⑳, ⑴ … ⒇, ⒈ … ⒛
            const int n = int((c - 0x2460) % 20) + 1;
            out += QStringLiteral("（%1）").arg(n);
        } else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString cleanKangxiZhuyin(const QString &zy)
{
    QString z = zy;
    z.remove(QStringLiteral("注音："));
    z.replace(QStringLiteral("〡"), QStringLiteral("ㄧ"));
    z.remove(QLatin1Char('-'));
    z.replace(QStringLiteral("，"), QStringLiteral(","));
    QStringList readings;
    for (QString r : z.split(QLatin1Char(','))) {
        r = cleanKangxiText(r);
        if (!r.isEmpty())
            readings.append(r);
    }
    return readings.join(QStringLiteral("、"));
}

void parseKangxiXml(const QString &xml, QHash<char32_t, QString> *entries)
{
    static const QRegularExpression wh(QStringLiteral("<wh\\b([^>]*)>(.*?)</wh>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression ps(QStringLiteral("<ps\\s+n=\"([^\"]*)\""));
    static const QRegularExpression zy(QStringLiteral("<zy>(.*?)</zy>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression an(QStringLiteral("<an>(.*?)</an>"),
                                       QRegularExpression::DotMatchesEverythingOption);

    QList<QRegularExpressionMatch> heads;
    QRegularExpressionMatchIterator it = wh.globalMatch(xml);
    while (it.hasNext())
        heads.append(it.next());
    for (qsizetype i = 0; i < heads.size(); ++i) {
        const QRegularExpressionMatch &m = heads.at(i);
        QString inlineText = m.captured(2);
        inlineText.remove(tagPattern());
        const char32_t c = headword(m.captured(1), inlineText);
        if (!c)
            continue;
        // What belongs to this headword runs up to the next one.
        const qsizetype end = i + 1 < heads.size() ? heads.at(i + 1).capturedStart() : xml.size();
        const QString span = xml.mid(m.capturedEnd(), end - m.capturedEnd());
        const qsizetype open = span.indexOf(QLatin1String("<t>"));
        if (open < 0)
            continue;
        qsizetype close = span.indexOf(QLatin1String("</t>"), open);
        if (close < 0)
            close = span.size();
        const QString body = bodyText(span.mid(open + 3, close - open - 3));
        if (body.isEmpty())
            continue;

        QStringList header;
        const QString place = radicalPlace(captured(span, ps));
        if (!place.isEmpty())
            header.append(place);
        const QString zhuyin = cleanKangxiZhuyin(captured(span, zy));
        if (!zhuyin.isEmpty())
            header.append(QStringLiteral("注音：") + zhuyin);
        const QStringList forms = ancientForms(captured(span.left(open), an));
        if (!forms.isEmpty())
            header.append(QStringLiteral("古文：") + forms.join(QStringLiteral("、")));
        QString block = section(m.captured(1));
        if (!header.isEmpty())
            block += header.join(QStringLiteral("。")) + QStringLiteral("。") + crlf;
        block += body;

        QString &entry = (*entries)[c];
        entry += entry.isEmpty() ? kangxiLabel() : crlf + crlf;
        entry += block;
    }
}

bool loadKangxi(const SourcePaths &paths, QHash<char32_t, QString> *entries, QString *error)
{
    const QString dir = paths.inDictdata(QStringLiteral("ksanaforge-kangxizidian/xml"));
    QByteArray list;
    if (!readSource(dir + QStringLiteral("/kangxizidian.lst"), &list, error))
        return false;
    const QStringList names = QString::fromUtf8(list).split(
        QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (names.isEmpty()) {
        *error = QStringLiteral("%1/kangxizidian.lst names no file").arg(dir);
        return false;
    }
    for (const QString &name : names) {
        QString path = dir + QLatin1Char('/') + name;
        if (QFile::exists(path + QStringLiteral(".xz")))
            path += QStringLiteral(".xz");
        QByteArray content;
        if (!readSource(path, &content, error))
            return false;
        parseKangxiXml(QString::fromUtf8(content), entries);
    }
    return true;
}
