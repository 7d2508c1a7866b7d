#pragma once

#include "addressopener.h"
#include "messages.h"
#include "onlinestatus.h"
#include "windowregistry.h"

#include <future>
#include <memory>

class DataConnection;

// The program as a person starts it: its fonts, the real message boxes, speech and address
// opener, and every window registered. start() loads and shows the launcher, whose load step
// plays the splash and loads the look-up windows hidden; the program has ended when the
// registry says so.
class Program
{
public:
    Program();
    // Discards the windows still loaded, then lets the speech thread go.
    ~Program();

    WindowRegistry &registry() { return *m_registry; }
    void start();

    // The folder with data.db and the fulu pages: beside the program when data.db is there (the
    // build tree), else the installed data folder.
    static QString dataFolder();

private:
    BoxMessages m_messages;
    DesktopAddressOpener m_addresses;
    SystemOnlineStatus m_online;
    std::unique_ptr<WindowRegistry> m_registry;
    // data.db opened while the windows are being built; see the constructor.
    std::future<std::shared_ptr<DataConnection>> m_dataAhead;
};
