#include "manifest.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace
{

const QString kAbsent = QStringLiteral("absent");

QString fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return kAbsent;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return QString::fromLatin1(hash.result().toHex());
}

QString debianVersion(const QString &package)
{
    QProcess p;
    p.start(QStringLiteral("dpkg-query"),
            {QStringLiteral("-W"), QStringLiteral("-f=${Version}"), package});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return kAbsent;
    const QString version = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return version.isEmpty() ? kAbsent : version;
}

QString npmVersion(const BuildContext &context, const QString &package)
{
    QFile f(context.sources.inNpm(package + QStringLiteral("/package.json")));
    if (!f.open(QIODevice::ReadOnly))
        return kAbsent;
    const QString version =
        QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("version")).toString();
    return version.isEmpty() ? kAbsent : version;
}

// Every file under a folder, by its path relative to the folder, in a stable order.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

QString Manifest::value(const QString &name) const
{
    for (const auto &[n, v] : entries) {
        if (n == name)
            return v;
    }
    return QString();
}

Manifest describeInputs(const BuildContext &context)
{
    QList<QPair<QString, QString>> inputs;
    for (const char *package :
         {"unicode-data", "rime-data-wubi", "rime-data-stroke", "python3-jieba", "iso-codes"})
        inputs.append({QStringLiteral("deb ") + QLatin1String(package),
                       debianVersion(QString::fromLatin1(package))});
    for (const char *package : {"@pinyin-pro/data", "lunar-javascript", "google-libphonenumber"})
        inputs.append({QStringLiteral("npm ") + QLatin1String(package),
                       npmVersion(context, QString::fromLatin1(package))});
    for (const QString &file : filesUnder(context.sources.dictdata))
        inputs.append(
            {QStringLiteral("file ") + file, fileDigest(context.sources.inDictdata(file))});
    const QDir unicode(context.sources.unicode);
    for (const QString &file :
         unicode.entryList({QStringLiteral("Unihan_*"), QStringLiteral("CJKRadicals.txt")},
                           QDir::Files, QDir::Name))
        inputs.append({QStringLiteral("file unicode/") + file, fileDigest(unicode.filePath(file))});
    for (const char *file : {"wubi86.dict.yaml", "stroke.dict.yaml"})
        inputs.append({QStringLiteral("file rime/") + QLatin1String(file),
                       fileDigest(context.sources.inRime(QString::fromLatin1(file)))});
    const QString reviewed = QStringLiteral(YANLAN_BUILDDATA_DATA);
    for (const QString &file : filesUnder(reviewed))
        inputs.append({QStringLiteral("file reviewed/") + file,
                       fileDigest(reviewed + QLatin1Char('/') + file)});
    inputs.append({QStringLiteral("builder"), QStringLiteral(YANLAN_VERSION)});

    QCryptographicHash all(QCryptographicHash::Sha256);
    for (const auto &[name, value] : std::as_const(inputs))
        all.addData((name + QLatin1Char('\t') + value + QLatin1Char('\n')).toUtf8());
    Manifest m;
    m.entries.append(
        {QStringLiteral("built"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)});
    m.entries.append(
        {QStringLiteral("digest"), QString::fromLatin1(all.result().toHex().left(16))});
    m.entries += inputs;
    return m;
}
