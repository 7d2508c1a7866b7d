#include "lookuplog.h"

#include "dictionarydb.h"

Q_LOGGING_CATEGORY(lookupLog, "yanlan.lookup")

bool openRecords(DictionaryDb &db, const RecordSource &source)
{
    if (db.setRecordSource(source) && db.refresh())
        return true;
    // A data file that did not open has been reported once already, with its own message.
    if (db.isOpen())
        qCWarning(lookupLog) << "cannot read the records of" << source.table;
    return false;
}
