// yanlan-cli: the dictionary in a terminal. Options go before the command.
//
//   yanlan-cli [--json] COMMAND ARGS...
//
// Exit status: 0 when something was found, 1 when nothing was, 2 for a usage error.

#include "clicommands.h"
#include "clioutput.h"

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
    const QString name = args.takeFirst();
    for (const CliCommand &c : cliCommands()) {
        if (name == QLatin1String(c.name))
            return c.run(options, args);
    }
    return usageError(QStringLiteral("未知命令 %1").arg(name));
}
