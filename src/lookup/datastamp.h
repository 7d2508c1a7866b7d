#pragma once

#include <QString>

#include <optional>

class DictionaryDb;

// When data.db was made and the digest of everything it was made from, as its table laiyuan
// records them ("built" 2026-12-13T19:09:02Z, "digest" 3f2a…); none for a file without the table.
struct DataStamp {
    QString built;
    QString digest;
};
std::optional<DataStamp> readDataStamp(DictionaryDb &db);
