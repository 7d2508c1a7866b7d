#include "resourcetable.h"

#include "datalog.h"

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
    return {101, 102, 104, 105, 106, 107, 108, 109, 110, 111,
            112, 113, 114, 115, 116, 117, 118, 119, 121};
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
