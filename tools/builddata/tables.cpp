#include "tables.h"

#include <QDir>
#include <QFile>

const QList<int> &tableNumbers()
{
    static const QList<int> numbers = {101, 102, 104, 105, 106, 107, 108, 109, 110, 111,
                                       112, 113, 114, 115, 116, 117, 118, 119, 121};
    return numbers;
}

bool buildTables(const BuildContext &context, TableSet *tables, QString *error)
{
    Q_UNUSED(context);
    Q_UNUSED(error);
    for (int n : tableNumbers())
        tables->texts.insert(n, QString());
    return true;
}

bool writeTables(const TableSet &tables, const QString &dir, QString *error)
{
    QDir().mkpath(dir);
    for (auto it = tables.texts.cbegin(); it != tables.texts.cend(); ++it) {
        QFile f(QDir(dir).filePath(QString::number(it.key()) + QLatin1String(".txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value().toUtf8()) < 0) {
            *error = QStringLiteral("cannot write %1: %2").arg(f.fileName(), f.errorString());
            return false;
        }
    }
    return true;
}
