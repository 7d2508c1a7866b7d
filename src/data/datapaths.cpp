#include "datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList dataFileLocations(const QString &name)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (qEnvironmentVariableIsSet("YANLAN_DATA_DIR"))
        folders << qEnvironmentVariable("YANLAN_DATA_DIR");
    folders << appDir << QDir(appDir).filePath(QStringLiteral("../share/yanlan"));
#ifdef YANLAN_INSTALLED_DATA
    folders << QStringLiteral(YANLAN_INSTALLED_DATA);
#endif
    QStringList paths;
    for (const QString &folder : folders) {
        const QString path = QDir::cleanPath(QDir(folder).filePath(name));
        if (!paths.contains(path))
            paths << path;
    }
    return paths;
}

QString dataFilePath(const QString &name)
{
    const QStringList paths = dataFileLocations(name);
    for (const QString &path : paths) {
        if (QFileInfo::exists(path))
            return path;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}
