#pragma once

#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

enum class DataOpenStatus {
    Ok,
    Missing,     // no file at the path
    NotReadable, // a wrong password, not a database at all, or one without tables
    Failed,      // any other reason the file cannot be opened
};

// One opened data.db, shared by every record set of one thread that opens the same file with the
// same password. SQLCipher derives the page key from the password (PBKDF2, tens of milliseconds)
// once per connection, and the program opens the file for five record sets as it starts: sharing
// pays for it once. The file is only read, so record sets on one connection cannot disturb each
// other; each keeps its own statements and its own position.
//
// Threads: a connection belongs to the thread that opened it, and only that thread uses it and
// the record sets over it. The windows' record sets share the interface thread's connection; each
// window's worker (BackgroundWork) opens its own on its own thread. open() may be called from any
// thread.
//
//   DataOpenStatus status;
//   std::shared_ptr<DataConnection> c = DataConnection::open(path, password, &status);
//   if (c) use(c->handle());   // closed when the last holder lets go
//
// A file that has changed on disk since it was opened (replaced, rewritten, cut short) is opened
// afresh, so a look-up always reads the file as it is.
class DataConnection
{
public:
    // Null, with the reason in status, when the file cannot be read.
    static std::shared_ptr<DataConnection> open(const QString &path, const QString &password,
                                                DataOpenStatus *status);
    ~DataConnection();
    DataConnection(const DataConnection &) = delete;
    DataConnection &operator=(const DataConnection &) = delete;

    sqlite3 *handle() const { return m_db; }
    bool hasTable(const QString &name) const { return m_tables.contains(name); }

private:
    DataConnection(sqlite3 *db, QStringList tables);
    static std::shared_ptr<DataConnection> openFile(const QString &path, const QString &password,
                                                    DataOpenStatus *status);

    sqlite3 *m_db = nullptr;
    QStringList m_tables;
};
