#include "pinyinquery.h"

#include "pinyinkey.h"

#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <functional>

namespace
{

// Readings kept at most: a long run of letters can be cut many ways, and each is matched against
// every candidate key.
constexpr int kMostReadings = 16;
constexpr int kLongestSyllable = 6; // zhuang
// Longer than any word's reading anyone types; longer text is searched as text.
constexpr qsizetype kLongestQuery = 80;

// A run of letters between separators, with the tone marks on its letters and the digit after it.
struct Piece {
    QString letters;
    QList<int> marks; // per letter
    int digit = 0;    // the tone digit that ended the run, 0 for none
};

// The initials that can stand for a syllable: every consonant a syllable begins with.
bool isInitial(QStringView s)
{
    static const QStringList initials = {
        QStringLiteral("b"),  QStringLiteral("p"), QStringLiteral("m"),  QStringLiteral("f"),
        QStringLiteral("d"),  QStringLiteral("t"), QStringLiteral("n"),  QStringLiteral("l"),
        QStringLiteral("g"),  QStringLiteral("k"), QStringLiteral("h"),  QStringLiteral("j"),
        QStringLiteral("q"),  QStringLiteral("x"), QStringLiteral("zh"), QStringLiteral("ch"),
        QStringLiteral("sh"), QStringLiteral("r"), QStringLiteral("z"),  QStringLiteral("c"),
        QStringLiteral("s"),  QStringLiteral("y"), QStringLiteral("w")};
    return initials.contains(s.toString());
}

// The interjections m, n, ng, hm, hng are read only where they stand alone, never as part of a
// longer run: "yinhang" is not yi n hang.
bool isInterjection(const QString &s)
{
    return s == QLatin1String("m") || s == QLatin1String("n") || s == QLatin1String("ng") ||
           s == QLatin1String("hm") || s == QLatin1String("hng");
}

// The unit that piece.letters[at, at + len) can stand for, if any: a whole syllable with the tone
// its marks or the digit after it give, or, where initials are allowed, an initial without one.
std::optional<PinyinQuery::Unit> unitAt(const Piece &piece, qsizetype at, qsizetype len,
                                        bool withInitials)
{
    const qsizetype n = piece.letters.size();
    const QString spelled = piece.letters.mid(at, len);
    const bool last = at + len == n;
    PinyinQuery::Unit unit;
    const QString syllable = PinyinKey::standardSpelling(spelled);
    if (PinyinKey::isSyllable(syllable) && (!isInterjection(syllable) || len == n)) {
        unit.letters = syllable;
        QList<int> tones = piece.marks.mid(at, len);
        if (last && piece.digit)
            tones.append(piece.digit);
        for (const int tone : std::as_const(tones)) {
            if (tone && unit.tone && tone != unit.tone)
                return std::nullopt; // two tones for one syllable
            unit.tone = tone ? tone : unit.tone;
        }
        return unit;
    }
    const bool marked = std::any_of(piece.marks.begin() + at, piece.marks.begin() + at + len,
                                    [](int m) { return m != 0; });
    if (withInitials && isInitial(spelled) && !marked && !(last && piece.digit)) {
        unit.letters = spelled;
        unit.initial = true;
        return unit;
    }
    return std::nullopt;
}

// The ways of reading one piece: whole syllables where it can be cut so, else (withInitials) the
// ways with the fewest initials. fewest[i] is the least number of initials that reads the letters
// from i to the end, so that the ways are followed only where they lead to such a reading.
QList<PinyinQuery::Reading> readingsOf(const Piece &piece, bool withInitials)
{
    const qsizetype n = piece.letters.size();
    constexpr int none = INT_MAX;
    QList<int> fewest(n + 1, none);
    fewest[n] = 0;
    for (qsizetype at = n - 1; at >= 0; --at) {
        for (qsizetype len = 1; len <= std::min<qsizetype>(kLongestSyllable, n - at); ++len) {
            const auto unit = unitAt(piece, at, len, withInitials);
            if (unit && fewest[at + len] != none)
                fewest[at] = std::min(fewest[at], fewest[at + len] + (unit->initial ? 1 : 0));
        }
    }
    QList<PinyinQuery::Reading> ways;
    if (fewest[0] == none)
        return ways;
    PinyinQuery::Reading sofar;
    // Longer syllables first, so that "xian" comes before "xi an".
    std::function<void(qsizetype)> follow = [&](qsizetype at) {
        if (at == n) {
            ways.append(sofar);
            return;
        }
        for (qsizetype len = std::min<qsizetype>(kLongestSyllable, n - at);
             len >= 1 && ways.size() < kMostReadings; --len) {
            const auto unit = unitAt(piece, at, len, withInitials);
            if (!unit || fewest[at + len] == none ||
                fewest[at + len] + (unit->initial ? 1 : 0) != fewest[at])
                continue;
            sofar.append(*unit);
            follow(at + len);
            sofar.removeLast();
        }
    };
    follow(0);
    return ways;
}

QString unitPattern(const PinyinQuery::Unit &u)
{
    if (u.initial)
        return u.letters + QLatin1Char('*');
    return u.letters + (u.tone ? QString::number(u.tone) : QStringLiteral("?"));
}

QString readingPattern(const PinyinQuery::Reading &r, PinyinQuery::Span span)
{
    QString p = QStringLiteral(" ");
    for (const PinyinQuery::Unit &u : r)
        p += unitPattern(u) + QLatin1Char(' ');
    switch (span) {
    case PinyinQuery::Span::Whole:
        return p;
    case PinyinQuery::Span::Start:
        return p + QLatin1Char('*');
    case PinyinQuery::Span::Anywhere:
        break;
    }
    return QLatin1Char('*') + p + QLatin1Char('*');
}

} // namespace

