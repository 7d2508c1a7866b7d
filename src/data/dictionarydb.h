#pragma once

#include "criterion.h"
#include "dataconnection.h"
#include "preparedstatement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// One record set over data.db, read only, with its current record, for one window.
//
// The record set is a table, or the records of one table that meet one criterion, in stored order
// (rowid order). The current record is remembered by its rowid; every find and move is one indexed
// query from there, so no table is ever loaded into memory:
//
//   db.setRecordSource(RecordSource::wholeTable("zi"));
//   db.refresh();
//   db.findFirst(Criterion::like("hanzi", "*好*"));
//   while (!db.noMatch()) { use(db.fieldText("jieshi")); db.findNext(...); }
//
// Failures are values: an operation that cannot be done (no connection, no current record, a move
// that starts at an edge, an unknown field) returns false or an empty optional and changes nothing.
//
// Record sets of one thread on the same file share its connection (DataConnection); each keeps
// its own statements and position, as if it had the file to itself. A record set is used only on
// the thread that opened it: the windows' on the interface thread, a search's or a scan's on the
// worker of its window.
class DictionaryDb
{
public:
    using OpenStatus = DataOpenStatus;

    DictionaryDb() = default;
    ~DictionaryDb();
    DictionaryDb(const DictionaryDb &) = delete;
    DictionaryDb &operator=(const DictionaryDb &) = delete;

    OpenStatus open(const QString &path, const QString &password);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // The opened file, for reads that are not a record set's (WordKeyIndex); null when closed.
    DataConnection *connection() const { return m_connection.get(); }

    // Takes effect at the next refresh(). Returns false for a table or field that the file does not
    // have; the source then stays as it was.
    bool setRecordSource(const RecordSource &source);
    // Rebuilds the set: the first record becomes current, or none when the set is empty.
    bool refresh();

    bool findFirst(const Criterion &criterion);
    bool findNext(const Criterion &criterion);
    bool noMatch() const { return m_noMatch; }

    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool atEof() const { return m_eof; }
    bool atBof() const { return m_bof; }
    bool hasCurrent() const { return m_current.has_value(); }

    // The number of records in the set; -1 without a record set.
    int recordCount();

    // The current record's field, by name or 0-based ordinal. Empty when there is no current
    // record, no such field, or the field is Null. A BLOB field is read as UTF-16LE text.
    std::optional<QString> fieldText(const QString &name);
    std::optional<QString> fieldText(int ordinal);
    QStringList fieldNames() const { return m_columns; }

private:
    sqlite3_stmt *prepare(const QString &sql);
    std::optional<QString> indexedCharacter(const Criterion &c) const;
    bool bindCriteria(sqlite3_stmt *st, int firstIndex, const Criterion *find);
    std::optional<qint64> queryRowid(const QString &condition, const QString &order,
                                     std::optional<qint64> from, const Criterion *find);
    QString whereClause(const QString &rowidCondition, const Criterion *find) const;
    bool validCriterion(const Criterion &c) const;
    static QVariantList readRow(sqlite3_stmt *st, int firstColumn);
    std::optional<qint64> walkFrom(const Criterion *c, std::optional<qint64> after);
    bool moveToEnd(bool last);
    void finishFind(std::optional<qint64> hit);
    void stopWalk();
    bool loadRow();
    void setCurrent(std::optional<qint64> rowid);

    std::shared_ptr<DataConnection> m_connection;
    sqlite3 *m_db = nullptr; // m_connection's
    bool m_zifu = false;     // the file has the character index of zi.hanzi
    // A walk of findNext re-runs the same few statements thousands of times.
    std::unordered_map<QString, std::unique_ptr<PreparedStatement>> m_statements;
    sqlite3_stmt *m_walk = nullptr;           // the open statement of a walk, if any
    std::optional<Criterion> m_walkCriterion; // none for a walk of moveNext
    qint64 m_walkAt = 0;                      // the record the walk stands on
    RecordSource m_source;
    bool m_sourceSet = false;
    QStringList m_columns;  // of the source's table
    bool m_haveSet = false; // refresh() has built a set
    std::optional<qint64> m_current;
    QVariantList m_row;     // the current record's values, read with its rowid
    QVariantList m_fetched; // the values of the last record a query reached
    bool m_rowLoaded = false;
    bool m_bof = true;
    bool m_eof = true;
    bool m_noMatch = false;
};
