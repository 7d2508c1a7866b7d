// The reading tables as embedded; in yanlan_readingtables, which carries the tables (the data
// builder uses the reading functions on tables it has just written, and links none).
#include "readings.h"
#include "resourcetable.h"

QString characterReadingTable()
{
    QString t;
    for (int n = 108; n <= 112; ++n)
        t += ResourceTable::text(n);
    return t;
}

QString polyphonicWordTable()
{
    return ResourceTable::text(121);
}
