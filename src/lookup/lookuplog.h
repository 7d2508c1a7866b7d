#pragma once

#include <QLoggingCategory>

class DictionaryDb;
struct RecordSource;

// What failed in a look-up: a record source that cannot be opened on a data file that did open
// (a damaged page, a table that is not what it should be).
Q_DECLARE_LOGGING_CATEGORY(lookupLog)

// Sets the record source and reads it from its start; a failure is logged under lookupLog and the
// look-up then finds nothing in it.
bool openRecords(DictionaryDb &db, const RecordSource &source);
