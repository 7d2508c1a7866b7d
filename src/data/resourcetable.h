#pragma once

#include <QList>
#include <QString>

// The embedded reference tables, by number: 101 stroke counts, 102 and 104 the syllable
// characters, 105 and 106 input codes, 107 the syllables, 108 to 112 character readings, 113 the
// stroke-count index, 114, 115 and 119 stroke orders, 116 to 118 radicals, 121 polyphonic words.
// The programs link the generated tables (yanlan_tables); a table that is not there reads as
// empty text and is reported in the data log. The programs check missing() at start-up and stop
// with a clear error rather than answer every look-up with nothing.
namespace ResourceTable
{
QString text(int number);
// The numbers of every table a program reads.
QList<int> numbers();
// The numbers of the tables that are absent or empty; none in a sound build.
QList<int> missing();
// The same for a folder of table files named 101.txt, 102.txt, …
QList<int> missingFrom(const QString &folder);
} // namespace ResourceTable
