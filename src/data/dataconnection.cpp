#include "dataconnection.h"

#include "datalog.h"
#include "sqlcipher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <map>
#include <tuple>
#include <utility>

#include <sys/stat.h>

namespace
{

// What tells one state of a file from another: a file replaced or rewritten differs in at least
// one of these. File times are coarse and inode numbers are reused, so the file's first bytes
// count too: an enciphered database begins with a salt drawn afresh for every file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    QByteArray head;

    bool operator==(const FileIdentity &o) const
    {
        return device == o.device && inode == o.inode && size == o.size &&
               modifiedSeconds == o.modifiedSeconds &&
               modifiedNanoseconds == o.modifiedNanoseconds && head == o.head;
    }
};

bool identify(const QString &path, FileIdentity *out)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *out = {st.st_dev,          st.st_ino,    st.st_size, qint64(st.st_mtim.tv_sec),
            st.st_mtim.tv_nsec, file.read(16)};
    return true;
}

struct OpenFile {
    FileIdentity identity;
    std::weak_ptr<DataConnection> connection;
};

// The connections in use, by path, a digest of the password (the password itself is not kept) and
// the thread that opened them.
using OpenFiles = std::map<std::tuple<QString, QByteArray, const QThread *>, OpenFile>;

OpenFiles &openFiles()
{
    static OpenFiles files;
    return files;
}

QMutex &openFilesLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

DataConnection::DataConnection(sqlite3 *db, QStringList tables)
    : m_db(db), m_tables(std::move(tables))
{
}

DataConnection::~DataConnection()
{
    // The record sets finalise their statements before they let go of the connection. A statement
    // left open keeps the file open until it is finalised (close_v2 waits for it), so say so.
    if (sqlite3_next_stmt(m_db, nullptr))
        qCWarning(dataLog) << "data.db closed with a statement still open";
    if (const int rc = sqlite3_close_v2(m_db); rc != SQLITE_OK)
        qCWarning(dataLog) << "data.db did not close cleanly:" << sqlite3_errstr(rc);
}

std::shared_ptr<DataConnection> DataConnection::open(const QString &path, const QString &password,
                                                     DataOpenStatus *status)
{
    const QFileInfo info(path);
    FileIdentity identity;
    if (!info.isFile()) {
        qCWarning(dataLog) << "no data file at" << path;
        *status = DataOpenStatus::Missing;
        return nullptr;
    }
    if (!identify(path, &identity)) // not for us to read: the open says why
        return openFile(path, password, status);
    const auto key =
        std::make_tuple(info.absoluteFilePath(),
                        QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256),
                        static_cast<const QThread *>(QThread::currentThread()));
    QMutexLocker locked(&openFilesLock());
    OpenFiles &files = openFiles();
    // Holders that have let go leave expired entries behind; they are dropped as they are met.
    for (auto it = files.begin(); it != files.end();)
        it = it->second.connection.expired() ? files.erase(it) : std::next(it);
    const auto known = files.find(key);
    if (known != files.end() && known->second.identity == identity) {
        if (std::shared_ptr<DataConnection> shared = known->second.connection.lock()) {
            *status = DataOpenStatus::Ok;
            return shared;
        }
    }
    std::shared_ptr<DataConnection> opened = openFile(path, password, status);
    if (opened)
        files[key] = {identity, opened};
    return opened;
}

std::shared_ptr<DataConnection>
DataConnection::openFile(const QString &path, const QString &password, DataOpenStatus *status)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        qCWarning(dataLog) << "cannot open" << path << "-" << sqlite3_errmsg(db);
        sqlite3_close(db);
        *status = DataOpenStatus::Failed;
        return nullptr;
    }
    keyDataFile(db, password);
    // Every record set of the process reads through this one page cache. It holds the whole
    // word table, so a second full-text scan reads decrypted pages instead of deciphering the
    // file again; five connections of 16 MiB each could hold more than it in all.
    sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA cache_size = -65536;", nullptr,
                 nullptr, nullptr);
    // The key is only tried at the first read. An empty file opens as an empty database: it has
    // no tables, which is no dictionary either.
    QStringList tables;
    const int rc = sqlite3_exec(
        db, "SELECT name FROM sqlite_master WHERE type = 'table';",
        [](void *names, int, char **values, char **) {
            if (values[0])
                static_cast<QStringList *>(names)->append(QString::fromUtf8(values[0]));
            return 0;
        },
        &tables, nullptr);
    if (rc != SQLITE_OK || tables.isEmpty()) {
        qCWarning(dataLog) << "cannot read" << path << "-"
                           << (rc != SQLITE_OK ? sqlite3_errmsg(db) : "no tables");
        sqlite3_close(db);
        *status = rc == SQLITE_OK || rc == SQLITE_NOTADB ? DataOpenStatus::NotReadable
                                                         : DataOpenStatus::Failed;
        return nullptr;
    }
    *status = DataOpenStatus::Ok;
    return std::shared_ptr<DataConnection>(new DataConnection(db, std::move(tables)));
}
