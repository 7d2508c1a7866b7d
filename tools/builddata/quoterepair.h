#pragma once

#include <QString>

// Puts back the opening quotation mark that the scraper took from a quotation whose closing ”
// it left, where the text shows where the quotation began. Line by line, each ” with no “ open
// before it is matched, in this order, with:
//
//   a colon after a source or a speaker     《老学庵笔记》卷五：田登作郡…。”  -> 卷五：“田登…
//   a speaker or a commentary at the start  师古曰提，掷也。”               -> 师古曰：“提，掷也。”
//   of its sentence, its colon lost too     。注；理也。”                    -> 。注：“理也。”
//   a short word or example after a         上面是爪”                        -> 上面是“爪”
//   punctuation mark or a word that         如～～不齐”、～～错落”          -> 如“～～不齐”、“～～错落”
//   introduces one                          亦作“叩阍无计”、叩天无路”      -> 、“叩天无路”
//   the start of a quotation's line         不许你日后来讨。”——《红楼梦》  -> “…讨。”——《红楼梦》
//
// Any other ” stays as it is: there is no telling where its quotation began.
QString restoreLostOpeningQuotes(const QString &text, int *restored = nullptr);
