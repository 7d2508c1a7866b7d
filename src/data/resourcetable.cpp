#include "resourcetable.h"

#include <QFile>

namespace ResourceTable
{

QString text(int number)
{
    QFile f(QStringLiteral(":/tables/%1.txt").arg(number));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace ResourceTable
