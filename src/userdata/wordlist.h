#pragma once

#include "keptfile.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

// One word of the word list (生词本), as it was when it was added.
struct WordListEntry {
    QString word;
    QString reading;
    QString sense; // the first sense of its explanation
    QDate added;

    bool operator==(const WordListEntry &o) const
    {
        return word == o.word && reading == o.reading && sense == o.sense && added == o.added;
    }
};

// The word list, in the order the words were added, each word once. Kept in wordlist.json in the
// user's data folder:
//
//   {"format": "yanlan-wordlist", "version": 1,
//    "words": [{"word": "银行", "reading": "yín hánɡ", "sense": "…", "added": "2026-12-14"}, …]}
//
// Every change is written at once, merged with what other running copies wrote.
class WordList : public QObject
{
    Q_OBJECT
public:
    // The longest texts kept; an import cuts longer ones.
    static constexpr int kLongestWord = 64;
    static constexpr int kLongestReading = 200;
    static constexpr int kLongestSense = 500;
    // The most words kept.
    static constexpr int kMostWords = 100000;

    explicit WordList(const QString &path, QObject *parent = nullptr);

    // In the order added; read again when another copy wrote the file.
    QList<WordListEntry> entries();
    bool contains(const QString &word);

    // False when the word is there already, or is no word, or could not be kept.
    bool add(const WordListEntry &entry);
    // False when the word was not there, or could not be kept.
    bool remove(const QString &word);

    struct Added {
        int added = 0;   // new words
        int present = 0; // words already in the list, left as they were
        bool written = true;
    };
    // Adds the words that are not there yet, in their order.
    Added addAll(const QList<WordListEntry> &entries);

    QStringList takeNotices() { return m_file.takeNotices(); }

    // The entry as it may be kept: its texts cleaned (see cleanField) and cut to their longest; an
    // empty word when it has no Chinese character, which is no word to keep.
    static WordListEntry cleaned(const WordListEntry &entry);
    // A text with its control and format characters (bidirectional overrides among them) and
    // unpaired surrogates taken out, and its blanks trimmed.
    static QString cleanField(const QString &text);
    static bool hasChineseCharacter(const QString &text);

Q_SIGNALS:
    void changed();

private:
    static QList<WordListEntry> parse(const QJsonObject &contents, int *unreadable);
    bool change(const std::function<bool(QList<WordListEntry> &)> &edit);

    KeptFile m_file;
    QList<WordListEntry> m_entries; // as last read or written
};
