#pragma once

// SQLCipher's header: the codec functions (sqlite3_key) are declared only with this defined.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

class QString;

// Keys a connection of data.db that has just been opened, before anything is read or written:
// the password, and the cipher's page size of 4 KiB, with which scans of the word table run twice
// as fast as with the default of 1 KiB. Writer, readers, tests and benchmarks all key the file
// here, so that they agree on it. False when the connection refused the key.
bool keyDataFile(sqlite3 *db, const QString &password);
