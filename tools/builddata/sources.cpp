#include "sources.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <algorithm>

bool readSource(const QString &path, QByteArray *content, QString *error)
{
    QString tool;
    if (path.endsWith(QLatin1String(".xz")))
        tool = QStringLiteral("xz");
    else if (path.endsWith(QLatin1String(".bz2")))
        tool = QStringLiteral("bzip2");
    if (tool.isEmpty()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
            return false;
        }
        *content = f.readAll();
        return true;
    }
    if (!QFile::exists(path)) {
        *error = QStringLiteral("cannot read %1: no such file").arg(path);
        return false;
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-dc"), path});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("cannot decompress %1 with %2: %3")
                     .arg(path, tool, QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    *content = p.readAllStandardOutput();
    return true;
}

bool readWordFrequencies(const QString &path, QHash<QString, qint64> *counts, QString *error)
{
    QByteArray content;
    if (!readSource(path, &content, error))
        return false;
    for (const QByteArray &line : content.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool number = false;
        const qint64 count = fields.size() >= 2 ? fields.at(1).toLongLong(&number) : 0;
        if (!number || count <= 0)
            continue;
        qint64 &stored = (*counts)[QString::fromUtf8(fields.at(0))];
        stored = std::max(stored, count);
    }
    if (counts->isEmpty()) {
        *error = path + QStringLiteral(": no word counts");
        return false;
    }
    return true;
}

bool readJsonSource(const QString &path, QJsonDocument *document, QString *error)
{
    QByteArray content;
    if (!readSource(path, &content, error))
        return false;
    QJsonParseError parseError;
    *document = QJsonDocument::fromJson(content, &parseError);
    if (document->isNull()) {
        *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    return true;
}

bool SourcePaths::readJson(const QString &path, QJsonDocument *document, QString *error) const
{
    const auto it = m_parsed->constFind(path);
    if (it != m_parsed->cend()) {
        *document = *it;
        return true;
    }
    if (!readJsonSource(path, document, error))
        return false;
    m_parsed->insert(path, *document);
    return true;
}

bool Unihan::load(const SourcePaths &paths, const QStringList &fields, QString *error)
{
    const QDir dir(paths.unicode);
    const QStringList files =
        dir.entryList({QStringLiteral("Unihan_*.txt"), QStringLiteral("Unihan_*.txt.bz2")},
                      QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        *error = QStringLiteral("no Unihan files in %1 (package unicode-data)").arg(paths.unicode);
        return false;
    }
    for (const QString &name : files) {
        QByteArray content;
        if (!readSource(dir.filePath(name), &content, error))
            return false;
        // Lines: U+4E00<TAB>kTotalStrokes<TAB>1
        for (const QByteArray &line : content.split('\n')) {
            if (!line.startsWith("U+"))
                continue;
            const int t1 = line.indexOf('\t');
            const int t2 = line.indexOf('\t', t1 + 1);
            if (t1 < 0 || t2 < 0)
                continue;
            const QString field = QString::fromLatin1(line.mid(t1 + 1, t2 - t1 - 1));
            if (!fields.contains(field))
                continue;
            bool ok = false;
            const char32_t cp = char32_t(line.mid(2, t1 - 2).toUInt(&ok, 16));
            if (ok)
                m_data[cp].insert(field, QString::fromUtf8(line.mid(t2 + 1)).trimmed());
        }
    }
    return true;
}

QString Unihan::value(char32_t codePoint, const QString &field) const
{
    const auto it = m_data.constFind(codePoint);
    return it == m_data.constEnd() ? QString() : it->value(field);
}

bool isBmpIdeograph(char32_t c)
{
    return c >= 0x4e00 && c <= 0x9fff;
}
