#include "readings.h"

#include "characterclass.h"
#include "firstoccurrence.h"

#include <algorithm>
#include <vector>

namespace
{

// Every window keeps its own copy of a table and looks up character after character in it, so
// the first-occurrence index of the last few tables is kept. A table is known by its buffer: the
// cache holds a copy, so the buffer cannot change or be reused while it is cached.
qsizetype firstOccurrence(const QString &table, QStringView needle)
{
    // Below this a scan costs less than building an index.
    constexpr qsizetype indexFrom = 4096;
    if (table.size() < indexFrom || needle.isEmpty())
        return table.indexOf(needle);
    thread_local std::vector<FirstOccurrence> cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->text().constData() == table.constData() && it->text().size() == table.size()) {
            std::rotate(cache.begin(), it, it + 1);
            return cache.front().indexOf(needle);
        }
    }
    constexpr size_t kept = 4;
    if (cache.size() == kept)
        cache.pop_back();
    cache.insert(cache.begin(), FirstOccurrence(table));
    return cache.front().indexOf(needle);
}

} // namespace

std::optional<QString> characterReading(const QString &table, const QString &c)
{
    if (c.isEmpty())
        return std::nullopt;
    const qsizetype p = firstOccurrence(table, c);
    if (p < 0)
        return std::nullopt;
    const QStringView after = QStringView(table).mid(p + 1, 7);
    qsizetype end = 0;
    while (end < after.size() && after.at(end) != u' ' && after.at(end) != u'\t')
        ++end;
    return after.left(end).toString();
}

std::optional<QPair<QString, QString>> wordReading(const QString &wordTable, const QString &pair)
{
    if (pair.size() < 2)
        return std::nullopt;
    const qsizetype p = firstOccurrence(wordTable, pair);
    if (p < 0)
        return std::nullopt;
    QStringView t = QStringView(wordTable).mid(p + 2, 14);
    const qsizetype first = t.indexOf(u' ');
    if (first < 0)
        return QPair<QString, QString>();
    const qsizetype second = t.indexOf(u' ', first + 1);
    if (second >= 0)
        t = t.left(second);
    return QPair<QString, QString>(t.left(first).toString(), t.mid(first + 1).toString());
}

QString textReading(const QString &table, const QString &s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        switch (characterClass(ch, ClassVariant::ReadingAndIdiomAnnotation)) {
        case CharClass::LineBreak:
            out += ch;
            ++i; // the line feed of the pair, whatever it is
            break;
        case CharClass::PlainLatin:
        case CharClass::FullWidthSymbol:
            out += ch;
            break;
        case CharClass::ScriptG:
        case CharClass::Other:
            if (const auto r = characterReading(table, QString(ch)))
                out += *r + u' ';
            break;
        }
    }
    return out;
}

QString characterPy(const QString &table, const QString &text)
{
    return characterReading(table, text).value_or(QString());
}

QString textPy(const QString &table, const QString &text)
{
    return textReading(table, text);
}
