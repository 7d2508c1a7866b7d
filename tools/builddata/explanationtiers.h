#pragma once

#include "sources.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The record of a character that no modern source explains, from the best source there is.
// In order of preference:
//   Own                  our own entry (data/own_entries.txt), as it stands;
//   Variant              a traditional or variant form of an explained character X (one with
//                        a modern explanation or an own entry): the lead "“X”的繁体字。" or
//                        "同“X”。" on a line of its own, then X's explanation (see
//                        findVariantTarget for which X);
//   Kangxi               the heading, then the character's 康熙字典 entry; for a GB2312
//                        character that Unihan glosses in English (a modern character, such as
//                        铝 aluminum) the English record in place of the heading, since the old
//                        text knows only old senses;
//   KangxiOfTraditional  a simplified form whose traditional form T has a 康熙字典 entry: the
//                        heading, "“T”的简化字。", the English gloss where Unihan has one, then
//                        T's entry;
//   English              the English record of the zi step, as it stands.
//
// Parts are joined so that each starts a line: directly before a part that the character
// window breaks anyway (one starting with 【 ⒈ or ①), after CR LF before any other.
enum class ExplanationTier { Own, Variant, Kangxi, KangxiOfTraditional, English };

struct TierSources {
    const QHash<char32_t, QString> *ownEntries = nullptr; // loadOwnEntries
    const QHash<char32_t, QString> *kangxi = nullptr;     // loadKangxi
    const Unihan *unihan = nullptr;                       // tierUnihanFields() loaded
    // The modern Chinese explanation of a character as the zi step stores it (its records
    // joined); empty when it has none.
    std::function<QString(char32_t)> modernExplanation;
    // The zi step's labelled record of readings and English definition for a character.
    std::function<QString(char32_t)> englishRecord;
    // The character and its readings as a record starts ("锳 yīng"), for a record that has no
    // English gloss to show; without it the English record stands there.
    std::function<QString(char32_t)> heading;
};

struct TierRecord {
    ExplanationTier tier = ExplanationTier::English;
    QString text;
};

// The record text for a character without a modern Chinese explanation.
TierRecord buildTierRecord(char32_t c, const TierSources &sources);

// The Unihan fields that buildTierRecord reads: the variant fields and kDefinition.
QStringList tierUnihanFields();

// One of the 6,763 hanzi of GB2312 (GBK lead bytes B0 to F7, trail bytes A1 to FE).
bool isGb2312Hanzi(char32_t c);

// How many characters each tier served, for the builder's report.
class TierCounts
{
public:
    // Counts c under tier; the first few characters of each tier are kept as examples.
    void add(ExplanationTier tier, char32_t c = 0);
    int count(ExplanationTier tier) const { return m_counts[size_t(tier)]; }
    int total() const;
    // "characters without a modern explanation: <total> (own entry <n>, variant of …)"
    QString report() const;
    // "for example: own entry 铝 囱 屎; variant of an explained character 鋁 …", tiers
    // without characters left out.
    QString examples() const;

private:
    static constexpr size_t kTiers = 5;
    static constexpr qsizetype kExamples = 8;
    std::array<int, kTiers> m_counts{};
    std::array<QList<char32_t>, kTiers> m_examples;
};

QString tierName(ExplanationTier tier);
