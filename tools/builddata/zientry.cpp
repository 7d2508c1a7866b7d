#include "zientry.h"

#include "pinyinorder.h"
#include "textnormalise.h"

#include <QRegularExpression>
#include <QSet>

namespace
{

const QString kPinyinLetters = QStringLiteral("a-zA-Zāáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêɡɑńňǹḿ");
const QString kForms = QStringLiteral("((?:（[^）]*）|\\([^)]*\\))?)");

bool hasToneMark(const QString &pinyin)
{
    const ReadingKey key = readingKey(pinyin);
    return key.isValid() && key.tone != 5;
}

bool startsWithSense(const QString &text)
{
    static const QRegularExpression numbered(QStringLiteral("^\\s*(\\d{1,2}\\.(?!\\d))"));
    const QString t = text.trimmed();
    return !t.isEmpty() &&
           (isSenseNumber(t[0]) || t[0] == QChar(0x3010) || numbered.match(t).hasMatch());
}

struct Heading {
    bool found = false;
    bool foreign = false;
    ReadingSection section;
};

// Whether a line starts a reading section: the character (or, for a section the scraper mixed
// in, another one), the forms in brackets beside it, and a reading.
Heading readHeading(QChar character, const QString &line, const QString &nextLine)
{
    static const QRegularExpression heading(
        QStringLiteral("^([\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}])") + kForms +
        QStringLiteral("(\\s*)(·?[") + kPinyinLetters + QStringLiteral("]+)(.*)$"));
    const QRegularExpressionMatch m = heading.match(line);
    if (!m.hasMatch())
        return {};
    const QString pinyin = m.captured(4);
    const QString rest = m.captured(5);
    const ReadingKey key = readingKey(pinyin);
    if (!key.isValid() || key.syllable.size() > 6)
        return {};
    const bool toned = hasToneMark(pinyin) || pinyin.startsWith(QChar(0x00b7));
    const bool numbered =
        startsWithSense(rest) || (rest.trimmed().isEmpty() && startsWithSense(nextLine));
    Heading h;
    h.section.heading = m.captured(1) + m.captured(2);
    h.section.reading = plainPinyin(pinyin);
    h.section.body = rest.trimmed();
    if (m.captured(1) == QString(character)) {
        // A detailed-layer heading is written with a blank and without tone: "瀑  bao".
        h.found = toned || m.captured(3).isEmpty() || numbered;
    } else {
        h.foreign = toned && (rest.trimmed().isEmpty() || startsWithSense(rest));
        h.found = h.foreign;
    }
    return h;
}

bool looksCutOff(const QString &line)
{
    auto unbalanced = [&](QChar open, QChar close) { return line.count(open) > line.count(close); };
    return unbalanced(QChar(0x300a), QChar(0x300b)) || unbalanced(QChar(0xff08), QChar(0xff09)) ||
           unbalanced(QLatin1Char('('), QLatin1Char(')')) || line.endsWith(QStringLiteral("——")) ||
           line.endsWith(QLatin1Char('-'));
}

bool endsSentence(const QString &line)
{
    return !line.isEmpty() && QStringView(u"。！？”").contains(line.back());
}

// The Han characters of a text, two by two: what the sub-senses share with a word's explanation.
QSet<QString> hanPairs(const QString &text)
{
    QString han;
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            han += c;
    }
    QSet<QString> pairs;
    for (qsizetype i = 0; i + 1 < han.size(); ++i)
        pairs.insert(han.mid(i, 2));
    return pairs;
}

// The word of the character's word list whose explanation the sub-senses repeat: most of their
// character pairs stand in it, clearly more than in any other word's.
QString wordRepeated(QChar character, const QString &senses, const QHash<QString, QString> &texts)
{
    const QSet<QString> own = hanPairs(senses);
    if (own.size() < 4)
        return {};
    QString best;
    double first = 0;
    double second = 0;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (it.key().size() < 2 || it.key().size() > 4 || !it.key().contains(character))
            continue;
        const double share = double(QSet<QString>(own).intersect(hanPairs(it.value())).size()) /
                             double(own.size());
        if (share > first) {
            second = first;
            first = share;
            best = it.key();
        } else if (share > second) {
            second = share;
        }
    }
    return first >= 0.5 && first - second >= 0.2 ? best : QString();
}

