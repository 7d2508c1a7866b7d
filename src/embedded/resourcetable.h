#pragma once

#include <QList>
#include <QString>

#include <array>

// The embedded reference tables, by number (tablenumbers.h). The programs link the generated
// tables (yanlan_tables); a table that is not there reads as empty text and is reported in the data
// log. The programs check missing() at start-up and stop with a clear error rather than answer
// every look-up with nothing.
namespace ResourceTable
{
QString text(int number);
// A table stored in parts, read joined in the order given.
template <std::size_t N> QString joined(const std::array<int, N> &parts)
{
    QString all;
    for (int n : parts)
        all += text(n);
    return all;
}
// The numbers of every table a program reads.
QList<int> numbers();
// The numbers of the tables that are absent or empty; none in a sound build.
QList<int> missing();
// The same for a folder of table files named 101.txt, 102.txt, …
QList<int> missingFrom(const QString &folder);
} // namespace ResourceTable
