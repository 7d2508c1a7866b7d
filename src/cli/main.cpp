// yanlan-cli: the dictionary in a terminal. Options go before the command.
//
//   yanlan-cli [--json] COMMAND ARGS...
//
// Exit status: 0 when something was found, 1 when nothing was, 2 for a usage error.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace
{

struct Options {
    bool json = false;
};

struct Command {
    const char *name;
    const char *usage;
    std::function<int(const Options &, const QStringList &)> run;
};

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// New commands are one line here and one function.
const QList<Command> &commands()
{
    static const QList<Command> list = {};
    return list;
}

void printHelp()
{
    out() << "yanlan-cli " << YANLAN_VERSION << " — 砚澜汉语电子字典（终端版）\n\n"
          << "用法：yanlan-cli [--json] 命令 参数…\n\n"
          << "选项：\n"
          << "  --json      每个结果输出一个 JSON 对象\n"
          << "  --help      显示本帮助\n"
          << "  --version   显示版本\n";
    if (!commands().isEmpty()) {
        out() << "\n命令：\n";
        for (const Command &c : commands())
            out() << "  " << c.usage << "\n";
    }
    out() << "\n退出状态：0 查到，1 未查到，2 用法错误。\n";
    out().flush();
}

int usageError(const QString &message)
{
    err() << "yanlan-cli：" << message << "\n"
          << "请用 yanlan-cli --help 查看用法。\n";
    err().flush();
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Options options;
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
    for (const Command &c : commands()) {
        if (name == QLatin1String(c.name))
            return c.run(options, args);
    }
    return usageError(QStringLiteral("未知命令 %1").arg(name));
}
