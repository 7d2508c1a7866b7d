#include "entrytexts.h"

#include "datanames.h"
#include "openrecords.h"
#include "readings.h"

namespace
{
const QString kBreak = QStringLiteral("\r\n\r\n");

// Opens the records of one word and stands on the one of the given occurrence, or on the first.
void openOccurrence(DictionaryDb &db, const QString &table, const QString &field,
                    const QString &word, int occurrence)
{
    openRecords(db, RecordSource::select(table, Criterion::equals(field, word)));
    for (int i = 0; i < occurrence && db.hasCurrent(); ++i) {
        if (!db.moveNext() || !db.hasCurrent()) {
            db.moveFirst();
            return;
        }
    }
}
} // namespace

QString entryReading(DictionaryDb &db, const QString &text, const QString &readingTable)
{
    const QString own = db.fieldText(Fields::pinyin).value_or(QString());
    if (!own.isEmpty())
        return own + QLatin1Char(' ');
    return textPy(readingTable, text);
}

QString wordEntryText(DictionaryDb &db, const QString &word, KeyPair wordKeys,
                      const QString &readingTable, int occurrence)
{
    openOccurrence(db, Tables::ci, Fields::ciyu, word, occurrence);
    const QString stored = db.fieldText(Fields::jieshi).value_or(QString());
    return QStringLiteral("词语： ") + word + kBreak + QStringLiteral("拼音： ") +
           entryReading(db, word, readingTable) + kBreak + QStringLiteral("解释： ") +
           decodeText(stored, wordKeys.low, wordKeys.high);
}

std::optional<QString> idiomEntryText(DictionaryDb &db, const QString &idiom,
                                      const QString &readingTable, int occurrence)
{
    openOccurrence(db, Tables::cy, Fields::name, idiom, occurrence);
    if (!db.hasCurrent())
        return std::nullopt;
    return QStringLiteral("成语：  ") + idiom + kBreak + QStringLiteral("拼音：  ") +
           entryReading(db, idiom, readingTable) + kBreak + QStringLiteral("解释：  ") +
           db.fieldText(1).value_or(QString());
}

QString fullTextEntryText(DictionaryDb &db, const QString &word, KeyPair wordKeys,
                          const QString &found, int occurrence)
{
    openRecords(db, RecordSource::select(Tables::ci, Criterion::equals(Fields::ciyu, word)));
    QString first;
    bool haveFirst = false;
    int seen = 0;
    for (bool more = db.hasCurrent(); more; more = db.moveNext() && db.hasCurrent()) {
        const QString explanation = decodeText(db.fieldText(Fields::jieshi).value_or(QString()),
                                               wordKeys.low, wordKeys.high);
        if (!haveFirst) {
            first = explanation;
            haveFirst = true;
        }
        if (found.isEmpty() || !explanation.contains(found))
            continue;
        if (seen++ == occurrence) {
            first = explanation;
            break;
        }
    }
    return QStringLiteral("词语： ") + word + kBreak + QStringLiteral("解释： ") + first;
}
