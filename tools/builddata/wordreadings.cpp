#include "wordreadings.h"

#include "readings.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace
{

bool isHan(char32_t c)
{
    return QChar::script(c) == QChar::Script_Han;
}

bool isPinyinLetter(QChar c)
{
    return c.isLetter() || c.category() == QChar::Mark_NonSpacing;
}

// "xī，wù zé" -> "xī", "，", "wù", "zé"
QStringList tokens(const QString &reading)
{
    QStringList out;
    QString syllable;
    auto flush = [&] {
        if (!syllable.isEmpty())
            out << syllable;
        syllable.clear();
    };
    for (const QChar c : reading) {
        if (isPinyinLetter(c)) {
            syllable += c;
        } else {
            flush();
            if (!c.isSpace())
                out << QString(c);
        }
    }
    flush();
    return out;
}

// The syllable of a character as the dictionary writes it: lower case, ɡ for g, and 一 and 不 in
// their own tones.
QString ownSyllable(char32_t c, QString syllable)
{
    syllable = syllable.normalized(QString::NormalizationForm_C).toLower();
    syllable.replace(QLatin1Char('g'), QChar(0x0261));
    if (c == U'一' && (syllable == QStringLiteral("yí") || syllable == QStringLiteral("yì")))
        return QStringLiteral("yī");
    if (c == U'不' && syllable == QStringLiteral("bú"))
        return QStringLiteral("bù");
    return syllable;
}

// Each syllable is followed by a blank, and any other character stands as it is: the form py
// gives ("唉，" -> "āi ，"), without the last blank.
void appendSyllable(QString *out, const QString &syllable)
{
    *out += syllable;
    *out += QLatin1Char(' ');
}

// The letters of a reading without its tone marks, one entry per letter with the marks that
// followed it: "dàng" -> {"d", "a\u0300", "n", "g"}.
QStringList letters(const QString &reading)
{
    QStringList out;
    for (const QChar c : reading.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing && !out.isEmpty())
            out.last() += c;
        else
            out << QString(c == QChar(0x0261) ? QChar(u'g') : c.toLower());
    }
    return out;
}

// "hǎo" -> "hao3", "ɡe" -> "ge5", "lǚ" -> "lv3"; empty for what is no syllable.
QString syllableKey(const QString &syllable)
{
    QString plain;
    int tone = 5;
    for (const QChar c : syllable.normalized(QString::NormalizationForm_D).toLower()) {
        switch (c.unicode()) {
        case 0x0304:
            tone = 1;
            continue;
        case 0x0301:
            tone = 2;
            continue;
        case 0x030c:
            tone = 3;
            continue;
        case 0x0300:
            tone = 4;
            continue;
        case 0x0308: // ü
            if (plain.endsWith(u'u'))
                plain.back() = u'v';
            continue;
        case 0x0302: // ê
            continue;
        case 0x0261: // ɡ
            plain += u'g';
            continue;
        case 0x0251: // ɑ
            plain += u'a';
            continue;
        default:
            break;
        }
        if (c.unicode() < u'a' || c.unicode() > u'z')
            return {};
        plain += c;
    }
    return plain.isEmpty() ? QString() : plain + QString::number(tone);
}

// The syllables of a reading in the common form, one per Chinese character of the word; empty
// when they do not match.
QStringList syllablesOf(const QString &word, const QString &reading)
{
    QStringList out;
    for (const QString &t : tokens(reading)) {
        if (isPinyinLetter(t.at(0)))
            out << t;
    }
    qsizetype han = 0;
    for (const char32_t c : word.toUcs4())
        han += isHan(c) ? 1 : 0;
    return out.size() == han ? out : QStringList();
}

// The reading of the word with these syllables, in the form normalised() gives.
QString withSyllables(const QString &word, const QStringList &syllables)
{
    QString out;
    qsizetype next = 0;
    for (const char32_t c : word.toUcs4()) {
        if (isHan(c))
            appendSyllable(&out, syllables.value(next++));
        else if (!QChar::isSpace(c))
            out += QString::fromUcs4(&c, 1);
    }
    return out.trimmed();
}

} // namespace

void WordReadings::setCharacterReadings(const QHash<char32_t, QStringList> &readings)
{
    m_possible.clear();
    QSet<QString> syllables;
    for (auto it = readings.constBegin(); it != readings.constEnd(); ++it) {
        QSet<QString> &keys = m_possible[it.key()];
        for (const QString &r : it.value()) {
            const QString key = syllableKey(r);
            if (!key.isEmpty()) {
                keys << key << key.chopped(1);
                syllables << key.chopped(1);
            }
        }
    }
    m_syllables = QStringList(syllables.cbegin(), syllables.cend());
    std::sort(m_syllables.begin(), m_syllables.end());
}

