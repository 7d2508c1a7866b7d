#include "wordrepairs.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <limits>
#include <utility>

namespace
{

bool isHan(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) || c.isSurrogate();
}

bool isWide(QChar c)
{
    return c.unicode() >= 0x2000;
}

bool isAsciiLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetter();
}

const QChar kSeparator(0xff5c); // ｜

// Code-page debris: box drawing (but the rule ─, a symbol of its own in "符号‘─’"), kana (but the
// middle dot of foreign names), private use, the replacement character, numbered symbols, and a
// private code in hex before full-width debris ("fd32！⒊啥").
const QRegularExpression &garble()
{
    static const QRegularExpression re(
        QStringLiteral("[\\x{2501}-\\x{257f}\\x{3040}-\\x{30fa}\\x{30fc}-\\x{30ff}\\x{e000}-\\x{f8ff}"
                       "\\x{fffd}\\x{2474}-\\x{249b}]|(?<![0-9A-Za-z])(?=[0-9]*[a-f])[0-9a-f]{4}"
                       "(?=[\\x{ff01}-\\x{ff07}\\x{ff0a}-\\x{ff5e}])"));
    return re;
}

// Where a sentence, an example or a note ends, and the marks that open the next.
bool endsUnit(QChar c)
{
    return QStringView(u"。！？；｜").contains(c);
}

bool startsUnitAfter(QChar c)
{
    return QStringView(u"。！？；｜：").contains(c);
}

int senseNumberLength(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,2}\\.(?!\\d)"));
    const QRegularExpressionMatch m = number.match(line);
    return m.hasMatch() ? int(m.capturedLength()) : 0;
}

QString dropGarbledInLine(const QString &line, int *count)
{
    QString t = line;
    const int keep = senseNumberLength(t);
    for (int guard = 0; guard < 64; ++guard) {
        const QRegularExpressionMatch m = garble().match(t, keep);
        if (!m.hasMatch())
            break;
        int from = int(m.capturedStart());
        while (from > keep && !startsUnitAfter(t[from - 1]))
            --from;
        int to = int(m.capturedEnd());
        while (to < t.size() && !endsUnit(t[to]))
            ++to;
        const bool atEnd = to >= t.size();
        if (!atEnd)
            ++to; // the mark that ends it goes with it
        // A unit at the end takes the separator or colon before it along.
        if (atEnd && from > keep && (t[from - 1] == kSeparator || t[from - 1] == u'：'))
            --from;
        t.remove(from, to - from);
        ++*count;
    }
    return t;
}

// "出处：" or "例子：" with nothing after it.
bool isBareLabel(const QString &line)
{
    return line == QStringLiteral("出处：") || line == QStringLiteral("例子：");
}

// Question words: a "?" at the end of a clause that holds one ends a question.
bool asksQuestion(const QString &clause)
{
    static const QRegularExpression question(
        QStringLiteral("[吗呢乎耶哉欤么何谁哪怎啥甚孰奚岂几]|多少|安(?:知|得|能|可|在|有|用)|"
                       "焉(?:知|能|得|用)|难道|是否"));
    return question.match(clause).hasMatch();
}

// The character the other texts have between the same words, where they agree on one.
QChar restoredFrom(const QStringList &others, const QString &before, const QString &after)
{
    if (before.isEmpty() && after.isEmpty())
        return {};
    const QRegularExpression re(QRegularExpression::escape(before) +
                                QStringLiteral("([\\x{3400}-\\x{9fff}])") +
                                QRegularExpression::escape(after));
    QChar found;
    for (const QString &other : others) {
        for (auto it = re.globalMatch(other); it.hasNext();) {
            const QChar c = it.next().captured(1).at(0);
            if (!found.isNull() && found != c)
                return {};
            found = c;
        }
    }
    return found;
}

// ------------------------------------------------------------------ capitals

struct Element {
    QString symbol;
    bool common;
};

const QHash<QString, Element> &elements()
{
    static const QHash<QString, Element> table = [] {
        const QStringList common = QStringLiteral(
                                       "H B C N O S P F Cl Br I Na K Ca Mg Al Si Fe Cu Zn Ba Ag "
                                       "Mn Pb Hg Li Cr Sn Ni")
                                       .split(u' ');
        const QStringList other =
            QStringLiteral(
                "He Be Ne Ar Sc Ti V Co Ga Ge As Se Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Cd In Sb Te "
                "Xe Cs La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Tl Bi "
                "Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr")
                .split(u' ');
        QHash<QString, Element> t;
        for (const QString &s : common)
            t.insert(s.toLower(), {s, true});
        for (const QString &s : other)
            t.insert(s.toLower(), {s, false});
        return t;
    }();
    return table;
}

