#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Puts back the colon that the scraper took from between a sense's gloss and its first "～"
// example: "⒈悬空拿着～着。手～红灯。" -> "⒈悬空拿着：～着。手～红灯。".
//
// The gloss ends where the first example begins, and the example may begin before its "～"
// ("⒈…泛指进出口前～。城～。" -> "…泛指进出口：前～。城～。"). Where that place is not clear the
// sense is left as it is: a colon in the wrong place misleads more than a missing one. Two
// judges must agree on the place:
//
//   the rules   the example starts with the word that the headword forms with the characters
//               before it (色盲: "辨认：色～"), with the numeral before a measure word ("一～蒜")
//               or a pronoun ("他非常～慌"), never with the headword alone ("石～。" is "石缸");
//               the gloss must end on a word that ends glosses in the dictionary's own senses;
//   the tally   a naive Bayes tally of the places where the dictionary's own glosses end and its
//               own examples begin, learnt from its complete glosses (senses without examples)
//               put before its further examples (every example after a sense's first); it
//               judges once it has learnt from 500 such places.
//
// The words come from a frequency list (the annotation's word list); the glosses and examples
// from the character table itself, through learn() and train() before any restore().
class ExampleColons
{
public:
    // wordFrequency: a word -> how often it occurs (any positive scale).
    explicit ExampleColons(const QHash<QString, double> *wordFrequency);

    // The senses of one headword's records (whole records are split at sense numbers, headings
    // and line breaks).
    void learn(const QString &headword, const QString &record);
    // Counts the glosses' endings and the boundaries once every record has been learnt.
    void train();

    // The record with the colons put back where both judges agree.
    QString restore(const QString &headword, const QString &record);

    int restored() const { return m_restored; }
    int undecided() const { return m_undecided; } // senses left without a colon

    // The sense pieces of a record: the texts between sense numbers, sub-headwords and line
    // breaks, with where each starts.
    struct Piece {
        qsizetype at = 0;
        QString text;
    };
    static QList<Piece> pieces(const QString &record);
    // The place of the first "～" outside brackets and quotation marks, or -1.
    static qsizetype firstExample(const QString &sense);

    // Where the colon goes in one sense: before the character at the returned place, or -1.
    qsizetype colonPlace(const QString &headword, const QString &sense) const;

private:
    QStringList segment(const QString &text) const;
    double logFrequency(const QString &word, bool *known = nullptr) const;
    double glossEndRatio(const QString &word) const;
    bool endsGloss(const QString &word) const;
    QStringList features(const QString &left, const QString &right, const QString &headword) const;
    double tally(const QStringList &features) const;
    qsizetype rulesPlace(const QString &headword, const QString &sense) const;
    qsizetype tallyPlace(const QString &headword, const QString &sense) const;

    const QHash<QString, double> *m_words;
    QHash<QString, int> m_glossEnds; // the last word of a complete gloss
    QHash<QString, int> m_wordUses;  // any word of a complete gloss
    QHash<QString, QStringList> m_glosses;  // headword -> complete glosses
    QHash<QString, QStringList> m_examples; // headword -> examples after a sense's first
    QHash<QString, int> m_boundary;         // features at a gloss's end
    QHash<QString, int> m_inside;           // features elsewhere
    int m_boundaries = 0;
    int m_insides = 0;
    int m_restored = 0;
    int m_undecided = 0;
};
