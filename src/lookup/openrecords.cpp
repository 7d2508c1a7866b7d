#include "openrecords.h"

#include "dictionarydb.h"
#include "lookuplog.h"

bool openRecords(DictionaryDb &db, const RecordSource &source)
{
    if (db.setRecordSource(source) && db.refresh())
        return true;
    // A data file that did not open has been reported once already, with its own message.
    if (db.isOpen())
        qCWarning(lookupLog) << "cannot read the records of" << source.table;
    return false;
}
