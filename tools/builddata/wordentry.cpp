#include "wordentry.h"

#include "textnormalise.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace
{

QString derivationText(const QString &text, ResidueCounts *residue)
{
    // The scraper dropped the colon and the opening quotation mark after the work's title and
    // the place in it: "《论语·学而》就有道而正焉。”" is "《论语·学而》：“就有道而正焉。”".
    static const QRegularExpression quoted(
        QStringLiteral("(》(?:诗|词|曲|文|套曲|楔子|卷[上中下之一二三四五六七八九十百零〇○\\d]+|"
                       "第[一二三四五六七八九十百零〇○\\d]+[回章折出卷篇节本场幕齣]|"
                       "[一二三四五六七八九十百零〇○\\d]+回)*)([^“”《》：][^“”《》]*”)"));
    QString t = repairStraySymbols(text, residue);
    t.replace(quoted, QStringLiteral("\\1：“\\2"));
    return normalisePunctuation(t, residue);
}

QString exampleText(const QString &text, ResidueCounts *residue)
{
    QString t = normalisePunctuation(repairStraySymbols(text, residue), residue);
    // "…～。★朱自清《飞》": the star stands before the work the example is from.
    const qsizetype star = t.lastIndexOf(QChar(0x2605));
    if (star > 0 && star + 1 < t.size())
        t = t.left(star) + QChar(0xff08) + t.mid(star + 1) + QChar(0xff09);
    return t;
}

bool isPinyinLine(const QString &line)
{
    static const QRegularExpression pinyin(
        QStringLiteral("^[a-zA-Zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêɡɑńňǹḿ'’·\\-－ ，,]+$"));
    return pinyin.match(line).hasMatch() &&
           line.contains(QRegularExpression(QStringLiteral("[a-z]")));
}

// A word of the character on a line of its own, its reading on the next: "好办\nhǎobàn".
bool isWordHeading(QChar character, const QStringList &lines, int i)
{
    static const QRegularExpression han(
        QStringLiteral("^[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}，]{2,}$"));
    return lines[i].startsWith(character) && han.match(lines[i]).hasMatch() &&
           i + 1 < lines.size() && isPinyinLine(lines[i + 1]);
}

// Where a word's block ends: the next word, a block of the character itself ("好", "好1"), or
// the codes at the end.
bool endsWordBlock(QChar character, const QStringList &lines, int i)
{
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    const QString &line = lines[i];
    return isWordHeading(character, lines, i) ||
           (line.startsWith(character) && digits.match(line.mid(1)).hasMatch()) ||
           line.startsWith(QStringLiteral("郑码")) || line.startsWith(QStringLiteral("笔画数"));
}

// "[can be easily arranged] 易于处理" -> "易于处理"; "[方]∶多长[时间]" -> "〈方〉多长［时间］".
QString glossText(const QString &line, ResidueCounts *residue)
{
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]*)\\]"));
    QString out;
    int from = 0;
    for (auto it = bracket.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += line.mid(from, m.capturedStart() - from);
        const QString inner = m.captured(1);
        if (!inner.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            out += inner.size() == 1 ? QChar(0x3008) + inner + QChar(0x3009)
                                     : QChar(0xff3b) + inner + QChar(0xff3d);
        from = int(m.capturedEnd());
    }
    out += line.mid(from);
    out = out.trimmed();
    while (out.startsWith(QChar(0x2236)) || out.startsWith(QLatin1Char(':')) ||
           out.startsWith(QChar(0xff1a)))
        out = out.mid(1).trimmed();
    return normalisePunctuation(repairStraySymbols(out, residue), residue);
}

QString senseText(const QString &gloss, const QStringList &examples, ResidueCounts *residue)
{
    QString text = gloss;
    QStringList shown;
    for (const QString &e : examples)
        shown << normalisePunctuation(repairStraySymbols(e, residue), residue);
    if (!shown.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("：")) + shown.join(QChar(0x4e28));
    if (!text.isEmpty() && !QStringView(u"。！？”）》?!").contains(text.back()))
        text += QChar(0x3002);
    return text;
}

