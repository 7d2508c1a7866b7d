#pragma once

#include "sources.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Where a variant form of a character sends the reader: the character that has a modern
// explanation, and the words that say what the variant is.
struct VariantTarget {
    char32_t target = 0; // 0 when no explained character was found
    QString lead;        // "“说”的繁体字。" or "同“X”。"

    bool isValid() const { return target != 0; }
};

// The Unihan fields that findVariantTarget reads.
QStringList variantFields();

// The code points of one variant field, in Unihan's order, without the sources that may
// follow each ("U+8AAA<kMatthews U+8AAC" -> 說, 説).
QList<char32_t> variantsOf(char32_t c, const QString &field, const Unihan &unihan);

// For a character without a modern explanation, the explained character to show instead, in
// this order of preference (within one field, in Unihan's order; never the character itself):
//   1. a kSimplifiedVariant: the character is a traditional form of X -> "“X”的繁体字。"
//      (說 -> 说);
//   2. a kTraditionalVariant, then a kZVariant, then a kSemanticVariant -> "同“X”。"
//      (the same character or one of the same meaning, written otherwise);
//   3. one step further: the kSimplifiedVariant X of such a variant V, when V itself has no
//      modern explanation -> "同“X”。" (戯, a variant of 戲, is 戏).
// No target when none of these is explained.
VariantTarget findVariantTarget(char32_t c, const Unihan &unihan,
                                const std::function<bool(char32_t)> &hasModernExplanation);

// Whether Unihan knows form as a variant of c: one of c's variant fields names it or one of its
// names c (kTraditionalVariant, kSimplifiedVariant, kSemanticVariant, kZVariant), or it is such
// a variant of a traditional form of c (妆: 妝, and 粧 through 妝).
bool isKnownVariant(char32_t c, char32_t form, const Unihan &unihan);

// What the brackets after a headword show, made to agree with Unihan. The source's forms that
// are known variants stay, in its order; the others go. A simplified character (one that is no
// traditional form of itself) shows its traditional forms where none of them is left, first:
//
//   门 with the source's 閠      -> 門        (one dropped, one added)
//   专 with 專、聑               -> 專、聑    (聑 is a variant of 專)
//   车 with nothing              -> 車
//   机 jī with nothing           -> 機        (its own traditional form too; 機 reads jī)
//   干 gān with nothing          -> 乾        (干 gàn takes 幹, 了 le nothing)
//   干 gàn with 幹               -> 幹        (干 is also its own traditional form)
struct HeadingForms {
    QString forms; // joined by "、", empty for no brackets
    int dropped = 0;
    int added = 0;
};
HeadingForms headingForms(char32_t c, const QString &sourceForms, const Unihan &unihan,
                          const QString &reading);

// Each heading of a record made right: its start, and the start of every paragraph after a
// blank line, where the character stands before its reading ("门（閠） mén…", "提 tí〈名〉…").
// Counts are added to *counts.
QString withHeadingForms(QChar c, const QString &record, const Unihan &unihan,
                         HeadingForms *counts);
