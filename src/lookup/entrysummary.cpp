#include "entrysummary.h"

#include "characterlookup.h"
#include "datanames.h"
#include "entrytexts.h"
#include "lookupprofile.h"
#include "openrecords.h"

#include <QRegularExpression>

namespace
{
// The most characters a word of the tables has, and then some.
constexpr int kLongestWord = 12;
constexpr int kFirstLines = 4;
constexpr int kLongestSense = 120;

bool hasRecord(DictionaryDb &db, const QString &table, const QString &field, const QString &text)
{
    return openRecords(db, RecordSource::select(table, Criterion::equals(field, text))) &&
           db.hasCurrent();
}

bool isHan(uint c)
{
    return QChar::script(c) == QChar::Script_Han;
}

// What may stand inside a word: ideographs, letters and digits (卡拉OK, 3D), never blanks or
// punctuation.
bool insideWord(uint c)
{
    return isHan(c) || QChar::isLetterOrNumber(c);
}

QStringList firstLines(const QString &body)
{
    QStringList lines;
    for (const QString &line : body.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
        const QString t = line.trimmed();
        if (t.isEmpty())
            continue;
        lines << t;
        if (lines.size() == kFirstLines)
            break;
    }
    return lines;
}

// What follows the label "解释：" of a word or idiom window's text.
QString explanationOf(const QString &entryText)
{
    const QString label = QStringLiteral("解释：");
    const qsizetype at = entryText.indexOf(label);
    return at < 0 ? QString() : entryText.mid(at + label.size()).trimmed();
}
} // namespace

EntryKind entryKindOf(DictionaryDb &db, const QString &text)
{
    const QList<uint> units = text.toUcs4();
    if (units.size() == 1)
        return EntryKind::Character;
    if (hasRecord(db, Tables::cy, Fields::name, text))
        return EntryKind::Idiom;
    return EntryKind::Word;
}

EntrySummary summarizeCharacter(const CharacterDisplay &entry)
{
    EntrySummary s;
    s.text = entry.character;
    s.kind = EntryKind::Character;
    s.reading = entry.boxes[CharacterDisplay::Reading];
    // The first line repeats the character and its reading.
    const qsizetype firstBreak = entry.explanation.indexOf(QLatin1Char('\n'));
    const QString body = firstBreak < 0 ? QString() : entry.explanation.mid(firstBreak + 1);
    s.lines = firstLines(body);
    s.firstSense = firstSenseOf(body);
    return s;
}

std::optional<EntrySummary> summarizeWord(DictionaryDb &db, const QString &text, EntryKind kind,
                                          const QString &readingTable, KeyPair wordKeys)
{
    std::optional<QString> entry;
    if (kind == EntryKind::Idiom) {
        entry = idiomEntryText(db, text, readingTable);
    } else if (hasRecord(db, Tables::ci, Fields::ciyu, text)) {
        entry = wordEntryText(db, text, wordKeys, readingTable);
    }
    if (!entry)
        return std::nullopt;
    // Both texts leave the entry's record current.
    EntrySummary s;
    s.text = text;
    s.kind = kind;
    s.reading = entryReading(db, text, readingTable).trimmed();
    const QString body = explanationOf(*entry);
    s.lines = firstLines(body);
    s.firstSense = firstSenseOf(body);
    return s;
}

std::optional<EntrySummary> summarizeEntry(DictionaryDb &db, const QString &text,
                                           const EntryTables &tables, KeyPair characterKeys,
                                           KeyPair wordKeys)
{
    const EntryKind kind = entryKindOf(db, text);
    if (kind != EntryKind::Character)
        return summarizeWord(db, text, kind, tables.readings, wordKeys);
    const LookupOutcome o =
        lookUpCharacter(db, text, LookupProfile::characterWindow(), tables, characterKeys);
    if (o.kind != LookupOutcome::Kind::Shown || o.entry.character != text)
        return std::nullopt;
    return summarizeCharacter(o.entry);
}

std::optional<QString> longestEntryAt(DictionaryDb &db, const QString &text)
{
    const QList<uint> all = text.toUcs4();
    qsizetype start = 0;
    while (start < all.size() && !isHan(all.at(start))) {
        if (all.at(start) == '\n' || all.at(start) == '\r')
            return std::nullopt;
        ++start;
    }
    if (start == all.size())
        return std::nullopt;
    qsizetype end = start;
    while (end < all.size() && end - start < kLongestWord && insideWord(all.at(end)))
        ++end;
    const auto *codes = reinterpret_cast<const char32_t *>(all.constData());
    for (qsizetype length = end - start; length >= 2; --length) {
        const QString candidate = QString::fromUcs4(codes + start, length);
        if (hasRecord(db, Tables::ci, Fields::ciyu, candidate) ||
            hasRecord(db, Tables::cy, Fields::name, candidate))
            return candidate;
    }
    return QString::fromUcs4(codes + start, 1);
}

QString firstSenseOf(const QString &explanation)
{
    static const QRegularExpression leadingNumber(QStringLiteral(
        "^\\s*(?:[\\x{2488}-\\x{249B}]|[\\x{2460}-\\x{2473}]|\\d+\\s*[.．、]|[（(]\\d+[）)])\\s*"));
    // The second sense: ⒉ … or ② … anywhere, "2." only where a sentence ends before it.
    static const QRegularExpression nextSense(QStringLiteral(
        "[\\x{2489}-\\x{249B}]|[\\x{2461}-\\x{2473}]|[（(][2-9][）)]|"
        "(?<=[。；;])\\s*[2-9]\\s*[.．、]"));
    const QStringList lines = firstLines(explanation);
    if (lines.isEmpty())
        return QString();
    QString sense = lines.first();
    sense.remove(leadingNumber);
    const QRegularExpressionMatch next = nextSense.match(sense);
    if (next.hasMatch())
        sense.truncate(next.capturedStart());
    sense = sense.trimmed();
    if (sense.size() > kLongestSense)
        sense = sense.left(kLongestSense - 1) + QStringLiteral("…");
    return sense;
}
