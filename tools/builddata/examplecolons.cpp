#include "examplecolons.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr int kLongestWord = 6;
constexpr int kEnoughBoundaries = 500;
// A character the word list does not know, on the list's scale (frequency per word of text).
const double kUnknownCharacter = std::log(1e-9);
const double kNotAWord = -std::numeric_limits<double>::infinity();

const QStringView kClauseEnds = u"，；。、？！）〉”】：,;》";
const QStringView kClosers = u"）〉”】》";
const QStringView kOpen = u"（〔［【《([“";
const QStringView kClose = u"）〕］】》)]”";
const QStringView kNumerals = u"一二三四五六七八九十两几半百千万每";
const QStringView kPronouns = u"我你他她它咱这那谁";

bool isNumberMark(QChar c)
{
    return c.unicode() >= 0x2460 && c.unicode() <= 0x249b; // ① … ⒛
}

// Splits at the places where one example ends: "。", "；", "｜".
QStringList examplesFrom(const QString &text)
{
    static const QRegularExpression ends(QStringLiteral("[。｜；]"));
    return text.split(ends);
}

qsizetype clauseStart(const QString &s, qsizetype a)
{
    qsizetype cs = a;
    while (cs > 0 && !kClauseEnds.contains(s[cs - 1]))
        --cs;
    return cs;
}

// The text after the first "～" up to where its example's first clause ends, every further "～"
// written as the headword.
QString exampleRest(const QString &s, qsizetype a, const QString &headword, QStringView stops)
{
    qsizetype end = a + 1;
    while (end < s.size() && !stops.contains(s[end]))
        ++end;
    return s.mid(a + 1, end - a - 1).replace(QChar(0xff5e), headword);
}

} // namespace

ExampleColons::ExampleColons(const QHash<QString, double> *wordFrequency)
    : m_words(wordFrequency)
{
}

QList<ExampleColons::Piece> ExampleColons::pieces(const QString &record)
{
    QList<Piece> out;
    Piece current;
    auto close = [&](qsizetype next) {
        if (!current.text.isEmpty())
            out.append(current);
        current = Piece{next, QString()};
    };
    static const QRegularExpression wordSenseNumber(QStringLiteral("^\\d{1,2}\\."));
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record[i];
        if (isNumberMark(c) || c == u'\r' || c == u'\n') {
            close(i + 1);
        } else if (current.text.isEmpty() && c.isDigit() &&
                   wordSenseNumber.match(QStringView(record).mid(i)).hasMatch()) {
            // "1.灰心失望…": the number of a word's sense
            while (record[i] != u'.')
                ++i;
            current.at = i + 1;
        } else if (c == QChar(0xff3b) || c == QChar(0x3010)) { // ［ 【: a sub-headword
            const qsizetype end = record.indexOf(c == QChar(0xff3b) ? QChar(0xff3d) : QChar(0x3011), i);
            if (end < 0) {
                current.text += c;
                continue;
            }
            close(end + 1);
            i = end;
        } else {
            current.text += c;
        }
    }
    close(record.size());
    return out;
}

qsizetype ExampleColons::firstExample(const QString &sense)
{
    int depth = 0;
    for (qsizetype i = 0; i < sense.size(); ++i) {
        const QChar c = sense[i];
        if (kOpen.contains(c))
            ++depth;
        else if (kClose.contains(c) && depth > 0)
            --depth;
        else if (c == QChar(0xff5e) && depth == 0)
            return i;
    }
    return -1;
}

double ExampleColons::logFrequency(const QString &word, bool *known) const
{
    const auto it = m_words->constFind(word);
    const bool found = it != m_words->constEnd() && *it > 0;
    if (known)
        *known = found;
    if (found)
        return std::log(*it);
    return word.size() == 1 ? kUnknownCharacter : kNotAWord;
}

QStringList ExampleColons::segment(const QString &text) const
{
    // The most likely split into words of the list, each unknown character a word of its own.
    const qsizetype n = text.size();
    QList<double> best(n + 1, kNotAWord);
    QList<qsizetype> from(n + 1, 0);
    best[0] = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = std::max<qsizetype>(0, i - kLongestWord); j < i; ++j) {
            const double p = logFrequency(text.mid(j, i - j));
            if (p == kNotAWord || best[j] == kNotAWord)
                continue;
            if (best[j] + p > best[i]) {
                best[i] = best[j] + p;
                from[i] = j;
            }
        }
    }
    QStringList words;
    for (qsizetype i = n; i > 0; i = from[i])
        words.prepend(text.mid(from[i], i - from[i]));
    return words;
}

double ExampleColons::glossEndRatio(const QString &word) const
{
    return (m_glossEnds.value(word) + 0.1) / (m_wordUses.value(word) + 1);
}

bool ExampleColons::endsGloss(const QString &word) const
{
    // "的" ends glosses and the example's own attributes alike ("人民的～声").
    if (word == QStringLiteral("的"))
        return false;
    return glossEndRatio(word) >= (word.size() == 1 ? 0.19 : 0.05);
}