std::optional<PinyinQuery> PinyinQuery::read(const QString &text)
{
    if (text.size() > kLongestQuery)
        return std::nullopt;
    QString spelled = text;
    spelled.replace(QLatin1String("u:"), QStringLiteral("ü"))
        .replace(QLatin1String("U:"), QStringLiteral("Ü"));
    QList<int> marks;
    const QString plain = PinyinKey::plainLetters(spelled, &marks);

    QList<Piece> pieces;
    Piece current;
    auto endPiece = [&] {
        if (!current.letters.isEmpty())
            pieces.append(current);
        current = Piece();
    };
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) {
            current.letters += c.toLower();
            current.marks.append(marks.at(i));
        } else if (u >= '0' && u <= '5') {
            if (current.letters.isEmpty())
                return std::nullopt; // a tone with no syllable before it
            current.digit = u == '0' ? 5 : u - '0';
            endPiece();
        } else if (u == ' ' || u == '\'' || u == 0x2019 || u == 0x3000) {
            endPiece();
        } else {
            return std::nullopt;
        }
    }
    endPiece();
    if (pieces.isEmpty())
        return std::nullopt;

    // Whole syllables where every piece can be read so; else initials where needed.
    QList<QList<Reading>> perPiece;
    bool whole = true;
    for (const Piece &p : std::as_const(pieces)) {
        perPiece.append(readingsOf(p, false));
        whole = whole && !perPiece.last().isEmpty();
    }
    if (!whole) {
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (perPiece[i].isEmpty())
                perPiece[i] = readingsOf(pieces[i], true);
            if (perPiece[i].isEmpty())
                return std::nullopt;
        }
    }

    PinyinQuery q;
    q.m_readings = {Reading()};
    for (const QList<Reading> &ways : std::as_const(perPiece)) {
        QList<Reading> next;
        for (const Reading &head : std::as_const(q.m_readings)) {
            for (const Reading &way : ways) {
                if (next.size() < kMostReadings)
                    next.append(head + way);
            }
        }
        q.m_readings = next;
    }
    // Fewest syllables first: "xian" before "xi an".
    std::stable_sort(q.m_readings.begin(), q.m_readings.end(),
                     [](const Reading &a, const Reading &b) { return a.size() < b.size(); });
    if (!whole && q.m_readings.first().size() < 2)
        return std::nullopt; // one initial alone is a letter, not a word
    for (const Reading &r : std::as_const(q.m_readings)) {
        std::vector<KeyUnit> units;
        for (const Unit &u : r)
            units.push_back({u.letters.toStdString(), char(u.tone ? '0' + u.tone : 0), u.initial});
        q.m_keyReadings.push_back(std::move(units));
    }
    return q;
}

QString PinyinQuery::shown() const
{
    QStringList all;
    for (const Reading &r : m_readings) {
        QStringList units;
        for (const Unit &u : r)
            units << (u.initial ? u.letters : PinyinKey::markedSyllable(u.letters, u.tone));
        all << units.join(QLatin1Char(' '));
        if (all.size() == 3 && m_readings.size() > 3) {
            all << QStringLiteral("…");
            break;
        }
    }
    return all.join(QLatin1String(" / "));
}

QString PinyinQuery::keyPattern(Span span) const
{
    QString common;
    bool same = true;
    for (qsizetype i = 0; i < m_readings.size(); ++i) {
        const QString p = readingPattern(m_readings[i], span);
        if (i == 0) {
            common = p;
            continue;
        }
        qsizetype n = 0;
        while (n < common.size() && n < p.size() && common.at(n) == p.at(n))
            ++n;
        same = same && n == common.size() && n == p.size();
        common.truncate(n);
    }
    if (same)
        return common;
    // Every reading begins with what they share; the rest is left to matches().
    return common.endsWith(QLatin1Char('*')) ? common : common + QLatin1Char('*');
}

std::optional<QString> PinyinQuery::oneSyllable() const
{
    // "hao" is also ha o; the reader of one syllable meant the syllable.
    for (const Reading &r : m_readings) {
        if (r.size() == 1 && !r.first().initial)
            return r.first().letters;
    }
    return std::nullopt;
}

bool PinyinQuery::matches(std::string_view key, Span span) const
{
    // The tokens between blanks; a word's reading has a handful.
    QVarLengthArray<std::string_view, 16> tokens;
    for (size_t i = 0; i < key.size();) {
        const size_t blank = key.find(' ', i);
        const size_t end = blank == std::string_view::npos ? key.size() : blank;
        if (end > i)
            tokens.append(key.substr(i, end - i));
        i = end + 1;
    }
    auto unitMatches = [](const KeyUnit &u, std::string_view token) {
        if (token.size() < 2 || token.front() == '#') // "#ok": not pinyin
            return false;
        const std::string_view letters = token.substr(0, token.size() - 1);
        if (u.initial)
            return letters.substr(0, u.letters.size()) == u.letters;
        return letters == u.letters && (!u.tone || token.back() == u.tone);
    };
    const qsizetype count = tokens.size();
    for (const std::vector<KeyUnit> &r : m_keyReadings) {
        const qsizetype n = qsizetype(r.size());
        if (n > count || (span == Span::Whole && n != count))
            continue;
        const qsizetype last = span == Span::Anywhere ? count - n : 0;
        for (qsizetype from = 0; from <= last; ++from) {
            qsizetype i = 0;
            while (i < n && unitMatches(r[size_t(i)], tokens[from + i]))
                ++i;
            if (i == n)
                return true;
        }
    }
    return false;
}
