#include "detailedlayer.h"

#include "pinyinorder.h"
#include "textnormalise.h"

#include <QRegularExpression>

namespace
{

bool isHan(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) || c.isSurrogate();
}

bool hasHan(const QString &line)
{
    for (const QChar c : line) {
        if (isHan(c))
            return true;
    }
    return false;
}

// "hǎo", "réncái－bèichū", "shì kě rěn，shú bù kě rěn"; with the zhuyin after a wide blank in
// the basic explanation: "shù　ㄕㄨ╝".
struct PinyinLine {
    bool isPinyin = false;
    bool zhuyin = false;
    QString reading;
};

PinyinLine pinyinLine(const QString &line)
{
    static const QRegularExpression pinyin(
        QStringLiteral("^[a-zA-Zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêɡɑńňǹḿ'’·\\s－\\-，,]*"
                       "[a-zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêɡɑńňǹḿ]$"));
    PinyinLine p;
    const qsizetype wide = line.indexOf(QChar(0x3000));
    const QString head = (wide < 0 ? line : line.left(wide)).trimmed();
    if (!pinyin.match(head).hasMatch())
        return p;
    const QString rest = wide < 0 ? QString() : line.mid(wide + 1);
    for (const QChar c : rest) {
        if (c.unicode() >= 0x3100 && c.unicode() <= 0x312f)
            p.zhuyin = true;
    }
    if (!rest.trimmed().isEmpty() && !p.zhuyin)
        return p;
    p.isPinyin = true;
    p.reading = head;
    return p;
}

// "(12)" alone on a line: the source's own sense number.
bool isItemNumber(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("^\\(\\d{1,2}\\)$"));
    return number.match(line).hasMatch();
}

// The forms beside the character: "囯、國", "電", "（電）".
bool isFormsLine(const QString &line)
{
    static const QRegularExpression forms(QStringLiteral(
        "^[（(]?[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}\\x{20000}-\\x{3ffff}、]{1,12}[）)]?$"));
    return forms.match(line).hasMatch();
}

QString bracketedForms(QString forms)
{
    forms.remove(QChar(0xff08)).remove(QChar(0xff09));
    forms.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return QChar(0xff08) + forms + QChar(0xff09);
}

struct Head {
    int length = 0; // lines taken by the head; 0 when the line starts no block
    bool ownBlock = false;
    DetailedBlock block;
    bool zhuyin = false;
};

// Whether lines[i] starts a block: the character (or a word of the word list) and its reading,
// possibly with the forms, numbered (1) by the scraper, in between.
Head readHead(QChar character, const QStringList &lines, int i)
{
    Head h;
    const QString &line = lines[i];
    if (!hasHan(line) || isItemNumber(line) || line.startsWith(QLatin1Char('(')) ||
        line.startsWith(QChar(0xff08)) || line.contains(QStringLiteral("--")))
        return h;
    static const QRegularExpression own(QStringLiteral("^(.)\\d?$"));
    const QRegularExpressionMatch m = own.match(line);
    const bool isOwn = m.hasMatch() && m.captured(1) == QString(character);
    int at = i + 1;
    QString forms;
    if (isOwn && at + 2 < lines.size() && isItemNumber(lines[at]) && isFormsLine(lines[at + 1]) &&
        pinyinLine(lines[at + 2]).isPinyin) {
        forms = lines[at + 1];
        at += 2;
    } else if (isOwn && at + 1 < lines.size() && lines[at].startsWith(QChar(0xff08)) &&
               lines[at].endsWith(QChar(0xff09)) &&
               (isFormsLine(lines[at]) || pinyinLine(lines[at + 1]).zhuyin) &&
               pinyinLine(lines[at + 1]).isPinyin) {
        // "（電）", or the forms of each sense before a basic explanation: "（①～⑤臺，⑥檯）"
        forms = lines[at];
        at += 1;
    }
    if (at >= lines.size())
        return h;
    const PinyinLine p = pinyinLine(lines[at]);
    if (!p.isPinyin)
        return h;
    h.length = at + 1 - i;
    h.ownBlock = isOwn;
    h.zhuyin = p.zhuyin;
    h.block.reading = p.reading;
    if (!forms.isEmpty())
        h.block.forms = bracketedForms(forms);
    return h;
}

// Lines that close the basic explanation and say nothing a reader needs: input codes, stroke
// numbers, and English glosses.
bool isTrailer(const QString &line)
{
    return line.startsWith(QStringLiteral("郑码")) || line.startsWith(QStringLiteral("笔画数")) ||
           !hasHan(line);
}