void ExampleColons::learn(const QString &headword, const QString &record)
{
    static const QRegularExpression sentenceEnds(QStringLiteral("[。；]"));
    static const QRegularExpression leadingNumber(QStringLiteral("^[⒈-⒛①-⑳\\d\\.]+"));
    static const QRegularExpression notPlain(QStringLiteral("[a-zA-Z（(“]"));
    for (const Piece &piece : pieces(record)) {
        const QString &s = piece.text;
        // How glosses end: every sentence that is no example.
        for (QString sentence : s.split(sentenceEnds)) {
            sentence = sentence.trimmed().remove(leadingNumber);
            if (sentence.isEmpty() || sentence.contains(QChar(0xff5e)) || sentence.size() > 40)
                continue;
            const QStringList words = segment(sentence);
            for (const QString &w : words)
                ++m_wordUses[w];
            ++m_glossEnds[words.last()];
        }
        const qsizetype a = firstExample(s);
        if (a < 0) {
            QString gloss = s.trimmed();
            while (gloss.endsWith(QChar(0x3002)))
                gloss.chop(1);
            if (gloss.size() >= 2 && gloss.size() <= 30 && !gloss.contains(notPlain))
                m_glosses[headword].append(gloss);
            continue;
        }
        QStringList examples;
        for (const QString &e : examplesFrom(s.mid(a))) {
            if (e.contains(QChar(0xff5e)))
                examples.append(e);
        }
        for (qsizetype i = 1; i < examples.size(); ++i) {
            const QString &e = examples[i];
            if (e.size() <= 20 && !e.left(e.indexOf(QChar(0xff5e))).contains(QChar(0xff0c)))
                m_examples[headword].append(e);
        }
    }
}

QStringList ExampleColons::features(const QString &left, const QString &right,
                                    const QString &headword) const
{
    const QString a = left.isEmpty() ? QStringLiteral("^") : left.right(1);
    const QString b = right.left(1);
    const QString leftWord = left.isEmpty() ? QStringLiteral("^") : segment(left).last();
    const qsizetype tilde = right.indexOf(QChar(0xff5e));
    const QString before = tilde < 0 ? right : right.left(tilde);
    static const QRegularExpression clauseEnd(QStringLiteral("[。；｜，、（]"));
    const QString after = tilde < 0 ? QString()
                                    : right.mid(tilde + 1)
                                          .section(clauseEnd, 0, 0)
                                          .replace(QChar(0xff5e), headword);
    bool boundLeft = false;
    for (qsizetype i = 0; i < before.size() && !boundLeft; ++i)
        boundLeft = m_words->contains(before.mid(i) + headword);
    bool boundRight = false;
    for (qsizetype j = 1; j <= std::min<qsizetype>(4, after.size()) && !boundRight; ++j)
        boundRight = m_words->contains(headword + after.left(j));
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return {QStringLiteral("bi:") + a + b,
            QStringLiteral("L1:") + a,
            QStringLiteral("R1:") + b,
            QStringLiteral("LW:") + leftWord,
            QStringLiteral("k:") + QString::number(std::min<qsizetype>(before.size(), 4)),
            QStringLiteral("RW:") + (before.isEmpty() ? QStringLiteral("～") : segment(before).first()),
            QStringLiteral("Ew:") + flag(boundLeft),
            QStringLiteral("hb:") + flag(boundRight),
            QStringLiteral("bare:") + flag(after.isEmpty()),
            QStringLiteral("pf:") +
                QString::number(std::min(5, int(glossEndRatio(leftWord) * 10))),
            QStringLiteral("Lw1:") + flag(leftWord.size() == 1)};
}

void ExampleColons::train()
{
    for (auto it = m_glosses.cbegin(); it != m_glosses.cend(); ++it) {
        const QStringList examples = m_examples.value(it.key());
        if (examples.isEmpty())
            continue;
        const QStringList &glosses = it.value();
        for (qsizetype g = 0; g < std::min<qsizetype>(8, glosses.size()); ++g) {
            // Each gloss before four of the examples, a different four for each gloss.
            for (qsizetype j = 0; j < std::min<qsizetype>(4, examples.size()); ++j) {
                const QString &x = examples[(g * 4 + j) % examples.size()];
                const QString z = glosses[g] + x;
                const qsizetype a = glosses[g].size() + x.indexOf(QChar(0xff5e));
                for (qsizetype p = std::max<qsizetype>(clauseStart(z, a), 1); p <= a; ++p) {
                    const bool boundary = p == glosses[g].size();
                    for (const QString &f : features(z.left(p), z.mid(p), it.key()))
                        ++(boundary ? m_boundary : m_inside)[f];
                    ++(boundary ? m_boundaries : m_insides);
                }
            }
        }
    }
}

double ExampleColons::tally(const QStringList &features) const
{
    if (m_boundaries == 0 || m_insides == 0)
        return kNotAWord;
    double score = std::log(double(m_boundaries) / m_insides);
    for (const QString &f : features) {
        const double yes = (m_boundary.value(f) + 0.5) / (m_boundaries + 1);
        const double no = (m_inside.value(f) + 0.5) / (m_insides + 1);
        score += std::log(yes / no);
    }
    return score;
}

