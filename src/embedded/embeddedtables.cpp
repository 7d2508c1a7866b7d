#include "embeddedtables.h"

#include "resourcetable.h"
#include "tablenumbers.h"

namespace Embedded
{

AttributeTables attributeTables()
{
    using ResourceTable::joined;
    using ResourceTable::text;
    return AttributeTables(text(TableNumbers::strokeCounts), joined(TableNumbers::radicals),
                           text(TableNumbers::inputCodes[0]), text(TableNumbers::inputCodes[1]),
                           joined(TableNumbers::strokeOrders));
}

AttributeTables radicalTables()
{
    return AttributeTables(ResourceTable::text(TableNumbers::strokeCounts), radicalTable(),
                           QString(), QString(), QString());
}

QString radicalTable()
{
    return ResourceTable::joined(TableNumbers::radicals);
}

SyllableTables syllableTables()
{
    using ResourceTable::text;
    return SyllableTables(text(TableNumbers::syllables), text(TableNumbers::syllableCharacters[0]),
                          text(TableNumbers::syllableCharacters[1]));
}

StrokeIndex strokeIndex()
{
    return StrokeIndex(ResourceTable::text(TableNumbers::strokeIndex));
}

EntryTables entryTables()
{
    return {attributeTables(), characterReadings()};
}

QString characterReadings()
{
    return ResourceTable::joined(TableNumbers::characterReadings);
}

QString polyphonicWords()
{
    return ResourceTable::text(TableNumbers::polyphonicWords);
}

} // namespace Embedded
