#include "tables.h"

#include "tablebuilders.h"
#include "tablenumbers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

const QList<int> &tableNumbers()
{
    static const QList<int> numbers(TableNumbers::all.begin(), TableNumbers::all.end());
    return numbers;
}

bool buildTables(const BuildContext &context, TableSet *tables, QString *error)
{
    QElapsedTimer timer;
    timer.start();
    TableSources sources;
    if (!loadTableSources(context, &sources, error))
        return false;
    QTextStream &r = *context.report;
    r << "reference tables (sources read in " << timer.elapsed() << " ms):\n";
    if (!buildStrokeTables(context, sources, tables, error) ||
        !buildRadicalTables(context, sources, tables, error) ||
        !buildInputCodeTables(context, sources, tables, error) ||
        !buildSyllableTables(context, sources, tables, error) ||
        !buildReadingTables(context, sources, tables, error))
        return false;
    for (int n : tableNumbers()) {
        if (tables->texts.value(n).isEmpty()) {
            *error = QStringLiteral("table %1 is empty").arg(n);
            return false;
        }
    }
    return true;
}

bool writeTables(const TableSet &tables, const QString &dir, QString *error)
{
    QDir().mkpath(dir);
    for (auto it = tables.texts.cbegin(); it != tables.texts.cend(); ++it) {
        const QString path = QDir(dir).filePath(QString::number(it.key()) + QLatin1String(".txt"));
        QSaveFile f(path); // a table that cannot be written whole keeps its old text
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value().toUtf8()) < 0 || !f.commit()) {
            *error = QStringLiteral("cannot write %1: %2").arg(f.fileName(), f.errorString());
            return false;
        }
    }
    return true;
}

QStringList splitEntries(const QStringList &entries, int parts)
{
    qsizetype total = 0;
    for (const QString &e : entries)
        total += e.size();
    QStringList out;
    QString current;
    qsizetype done = 0;
    for (const QString &e : entries) {
        current += e;
        done += e.size();
        if (out.size() < parts - 1 && done * parts >= total * (out.size() + 1)) {
            out.append(current);
            current.clear();
        }
    }
    out.append(current);
    while (out.size() < parts)
        out.append(QString());
    return out;
}

bool readRimeDictionary(const QString &path, QList<RimeEntry> *entries, QString *error)
{
    QByteArray content;
    if (!readSource(path, &content, error))
        return false;
    // A YAML header ends with a line "..."; the entries follow, one a line.
    const qsizetype body = content.indexOf("\n...\n");
    if (body < 0) {
        *error = QStringLiteral("%1: no dictionary header").arg(path);
        return false;
    }
    for (const QByteArray &line : content.mid(body + 5).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split('\t');
        if (f.size() < 2)
            continue;
        entries->append({QString::fromUtf8(f.at(0)), QString::fromUtf8(f.at(1)).trimmed(),
                         f.size() > 2 ? f.at(2).trimmed().toDouble() : 0.0});
    }
    return true;
}
