#include "keptfile.h"

#include "userdatalog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLockFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace
{
const QString kFormat = QStringLiteral("format");
const QString kVersion = QStringLiteral("version");
} // namespace

KeptFile::KeptFile(const QString &path, const QString &format, int version, const QString &what)
    : m_path(path), m_format(format), m_version(version), m_what(what)
{
}

KeptFile::Stamp KeptFile::stampNow() const
{
    struct stat st;
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return {};
    return {qint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool KeptFile::changedOnDisk() const
{
    return !(stampNow() == m_seen);
}

QJsonObject KeptFile::read()
{
    QFile file(m_path);
    m_seen = stampNow();
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        // Not ours to read: leave it alone, and never write over it.
        m_frozen = true;
        m_notices << QStringLiteral("%1的文件无法打开：%2（%3）。本次运行不会改动它。")
                         .arg(m_what, QDir::toNativeSeparators(m_path), file.errorString());
        return {};
    }
    if (file.size() > kMaxBytes) {
        file.close();
        setAside(QStringLiteral("文件过大"), false);
        return {};
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    QString why;
    if (error.error != QJsonParseError::NoError || !document.isObject())
        why = QStringLiteral("文件不完整或已损坏");
    else if (document.object().value(kFormat).toString() != m_format)
        why = QStringLiteral("不是这个程序的文件");
    else if (!document.object().value(kVersion).isDouble() ||
             document.object().value(kVersion).toInt() < 1)
        why = QStringLiteral("文件已损坏");
    else if (document.object().value(kVersion).toInt() > m_version)
        why = QStringLiteral("来自较新版本的本程序");
    if (!why.isEmpty()) {
        setAside(why, false);
        return {};
    }
    return document.object();
}

bool KeptFile::update(const std::function<bool(QJsonObject &)> &change)
{
    if (m_frozen)
        return false;
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        qCWarning(userDataLog) << "cannot make the folder" << info.absolutePath();
        return false;
    }
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(10000)) {
        qCWarning(userDataLog) << "the lock of" << m_path << "stays taken";
        return false;
    }
    QJsonObject contents = read();
    if (m_frozen)
        return false;
    if (!change(contents))
        return true;
    contents[kFormat] = m_format;
    contents[kVersion] = m_version;

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(userDataLog) << "cannot write" << m_path << file.errorString();
        return false;
    }
    // What a person looked up and kept is theirs alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(contents).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(userDataLog) << "cannot write" << m_path << file.errorString();
        return false;
    }
    m_seen = stampNow();
    return true;
}

QString KeptFile::asidePath() const
{
    const QFileInfo info(m_path);
    const QString stem = info.completeBaseName() + QStringLiteral("-damaged-") +
                         QDate::currentDate().toString(Qt::ISODate);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = info.dir().filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = info.dir().filePath(stem + QLatin1Char('-') + QString::number(n) + suffix);
    return candidate;
}

void KeptFile::setAside(const QString &why, bool copy)
{
    const QString aside = asidePath();
    const bool done = copy ? QFile::copy(m_path, aside) : QFile::rename(m_path, aside);
    const QString folder = QDir::toNativeSeparators(QFileInfo(m_path).absolutePath());
    const QString name = QFileInfo(aside).fileName();
    if (done) {
        qCWarning(userDataLog) << m_path << "set aside as" << aside << why;
        m_notices << (copy ? QStringLiteral("%1的文件有些记录无法读取（%2），已略过。"
                                            "原文件另存为 %3，在 %4。")
                                 .arg(m_what, why, name, folder)
                           : QStringLiteral("%1的文件无法读取（%2）。原文件已改名为 %3，"
                                            "仍在 %4；%1从空白重新开始。")
                                 .arg(m_what, why, name, folder));
        m_seen = stampNow();
        return;
    }
    // Another copy of the program may have set it aside first.
    if (!copy && !QFileInfo::exists(m_path))
        return;
    m_frozen = true;
    qCWarning(userDataLog) << "cannot set aside" << m_path;
    m_notices << QStringLiteral("%1的文件无法读取（%2），也无法改名保存：%3。本次运行不会改动它。")
                     .arg(m_what, why, QDir::toNativeSeparators(m_path));
}

void KeptFile::keepCopyAside(const QString &why)
{
    setAside(why, true);
}

QStringList KeptFile::takeNotices()
{
    QStringList taken;
    taken.swap(m_notices);
    return taken;
}
