#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>

// The reading of a word or an idiom as the dictionary shows it, chosen from the sources that read
// whole words. Each source's reading is first brought to one form: a syllable for every Chinese
// character and the character's own punctuation between them, g written ɡ, and 一 and 不 in their
// own tones (the sources that write the tone changes of speech, yì xīn yí yì, are read as
// yī xīn yī yì). A reading that does not give every character its syllable is not counted.
//
// Where the sources disagree the reading most of them give wins, and on a tie the source added
// first. Where no source has the word, the word-aware reading of the annotation is the answer
// (two-character words first, then each character's main reading). A reviewed reading stands
// whatever the sources say.
//
// Where the winner gives a character a syllable that is none of its readings (setCharacterReadings:
// Unihan's), each syllable is voted on by itself among the readings of every source and the
// annotation's, counting only syllables that are readings of their character, the neutral tone
// of any of them too; a tie goes to the source added first:
//
//   idiom source "āi ji āi hù", the word list "āi jiā āi hù"  -> "āi jiā āi hù"
//
//   WordReadings r(characterTable, wordTable);
//   r.addSource({{"银行", "yín háng"}});            // 银行 -> "yín hánɡ"
//   r.readingOf("一心一意")                          // "yī xīn yī yì"
//   r.readingOf("一不做，二不休")                    // "yī bù zuò ，èr bù xiū"
class WordReadings
{
public:
    // The annotation's tables: the character reading table and the polyphonic word table.
    WordReadings(QString characterTable, QString wordTable);

    // A source's readings by word, as it writes them. Sources added earlier win ties.
    void addSource(const QHash<QString, QString> &readings);

    QString readingOf(const QString &word) const;

    // Every reading of each character, as Unihan gives them, toned ("hǎo"); a character without
    // any is not checked.
    void setCharacterReadings(const QHash<char32_t, QStringList> &readings);
    // Whether the syllable, as normalised() writes it, is one of the character's readings or its
    // neutral tone.
    bool isReadingOf(char32_t c, const QString &syllable) const;
    // The characters of the word whose syllable in the reading is none of their readings.
    QString impossibleCharacters(const QString &word, const QString &reading) const;
    // Reviewed readings by word, toned pinyin without blanks ("míngshènggǔjì").
    void setReviewed(const QHash<QString, QString> &reviewed) { m_reviewed = reviewed; }

    // The reading in the common form, or empty when it does not fit the word.
    static QString normalised(const QString &word, const QString &reading);
    // The annotation's word-aware reading of the word, in the same form.
    QString annotationReading(const QString &word) const;
    // A reading written without blanks ("dàngrì"), cut into the word's syllables in the common
    // form ("dànɡ rì") where its letters, tones aside, are those of the annotation's reading, or
    // else where they are a reading of each character in turn (大家 "dàgū"); empty otherwise.
    QString splitJoined(const QString &word, const QString &joined) const;

    // How the readings given so far were chosen, for the builder's report.
    struct Counts {
        int agreed = 0;     // every source that has the word reads it alike
        int majority = 0;   // most of the sources
        int tieBroken = 0;  // a tie, decided by the first source
        int annotation = 0; // no source has the word
        int reviewed = 0;   // a reviewed reading
        int voted = 0;      // a syllable of the winner was no reading of its character: voted
        int impossible = 0; // after the vote, a syllable is still none of its character's
    };
    Counts counts() const { return m_counts; }

private:
    QString m_characterTable;
    QString m_wordTable;
    QString chooseReading(const QString &word) const;
    QString splitByReadings(const QString &word, const QString &joined) const;
    QString voteBySyllable(const QString &word, const QString &chosen,
                           const QStringList &candidates) const;

    QList<QHash<QString, QString>> m_sources;
    QHash<char32_t, QSet<QString>> m_possible; // "hao3", and "hao" for the neutral tone
    QStringList m_syllables;                   // every syllable of them, tones aside
    QHash<QString, QString> m_reviewed;
    mutable Counts m_counts;
};
