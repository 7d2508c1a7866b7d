#include "wordreadings.h"

#include "readings.h"

#include <QStringList>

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

} // namespace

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
    const QStringList own = letters(joined);
    qsizetype next = 0;
    QString out;
    const QList<uint> chars = word.toUcs4();
    const QStringList guide = tokens(annotationReading(word));
    if (guide.size() != chars.size())
        return {};
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (!isHan(chars[i]))
            return {};
        QString syllable;
        for (const QString &letter : letters(guide[i])) {
            if (next >= own.size() || own[next].at(0) != letter.at(0))
                return {};
            syllable += own[next++];
        }
        appendSyllable(&out, ownSyllable(chars[i], syllable));
    }
    if (next != own.size())
        return {};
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
