#include "program.h"

#include "dataconnection.h"
#include "datafault.h"
#include "datapaths.h"
#include "dictionarydb.h"
#include "objectnames.h"
#include "settings.h"

#include "fonts.h"
#include "programwindows.h"
#include "qtspeech.h"
#include "qttranslations.h"
#include "skinnedwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

Program::Program()
{
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramFonts();
    installQtTranslations();
    WindowServices services;
    services.messages = &m_messages;
    services.addresses = &m_addresses;
    services.online = &m_online;
    services.makeSpeech = [] { return std::make_unique<QtSpeech>(); };
    services.programFolder = dataFolder();
    services.homePage = Settings::homePage();
    // Opening data.db derives its key from the password, tens of milliseconds of work that needs
    // nothing from the windows: it runs on a second thread while they are built. The look-up
    // windows open the same connection and wait for it there if it is not ready yet.
    m_dataAhead = std::async(
        std::launch::async, [path = dataDbPath(services), password = Settings::databasePassword()] {
            DataOpenStatus status = DataOpenStatus::Failed;
            return DataConnection::open(path, password, &status);
        });
    m_registry = std::make_unique<WindowRegistry>(services);
    registerProgramWindows(*m_registry);
}

Program::~Program()
{
    m_registry.reset();
    QtSpeech::shutDown();
}

void Program::start()
{
    m_registry->showModeless(WindowNames::launcher);
    // Said once here, on top of the menu; the windows then answer every look-up with it.
    DictionaryDb probe;
    if (const auto fault = openDataFile(probe, dataDbPath(m_registry->services()))) {
        // The splash stays on top of every window and would hide the message.
        m_registry->unload(WindowNames::splash);
        m_messages.show(m_registry->window(WindowNames::launcher), fault->title, fault->text,
                        Messages::Icon::Error);
    }
    // The windows hold the connection from here on.
    m_dataAhead = {};
}

QString Program::dataFolder()
{
    return QFileInfo(dataFilePath(QStringLiteral("data.db"))).absolutePath();
}