// The token written as a formula ("caco3" -> "CaCO3", with its number of element symbols), or
// empty where it is no formula. Of the ways to read it, the one with the fewest rare elements
// wins, then the one with the fewest symbols: "co2" is CO2, "cu" Cu, "sio2" SiO2.
QString formulaOf(const QString &token, int *symbols)
{
    struct Best {
        int rare = std::numeric_limits<int>::max();
        int count = std::numeric_limits<int>::max();
        QString text;
    };
    const int n = int(token.size());
    QList<Best> best(n + 1);
    best[0] = {0, 0, QString()};
    for (int i = 0; i < n; ++i) {
        if (best[i].count == std::numeric_limits<int>::max())
            continue;
        for (int len = 1; len <= 2 && i + len <= n; ++len) {
            const auto it = elements().constFind(token.mid(i, len));
            if (it == elements().constEnd())
                continue;
            int j = i + len;
            while (j < n && token[j].isDigit())
                ++j;
            const Best candidate{best[i].rare + (it->common ? 0 : 1), best[i].count + 1,
                                 best[i].text + it->symbol + token.mid(i + len, j - i - len)};
            Best &slot = best[j];
            if (candidate.rare < slot.rare ||
                (candidate.rare == slot.rare && candidate.count < slot.count))
                slot = candidate;
        }
    }
    if (best[n].count == std::numeric_limits<int>::max() || best[n].rare > 0)
        return {};
    *symbols = best[n].count;
    return best[n].text;
}

bool speaksOfChemistry(const QString &text)
{
    static const QRegularExpression chemistry(
        QStringLiteral("化学|分子|原子|元素|化合|氧化|硫化|氯化|碳化|溶液|离子|晶体|矿物|金属|气体|"
                       "维生素|[酸碱盐氢氧氮碳硫磷钠钾钙镁铁铜锌铝硅钡银锰铅汞]"));
    return chemistry.match(text).hasMatch();
}

// Abbreviations read letter by letter, and names of programming languages.
const QHash<QString, QString> &abbreviations()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const QString &a :
             QStringLiteral("hiv dna rna cpu gdp gnp wto vip sos dvd vcd led lcd pvc ct mtv nba "
                            "cba aids ktv gps mba ufo atm tv ic pn lc rc mos cc cd pc usb isbn "
                            "basic fortran algol cobol pascal ibm sars tnt ppm")
                 .split(u' '))
            t.insert(a, a.toUpper());
        t.insert(QStringLiteral("ph"), QStringLiteral("pH"));
        return t;
    }();
    return table;
}

} // namespace

bool hasGarbledRun(const QString &text)
{
    return garble().match(text).hasMatch();
}

