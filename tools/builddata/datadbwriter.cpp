#include "datadbwriter.h"

#include "datanames.h"
#include "pinyinkey.h"
#include "sqlcipher.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

DataDbWriter::~DataDbWriter()
{
    closeFile();
    // An unfinished file never takes the place of a good one.
    if (!m_partPath.isEmpty())
        QFile::remove(m_partPath);
}

void DataDbWriter::closeFile()
{
    for (sqlite3_stmt **st : {&m_zi, &m_ci, &m_cy, &m_bs, &m_laiyuan}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (m_db && sqlite3_close_v2(m_db) != SQLITE_OK)
        qWarning("data.db writer: the file did not close cleanly: %s", sqlite3_errmsg(m_db));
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
    if (!keyDataFile(m_db, password))
        return fail(QStringLiteral("cannot set the key"));
    using namespace Fields;
    const QString schema =
        QStringLiteral(
            "CREATE TABLE %1 (%2 TEXT NOT NULL, %3 BLOB);"
            "CREATE TABLE %4 (%5 TEXT NOT NULL, %3 BLOB, %6 TEXT, %13 TEXT, %14 INTEGER);"
            "CREATE TABLE %7 (%8 TEXT NOT NULL, %3 TEXT, %6 TEXT, %13 TEXT, %14 INTEGER);"
            "CREATE TABLE %9 (%8 TEXT NOT NULL, %10 INTEGER);"
            "CREATE TABLE %11 (%8 TEXT NOT NULL, %12 TEXT);")
            .arg(Tables::zi, hanzi, jieshi, Tables::ci, ciyu, pinyin, Tables::cy, name, Tables::bs)
            .arg(bihua, Tables::laiyuan, zhi, jiansuo, cipin);
    if (!exec("PRAGMA journal_mode = OFF;") || !exec("PRAGMA synchronous = OFF;") ||
        !exec(schema.toUtf8().constData()) || !exec("BEGIN;"))
        return false;
    auto prep = [this](const QString &table, int columns, sqlite3_stmt **st) {
        QStringList marks;
        for (int i = 0; i < columns; ++i)
            marks << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                   .arg(table, marks.join(QStringLiteral(", ")))
                                   .toUtf8();
        return sqlite3_prepare_v2(m_db, sql.constData(), -1, st, nullptr) == SQLITE_OK;
    };
    if (!prep(Tables::zi, 2, &m_zi) || !prep(Tables::ci, 5, &m_ci) || !prep(Tables::cy, 5, &m_cy) ||
        !prep(Tables::bs, 2, &m_bs) || !prep(Tables::laiyuan, 2, &m_laiyuan))
        return fail(QStringLiteral("cannot prepare"));
    return true;
}

bool DataDbWriter::insert(sqlite3_stmt *st, const QString &key, const QString *blobText,
                          const QString *text, int number)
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
    if (sqlite3_step(st) != SQLITE_DONE)
        return fail(QStringLiteral("cannot insert ") + key);
    return true;
}

