#include "sqlcipher.h"

#include <QString>

bool keyDataFile(sqlite3 *db, const QString &password)
{
    const QByteArray key = password.toUtf8();
    return sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK &&
           sqlite3_exec(db, "PRAGMA cipher_page_size = 4096;", nullptr, nullptr, nullptr) ==
               SQLITE_OK;
}
