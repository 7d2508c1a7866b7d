#pragma once

#include "decodetext.h"

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// Writes a data.db: the one place that knows the file's tables, columns, cipher and indexes. The
// data builder writes the real file with it and the tests write their small fixtures with it.
//
//   zi (hanzi TEXT, jieshi BLOB)   jieshi enciphered with the character keys, UTF-16LE
//   ci (ciyu TEXT, jieshi BLOB, pinyin TEXT, jiansuo TEXT, cipin INTEGER)
//                                  jieshi enciphered with the word keys, UTF-16LE; pinyin the
//                                  word's own reading ("yín hánɡ"), Null where none is known;
//                                  jiansuo that reading as the pinyin search matches it
//                                  (" yin2 hang2 ", pinyinkey.h), made here from pinyin; cipin
//                                  how common the word is (a count, 0 for unknown)
//   cy (name TEXT, jieshi TEXT, pinyin TEXT, jiansuo TEXT, cipin INTEGER)
//                                  plain text; the rest as in ci
//   bs (name TEXT, bihua INTEGER)  the radicals; the program reads nothing from it
//   zifu (fu TEXT, jilu INTEGER)   every character of every zi.hanzi with the rowid of its record,
//                                  written by finish(): "h好" gives (h, 1) and (好, 1)
//   laiyuan (name TEXT, zhi TEXT)  what the file was made from: each input's name and version or
//                                  digest, and the date it was made ("built" 2026-12-13T19:00Z)
//
// The table and field names are those of datanames.h, which the readers use.
//
// Records are stored in the order they are added, which is the order the program shows them.
class DataDbWriter
{
public:
    DataDbWriter() = default;
    ~DataDbWriter();
    DataDbWriter(const DataDbWriter &) = delete;
    DataDbWriter &operator=(const DataDbWriter &) = delete;

    // Starts a new file for path. The file at path is replaced only when finish() succeeds; a
    // writer that fails or is dropped before that leaves it as it was. Returns false with
    // errorString() set on failure.
    bool create(const QString &path, const QString &password, KeyPair characterKeys,
                KeyPair wordKeys);
    // A Null explanation is written for an empty optional text; see addZiNull.
    bool addZi(const QString &hanzi, const QString &explanation);
    bool addZiNull(const QString &hanzi);
    // An empty reading is written as Null, and so is its key.
    bool addCi(const QString &word, const QString &explanation, const QString &reading = {},
               qint64 frequency = 0);
    bool addCy(const QString &idiom, const QString &explanation, const QString &reading = {},
               qint64 frequency = 0);
    bool addBs(const QString &radical, int strokes);
    bool addSource(const QString &name, const QString &value);
    // Builds the indexes and commits. The file is complete only after this returns true.
    bool finish();
    QString errorString() const { return m_error; }

private:
    bool exec(const char *sql);
    bool insert(sqlite3_stmt *st, const QString &key, const QString *blobText, const QString *text,
                int number);
    bool insertWord(sqlite3_stmt *st, const QString &word, const QString *blobText,
                    const QString &text, const QString &reading, qint64 frequency);
    bool fail(const QString &what);
    void closeFile();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_zi = nullptr;
    sqlite3_stmt *m_ci = nullptr;
    sqlite3_stmt *m_cy = nullptr;
    sqlite3_stmt *m_bs = nullptr;
    sqlite3_stmt *m_laiyuan = nullptr;
    KeyPair m_characterKeys;
    KeyPair m_wordKeys;
    QString m_error;
    QString m_finalPath;
    QString m_partPath; // the file being written, until finish() moves it into place
};
