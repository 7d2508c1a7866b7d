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

QList<int> missing()
{
    QList<int> absent;
    for (int n : {101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117,
                  118, 119, 121}) {
        if (QFile(QStringLiteral(":/tables/%1.txt").arg(n)).size() <= 0)
            absent << n;
    }
    return absent;
}

} // namespace ResourceTable