// "郑码zsj，u53f0，gbkcca8", "笔画数5，部首口，…": the lines that close a basic explanation.
bool isInputCodeLine(const QString &line)
{
    return line.startsWith(QStringLiteral("郑码")) || line.startsWith(QStringLiteral("笔画数"));
}

// "指女子貌美 [beautiful]" -> "指女子貌美": English in square brackets goes; "[方]" stays.
QString dropGlosses(const QString &line, int *dropped)
{
    // An English gloss opens with a Latin letter or a bracket: "[beautiful]", "[(electric)torch]",
    // "[used after a verb as a complement with得”or不”]"; "[方]" and "[口]" stay.
    // "[-ic,-ve…]", "[1/3 centimetre]", "[法calorie]", "［song (as a type of …)］" go too.
    static const QRegularExpression gloss(
        QStringLiteral("\\s*(?:\\[[(A-Za-z\\-][^\\]]*\\]|[\\[［][^\\]］]*[A-Za-z]{2,}[^\\]］]*[\\]］])"));
    QString out = line;
    const qsizetype before = out.size();
    out.replace(gloss, QString());
    if (out.size() != before && dropped)
        ++*dropped;
    static const QRegularExpression leadingColon(QStringLiteral("^[∶:：]\\s*"));
    out.replace(leadingColon, QString());
    // The words the translation put in brackets read as an aside: "加入[一群人] 中" ->
    // "加入（一群人）中"; a label before its sense keeps its shape ("[口]：捆住").
    static const QRegularExpression aside(QStringLiteral("\\s*\\[([^\\]\\[]+)\\]\\s*"));
    for (QRegularExpressionMatch m = aside.match(out); m.hasMatch();
         m = aside.match(out, m.capturedStart() + 1)) {
        const QChar next = m.capturedEnd() < out.size() ? out[m.capturedEnd()] : QChar();
        if (m.captured(1).size() == 1 && QStringView(u"∶:：").contains(next))
            continue;
        out.replace(m.capturedStart(), m.capturedLength(),
                    QChar(0xff08) + m.captured(1) + QChar(0xff09));
    }
    return out.trimmed();
}

// The length of the note on the origin that opens a line, brackets included: for
// "(会意。…)同本义" the bracketed part. 0 when the line does not open with one.
int etymologyLength(const QString &line)
{
    if (line.isEmpty() || (line[0] != QLatin1Char('(') && line[0] != QChar(0xff08)))
        return 0;
    int depth = 0;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('(') || line[i] == QChar(0xff08)) {
            ++depth;
        } else if ((line[i] == QLatin1Char(')') || line[i] == QChar(0xff09)) && --depth == 0) {
            static const QRegularExpression marker(
                QStringLiteral("形声|会意|象形|指事|本义|假借|俗字|会义|形聲|會意"));
            return marker.match(line.left(i)).hasMatch() ? i + 1 : 0;
        }
    }
    return 0;
}

// Numbers inside the note on the origin are no senses of the entry: "①本义萼足" becomes
// "⑴本义萼足", a form the window does not break at.
QString etymologyText(const QString &note)
{
    QString out = note;
    for (QChar &c : out) {
        const int n = circledSenseNumber(c);
        if (n >= 1 && n <= 10)
            c = QChar(char16_t(0x2474 + n - 1));
    }
    return out;
}

// "又如" examples, a "又" before a further quotation and a "又作" form belong to the sense before
// them, though the source numbers them as senses.
bool isContinuation(const QString &line)
{
    return line.startsWith(QStringLiteral("又如")) || line == QStringLiteral("又") ||
           line.startsWith(QStringLiteral("又作"));
}

QString cleanLine(const QString &line, ResidueCounts *residue)
{
    return normalisePunctuation(repairStraySymbols(line, residue), residue);
}

} // namespace

