#include "preparedstatement.h"

#include "datalog.h"
#include "sqlcipher.h"

#include <QByteArray>

PreparedStatement::PreparedStatement(sqlite3 *db, const QByteArray &sql)
{
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_statement, nullptr) ==
        SQLITE_OK)
        return;
    qCWarning(dataLog) << "cannot prepare" << sql << "-" << sqlite3_errmsg(db);
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(m_statement);
}
