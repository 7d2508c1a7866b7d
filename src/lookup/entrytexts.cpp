#include "entrytexts.h"

#include "datanames.h"
#include "openrecords.h"
#include "readings.h"

namespace
{
const QString kBreak = QStringLiteral("\r\n\r\n");
}

QString entryReading(DictionaryDb &db, const QString &text, const QString &readingTable)
{
    const QString own = db.fieldText(Fields::pinyin).value_or(QString());
    if (!own.isEmpty())
        return own + QLatin1Char(' ');
    return textPy(readingTable, text);
}

QString wordEntryText(DictionaryDb &db, const QString &word, KeyPair wordKeys,
                      const QString &readingTable)
{
    openRecords(db, RecordSource::select(Tables::ci, Criterion::equals(Fields::ciyu, word)));
    const QString stored = db.fieldText(Fields::jieshi).value_or(QString());
    return QStringLiteral("词语： ") + word + kBreak + QStringLiteral("拼音： ") +
           entryReading(db, word, readingTable) + kBreak + QStringLiteral("解释： ") +
           decodeText(stored, wordKeys.low, wordKeys.high);
}

std::optional<QString> idiomEntryText(DictionaryDb &db, const QString &idiom,
                                      const QString &readingTable)
{
    openRecords(db, RecordSource::select(Tables::cy, Criterion::equals(Fields::name, idiom)));
    if (!db.hasCurrent())
        return std::nullopt;
    return QStringLiteral("成语：  ") + idiom + kBreak + QStringLiteral("拼音：  ") +
           entryReading(db, idiom, readingTable) + kBreak + QStringLiteral("解释：  ") +
           db.fieldText(1).value_or(QString());
}

QString fullTextEntryText(DictionaryDb &db, const QString &word, KeyPair wordKeys)
{
    openRecords(db, RecordSource::select(Tables::ci, Criterion::equals(Fields::ciyu, word)));
    const QString stored = db.fieldText(Fields::jieshi).value_or(QString());
    return QStringLiteral("词语： ") + word + kBreak + QStringLiteral("解释： ") +
           decodeText(stored, wordKeys.low, wordKeys.high);
}