// The senses of one word's block: "(n)" lines start a sense, a line in brackets is its gloss,
// every other line an example.
QStringList sensesOfBlock(const QStringList &lines, ResidueCounts *residue)
{
    static const QRegularExpression number(QStringLiteral("^[（(]\\d{1,2}[)）]$"));
    QStringList senses;
    QString gloss;
    QStringList examples;
    bool started = false;
    static const QRegularExpression labelOnly(QStringLiteral("^〈.〉$"));
    auto flush = [&]() {
        // A label alone ("[方]") says nothing without its sense.
        const bool label = labelOnly.match(gloss).hasMatch() && examples.isEmpty();
        if (!label && (!gloss.isEmpty() || !examples.isEmpty()))
            senses << senseText(gloss, examples, residue);
        gloss.clear();
        examples.clear();
    };
    for (const QString &line : lines) {
        if (number.match(line).hasMatch()) {
            if (started)
                flush();
            started = true;
            continue;
        }
        started = true;
        if (gloss.isEmpty() && examples.isEmpty())
            gloss = glossText(line, residue);
        else
            examples << line;
    }
    flush();
    senses.removeAll(QString());
    return senses;
}

} // namespace

QList<DetailWord> wordsOfCharacterDetail(QChar character, const QString &more,
                                         ResidueCounts *residue)
{
    QStringList lines;
    for (const QString &raw : more.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    QList<DetailWord> words;
    QHash<QString, int> index;
    QHash<QString, QStringList> senses;
    for (int i = 0; i < lines.size(); ++i) {
        if (!isWordHeading(character, lines, i))
            continue;
        const int from = i + 2;
        int to = from;
        while (to < lines.size() && !endsWordBlock(character, lines, to))
            ++to;
        const QStringList found = sensesOfBlock(lines.mid(from, to - from), residue);
        for (const QString &word : lines[i].split(QChar(0xff0c), Qt::SkipEmptyParts)) {
            if (word.size() < 2 || found.isEmpty())
                continue;
            if (!index.contains(word)) {
                index.insert(word, int(words.size()));
                words.append({word, QString()});
            }
            senses[word] += found;
        }
        i = to - 1;
    }
    for (DetailWord &w : words) {
        const QStringList &list = senses[w.word];
        if (list.size() == 1) {
            w.text = list.first();
            continue;
        }
        QStringList numbered;
        for (int n = 0; n < list.size(); ++n)
            numbered << QString::number(n + 1) + QLatin1Char('.') + list[n];
        w.text = numbered.join(QStringLiteral("\r\n"));
    }
    return words;
}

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

KeyRepair repairGarbledKey(const QString &word, const QString &explanation)
{
    static const QRegularExpression latin(
        QStringLiteral("[A-Za-z0-9\\x{ff10}-\\x{ff19}\\x{ff21}-\\x{ff3a}\\x{ff41}-\\x{ff5a}]+"));
    KeyRepair r;
    if (!latin.match(word).hasMatch())
        return r;
    r.garbled = true;
    // Latin letters that belong to the word: a name or an abbreviation read letter by letter.
    static const QRegularExpression real(
        QStringLiteral("^(?:阿q|阿q正传|卡拉ok|中国sos儿童村协会|青霉素g)$"));
    if (real.match(word).hasMatch()) {
        QString upper = word;
        for (QChar &c : upper) {
            if (c.unicode() < 0x80)
                c = c.toUpper();
        }
        r.word = upper;
        return r;
    }
    // One garbled run, one character lost. The scraper wrote 龜 as "j": where the explanation
    // speaks of 龟, that is the character. Otherwise the explanation may name the word in full
    // ("……谓之不龟手"); a word after 亦作, 同 or 见 is another form, not this one.
    auto runs = latin.globalMatch(word);
    const QRegularExpressionMatch run = runs.next();
    if (runs.hasNext())
        return r;
    const QString before = word.left(run.capturedStart());
    const QString after = word.mid(run.capturedEnd());
    if (run.captured(0) == QLatin1String("j") && explanation.contains(QChar(0x9f9f))) {
        r.word = before + QChar(0x9f9f) + after;
        return r;
    }
    const QRegularExpression named(QStringLiteral("(?:谓之|称为|称作|叫做|名为|号为)[“\"]?(") +
                                   QRegularExpression::escape(before) +
                                   QStringLiteral("[\\x{3400}-\\x{9fff}]") +
                                   QRegularExpression::escape(after) + QStringLiteral(")"));
    if (const QRegularExpressionMatch m = named.match(explanation); m.hasMatch())
        r.word = m.captured(1);
    return r;
}

bool hasContent(const QString &explanation)
{
    for (const QChar c : explanation) {
        if (c.isLetter())
            return true;
    }
    return false;
}

QString idiomText(const QString &explanation, const QString &derivation, const QString &example,
                  ResidueCounts *residue)
{
    QString text = normaliseWordExplanation(explanation, residue);
    if (!derivation.isEmpty())
        text += QStringLiteral("\r\n出处：") + derivationText(derivation, residue);
    if (!example.isEmpty())
        text += QStringLiteral("\r\n例子：") + exampleText(example, residue);
    return text;
}
