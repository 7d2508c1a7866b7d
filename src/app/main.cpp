#include "addressopener.h"
#include "fonts.h"
#include "messages.h"
#include "programwindows.h"
#include "qtspeech.h"
#include "windowregistry.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yanlan"));
    QApplication::setApplicationDisplayName(QStringLiteral("砚澜汉语电子字典"));
    QApplication::setApplicationVersion(QStringLiteral(YANLAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("yanlan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/skins/yanlan.svg")));
    // The program ends through its launcher, never because its last window went away.
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramFonts();

    BoxMessages messages;
    DesktopAddressOpener addresses;
    WindowServices services;
    services.messages = &messages;
    services.addresses = &addresses;
    services.makeSpeech = [] { return std::make_unique<QtSpeech>(); };
    services.programFolder = QApplication::applicationDirPath();
    services.homePage = QStringLiteral("https://yanlan.example.org/");

    int status = 0;
    {
        WindowRegistry registry(services);
        registerProgramWindows(registry);
        QObject::connect(&registry, &WindowRegistry::programEnded, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        registry.showModeless(QStringLiteral("main"));
        if (!registry.hasEnded())
            status = QApplication::exec();
    }
    QtSpeech::shutDown();
    return status;
}
