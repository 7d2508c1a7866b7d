#include "cliarguments.h"

CliInvocation parseCliArguments(QStringList args)
{
    CliInvocation result;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help")) {
            result.action = CliInvocation::Action::Help;
            return result;
        }
        if (option == QLatin1String("--version")) {
            result.action = CliInvocation::Action::Version;
            return result;
        }
        if (option == QLatin1String("--json")) {
            result.options.json = true;
            continue;
        }
        result.error = QStringLiteral("未知选项 %1").arg(option);
        return result;
    }
    if (args.isEmpty()) {
        result.error = QStringLiteral("缺少命令");
        return result;
    }
    result.action = CliInvocation::Action::Run;
    result.command = args.takeFirst();
    result.arguments = args;
    return result;
}
