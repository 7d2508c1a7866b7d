#pragma once

#include <QByteArray>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalised when it goes: a connection keeps many of them, and none may
// outlive it or be finalised twice.
class PreparedStatement
{
public:
    // Empty (get() is null) when the SQL does not compile; the reason goes to the data log.
    PreparedStatement(sqlite3 *db, const QByteArray &sql);
    ~PreparedStatement();
    Q_DISABLE_COPY_MOVE(PreparedStatement)

    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
};