bool WordReadings::isReadingOf(char32_t c, const QString &syllable) const
{
    const auto it = m_possible.constFind(c);
    if (it == m_possible.constEnd() || it->isEmpty())
        return true;
    if (c == U'儿' && syllable == QStringLiteral("r"))
        return true; // the r of a word read with -r
    const QString key = syllableKey(syllable);
    if (key.isEmpty())
        return false;
    return it->contains(key) || (key.endsWith(u'5') && it->contains(key.chopped(1)));
}

QString WordReadings::impossibleCharacters(const QString &word, const QString &reading) const
{
    const QStringList syllables = syllablesOf(word, reading);
    if (syllables.isEmpty())
        return word;
    QString out;
    qsizetype next = 0;
    for (const char32_t c : word.toUcs4()) {
        if (!isHan(c))
            continue;
        if (!isReadingOf(c, syllables[next]))
            out += QString::fromUcs4(&c, 1);
        ++next;
    }
    return out;
}

QString WordReadings::voteBySyllable(const QString &word, const QString &chosen,
                                     const QStringList &candidates) const
{
    QStringList result = syllablesOf(word, chosen);
    if (result.isEmpty())
        return chosen;
    QList<QStringList> voters;
    for (const QString &c : candidates) {
        const QStringList s = syllablesOf(word, c);
        if (!s.isEmpty())
            voters << s;
    }
    qsizetype next = 0;
    for (const char32_t c : word.toUcs4()) {
        if (!isHan(c))
            continue;
        const qsizetype i = next++;
        if (isReadingOf(c, result[i]))
            continue;
        QStringList order; // the syllables in the order of their first source
        QHash<QString, int> votes;
        for (const QStringList &v : std::as_const(voters)) {
            if (!isReadingOf(c, v[i]))
                continue;
            if (!votes.contains(v[i]))
                order << v[i];
            ++votes[v[i]];
        }
        int best = 0;
        for (const QString &s : std::as_const(order)) {
            if (votes.value(s) > best) {
                best = votes.value(s);
                result[i] = s;
            }
        }
    }
    return withSyllables(word, result);
}

WordReadings::WordReadings(QString characterTable, QString wordTable)
    : m_characterTable(std::move(characterTable)), m_wordTable(std::move(wordTable))
{
}

void WordReadings::addSource(const QHash<QString, QString> &readings)
{
    m_sources.append(readings);
}

QString WordReadings::normalised(const QString &word, const QString &reading)
{
    const QStringList parts = tokens(reading);
    qsizetype next = 0;
    QString out;
    for (const char32_t c : word.toUcs4()) {
        if (isHan(c)) {
            if (next >= parts.size() || !isPinyinLetter(parts[next].at(0)))
                return {};
            appendSyllable(&out, ownSyllable(c, parts[next++]));
        } else if (QChar::isSpace(c)) {
            continue;
        } else {
            const QString own = QString::fromUcs4(&c, 1);
            if (next < parts.size() && parts[next] == own)
                ++next;
            out += own;
        }
    }
    if (next != parts.size())
        return {};
    return out.trimmed();
}

QString WordReadings::splitJoined(const QString &word, const QString &joined) const
{
    QString plain = joined;
    plain.remove(u'\'').remove(QChar(0x2019)); // "gōng'ān": the mark between syllables
    if (plain != joined)
        return splitJoined(word, plain);
    const QStringList own = letters(joined);
    qsizetype next = 0;
    QString out;
    const QList<uint> chars = word.toUcs4();
    const QStringList guide = tokens(annotationReading(word));
    if (guide.size() != chars.size())
        return splitByReadings(word, joined);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (!isHan(chars[i]))
            return {};
        QString syllable;
        for (const QString &letter : letters(guide[i])) {
            if (next >= own.size() || own[next].at(0) != letter.at(0))
                return splitByReadings(word, joined);
            syllable += own[next++];
        }
        appendSyllable(&out, ownSyllable(chars[i], syllable));
    }
    if (next != own.size())
        return splitByReadings(word, joined);
    return out.trimmed();
}

