#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The radicals the radical index offers, grouped by the radical's own stroke count. An item is
// a radical form that heads a group of the radical table ("口", or with a qualifier
// "阝（左）"), or a cross reference: a variant form and the radical its characters are filed
// under, "爿(见丬)". Three variants are shapes the GBK code page has only as user-defined
// characters; their items use those code points (U+E81C ⺈, U+E81D ⺋, U+E823 ⺗).
struct RadicalStrokeGroup {
    QString name;      // "一画" … "十二画以上"
    QStringList items; // in the index's order
};

// The 12 groups, 212 items in all.
const QList<RadicalStrokeGroup> &radicalIndexGroups();

// The radical form an item stands for, as it heads its group: the item itself, or for a cross
// reference the radical inside the brackets ("爿(见丬)" -> "丬").
QString radicalOfIndexItem(const QString &item);
