#include "datadbwriter.h"

#include "sqlcipher.h"

#include <QFile>

DataDbWriter::~DataDbWriter()
{
    closeFile();
    // An unfinished file never takes the place of a good one.
    if (!m_partPath.isEmpty())
        QFile::remove(m_partPath);
}

void DataDbWriter::closeFile()
{
    for (sqlite3_stmt **st : {&m_zi, &m_ci, &m_cy, &m_bs}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

bool DataDbWriter::fail(const QString &what)
{
    m_error = what;
    if (m_db)
        m_error += QLatin1String(": ") + QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

bool DataDbWriter::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(QString::fromUtf8(sql));
    return true;
}

bool DataDbWriter::create(const QString &path, const QString &password, KeyPair characterKeys,
                          KeyPair wordKeys)
{
    m_characterKeys = characterKeys;
    m_wordKeys = wordKeys;
    // The file is written beside its final place and takes it only once it is complete.
    m_finalPath = path;
    m_partPath = path + QLatin1String(".part");
    QFile::remove(m_partPath);
    if (sqlite3_open_v2(QFile::encodeName(m_partPath).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail(QStringLiteral("cannot create ") + path);
    const QByteArray key = password.toUtf8();
    if (sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK)
        return fail(QStringLiteral("cannot set the key"));
    if (!exec("PRAGMA cipher_page_size = 4096;") || !exec("PRAGMA journal_mode = OFF;") ||
        !exec("PRAGMA synchronous = OFF;") ||
        !exec("CREATE TABLE zi (hanzi TEXT NOT NULL, jieshi BLOB);"
              "CREATE TABLE ci (ciyu TEXT NOT NULL, jieshi BLOB, pinyin TEXT);"
              "CREATE TABLE cy (name TEXT NOT NULL, jieshi TEXT, pinyin TEXT);"
              "CREATE TABLE bs (name TEXT NOT NULL, bihua INTEGER);") ||
        !exec("BEGIN;"))
        return false;
    auto prep = [this](const char *sql, sqlite3_stmt **st) {
        return sqlite3_prepare_v2(m_db, sql, -1, st, nullptr) == SQLITE_OK;
    };
    if (!prep("INSERT INTO zi VALUES (?, ?)", &m_zi) ||
        !prep("INSERT INTO ci VALUES (?, ?, ?)", &m_ci) ||
        !prep("INSERT INTO cy VALUES (?, ?, ?)", &m_cy) ||
        !prep("INSERT INTO bs VALUES (?, ?)", &m_bs))
        return fail(QStringLiteral("cannot prepare"));
    return true;
}

bool DataDbWriter::insert(sqlite3_stmt *st, const QString &key, const QString *blobText,
                          const QString *text, int number, const QString *reading)
{
    if (!st)
        return fail(QStringLiteral("the file is not open"));
    sqlite3_reset(st);
    sqlite3_bind_text16(st, 1, key.utf16(), int(key.size() * 2), SQLITE_TRANSIENT);
    if (blobText) // UTF-16LE code units, as this (little-endian) machine holds them
        sqlite3_bind_blob(st, 2, blobText->utf16(), int(blobText->size() * 2), SQLITE_TRANSIENT);
    else if (text)
        sqlite3_bind_text16(st, 2, text->utf16(), int(text->size() * 2), SQLITE_TRANSIENT);
    else if (number >= 0)
        sqlite3_bind_int(st, 2, number);
    else
        sqlite3_bind_null(st, 2);
    if (reading && !reading->isEmpty())
        sqlite3_bind_text16(st, 3, reading->utf16(), int(reading->size() * 2), SQLITE_TRANSIENT);
    else if (reading)
        sqlite3_bind_null(st, 3);
    if (sqlite3_step(st) != SQLITE_DONE)
        return fail(QStringLiteral("cannot insert ") + key);
    return true;
}

bool DataDbWriter::addZi(const QString &hanzi, const QString &explanation)
{
    const QString stored = DecodeText(explanation, m_characterKeys.low, m_characterKeys.high);
    return insert(m_zi, hanzi, &stored, nullptr, -1);
}

bool DataDbWriter::addZiNull(const QString &hanzi)
{
    return insert(m_zi, hanzi, nullptr, nullptr, -1);
}

bool DataDbWriter::addCi(const QString &word, const QString &explanation, const QString &reading)
{
    const QString stored = DecodeText(explanation, m_wordKeys.low, m_wordKeys.high);
    return insert(m_ci, word, &stored, nullptr, -1, &reading);
}

bool DataDbWriter::addCy(const QString &idiom, const QString &explanation, const QString &reading)
{
    return insert(m_cy, idiom, nullptr, &explanation, -1, &reading);
}

bool DataDbWriter::addBs(const QString &radical, int strokes)
{
    return insert(m_bs, radical, nullptr, nullptr, strokes);
}

bool DataDbWriter::finish()
{
    if (!m_db)
        return fail(QStringLiteral("the file is not open"));
    // The searches are equality and leading-text GLOBs on the word and the idiom; GLOB uses an
    // index only on a column with the BINARY collation, which is the default.
    // The character look-up asks which records' hanzi hold a character; zifu answers that from
    // an index instead of a pattern over every hanzi. It lists every character of every hanzi,
    // split as the database splits text for its patterns, so the readers can rely on it.
    if (!exec("CREATE INDEX ci_ciyu ON ci (ciyu);"
              "CREATE INDEX cy_name ON cy (name);"
              "CREATE INDEX zi_hanzi ON zi (hanzi);"
              "CREATE TABLE zifu (fu TEXT NOT NULL, jilu INTEGER NOT NULL, PRIMARY KEY (fu, jilu))"
              " WITHOUT ROWID;"
              "INSERT OR IGNORE INTO zifu (fu, jilu)"
              " WITH RECURSIVE part (jilu, hanzi, i) AS ("
              "  SELECT rowid, hanzi, 1 FROM zi WHERE length(hanzi) > 0"
              "  UNION ALL SELECT jilu, hanzi, i + 1 FROM part WHERE i < length(hanzi))"
              " SELECT substr(hanzi, i, 1), jilu FROM part;"
              "COMMIT;"))
        return false;
    closeFile();
    QFile::remove(m_finalPath);
    if (!QFile::rename(m_partPath, m_finalPath)) {
        m_error = QStringLiteral("cannot move the finished file to ") + m_finalPath;
        return false;
    }
    m_partPath.clear();
    return true;
}
