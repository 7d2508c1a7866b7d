#include "program.h"

#include "datafault.h"
#include "datapaths.h"
#include "dictionarydb.h"
#include "settings.h"
#include "windownames.h"

#include "fonts.h"
#include "programwindows.h"
#include "qtspeech.h"
#include "skinnedwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

Program::Program()
{
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramFonts();
    WindowServices services;
    services.messages = &m_messages;
    services.addresses = &m_addresses;
    services.online = &m_online;
    services.makeSpeech = [] { return std::make_unique<QtSpeech>(); };
    services.programFolder = dataFolder();
    services.homePage = Settings::homePage();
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
    const QString path = dataDbPath(m_registry->services());
    DictionaryDb probe;
    if (probe.open(path, Settings::databasePassword()) != DictionaryDb::OpenStatus::Ok) {
        const Notice fault = dataFaultNotice(path);
        // The splash stays on top of every window and would hide the message.
        m_registry->unload(WindowNames::splash);
        m_messages.show(m_registry->window(WindowNames::launcher), fault.title, fault.text,
                        Messages::Icon::Error);
    }
}

QString Program::dataFolder()
{
    return QFileInfo(dataFilePath(QStringLiteral("data.db"))).absolutePath();
}
