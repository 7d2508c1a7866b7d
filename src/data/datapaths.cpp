#include "datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString dataFilePath(const QString &name)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (qEnvironmentVariableIsSet("YANLAN_DATA_DIR"))
        folders << qEnvironmentVariable("YANLAN_DATA_DIR");
    folders << appDir << QDir(appDir).filePath(QStringLiteral("../share/yanlan"));
#ifdef YANLAN_INSTALLED_DATA
    folders << QStringLiteral(YANLAN_INSTALLED_DATA);
#endif
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return QDir(appDir).filePath(name);
}
