#pragma once

#include "residue.h"

#include <QString>

// Clean-up of the explanation texts of the public sources, so that they read well in the windows.
//
// clang-format off
// A character explanation becomes one run of text in which every sense starts with a sense number
// and every sub-entry with "【", which is what the character window's formatting breaks on:
//
//   "1.火烧貌。 2.燥。"                 -> "⒈火烧貌。⒉燥。"
//   "⒈走～路。\n\n ⒉\n\n ⒊做，办事。"  -> "⒈走～路。⒉做，办事。"   (empty sense dropped, renumbered)
//   "⒉\n\n 【暧昧】①含糊。"            -> "⒉［暧昧］①含糊。"       (a sense's own heading stays
//                                                                  on the sense's line)
//
// A word explanation keeps one sense per line, lines ending in CR LF:
//
//   "1.诏书上的话。 \n2.告诫吩咐。"  -> "1.诏书上的话。\r\n2.告诫吩咐。"
//   "1.加入股份。"                    -> "加入股份。"        (a lone sense is not numbered)
// clang-format on

// Sense numbers with a full stop, ⒈ to ⒛ (1 to 20), and circled ones, ① to ⑩ then ⑾ to ⒇ (the
// circled ⑪ to ⑳ are read as well). 0 or a null character when there is no such number.
int fullStopSenseNumber(QChar c);
int circledSenseNumber(QChar c);
QChar fullStopSenseSymbol(int n);
QChar circledSenseSymbol(int n);
inline bool isSenseNumber(QChar c)
{
    return fullStopSenseNumber(c) > 0 || circledSenseNumber(c) > 0;
}

// The scraper that made the sources lost a full stop and the character after it in a few places
// and left a symbol in their place; the symbol tells which character it was ("◇" for "。后",
// "〓" for "。湖", …). Puts the text back, or "□" where the character cannot be known. A "◇"
// before an example with "～" is the figurative-use mark and becomes a full stop.
// Each function that cleans up adds what it removed and repaired to *counts, where one is given.
QString repairStraySymbols(const QString &text, ResidueCounts *counts = nullptr);

// Chinese punctuation in Chinese text: ASCII commas, semicolons, colons, exclamation marks and
// brackets next to Chinese become full-width, and question marks after a question word, "--" a
// dash, ASCII double quotes curly ones, the small forms (﹐﹑﹔﹕) normal ones, "．" in a book
// title a middle dot; blanks between Chinese characters go; an opening quotation mark that the
// scraper stripped after 同, 通, 见, 作, 称, 叫, 即 or 为 comes back ("通搉”" -> "通“搉”").
QString normalisePunctuation(const QString &text, ResidueCounts *counts = nullptr);

QString normaliseCharacterExplanation(const QString &text, ResidueCounts *counts = nullptr);

// Numbers the senses of a character explanation afresh, ⒈ ⒉ … in order, and ① ② … from ① under
// each of them and each "【".
QString renumberSenses(const QString &text);
QString normaliseWordExplanation(const QString &text, ResidueCounts *counts = nullptr);

// Lines of a text with their blanks trimmed; empty lines and rule lines ("────") are left out.
QStringList meaningfulLines(const QString &text, ResidueCounts *counts = nullptr);
