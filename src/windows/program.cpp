#include "program.h"

#include "fonts.h"
#include "programwindows.h"
#include "qtspeech.h"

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
    services.makeSpeech = [] { return std::make_unique<QtSpeech>(); };
    services.programFolder = dataFolder();
    services.homePage = homePage();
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
    m_registry->showModeless(QStringLiteral("main"));
}

QString Program::dataFolder()
{
    const QString beside = QApplication::applicationDirPath();
    if (QFileInfo::exists(QDir(beside).filePath(QStringLiteral("data.db"))))
        return beside;
#ifdef YANLAN_INSTALLED_DATA
    const QString installed = QStringLiteral(YANLAN_INSTALLED_DATA);
    if (QFileInfo::exists(QDir(installed).filePath(QStringLiteral("data.db"))))
        return installed;
#endif
    return beside;
}

QString Program::homePage()
{
    return QStringLiteral("https://yanlan.example.org/");
}
