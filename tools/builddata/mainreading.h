#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A character's main reading: the one its entry is stored under, the reading tables give and the
// character window shows. It is the customary modern reading, decided from Unihan:
//
//   1. a reviewed reading of data/readings.txt, where the sources mislead (长 cháng);
//   2. kMandarin, the customary reading, when the mainland standard dictionary (kTGHZ2013, else
//      kXHC1983) lists it or lists nothing: 们 men, 只 zhǐ, 种 zhǒng, 应 yīng, 得 dé;
//   3. otherwise the standard reading most counted in kHanyuPinlu, then the standard reading of
//      kMandarin's syllable in another tone, then the first standard reading (绩: kMandarin jī,
//      the standard jì);
//   4. without kMandarin: kHanyuPinlu's most counted reading, the standard's first, kHanyuPinyin's
//      first, and last the other source's first reading.
//
// Readings are toned pinyin as Unihan writes them (g, not ɡ); the result is empty when nothing
// gives one.
class MainReadings
{
public:
    // The Unihan fields the choice reads.
    static QStringList unihanFields();

    // Reads data/readings.txt (character <TAB> reading <TAB> reason).
    bool loadReviewed(QString *error);
    // The reviewed readings directly, for tests.
    void setReviewed(const QHash<char32_t, QString> &reviewed) { m_reviewed = reviewed; }
    const QHash<char32_t, QString> &reviewed() const { return m_reviewed; }

    // unihan: the character's fields by name ("kMandarin" -> "zhǐ"); sourceReadings: the readings
    // another source gives, most usual first.
    QString of(char32_t c, const QHash<QString, QString> &unihan,
               const QStringList &sourceReadings = {}) const;

private:
    QHash<char32_t, QString> m_reviewed;
};

// The readings of a Unihan reading field, in order, each once: "zhǐ" -> {zhǐ};
// "475.020:zhī 476.130:zhǐ" -> {zhī, zhǐ}; "zhǐ(3118) zhī(749)" -> {zhǐ, zhī} (by count).
QStringList unihanReadingList(const QString &field, const QString &value);
