// yanlan: the dictionary's windows. One copy runs per user.
//
//   yanlan            starts the dictionary, or brings the running one to the front
//   yanlan 好|银行|一心一意
//                     opens the entry in the window that fits: the character, idiom or word window
//
// Exit status: 0, or 1 when a running copy did not answer, 4 when the embedded tables are missing.

#include "handoff.h"
#include "program.h"

#include "resourcetable.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QMessageBox>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yanlan"));
    // No display name: the desktop would append it to every window title, so that a message
    // titled "查询" would read "查询 — 砚澜汉语电子字典".
    QApplication::setApplicationVersion(QStringLiteral(YANLAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("yanlan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/skins/yanlan.svg")));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("砚澜汉语电子字典"));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("文字"),
                                  QStringLiteral("要查的字、词语或成语，在相应的窗口中打开"),
                                  QStringLiteral("[文字]"));
    options.process(app);
    const QString text = options.positionalArguments().join(QLatin1Char(' '));

    // A copy already running takes the request and comes to the front; this one ends.
    HandOff handOff;
    switch (handOff.startOrHandOver(text)) {
    case HandOff::Start::HandedOver:
        return 0;
    case HandOff::Start::Failed:
        QTextStream(stderr) << "yanlan：砚澜汉语电子字典已在运行，但没有应答。\n";
        return 1;
    case HandOff::Start::Listening:
        break;
    }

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
    QObject::connect(&handOff, &HandOff::requested, &app,
                     [&program](const QString &asked) { program.open(asked); });
    program.start();
    if (program.registry().hasEnded())
        return 0;
    if (!text.isEmpty())
        program.open(HandOff::cleanText(text));
    return QApplication::exec();
}
