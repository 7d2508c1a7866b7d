#include "program.h"

#include "dataconnection.h"
#include "datafault.h"
#include "datapaths.h"
#include "dictionarydb.h"
#include "objectnames.h"
#include "settings.h"

#include "fonts.h"
#include "lookuprouter.h"
#include "programwindows.h"
#include "selectionlookup.h"
#include "qtspeech.h"
#include "qttranslations.h"
#include "skinnedwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

Program::Program(Messages *messages, std::function<std::unique_ptr<Speech>()> makeSpeech)
{
    if (messages)
        m_messages = messages;
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramFonts();
    installQtTranslations();
    WindowServices services;
    services.messages = m_messages;
    services.addresses = &m_addresses;
    services.online = &m_online;
    services.makeSpeech = makeSpeech ? std::move(makeSpeech)
                                     : [] { return std::make_unique<QtSpeech>(); };
    services.programFolder = dataFolder();
    services.homePage = Settings::homePage();
    services.userFiles = &m_userFiles;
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
    m_selection = std::make_unique<SelectionLookUp>(*m_registry);
}

Program::~Program()
{
    m_selection.reset();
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
        m_messages->show(m_registry->window(WindowNames::launcher), fault->title, fault->text,
                         Messages::Icon::Error);
    }
    // The windows hold the connection from here on.
    m_dataAhead = {};

    // A history or word list that could not be read has been set aside: said once, now.
    const QStringList notices = m_userFiles.takeNotices();
    if (!notices.isEmpty() && !m_registry->hasEnded()) {
        m_registry->unload(WindowNames::splash);
        m_messages->show(m_registry->window(WindowNames::launcher), QStringLiteral("提示"),
                         notices.join(QStringLiteral("\n\n")), Messages::Icon::Warning);
    }
}

void Program::open(const QString &text)
{
    if (!m_registry->hasEnded())
        openInFittingWindow(*m_registry, text);
}

QString Program::dataFolder()
{
    return QFileInfo(dataFilePath(QStringLiteral("data.db"))).absolutePath();
}
