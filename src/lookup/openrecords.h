#pragma once

class DictionaryDb;
struct RecordSource;

// Sets the record source and reads it from its start; a failure is logged under lookupLog and the
// look-up then finds nothing in it.
bool openRecords(DictionaryDb &db, const RecordSource &source);
