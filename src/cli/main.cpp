// yanlan-cli: the dictionary in a terminal. Options go before the command.
//
//   yanlan-cli [--json] COMMAND ARGS...
//
// Exit status: 0 when something was found, 1 when nothing was, 2 for a usage error, 3 when
// data.db is missing or cannot be read, 4 when the embedded tables are missing.

#include "clicommands.h"
#include "clioutput.h"
#include "resourcetable.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("yanlan-cli"));
    QStringList args = app.arguments().mid(1);
    CliOptions options;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help")) {
            printHelp();
            return 0;
        }
        if (option == QLatin1String("--version")) {
            out() << "yanlan-cli " << YANLAN_VERSION << "\n";
            out().flush();
            return 0;
        }
        if (option == QLatin1String("--json")) {
            options.json = true;
            continue;
        }
        return usageError(QStringLiteral("未知选项 %1").arg(option));
    }
    if (args.isEmpty())
        return usageError(QStringLiteral("缺少命令"));
    if (const QList<int> missing = ResourceTable::missing(); !missing.isEmpty()) {
        QStringList numbers;
        for (int n : missing)
            numbers << QString::number(n);
        err() << "yanlan-cli：程序内置的数据表缺失或为空（" << numbers.join(QStringLiteral("、"))
              << "），无法查询。请重新安装本程序。\n";
        err().flush();
        return ExitTablesMissing;
    }
    const QString name = args.takeFirst();
    for (const CliCommand &c : cliCommands()) {
        if (name == QLatin1String(c.name))
            return c.run(options, args);
    }
    return usageError(QStringLiteral("未知命令 %1").arg(name));
}
