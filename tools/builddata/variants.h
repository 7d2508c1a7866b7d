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
