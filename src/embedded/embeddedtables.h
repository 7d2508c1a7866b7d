#pragma once

#include "attributetables.h"
#include "characterentry.h"
#include "strokeindex.h"
#include "syllabletables.h"

#include <QString>

// The look-up tables as the programs embed them (yanlan_embedded, which links the generated tables
// themselves). Only the programs and the tests of the built data link this library: the libraries
// below it take their tables as values, so their unit tests bring small tables of their own.
namespace Embedded
{
AttributeTables attributeTables(); // 101, 116+117+118, 105+106, 114+115+119
AttributeTables radicalTables();   // the strokes and radicals alone, for the radical index
QString radicalTable();            // 116+117+118 joined
SyllableTables syllableTables();   // 107, 102, 104
StrokeIndex strokeIndex();         // 113
EntryTables entryTables();         // the attribute tables and the character readings
QString characterReadings();       // 108 … 112 joined
QString polyphonicWords();         // 121
} // namespace Embedded