// The heading of sub-senses (from their first number up to the next sense of the character):
// in the examples "～" stands for it, so where all of them go on with the same character it is
// known; one example is enough when the character's word list has the word. Else the word
// whose explanation they repeat.
QString lostHeading(QChar character, const QString &senses, const QStringList &words,
                    const QHash<QString, QString> &wordTexts)
{
    QChar second;
    int uses = 0;
    bool agree = true;
    for (qsizetype k = 0; k + 1 < senses.size() && agree; ++k) {
        if (senses[k] != QChar(0xff5e))
            continue;
        agree = second.isNull() || senses[k + 1] == second;
        second = senses[k + 1];
        ++uses;
    }
    const QString word = QString(character) + second;
    if (agree && second.script() == QChar::Script_Han &&
        (uses >= 2 || (uses == 1 && words.contains(word))))
        return word;
    return uses == 0 ? wordRepeated(character, senses, wordTexts) : QString();
}

// The scraper lost the headings of sub-entries whose senses are numbered ① ② under a sense of
// their own ("⒐①好好的～生学习。②很，多么～生了得。"), or under the text of the sense before
// ("⒉温柔…～气致祥。①没有战争～平共处。②…"). Where the heading can be known it comes back:
// "⒐［好生］①…", "…～气致祥。［和平］①…". Where a sense's own number is left bare, the number
// goes and the sub-senses stand under the sense before.
QString restoreLostHeadings(QChar character, const QString &text, const QStringList &words,
                            const QHash<QString, QString> &wordTexts, ResidueCounts &counts)
{
    QString out = text;
    for (int i = 0; i + 1 < out.size(); ++i) {
        const bool bare = fullStopSenseNumber(out[i]) > 0 && circledSenseNumber(out[i + 1]) == 1;
        // ① after the text of a sense: "。①", not "⒈①" nor "］①"
        const bool afterText = circledSenseNumber(out[i + 1]) == 1 && !isSenseNumber(out[i]) &&
                               QStringView(u"。；！？").contains(out[i]);
        if (!bare && !afterText)
            continue;
        int end = i + 1;
        while (end < out.size() && fullStopSenseNumber(out[end]) == 0)
            ++end;
        const QString word = lostHeading(character, out.mid(i + 1, end - i - 1), words, wordTexts);
        if (!word.isEmpty()) {
            const QString heading = QChar(0xff3b) + word + QChar(0xff3d);
            out.insert(i + 1, heading);
            i += int(heading.size());
            ++counts.headingsRestored;
        } else if (bare) {
            out.remove(i, 1);
            --i;
            ++counts.bareNumbers;
        }
    }
    return out;
}

// A word of the character whose explanation the scraper lost, alone on a line of the detailed
// layer: "坝基", "蛱蝶", "醍醐".
QRegularExpression detailWordPattern(QChar character)
{
    const QString c = QRegularExpression::escape(QString(character));
    return QRegularExpression(QStringLiteral("^(?:") + c +
                              QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}]{1,5}|[\\x{"
                                             "3400}-\\x{9fff}\\x{f900}-\\x{faff}]{1,2}") +
                              c + QStringLiteral(")$"));
}

} // namespace

CharacterSource splitCharacterSource(QChar character, const QString &explanation,
                                     const QString &reading, ResidueCounts *counts)
{
    CharacterSource source;
    const QStringList lines = meaningfulLines(explanation, counts);
    ReadingSection *current = nullptr;
    bool skipping = false; // inside a section of another character
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const Heading h =
            readHeading(character, line, i + 1 < lines.size() ? lines[i + 1] : QString());
        if (h.found) {
            skipping = h.foreign;
            if (h.foreign) {
                ++source.foreignSections;
                current = nullptr;
            } else {
                source.sections.append(h.section);
                current = &source.sections.last();
            }
            continue;
        }
        if (skipping)
            continue;
        if (!current &&
            (line.startsWith(fullStopSenseSymbol(1)) || line.startsWith(circledSenseSymbol(1)))) {
            // Numbered senses whose heading the scraper mangled: a section of the given reading.
            source.sections.append({QString(character), plainPinyin(reading), QString()});
            current = &source.sections.last();
        }
        if (current)
            current->body += (current->body.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        else
            source.details.append(line);
    }
    return source;
}

QString sectionRecordText(const ReadingSection &section, const QStringList &words,
                          const QHash<QString, QString> &wordTexts, ResidueCounts *counts)
{
    ResidueCounts unused;
    ResidueCounts &n = counts ? *counts : unused;
    const QString body = renumberSenses(
        restoreLostHeadings(section.heading[0], normaliseCharacterExplanation(section.body, &n),
                            words, wordTexts, n));
    if (body.isEmpty())
        return {};
    const QString head = section.heading + QLatin1Char(' ') + section.reading;
    const bool paragraph = isSenseNumber(body[0]) || body[0] == QChar(0x3010);
    return head + (paragraph ? QString() : QStringLiteral("\r\n")) + body;
}

