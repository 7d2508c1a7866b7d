#include "datastamp.h"

#include "datanames.h"
#include "dictionarydb.h"

std::optional<DataStamp> readDataStamp(DictionaryDb &db)
{
    if (!db.setRecordSource(RecordSource::wholeTable(Tables::laiyuan)) || !db.refresh())
        return std::nullopt;
    DataStamp stamp;
    for (bool more = db.hasCurrent(); more; more = db.moveNext() && !db.atEof()) {
        const QString name = db.fieldText(Fields::name).value_or(QString());
        if (name == QLatin1String("built"))
            stamp.built = db.fieldText(Fields::zhi).value_or(QString());
        else if (name == QLatin1String("digest"))
            stamp.digest = db.fieldText(Fields::zhi).value_or(QString());
    }
    if (stamp.built.isEmpty() && stamp.digest.isEmpty())
        return std::nullopt;
    return stamp;
}
