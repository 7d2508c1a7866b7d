#pragma once

#include "keptfile.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

// One look-up: what was looked up, in which kind of window, and when.
struct HistoryEntry {
    enum class Kind { Character, Word, Idiom };
    QString text;
    Kind kind = Kind::Character;
    QDateTime time; // UTC

    bool sameLookUp(const HistoryEntry &other) const
    {
        return text == other.text && kind == other.kind;
    }
};

// "character", "word", "idiom": the names of the kinds in the file and in the terminal's JSON.
QString historyKindName(HistoryEntry::Kind kind);
bool historyKindFromName(const QString &name, HistoryEntry::Kind *kind);

// The history of look-ups: the last 1,000, oldest first, a look-up that repeats the one before it
// only moving that one's time. Kept in history.json in the user's data folder:
//
//   {"format": "yanlan-history", "version": 1,
//    "entries": [{"text": "好", "kind": "character", "time": "2026-12-14T09:30:00.000Z"}, …]}
//
// record() keeps the look-up at once and writes it a moment later, so that stepping through a
// table does not write the file at every step; what is not yet written is written when the object
// goes. Every write merges with what other running copies wrote in the meantime.
class History : public QObject
{
    Q_OBJECT
public:
    static constexpr int kKept = 1000;
    // The longest text kept; a longer one is no look-up anybody meant.
    static constexpr int kLongestText = 200;

    explicit History(const QString &path, QObject *parent = nullptr);
    ~History() override;

    void record(const QString &text, HistoryEntry::Kind kind,
                const QDateTime &time = QDateTime::currentDateTimeUtc());
    // Oldest first, with what is not yet written; read again when another copy wrote the file.
    QList<HistoryEntry> entries();
    // Writes what is not yet written; false when it could not.
    bool flush();
    // Waits this long after a look-up before writing it.
    void setWriteDelay(int ms) { m_writeTimer.setInterval(ms); }

    QStringList takeNotices() { return m_file.takeNotices(); }

    // Adds an entry at the end of a list by the rules of the history: no repeat in a row, the
    // last kKept.
    static void append(QList<HistoryEntry> &list, const HistoryEntry &entry);

Q_SIGNALS:
    void changed();

private:
    // Reads the file's entries; counts those that cannot be read.
    static QList<HistoryEntry> parse(const QJsonObject &contents, int *unreadable);
    static QList<HistoryEntry> merge(const QList<HistoryEntry> &stored,
                                     const QList<HistoryEntry> &pending);
    void load();

    KeptFile m_file;
    QList<HistoryEntry> m_stored;  // as last read or written
    QList<HistoryEntry> m_pending; // recorded, not yet written
    QTimer m_writeTimer;
};