qsizetype ExampleColons::tallyPlace(const QString &headword, const QString &s) const
{
    const qsizetype a = firstExample(s);
    const qsizetype cs = clauseStart(s, a);
    qsizetype end = a + 1;
    while (end < s.size() && !QStringView(u"。；｜").contains(s[end]))
        ++end;
    const qsizetype lowest = cs > 0 && kClosers.contains(s[cs - 1]) ? cs : cs + 1;
    double best = kNotAWord;
    qsizetype place = -1;
    for (qsizetype p = std::max<qsizetype>(lowest, 1); p <= a; ++p) {
        const double score = tally(features(s.left(p), s.mid(p, end - p), headword));
        if (score >= best) { // of equal scores, the later place
            best = score;
            place = p;
        }
    }
    return best > 0 ? place : -1;
}

qsizetype ExampleColons::rulesPlace(const QString &headword, const QString &s) const
{
    const qsizetype a = firstExample(s);
    const qsizetype cs = clauseStart(s, a);
    const QString clause = s.mid(cs, a - cs);
    const QChar before = cs > 0 ? s[cs - 1] : QChar(u'^');
    if (clause.isEmpty())
        return cs > 0 && kClosers.contains(before) ? a : -1;
    // "报、刊、杂志～": an enumeration may be the example's own.
    if (before == QChar(0x3001) && clause.size() <= 2)
        return -1;
    if (clause.endsWith(QChar(0x5982))) // 如: the examples follow without a colon
        return -1;
    const QString rest = exampleRest(s, a, headword, u"。；｜，？！、（＇");
    QStringList laterExamples;
    for (const QString &e : examplesFrom(s.mid(a))) {
        if (e.contains(QChar(0xff5e)))
            laterExamples.append(e);
    }
    if (!laterExamples.isEmpty())
        laterExamples.removeFirst();
    const auto startingWithTilde =
        std::count_if(laterExamples.cbegin(), laterExamples.cend(),
                      [](const QString &e) { return e.startsWith(QChar(0xff5e)); });
    const bool allStartWithTilde =
        startingWithTilde >= 1 && startingWithTilde == laterExamples.size();

    // The word of the whole example's first clause that holds the headword: what stands before
    // the headword in it belongs to the example.
    const QStringList words = segment(clause + headword + rest);
    qsizetype start = 0;
    QString headwordWord;
    for (const QString &w : words) {
        if (start + w.size() > clause.size()) {
            headwordWord = w;
            break;
        }
        start += w.size();
    }
    qsizetype k = clause.size() - start; // characters of the clause in the example
    const bool bound = headwordWord.size() > headword.size();
    const bool alone = !bound && k == 0;
    if (k == 0 && kNumerals.contains(clause.back()) &&
        (alone || rest.isEmpty() || s.left(cs).contains(QStringLiteral("量词")))) {
        k = 1;
        while (k < clause.size() && kNumerals.contains(clause[clause.size() - k - 1]))
            ++k;
    }
    if (rest.isEmpty() && k == 0) // an example is never the headword alone
        k = segment(clause).last().size();
    for (qsizetype i = clause.size() - 1; i > 0; --i) {
        if (kPronouns.contains(clause[i]) && clause.size() - i > k) {
            k = clause.size() - i; // "…够得上：这本书～有八万字"
            break;
        }
    }
    if (k >= clause.size())
        return kClosers.contains(before) && rest.isEmpty() ? cs : -1;
    if (k == 0 && bound) {
        // The word before may hold the headword as well ("转轮" beside "轮流").
        bool known = false;
        const double left = logFrequency(segment(clause).last() + headword, &known);
        if (known && left >= logFrequency(headwordWord) - 2)
            return -1;
    }
    const QStringList gloss = segment(clause.left(clause.size() - k));
    const QString last = gloss.last();
    const bool whole = gloss.size() == 1 && QStringView(u"，；^〉").contains(before);
    bool ok = endsGloss(last) || whole;
    if (k == 0 && alone)
        ok = allStartWithTilde && ok;
    else if (k == 0)
        ok = ok || last == QStringLiteral("的");
    return ok ? a - k : -1;
}

qsizetype ExampleColons::colonPlace(const QString &headword, const QString &sense) const
{
    const qsizetype a = firstExample(sense);
    if (a <= 0 || sense.left(a).contains(QChar(0xff1a)) || sense.left(a).contains(u':'))
        return -1;
    const qsizetype place = rulesPlace(headword, sense);
    // The tally judges once it has learnt from enough of the dictionary's own senses.
    if (place < 0 || m_boundaries < kEnoughBoundaries)
        return place;
    return place == tallyPlace(headword, sense) ? place : -1;
}

QString ExampleColons::restore(const QString &headword, const QString &record)
{
    QString out = record;
    const QList<Piece> list = pieces(record);
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        const qsizetype a = firstExample(it->text);
        if (a <= 0 || it->text.left(a).contains(QChar(0xff1a)))
            continue;
        const qsizetype place = colonPlace(headword, it->text);
        if (place < 0) {
            ++m_undecided;
            continue;
        }
        out.insert(it->at + place, QChar(0xff1a));
        ++m_restored;
    }
    return out;
}
