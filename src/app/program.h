#pragma once

#include "addressopener.h"
#include "messages.h"
#include "onlinestatus.h"
#include "userfiles.h"
#include "windowregistry.h"

#include <future>
#include <memory>

class DataConnection;
class SelectionLookUp;

// The program as a person starts it: its fonts, the real message boxes, speech and address
// opener, and every window registered. start() loads and shows the launcher, whose load step
// plays the splash and loads the look-up windows hidden; the program has ended when the
// registry says so.
class Program
{
public:
    // A test puts its own messages and speech in place of the real ones.
    explicit Program(Messages *messages = nullptr,
                     std::function<std::unique_ptr<Speech>()> makeSpeech = {});
    // Discards the windows still loaded, then lets the speech thread go.
    ~Program();

    WindowRegistry &registry() { return *m_registry; }
    // Shows the launcher and tells the reader, once, of a kept file that could not be read.
    void start();
    // Opens the entry for a text in the window that fits it; an empty text brings the launcher
    // to the front. What a later start handed over from its command line.
    void open(const QString &text);

    // The folder with data.db and the fulu pages: beside the program when data.db is there (the
    // build tree), else the installed data folder.
    static QString dataFolder();

private:
    BoxMessages m_boxes;
    Messages *m_messages = &m_boxes;
    DesktopAddressOpener m_addresses;
    SystemOnlineStatus m_online;
    // The history, word list and settings, in the user's own folders.
    UserFiles m_userFiles;
    std::unique_ptr<WindowRegistry> m_registry;
    std::unique_ptr<SelectionLookUp> m_selection;
    // data.db opened while the windows are being built; see the constructor.
    std::future<std::shared_ptr<DataConnection>> m_dataAhead;
};
