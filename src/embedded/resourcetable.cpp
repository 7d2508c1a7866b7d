#include "resourcetable.h"

#include "datalog.h"
#include "tablenumbers.h"

#include <QFile>

namespace ResourceTable
{

QString text(int number)
{
    QFile f(QStringLiteral(":/tables/%1.txt").arg(number));
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(dataLog) << "no embedded table" << number;
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

QList<int> numbers()
{
    return QList<int>(TableNumbers::all.begin(), TableNumbers::all.end());
}

QList<int> missing()
{
    return missingFrom(QStringLiteral(":/tables"));
}

QList<int> missingFrom(const QString &folder)
{
    QList<int> absent;
    for (int n : numbers()) {
        if (QFile(QStringLiteral("%1/%2.txt").arg(folder).arg(n)).size() <= 0)
            absent << n;
    }
    if (!absent.isEmpty())
        qCWarning(dataLog) << "tables missing or empty in" << folder << absent;
    return absent;
}

} // namespace ResourceTable