QString WordReadings::splitByReadings(const QString &word, const QString &joined) const
{
    const QStringList own = letters(joined);
    const QList<uint> chars = word.toUcs4();
    // The letters of every reading of each character, tones aside ("hao", "r" for 儿), then
    // every other syllable any character is read with: a reading Unihan does not list (那末
    // "nàme") is still cut where the letters allow it.
    QList<QStringList> bases;
    for (const uint c : chars) {
        const auto it = m_possible.constFind(c);
        if (!isHan(c) || it == m_possible.constEnd())
            return {};
        QStringList b;
        for (const QString &key : *it) {
            if (!key.back().isDigit())
                b << key;
        }
        if (c == U'儿')
            b << QStringLiteral("r");
        for (const QString &key : std::as_const(m_syllables)) {
            if (!b.contains(key))
                b << key;
        }
        for (QString &base : b)
            base.replace(u'v', QStringLiteral("u\u0308"));
        bases << b;
    }
    // Depth first: the character at `i` takes one of its readings from the letters at `at`.
    QStringList syllables;
    const std::function<bool(qsizetype, qsizetype)> split = [&](qsizetype i, qsizetype at) {
        if (i == chars.size())
            return at == own.size();
        for (const QString &base : bases[i]) {
            const QStringList want = letters(base);
            if (at + want.size() > own.size())
                continue;
            bool fits = true;
            QString syllable;
            for (qsizetype k = 0; k < want.size() && fits; ++k) {
                fits = own[at + k].at(0) == want[k].at(0) &&
                       (want[k].size() == 1 || own[at + k].contains(want[k].at(1)));
                syllable += own[at + k];
            }
            if (!fits)
                continue;
            syllables << syllable;
            if (split(i + 1, at + want.size()))
                return true;
            syllables.removeLast();
        }
        return false;
    };
    if (!split(0, 0))
        return {};
    QString out;
    for (qsizetype i = 0; i < chars.size(); ++i)
        appendSyllable(&out, ownSyllable(chars[i], syllables[i]));
    return out.trimmed();
}

QString WordReadings::annotationReading(const QString &word) const
{
    QString out;
    const QList<uint> chars = word.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        const QString own = QString::fromUcs4(&c, 1);
        if (!isHan(c)) {
            if (!QChar::isSpace(c))
                out += own;
            continue;
        }
        if (i + 1 < chars.size() && isHan(chars[i + 1])) {
            const char32_t d = chars[i + 1];
            const auto pair = wordReading(m_wordTable, own + QString::fromUcs4(&d, 1));
            if (pair && !pair->first.isEmpty() && !pair->second.isEmpty()) {
                appendSyllable(&out, ownSyllable(c, pair->first));
                appendSyllable(&out, ownSyllable(d, pair->second));
                ++i;
                continue;
            }
        }
        if (const auto r = characterReading(m_characterTable, own); r && !r->isEmpty())
            appendSyllable(&out, ownSyllable(c, *r));
    }
    return out.trimmed();
}

QString WordReadings::readingOf(const QString &word) const
{
    if (const auto it = m_reviewed.constFind(word); it != m_reviewed.constEnd()) {
        const QString r = normalised(word, *it);
        if (!r.isEmpty()) {
            ++m_counts.reviewed;
            return r;
        }
    }
    const QString chosen = chooseReading(word);
    if (m_possible.isEmpty() || impossibleCharacters(word, chosen).isEmpty())
        return chosen;
    QStringList candidates;
    for (const QHash<QString, QString> &source : m_sources) {
        const auto it = source.constFind(word);
        if (it != source.constEnd())
            candidates << normalised(word, *it);
    }
    candidates << annotationReading(word);
    const QString voted = voteBySyllable(word, chosen, candidates);
    if (voted != chosen)
        ++m_counts.voted;
    if (!impossibleCharacters(word, voted).isEmpty())
        ++m_counts.impossible;
    return voted;
}

QString WordReadings::chooseReading(const QString &word) const
{
    QList<QString> candidates;
    for (const QHash<QString, QString> &source : m_sources) {
        const auto it = source.constFind(word);
        if (it == source.constEnd())
            continue;
        const QString r = normalised(word, *it);
        if (!r.isEmpty())
            candidates << r;
    }
    if (candidates.isEmpty()) {
        ++m_counts.annotation;
        return annotationReading(word);
    }
    int best = 0;
    QStringList leaders;
    for (const QString &c : std::as_const(candidates)) {
        const int votes = int(candidates.count(c));
        if (votes > best) {
            best = votes;
            leaders = {c};
        } else if (votes == best && !leaders.contains(c)) {
            leaders << c;
        }
    }
    if (leaders.size() == 1) {
        ++(best == candidates.size() ? m_counts.agreed : m_counts.majority);
        return leaders.first();
    }
    ++m_counts.tieBroken;
    return leaders.first();
}
