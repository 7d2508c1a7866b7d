#include "program.h"

#include "resourcetable.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yanlan"));
    // No display name: the desktop would append it to every window title, so that a message
    // titled "查询" would read "查询 — 砚澜汉语电子字典".
    QApplication::setApplicationVersion(QStringLiteral(YANLAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("yanlan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/skins/yanlan.svg")));

    // Without its tables the program could only answer every look-up with nothing.
    const QList<int> missing = ResourceTable::missing();
    if (!missing.isEmpty()) {
        QStringList numbers;
        for (int n : missing)
            numbers << QString::number(n);
        QMessageBox::critical(nullptr, QStringLiteral("砚澜汉语电子字典"),
                              QStringLiteral("程序内置的数据表缺失或为空（%1），程序无法运行。"
                                             "请重新安装本程序。")
                                  .arg(numbers.join(QStringLiteral("、"))));
        return 4;
    }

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
