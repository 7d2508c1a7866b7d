#pragma once

// SQLCipher's header: the codec functions (sqlite3_key) are declared only with this defined.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>
