#pragma once

#include "firstoccurrence.h"

#include <QString>
#include <QStringList>

// A character's stroke count, radical, 五笔 input code and stroke order, looked up in the
// embedded reference tables by the first occurrence of the character in the table's text.
//
// Stroke counts (101), each count after its run:  " 一丨丶 1 丁七 2 … 龘 48 "
// Radicals (116+117+118), by residual strokes:     "人部亻部○(1)亿…(5)你…●"
// Input codes (105, then 106):                      "工aaaa 式aad 匿aadk "
// Stroke orders (114+115+119), 1 to 5 = 横竖撇捺折:  "一1 丁12 七15 "
//
//   strokeCountOf("好") == "6"; radicalOf("你") == {"亻|人", "5"};
//   inputCodeOf("工") == "aaaa"; strokeOrderOf("好") == "折撇横折竖横"
//
// An empty result means that the character is not in the table. Line breaks in a stored table
// are no part of it and are dropped.
class AttributeTables
{
public:
    AttributeTables(QString strokeCounts, QString radicals, QString inputCodes1,
                    QString inputCodes2, QString strokeOrders);
    AttributeTables() = default; // empty tables: every look-up finds nothing

    QString strokeCountOf(const QString &x) const;
    struct Radical {
        QString radical;  // one form, or the header's last two forms "亻|人"
        QString residual; // the strokes outside the radical
        QStringList forms; // every form of the header, in its order: {"人", "亻"}
    };
    Radical radicalOf(const QString &x) const;
    // The form of the radical that the strokes outside it are counted against, as the entry
    // shows it: x itself where it heads its group (女 for 女), else the one form of the header
    // whose own stroke count is x's total less its residual (江 氵, 泰 氺, 鳩 鳥). Where forms of
    // one count leave that open (亻 and 人), radicalOf's radical: "亻|人".
    QString radicalShownFor(const QString &x) const;
    QString inputCodeOf(const QString &x) const;
    QString strokeOrderOf(const QString &x) const;

    const QString &strokeCountTable() const { return m_strokeCounts.text(); }
    const QString &radicalTable() const { return m_radicals.text(); }

private:
    qsizetype memberPosition(const QString &x) const;

    FirstOccurrence m_strokeCounts;
    FirstOccurrence m_radicals;
    FirstOccurrence m_inputCodes1;
    FirstOccurrence m_inputCodes2;
    FirstOccurrence m_strokeOrders;
};
