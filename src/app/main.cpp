#include "program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yanlan"));
    // No display name: the desktop would append it to every window title, so that a message
    // titled "查询" would read "查询 — 砚澜汉语电子字典".
    QApplication::setApplicationVersion(QStringLiteral(YANLAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("yanlan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/skins/yanlan.svg")));

    Program program;
    // exit(), not quit(): quit() first asks every window to close, and a window answers that by
    // closing itself the way its close button does.
    QObject::connect(
        &program.registry(), &WindowRegistry::programEnded, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    program.start();
    if (program.registry().hasEnded())
        return 0;
    return QApplication::exec();
}
