#pragma once

#include "history.h"
#include "usersettings.h"
#include "wordlist.h"

#include <QString>
#include <QStringList>

// Everything the program keeps for the reader, each in its file: the history and the word list in
// the user's data folder (~/.local/share/yanlan), the settings in the config folder
// (~/.config/yanlan); XDG_DATA_HOME and XDG_CONFIG_HOME move them, as everywhere. Nothing is ever
// written beside data.db.
class UserFiles
{
public:
    // The user's own folders.
    UserFiles();
    // Both kinds of file in one folder (tests).
    explicit UserFiles(const QString &folder);
    UserFiles(const QString &dataFolder, const QString &configFolder);

    static QString defaultDataFolder();
    static QString defaultConfigFolder();

    History &history() { return m_history; }
    WordList &wordList() { return m_wordList; }
    UserSettings &settings() { return m_settings; }

    // What could not be read and was set aside, said once.
    QStringList takeNotices();

private:
    History m_history;
    WordList m_wordList;
    UserSettings m_settings;
};
