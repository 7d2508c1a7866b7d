#pragma once

#include <QString>

// The order of a printed dictionary: by syllable, ü after u (lu, lü, luan, lüe, lun), then by
// tone, the neutral tone last.
struct ReadingKey {
    QString syllable; // lower-case letters without tone marks; ü written as "v"
    int tone = 5;     // 1 to 4, 5 for the neutral tone
    bool isValid() const { return !syllable.isEmpty(); }
};

// "hǎo" -> {hao, 3}; "lǜ" -> {lv, 4}; "·ba" and "ba" -> {ba, 5}; "ɡǔn" -> {gun, 3}. A text with
// anything but pinyin letters gives an invalid key.
ReadingKey readingKey(const QString &pinyin);
bool readingLess(const ReadingKey &a, const ReadingKey &b);

// The reading as it is shown: the source's ɡ (U+0261) and ɑ (U+0251) written g and a.
QString plainPinyin(const QString &pinyin);
