// The embedded forms of the data library's tables. They live in yanlan_datatables, beside the
// tables themselves, so that only a program that carries the tables can ask for them.
#include "attributetables.h"
#include "resourcetable.h"
#include "syllabletables.h"

SyllableTables SyllableTables::embedded()
{
    return SyllableTables(ResourceTable::text(107), ResourceTable::text(102),
                          ResourceTable::text(104));
}

AttributeTables AttributeTables::embedded()
{
    using ResourceTable::text;
    return AttributeTables(text(101), text(116) + text(117) + text(118), text(105), text(106),
                           text(114) + text(115) + text(119));
}