QString realignShiftedRuns(const QString &text, int *count)
{
    bool any = false;
    for (const QChar c : text)
        any = any || (c.unicode() >= 0x2501 && c.unicode() <= 0x257f);
    if (!any)
        return text;
    QStringEncoder toGbk("GBK");
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool box = c.unicode() >= 0x2501 && c.unicode() <= 0x257f && c != QChar(0x2502);
        if (box && c == QChar(0x255e) && i > 0 && i + 1 < text.size() && isHan(text[i - 1]) &&
            isHan(text[i + 1])) {
            out += QChar(0x00b7); // "宋╞范仲淹"
            ++*count;
            continue;
        }
        if (box && i + 1 < text.size()) {
            const QByteArray a = toGbk(QString(c));
            const QByteArray b = toGbk(QString(text[i + 1]));
            if (a.size() == 2 && b.size() == 2 && quint8(b[1]) == 0xa3) {
                const quint8 lead = quint8(a[1]);
                const quint8 trail = quint8(b[0]);
                // A character of GB2312's ideograph rows.
                if (lead >= 0xb0 && lead <= 0xf7 && trail >= 0xa1 && trail <= 0xfe) {
                    QStringDecoder fromGbk("GBK");
                    const QString h = fromGbk(QByteArray() + char(lead) + char(trail));
                    if (h.size() == 1 && isHan(h[0])) {
                        out += h;
                        out += kSeparator;
                        ++i;
                        ++*count;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

QString dropGarbledRuns(const QString &text, int *count)
{
    if (!hasGarbledRun(text))
        return text;
    QStringList lines;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QString kept = dropGarbledInLine(line, count);
        if (!kept.isEmpty() && !isBareLabel(kept))
            lines << kept;
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString markLostCharacters(const QString &text, const QStringList &others,
                           WordRepairCounts *counts)
{
    if (!text.contains(u'?'))
        return text;
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        if (out[i] != u'?')
            continue;
        const QChar prev = i > 0 ? out[i - 1] : QChar();
        const QChar next = i + 1 < out.size() ? out[i + 1] : QChar();
        // Latin letters of a word whose letter was lost, digits of an unknown year: left alone.
        if (isAsciiLetter(prev) || isAsciiLetter(next) || prev.isDigit() || next.isDigit() ||
            QStringView(u"-－—～~").contains(next) || QStringView(u"-－—").contains(prev))
            continue;
        int from = i;
        while (from > 0 && !QStringView(u"，。；：！？“”\r\n").contains(out[from - 1]))
            --from;
        const bool clauseEnd =
            next.isNull() || QStringView(u"”’）)」'\"\r\n").contains(next) || isHan(next);
        if (asksQuestion(out.mid(from, i - from)) && clauseEnd) {
            out[i] = QChar(0xff1f);
            ++counts->questionMarks;
            continue;
        }
        if (!isHan(prev) && !isHan(next) && !QStringView(u"“‘（《").contains(prev) &&
            !QStringView(u"”’）》").contains(next))
            continue;
        // The words around it, as far as the line and the next "?" allow.
        auto around = [&](int before, int after, QString *b, QString *a) {
            int s = qMax(0, i - before);
            for (int k = i - 1; k >= s; --k) {
                if (out[k] == u'?' || out[k] == u'\n' || out[k] == u'\r') {
                    s = k + 1;
                    break;
                }
            }
            int e = qMin(int(out.size()), i + 1 + after);
            for (int k = i + 1; k < e; ++k) {
                if (out[k] == u'?' || out[k] == u'\n' || out[k] == u'\r') {
                    e = k;
                    break;
                }
            }
            *b = out.mid(s, i - s);
            *a = out.mid(i + 1, e - i - 1);
        };
        QChar restored;
        static const std::pair<int, int> contexts[] = {{4, 4}, {3, 3}, {3, 2}, {2, 3}};
        for (const auto &[before, after] : contexts) {
            QString b;
            QString a;
            around(before, after, &b, &a);
            if (b.size() + a.size() < 4)
                continue;
            restored = restoredFrom(others, b, a);
            if (!restored.isNull())
                break;
        }
        if (!restored.isNull()) {
            out[i] = restored;
            ++counts->lostRestored;
        } else {
            out[i] = QChar(0x25a1); // □
            ++counts->lostMarked;
        }
    }
    return out;
}

QString restoreCapitals(const QString &text, int *count)
{
    QString out = text;
    // Degrees Celsius and Fahrenheit.
    static const QRegularExpression degrees(QStringLiteral("°[cｃ](?![A-Za-z])|°[fｆ](?![A-Za-z])"));
    for (auto it = degrees.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QChar unit = m.captured(0).at(1);
        out[m.capturedStart() + 1] =
            (unit == u'c' || unit == QChar(0xff43)) ? QLatin1Char('C') : QLatin1Char('F');
        ++*count;
    }
    // Single letters that name a thing by its shape or its class: "x射线", "b超", "o型", "维生素c".
    static const QRegularExpression letter(
        QStringLiteral("(?<![A-Za-z0-9āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü·])([a-z])(?=射线|光|超|型|形|股|"
                       "染色体|字(?:形|路|架|钢|梁|尺|头))|(?<=维生素|免疫球蛋白)([a-z])"));
    for (auto it = letter.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int at = int(m.capturedStart(1) >= 0 ? m.capturedStart(1) : m.capturedStart(2));
        out[at] = out[at].toUpper();
        ++*count;
    }
    // Words of ASCII letters and digits in lower case: abbreviations, then formulas.
    static const QRegularExpression token(
        QStringLiteral("(?<![A-Za-z0-9āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü'·.\\-])[a-z][a-z0-9]*"
                       "(?![A-Za-z0-9āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü'\\-])"));
    const bool chemistry = speaksOfChemistry(text);
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int from = int(m.capturedStart());
        const int to = int(m.capturedEnd());
        const QString word = m.captured(0);
        const QChar prev = from > 0 ? text[from - 1] : QChar();
        const QChar next = to < text.size() ? text[to] : QChar();
        if (const auto a = abbreviations().constFind(word); a != abbreviations().constEnd()) {
            // Beside Chinese text, not inside an English phrase or a formula of algebra.
            const bool beside = isWide(prev) || isWide(next);
            const bool algebra =
                QStringView(u"=+-*/^<>").contains(prev) || QStringView(u"=+-*/^<>").contains(next);
            if (beside && !algebra) {
                out.replace(from, to - from, *a);
                ++*count;
            }
            continue;
        }
        int symbols = 0;
        const QString formula = formulaOf(word, &symbols);
        if (formula.isEmpty())
            continue;
        const bool digits = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
        // Introduced as a formula ("钠(nacl)", "为hgs"), or a part of one ("cu(ch3coo)2").
        const bool part = next == u'(' || prev == u')' || next == QChar(0x00b7) ||
                          prev == QChar(0x00b7);
        const bool introduced = part || QStringView(u"（(式为是如").contains(prev) ||
                                QStringView(u"）)").contains(next);
        const bool algebra =
            QStringView(u"=+*/^<>").contains(prev) || QStringView(u"=+*/^<>").contains(next);
        const bool isFormula =
            !algebra && chemistry && (digits || (introduced && (symbols >= 2 || part)));
        if (!isFormula && !(digits && symbols >= 2 && !algebra))
            continue;
        out.replace(from, to - from, formula);
        ++*count;
    }
    return out;
}

QString markPrivateCodes(const QString &text, int *count)
{
    // "下b02c（今陕西渭南）人": the code of a character the scraper could not write, right after
    // a character of the text or an opening bracket.
    static const QRegularExpression code(
        QStringLiteral("(?<=[\\x{3400}-\\x{9fff}(（])[b-f][0-9a-f]{3}(?![0-9A-Za-z])"));
    if (!code.match(text).hasMatch())
        return text;
    QString out = text;
    for (auto it = code.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        int symbols = 0;
        // A formula of iron or carbon stays where the text speaks of chemistry ("Fe3C").
        if (speaksOfChemistry(text) && !formulaOf(m.captured(0), &symbols).isEmpty() &&
            m.captured(0).contains(QRegularExpression(QStringLiteral("[0-9][a-z]|[a-z][0-9]"))) &&
            symbols >= 2)
            continue;
        out.replace(m.capturedStart(), m.capturedLength(), QString(4, QChar(0x1)));
        ++*count;
    }
    // Each code becomes one □.
    out.replace(QString(4, QChar(0x1)), QString(QChar(0x25a1)));
    return out;
}

QString removePageReferences(const QString &text, int *count)
{
    static const QRegularExpression page(
        QStringLiteral("[（(]\\s*(?:见|参见|参看)?\\s*(?:第\\s*)?\\d{1,4}\\s*页\\s*[）)]"));
    if (!text.contains(QChar(0x9875))) // 页
        return text;
    int found = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++found;
    if (found == 0)
        return text;
    *count += found;
    QString out = text;
    return out.remove(page);
}

QString splitRunTogetherSenses(const QString &text, int *count)
{
    static const QRegularExpression inlineNumber(
        QStringLiteral("(?<=[。；！？”）])[ \\t\\x{3000}]*(\\d{1,2})\\.(?!\\d)"));
    static const QRegularExpression number(QStringLiteral("^(\\d{1,2})\\.(?!\\d)"));
    if (!inlineNumber.match(text).hasMatch())
        return text;
    QStringList out;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int l = 0; l < lines.size(); ++l) {
        const QString &line = lines[l];
        const QRegularExpressionMatch head = number.match(line);
        int last = head.hasMatch() ? head.captured(1).toInt() : 0;
        // A lone sense loses its number: "起身来到。 2.发生。" was "1.起身来到。 2.发生。".
        const bool unnumbered = !head.hasMatch() && l == 0 && lines.size() == 1;
        QList<int> cuts;
        for (auto it = inlineNumber.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int n = m.captured(1).toInt();
            const bool continues =
                last > 0 ? (n > last && n <= last + 3) : (unnumbered && n == 2 && cuts.isEmpty());
            if (!continues)
                continue;
            cuts << int(m.capturedStart(1));
            last = n;
        }
        if (cuts.isEmpty()) {
            out << line;
            continue;
        }
        *count += int(cuts.size());
        cuts << int(line.size());
        out << (head.hasMatch() ? QString() : QStringLiteral("1.")) + line.left(cuts[0]).trimmed();
        for (int c = 0; c + 1 < cuts.size(); ++c)
            out << line.mid(cuts[c], cuts[c + 1] - cuts[c]).trimmed();
    }
    return out.join(QStringLiteral("\r\n"));
}

QString writeSeparators(const QString &text, int *count)
{
    if (!text.contains(QChar(0x2502)) && !text.contains(QChar(0x4e28)))
        return text;
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        // 丨 is a character of its own only where it is named: "（丨）", "‘丨’".
        const bool named = c == QChar(0x4e28) &&
                           ((i > 0 && QStringView(u"‘“（(「《").contains(out[i - 1])) ||
                            (i + 1 < out.size() && QStringView(u"’”）)」》").contains(out[i + 1])));
        if ((c == QChar(0x2502) || c == QChar(0x4e28)) && !named) {
            out[i] = kSeparator;
            ++*count;
        }
    }
    return out;
}

QString repairWordText(const QString &text, const QString &other, WordRepairCounts *counts)
{
    QString t = writeSeparators(text, &counts->separators);
    t = realignShiftedRuns(t, &counts->realigned);
    if (hasGarbledRun(t) && !other.isEmpty() && !hasGarbledRun(other)) {
        ++counts->garbledReplaced;
        return repairWordText(other, QString(), counts);
    }
    t = dropGarbledRuns(t, &counts->garbledDropped);
    t = removePageReferences(t, &counts->pageReferences);
    t = markPrivateCodes(t, &counts->lostMarked);
    t = restoreCapitals(t, &counts->capitals);
    return splitRunTogetherSenses(t, &counts->sensesSplit);
}

bool isSelfReference(const QString &word, const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,2}\\.(?!\\d)"));
    static const QRegularExpression tail(QStringLiteral("[。．.；;，,\\s]+$"));
    static const QRegularExpression pointer(
        QStringLiteral("^(?:见|同|亦作|即|参见|详见|也作|又作|亦称|又称|犹|亦写作|也写作|通)"
                       "[“\"〖［\\[]?(.+?)[”\"〗］\\]]?$"));
    QString t = text.trimmed();
    t.remove(number);
    t.remove(tail);
    if (t == word)
        return true;
    const QRegularExpressionMatch m = pointer.match(t);
    return m.hasMatch() && m.captured(1) == word;
}

QString finishSenses(const QString &word, const QString &text, int *selfSenses)
{
    static const QRegularExpression number(QStringLiteral("^(\\d{1,2})\\.(?!\\d)"));
    static const QRegularExpression nothing(QStringLiteral("^[。，；、：\\s]*$"));
    struct Sense {
        QStringList lines;
    };
    QStringList front;
    QList<Sense> senses;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (number.match(line).hasMatch())
            senses.append({{line}});
        else if (senses.isEmpty())
            front << line;
        else
            senses.last().lines << line;
    }
    if (senses.isEmpty())
        return text;
    QList<Sense> kept;
    for (Sense &s : senses) {
        const QString body = s.lines.first().mid(number.match(s.lines.first()).capturedLength());
        if (s.lines.size() == 1 && nothing.match(body).hasMatch())
            continue;
        if (s.lines.size() == 1 && isSelfReference(word, body)) {
            ++*selfSenses;
            continue;
        }
        s.lines.first() = body;
        kept.append(s);
    }
    QStringList out = front;
    for (int i = 0; i < kept.size(); ++i) {
        QStringList lines = kept[i].lines;
        if (kept.size() > 1)
            lines.first().prepend(QString::number(i + 1) + u'.');
        out << lines;
    }
    out.removeAll(QString());
    return out.join(QStringLiteral("\r\n"));
}