bool DataDbWriter::insertWord(sqlite3_stmt *st, const QString &word, const QString *blobText,
                              const QString &text, const QString &reading, qint64 frequency)
{
    if (!st)
        return fail(QStringLiteral("the file is not open"));
    sqlite3_reset(st);
    auto bindText = [st](int column, const QString &value) {
        if (value.isEmpty())
            sqlite3_bind_null(st, column);
        else
            sqlite3_bind_text16(st, column, value.utf16(), int(value.size() * 2), SQLITE_TRANSIENT);
    };
    sqlite3_bind_text16(st, 1, word.utf16(), int(word.size() * 2), SQLITE_TRANSIENT);
    if (blobText) // UTF-16LE code units, as this (little-endian) machine holds them
        sqlite3_bind_blob(st, 2, blobText->utf16(), int(blobText->size() * 2), SQLITE_TRANSIENT);
    else
        sqlite3_bind_text16(st, 2, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    bindText(3, reading);
    bindText(4, PinyinKey::ofReading(reading));
    sqlite3_bind_int64(st, 5, frequency);
    if (sqlite3_step(st) != SQLITE_DONE)
        return fail(QStringLiteral("cannot insert ") + word);
    return true;
}

bool DataDbWriter::addZi(const QString &hanzi, const QString &explanation)
{
    const QString stored = decodeText(explanation, m_characterKeys.low, m_characterKeys.high);
    return insert(m_zi, hanzi, &stored, nullptr, -1);
}

bool DataDbWriter::addZiNull(const QString &hanzi)
{
    return insert(m_zi, hanzi, nullptr, nullptr, -1);
}

bool DataDbWriter::addCi(const QString &word, const QString &explanation, const QString &reading,
                         qint64 frequency)
{
    const QString stored = decodeText(explanation, m_wordKeys.low, m_wordKeys.high);
    return insertWord(m_ci, word, &stored, QString(), reading, frequency);
}

bool DataDbWriter::addCy(const QString &idiom, const QString &explanation, const QString &reading,
                         qint64 frequency)
{
    return insertWord(m_cy, idiom, nullptr, explanation, reading, frequency);
}

bool DataDbWriter::addBs(const QString &radical, int strokes)
{
    return insert(m_bs, radical, nullptr, nullptr, strokes);
}

bool DataDbWriter::addSource(const QString &name, const QString &value)
{
    return insert(m_laiyuan, name, nullptr, &value, -1);
}

bool DataDbWriter::finish()
{
    if (!m_db)
        return fail(QStringLiteral("the file is not open"));
    // The searches are equality and leading-text GLOBs on the word and the idiom; GLOB uses an
    // index only on a column with the BINARY collation, which is the default.
    // The pinyin search matches the reading keys with GLOB as well. Their index holds the word and
    // its frequency beside the key, so that the search, which ranks what it finds, reads that
    // index alone; a contains pattern then scans a fraction of the table's size. Its text search
    // looks only at the few words with a Latin letter, which a partial index lists.
    // The character look-up asks which records' hanzi hold a character; zifu answers that from
    // an index instead of a pattern over every hanzi. It lists every character of every hanzi,
    // split as the database splits text for its patterns, so the readers can rely on it.
    using namespace Fields;
    const QString indexes =
        QStringLiteral(
            "CREATE INDEX %1_%2 ON %1 (%2);"
            "CREATE INDEX %3_%4 ON %3 (%4);"
            "CREATE INDEX %5_%6 ON %5 (%6);"
            "CREATE INDEX %1_%10 ON %1 (%10, %11, %2);"
            "CREATE INDEX %3_%10 ON %3 (%10, %11, %4);"
            "CREATE INDEX %1_latin ON %1 (%2) WHERE %12;"
            "CREATE INDEX %3_latin ON %3 (%4) WHERE %13;"
            "CREATE TABLE %7 (%8 TEXT NOT NULL, %9 INTEGER NOT NULL, PRIMARY KEY (%8, %9))"
            " WITHOUT ROWID;"
            "INSERT OR IGNORE INTO %7 (%8, %9)"
            " WITH RECURSIVE part (%9, %6, i) AS ("
            "  SELECT rowid, %6, 1 FROM %5 WHERE length(%6) > 0"
            "  UNION ALL SELECT %9, %6, i + 1 FROM part WHERE i < length(%6))"
            " SELECT substr(%6, i, 1), %9 FROM part;"
            "COMMIT;")
            .arg(Tables::ci, ciyu, Tables::cy, name, Tables::zi, hanzi, Tables::zifu, fu, jilu)
            .arg(jiansuo, cipin, latinWordCondition(ciyu), latinWordCondition(name));
    if (!exec(indexes.toUtf8().constData()))
        return false;
    closeFile();
    // rename() puts the new file in the old one's place in one step: a reader opens either the
    // old file or the new one, never none.
    if (::rename(QFile::encodeName(m_partPath).constData(),
                 QFile::encodeName(m_finalPath).constData()) != 0) {
        m_error = QStringLiteral("cannot move the finished file to %1: %2")
                      .arg(m_finalPath, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_partPath.clear();
    return true;
}
