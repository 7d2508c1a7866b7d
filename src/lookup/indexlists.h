#pragma once

#include <QString>
#include <QStringList>

// The fixed lists of the three index windows, and the rules they are shown by, shared by the
// windows and the terminal.
namespace IndexLists
{
// The pinyin index: the 26 initials in the order a reader learns them, "b p m f d t n l …",
// with "a", "e" and "o" (the syllables without an initial consonant) where they stand.
QStringList pinyinInitials();

// The radical index: the 12 groups by the radical's own stroke count, "一画" … "十二画以上",
// then "显示全部", which stands for all of them.
QStringList radicalGroupChoices();
QString allRadicalGroups(); // "显示全部"
// The radicals of a choice of radicalGroupChoices(), in the index's order; empty for any other
// text.
QStringList radicalsOfChoice(const QString &choice);

// The counts offered before a radical is chosen: residual "0" … "36", "39", "48"; total "1" …
// "36", "39", "48".
QStringList residualCountItems();
QStringList totalCountItems();

// The visible columns of the radical list for COUNT radicals: 1 up to 9, 2 for 11 to 19, 3 for
// 21 to 29, 4 from 31; at exactly 10, 20 or 30 the list keeps the number it has (PREVIOUS).
int radicalColumns(int count, int previous);

// The stroke-count index: "1" … "33", "35", "36", "39", "48".
QStringList strokeCounts();

// How an item of the radical index is drawn. Three variant shapes are stored as the
// user-defined code points GBK holds them at; they are drawn as the radical supplement shapes
// ("\ue81c(见刀)" is drawn "⺈(见刀)"). Every other item is drawn as it is.
QString displayedRadicalItem(const QString &item);
// The stored item for a drawn one: the inverse of displayedRadicalItem().
QString storedRadicalItem(const QString &displayed);
// The stored item of the radical index that a typed radical stands for: an item as drawn or as
// stored, with half-width or full-width brackets, or the bare variant form of a cross reference.
// Any other text comes back as typed, in its stored form (it may still head a group of the
// radical table, as "亻" does).
//   typedRadicalItem("爿") == typedRadicalItem("爿（见丬）") == "爿(见丬)"
//   typedRadicalItem("阝(左)") == "阝（左）"; typedRadicalItem("⺈") == "\ue81c(见刀)"
QString typedRadicalItem(const QString &typed);
} // namespace IndexLists