bool startsMidQuotation(const QString &body)
{
    const QString text = body.trimmed();
    if (text.isEmpty() || isSenseNumber(text[0]))
        return false;
    for (const QChar c : text) {
        if (c == QChar(0x201c) || c == u'"')
            return false;
        if (c == QChar(0x201d))
            return true;
        if (QStringView(u"。！？\n").contains(c))
            return false;
    }
    return false;
}

QString detailsRecordText(QChar character, const QStringList &details, ResidueCounts *counts)
{
    const QString c = QRegularExpression::escape(QString(character));
    // "好〈形〉", "了〈助〉 le", "瀑  bao", "伧 (cang)", or the character alone.
    const QRegularExpression heading(
        QStringLiteral("^") + c +
        QStringLiteral("\\s*(〈[^〉]{1,8}〉)?\\s*(\\(?[a-z]{1,6}\\)?)?$"));
    // The character with its other forms and nothing else: "确（確、塽、碻）、".
    const QRegularExpression forms(QStringLiteral("^") + c +
                                   QStringLiteral("[（(][^）)]*[）)][、，]?$"));
    const QRegularExpression wordHeading = detailWordPattern(character);
    static const QRegularExpression etymology(QStringLiteral(
        "^[（(]([^）)]*(?:形声|会意|象形|指事|本义|假借|俗字)[^）)]*)[）)]\\s*(.*)$"));

    QStringList lines = details;
    while (!lines.isEmpty() && looksCutOff(lines.last()))
        lines.removeLast();

    QString out = QString(character);
    int sense = 0;
    bool substance = false;
    bool first = true;
    bool afterQuote = false;
    auto addLine = [&](const QString &text) {
        const bool paragraph = isSenseNumber(text[0]) || text[0] == QChar(0x3010);
        out += (paragraph ? QString() : QStringLiteral("\r\n")) + text;
    };
    auto addSense = [&](const QString &text) {
        if (text.isEmpty())
            return;
        ++sense;
        const QChar number = circledSenseSymbol(sense);
        if (number.isNull())
            addLine(text);
        else
            out += number + text;
        substance = true;
        afterQuote = false;
    };
    for (const QString &raw : lines) {
        const QString line = normalisePunctuation(repairStraySymbols(raw, counts), counts);
        const bool isFirst = first;
        first = false;
        if (const QRegularExpressionMatch m = heading.match(raw); m.hasMatch()) {
            const QString pos = m.captured(1);
            if (isFirst)
                out += pos;
            else if (!pos.isEmpty()) // a new part of speech: a paragraph of its own
                out += QStringLiteral("\r\n\r\n") + character + pos;
            if (!pos.isEmpty())
                sense = 0;
            continue;
        }
        if (line.isEmpty() || line == QStringLiteral("又") || isSenseNumber(line[0]) ||
            wordHeading.match(line).hasMatch() || forms.match(line).hasMatch())
            continue;
        if (const QRegularExpressionMatch m = etymology.match(line); m.hasMatch()) {
            addLine(QChar(0xff08) + m.captured(1) + QChar(0xff09));
            substance = true;
            addSense(m.captured(2).trimmed());
            continue;
        }
        const bool quote = line.contains(QStringLiteral("——")) || line.startsWith(QChar(0x300a)) ||
                           line.endsWith(QChar(0x300b)) ||
                           line.startsWith(QStringLiteral("又如")) ||
                           (afterQuote && endsSentence(line) && line.size() > 8);
        if (quote) {
            addLine(line);
            substance = true;
            afterQuote = true;
        } else {
            addSense(line);
        }
    }
    return substance ? out : QString();
}

QString fallbackRecordText(QChar character, const QStringList &readings,
                           const QString &englishDefinition)
{
    QString text = QString(character);
    if (!readings.isEmpty())
        text += QLatin1Char(' ') + readings.join(QChar(0x3001));
    if (!englishDefinition.isEmpty())
        return text + QStringLiteral("【英文释义】") + englishDefinition;
    return text + QStringLiteral("【说明】暂无释义。");
}

QString crossReferenceRecordText(const QString &head, QChar character, const QStringList &details)
{
    const QRegularExpression word = detailWordPattern(character);
    QStringList words;
    for (const QString &line : details) {
        if (word.match(line).hasMatch() && !words.contains(line))
            words << line;
    }
    if (words.isEmpty())
        return {};
    const QString quoted = QChar(0x201c) + words.join(QStringLiteral("”、“")) + QChar(0x201d);
    return head + QStringLiteral("\r\n见") + quoted + QChar(0x3002);
}
