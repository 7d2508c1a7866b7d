#pragma once

#include <QString>
#include <QStringList>

// The stroke-count index table (113): every character under its total stroke count, the count
// leading its run and a blank closing it, the counts in ascending order:
//
//   "1一丨丶丿乀乁乙乚乛 2丁七… 3… … 48龘 "
//   StrokeIndex(table).charactersOf("1") == {"一", "丨", …, "乛"}
//
// A count is matched as a whole, so "3" never lands in the run of 13 or 33.
class StrokeIndex
{
public:
    explicit StrokeIndex(QString table);
    StrokeIndex() = default;

    // The characters of COUNT in table order; empty when the table has no entry for it.
    QStringList charactersOf(const QString &count) const;

private:
    QString m_table;
};