DetailedLayer parseDetailedLayer(QChar character, const QString &more, ResidueCounts *residue)
{
    DetailedLayer layer;
    const QStringList lines = meaningfulLines(more, residue);
    enum class In { Nothing, Block, Basic, Word } in = In::Nothing;
    DetailedBlock *block = nullptr;
    ReadingSection *basic = nullptr;
    int basicNumber = 0;
    QString word; // the word of the word list being read
    for (int i = 1; i < lines.size(); ++i) { // the first line is the head of the whole text
        const QString &line = lines[i];
        Head h = readHead(character, lines, i);
        static const QRegularExpression toned(QStringLiteral("[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ]"));
        if (i == 1 && h.length == 0 && pinyinLine(line).isPinyin && !pinyinLine(line).zhuyin &&
            toned.match(line).hasMatch()) {
            // The first block without the character's line: "矣 yi 部首…" then "yǐ".
            h.length = 1;
            h.ownBlock = true;
            h.block.reading = pinyinLine(line).reading;
        }
        if (h.length > 0) {
            i += h.length - 1;
            if (h.ownBlock && h.zhuyin) {
                const QString heading = QString(character) + h.block.forms;
                layer.basic.append({heading, plainPinyin(h.block.reading), QString()});
                basic = &layer.basic.last();
                basicNumber = 0;
                in = In::Basic;
            } else if (h.ownBlock) {
                layer.blocks.append(h.block);
                block = &layer.blocks.last();
                in = In::Block;
            } else {
                layer.words << lines[i - h.length + 1];
                word = lines[i - h.length + 1];
                in = In::Word;
            }
            continue;
        }
        switch (in) {
        case In::Nothing:
            break;
        case In::Word:
            layer.wordTexts[word] += line + QLatin1Char(' ');
            break;
        case In::Basic:
            if (isItemNumber(line)) {
                basicNumber = int(line.mid(1, line.size() - 2).toInt());
            } else if (isTrailer(line)) {
                in = In::Nothing;
            } else {
                const QString text = dropGlosses(line, &layer.glosses);
                const QString numbered =
                    basicNumber > 0 ? QString::number(basicNumber) + QLatin1Char('.') + text : text;
                basicNumber = 0;
                basic->body +=
                    (basic->body.isEmpty() ? QString() : QStringLiteral("\n")) + numbered;
            }
            break;
        case In::Block:
            if (isInputCodeLine(line)) {
                in = In::Nothing; // the basic explanation's closing lines, its heading lost
                break;
            }
            if (block->items.isEmpty() && block->partOfSpeech.isEmpty() &&
                line.startsWith(QChar(0x3008)) && line.endsWith(QChar(0x3009))) {
                block->partOfSpeech = line;
            } else if (isItemNumber(line) || block->items.isEmpty()) {
                block->items.append(QStringList());
                if (!isItemNumber(line))
                    block->items.last() << line;
            } else {
                block->items.last() << line;
            }
            break;
        }
    }
    for (DetailedBlock &b : layer.blocks) {
        for (QStringList &item : b.items) {
            for (QString &line : item)
                line = dropGlosses(line, &layer.glosses);
            item.removeAll(QString());
        }
        b.items.removeAll(QStringList());
    }
    return layer;
}

QString detailedRecordText(QChar character, const QList<DetailedBlock> &blocks,
                           DetailedRecordCounts *counts)
{
    DetailedRecordCounts local;
    DetailedRecordCounts &n = counts ? *counts : local;
    QString out;
    bool anySense = false;
    for (const DetailedBlock &b : blocks) {
        QString text;
        int sense = 0;
        for (const QStringList &item : b.items) {
            QString raw = item.first();
            if (const int length = etymologyLength(raw)) {
                text += QStringLiteral("\r\n") + etymologyText(cleanLine(raw.left(length), &n.residue));
                ++n.etymologies;
                // A sense the source wrote on the same line: "(会意。…)同本义".
                raw = raw.mid(length).trimmed();
                if (raw.isEmpty() && item.size() == 1)
                    continue;
            }
            const QString first = cleanLine(raw, &n.residue);
            QStringList rest;
            for (int k = 1; k < item.size(); ++k)
                rest << cleanLine(item[k], &n.residue);
            if (first.isEmpty()) {
                // Only quotations after the note: they stand under it.
            } else if (isContinuation(raw) && (sense > 0 || !text.isEmpty())) {
                if (first != QStringLiteral("又"))
                    rest.prepend(first);
                ++n.continued;
            } else {
                const QChar number = circledSenseSymbol(++sense);
                text += number.isNull() ? QStringLiteral("\r\n") + first : number + first;
                ++n.senses;
                anySense = true;
            }
            for (const QString &line : std::as_const(rest))
                text += QStringLiteral("\r\n") + line;
        }
        if (text.isEmpty())
            continue;
        const QString heading = QString(character) + b.forms + QLatin1Char(' ') +
                                plainPinyin(b.reading) + b.partOfSpeech;
        out += (out.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + heading + text;
    }
    return anySense ? out : QString();
}
