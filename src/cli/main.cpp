// yanlan-cli: the dictionary in a terminal. cliarguments.h has the command line's grammar and
// says how to add a command; clicommands.h what each command does; clioutput.h how an answer is
// printed.
//
//   yanlan-cli [--json] COMMAND [OPTIONS] OPERAND|-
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
    const CliCall call = parseCliArguments(app.arguments().mid(1));
    switch (call.action) {
    case CliCall::Action::Help:
        out() << cliHelp(QStringLiteral(YANLAN_VERSION), call.command);
        out().flush();
        return ExitFound;
    case CliCall::Action::Version:
        printVersion();
        return ExitFound;
    case CliCall::Action::UsageError:
        return usageError(call, call.error);
    case CliCall::Action::Run:
        break;
    }
    if (const QList<int> missing = ResourceTable::missing(); !missing.isEmpty()) {
        QStringList numbers;
        for (int n : missing)
            numbers << QString::number(n);
        const CliAnswer broken = CliAnswer::error(
            QStringLiteral("程序内置的数据表缺失或为空（%1），无法查询。请重新安装本程序。")
                .arg(numbers.join(QStringLiteral("、"))));
        if (call.json)
            out() << broken.json() << "\n";
        err() << "yanlan-cli：" << broken.message() << "\n";
        return ExitTablesMissing;
    }
    TerminalCommands commands;
    return (commands.*(call.command->run))(call);
}
