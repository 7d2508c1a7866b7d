// yanlan-cli: the dictionary in a terminal. Options go before the command.
//
//   yanlan-cli [--json] COMMAND ARGS...
//
// Exit status: 0 when something was found, 1 when nothing was, 2 for a usage error, 3 when
// data.db is missing or cannot be read, 4 when the embedded tables are missing.

#include "cliarguments.h"
#include "clicommands.h"
#include "clioutput.h"
#include "resourcetable.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("yanlan-cli"));
    const CliInvocation call = parseCliArguments(app.arguments().mid(1));
    switch (call.action) {
    case CliInvocation::Action::Help:
        printHelp();
        return 0;
    case CliInvocation::Action::Version:
        printVersion();
        return 0;
    case CliInvocation::Action::UsageError:
        return usageError(call.error);
    case CliInvocation::Action::Run:
        break;
    }
    if (const QList<int> missing = ResourceTable::missing(); !missing.isEmpty()) {
        QStringList numbers;
        for (int n : missing)
            numbers << QString::number(n);
        err() << "yanlan-cli：程序内置的数据表缺失或为空（" << numbers.join(QStringLiteral("、"))
              << "），无法查询。请重新安装本程序。\n";
        err().flush();
        return ExitTablesMissing;
    }
    const QString &name = call.command;
    for (const CliCommand &c : cliCommands()) {
        if (name == QLatin1String(c.name))
            return c.run(call.options, call.arguments);
    }
    return usageError(QStringLiteral("未知命令 %1").arg(name));
}
