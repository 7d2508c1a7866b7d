#pragma once

#include "speech.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

class AddressOpener;
class Messages;
class OnlineStatus;
class UserFiles;

// What the windows need from outside themselves, handed to every window through the registry.
// The program fills it with the real things; tests with fakes.
struct WindowServices {
    Messages *messages = nullptr;
    AddressOpener *addresses = nullptr;
    // Whether the machine is online; none counts as offline.
    OnlineStatus *online = nullptr;
    // A fresh speech engine for one window's reading aloud.
    std::function<std::unique_ptr<Speech>()> makeSpeech;
    // The folder that holds data.db and the fulu pages.
    QString programFolder;
    // The maker's home page, opened from the launcher and the appendix; empty when there is none.
    QString homePage;
    // What the program keeps for the reader: history, word list, settings. None keeps nothing,
    // and the windows then offer none of it.
    UserFiles *userFiles = nullptr;
};

// data.db in the services' program folder.
inline QString dataDbPath(const WindowServices &services)
{
    return QDir(services.programFolder).filePath(QStringLiteral("data.db"));
}
