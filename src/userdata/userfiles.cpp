#include "userfiles.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
const QString kFolder = QStringLiteral("yanlan");
}

UserFiles::UserFiles() : UserFiles(defaultDataFolder(), defaultConfigFolder()) {}

UserFiles::UserFiles(const QString &folder) : UserFiles(folder, folder) {}

UserFiles::UserFiles(const QString &dataFolder, const QString &configFolder)
    : m_history(QDir(dataFolder).filePath(QStringLiteral("history.json"))),
      m_wordList(QDir(dataFolder).filePath(QStringLiteral("wordlist.json"))),
      m_settings(QDir(configFolder).filePath(QStringLiteral("settings.json")))
{
}

// Named here rather than after the program, so that yanlan and yanlan-cli share the files.
QString UserFiles::defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(kFolder);
}

QString UserFiles::defaultConfigFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(kFolder);
}

QStringList UserFiles::takeNotices()
{
    return m_history.takeNotices() + m_wordList.takeNotices() + m_settings.takeNotices();
}
