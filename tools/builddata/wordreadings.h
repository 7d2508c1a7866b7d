#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The reading of a word or an idiom as the dictionary shows it, chosen from the sources that read
// whole words. Each source's reading is first brought to one form: a syllable for every Chinese
// character and the character's own punctuation between them, g written ɡ, and 一 and 不 in their
// own tones (the sources that write the tone changes of speech, yì xīn yí yì, are read as
// yī xīn yī yì). A reading that does not give every character its syllable is not counted.
//
// Where the sources disagree the reading most of them give wins, and on a tie the source added
// first. Where no source has the word, the word-aware reading of the annotation is the answer
// (two-character words first, then each character's main reading):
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

    // The reading in the common form, or empty when it does not fit the word.
    static QString normalised(const QString &word, const QString &reading);
    // The annotation's word-aware reading of the word, in the same form.
    QString annotationReading(const QString &word) const;
    // A reading written without blanks ("dàngrì"), cut into the word's syllables in the common
    // form ("dànɡ rì") where its letters, tones aside, are those of the annotation's reading;
    // empty otherwise.
    QString splitJoined(const QString &word, const QString &joined) const;

    // How the readings given so far were chosen, for the builder's report.
    struct Counts {
        int agreed = 0;     // every source that has the word reads it alike
        int majority = 0;   // most of the sources
        int tieBroken = 0;  // a tie, decided by the first source
        int annotation = 0; // no source has the word
    };
    Counts counts() const { return m_counts; }

private:
    QString m_characterTable;
    QString m_wordTable;
    QList<QHash<QString, QString>> m_sources;
    mutable Counts m_counts;
};
