// The command line of yanlan-cli against the grammar of its commands: options anywhere, "--",
// "-", help, and every way a command line can be wrong. Words that cannot be process arguments
// (a NUL, a lone surrogate) are given here, as the parser would get them.

#include "cliarguments.h"

#include <QtTest>

namespace
{

// The call in one line: "json zi --next --window=ci 「好」", "help zi", "error MESSAGE".
QString describe(const CliCall &call)
{
    QStringList parts;
    if (call.json)
        parts << QStringLiteral("json");
    switch (call.action) {
    case CliCall::Action::Help:
        parts << QStringLiteral("help");
        if (call.command)
            parts << call.command->name;
        break;
    case CliCall::Action::Version:
        parts << QStringLiteral("version");
        break;
    case CliCall::Action::UsageError:
        parts << QStringLiteral("error") << call.error;
        break;
    case CliCall::Action::Run:
        parts << call.command->name << call.flags;
        for (auto it = call.values.begin(); it != call.values.end(); ++it)
            parts << it.key() + u'=' + it.value();
        for (const QString &operand : call.operands)
            parts << u'「' + operand + u'」';
        break;
    }
    return parts.join(u' ');
}

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestCliArguments : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandLines_data();
    void commandLines();
    void choiceOptionsHaveTheirDefault();
    void everyCommandIsWellFormed();
};

void TestCliArguments::commandLines_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("call");
    const auto row = [](const char *name, const QStringList &args, const char *call) {
        QTest::newRow(name) << args << QString::fromUtf8(call);
    };
    // Options anywhere, as people type them.
    row("--json before the command", words("--json zi 好"), "json zi 「好」");
    row("--json after the command", words("zi --json 好"), "json zi 「好」");
    row("--json after the operand", words("zi 好 --json"), "json zi 「好」");
    row("flag after the operand", words("zi 好 --next"), "zi --next 「好」");
    row("flag given twice", words("zi --next 好 --next"), "zi --next 「好」");
    row("value as the next word", words("zhuyin --window ci 银行"), "zhuyin --window=ci 「银行」");
    row("value after =", words("zhuyin --window=cy 银行"), "zhuyin --window=cy 「银行」");
    row("valued option after the operand", words("zhuyin 银行 --window ci --json"),
        "json zhuyin --window=ci 「银行」");
    row("the same value twice", words("qw --scope 1 天 --scope=1"), "qw --scope=1 「天」");
    row("count option", words("bushou 女 --total 6"), "bushou --total=6 「女」");
    row("flag that turns the operand into a group", words("bushou --group 三画"),
        "bushou --group 「三画」");
    row("stroke count", words("bihua 48"), "bihua 「48」");
    row("standard input whole", words("shouxie --json"), "json shouxie");
    row("standard input a line at a time", words("shouxie -"), "shouxie 「-」");
    // "-" is standard input; "--" ends the options.
    row("- is an operand", words("zi - --next"), "zi --next 「-」");
    row("-- makes an option an operand", words("ci -- --show"), "ci 「--show」");
    row("-- after options", words("ci --show -- -h"), "ci --show 「-h」");
    row("-- before the command", words("-- zi 好"), "zi 「好」");
    row("a second -- is an operand", words("ci -- --"), "ci 「--」");
    row("- after --", words("bihua -- -"), "bihua 「-」");
    row("-- then a command option", words("ci -- --prefix --show"),
        "error ci 需要一个词语，或用 - 从标准输入每行读一个");
    // Operands that are no options, whatever they hold.
    row("empty operand", {QStringLiteral("zi"), QString()}, "zi 「」");
    row("SQL with a trailing --", {QStringLiteral("ci"), QStringLiteral("' OR '1'='1' --")},
        "ci 「' OR '1'='1' --」");
    const QChar nul(0), lone(0xd800);
    QTest::newRow("NUL inside") << QStringList{QStringLiteral("zi"),
                                               QStringLiteral("好") + nul + u'天'}
                                << QStringLiteral("zi 「好") + nul + QStringLiteral("天」");
    QTest::newRow("lone surrogate")
        << QStringList{QStringLiteral("py"), lone + QStringLiteral("好")}
        << QStringLiteral("py 「") + lone + QStringLiteral("好」");
    QTest::newRow("option with a NUL")
        << QStringList{QStringLiteral("zi"), QStringLiteral("--next") + nul}
        << QStringLiteral("error zi 没有选项 --next") + nul;
    // Help and version, wherever they stand, before any fault.
    row("-h", words("-h"), "help");
    row("--help", words("--help"), "help");
    row("help of a command", words("zi -h"), "help zi");
    row("help after the operand", words("ci 天 --prefix --help"), "help ci");
    row("help before the command", words("--help bushou"), "help bushou");
    row("help despite a fault", words("zi --bogus -h"), "help zi");
    row("help of an unknown command", words("zz --help"), "help");
    row("--version", words("zi --version"), "version");
    // What is wrong, said once.
    row("nothing", {}, "error 缺少命令");
    row("only --json", words("--json"), "json error 缺少命令");
    row("unknown command", words("zz 好"), "error 未知命令 zz");
    row("unknown option", words("zi --bogus 好"), "error zi 没有选项 --bogus");
    row("unknown short option", words("zi -x 好"), "error zi 没有选项 -x");
    row("option of another command", words("zi --show 好"), "error zi 没有选项 --show");
    row("command option before the command", words("--next zi 好"),
        "error 选项 --next 须写在命令之后");
    row("unknown option before the command", words("--bogus zi 好"), "error 未知选项 --bogus");
    row("flag with a value", words("zi --next=1 好"), "error 选项 --next 不带值");
    row("--json with a value", words("--json=yes zi 好"), "json error 选项 --json 不带值");
    row("value missing", words("zhuyin 好 --window"), "error 选项 --window zi|ci|cy 需要一个值");
    row("value not a choice", words("zhuyin --window xx 好"), "error --window 只能是 zi、ci、cy");
    row("scope out of range", words("qw --scope 4 天"), "error --scope 只能是 1、2、3");
    row("count not a number", words("bushou 一 --residual x"), "error --residual 须是笔画数，如 3");
    row("count of four digits", words("bushou 一 --total 1000"), "error --total 须是笔画数，如 3");
    row("two values", words("zhuyin --window zi --window ci 好"), "error 选项 --window 只能给一次");
    row("two of a group", words("zi --next --previous 好"), "error --next 和 --previous 不能同用");
    row("show with a mode", words("ci --prefix 天 --show"), "error --prefix 和 --show 不能同用");
    row("group with a count", words("bushou --group --total 3 三画"),
        "error --total 和 --group 不能同用");
    row("no operand", words("zi"), "error zi 需要一个字，或用 - 从标准输入每行读一个");
    row("two operands", words("bihua 1 2"),
        "error bihua 需要一个笔画数，或用 - 从标准输入每行读一个");
    row("operand not a count", words("bihua 三"), "error bihua 的笔画数须是一个数，如 3");
    row("operand where standard input is read", words("shouxie 十"),
        "error shouxie 不带参数：笔画从标准输入读");
    // The kept files: a whole number for --limit, and the word list's own small grammar.
    row("history", words("history --json"), "json history");
    row("history limited", words("history --limit 1000"), "history --limit=1000");
    row("history limit zero", words("history --limit 0"), "error --limit 须是 1 到 9999 的整数");
    row("history of standard input", words("history -"), "error history 不带参数");
    row("word list listed", words("wordlist list"), "wordlist 「list」");
    row("word added", words("wordlist add 银行"), "wordlist 「add」 「银行」");
    row("word list export to standard output", words("wordlist export -"),
        "wordlist 「export」 「-」");
    row("word list without an action", words("wordlist"),
        "error wordlist 的用法：list、add 词语、remove 词语、export 文件或 import 文件");
    row("word list with too much", words("wordlist add 银行 天空"),
        "error wordlist 的用法：list、add 词语、remove 词语、export 文件或 import 文件");
    row("flag without the operand", words("pinyin --syllable"),
        "error pinyin 需要一个声母，或用 - 从标准输入每行读一个");
}

void TestCliArguments::commandLines()
{
    QFETCH(QStringList, args);
    QFETCH(QString, call);
    QCOMPARE(describe(parseCliArguments(args)), call);
}

void TestCliArguments::choiceOptionsHaveTheirDefault()
{
    CliCall call = parseCliArguments(words("qw 天"));
    QCOMPARE(call.value(QStringLiteral("--scope")), QStringLiteral("3"));
    call = parseCliArguments(words("zhuyin 好"));
    QCOMPARE(call.value(QStringLiteral("--window")), QStringLiteral("zi"));
    QVERIFY(!call.readsStandardInput());
    QVERIFY(parseCliArguments(words("zhuyin -")).readsStandardInput());
}

// What a new entry of the table can get wrong: a group naming an option the command does not
// have, a choice without its default, a name given twice, no function to run.
void TestCliArguments::everyCommandIsWellFormed()
{
    QStringList names;
    for (const CliCommand &c : cliCommands()) {
        QVERIFY2(!names.contains(c.name), qPrintable(c.name));
        names << c.name;
        QVERIFY2(c.run, qPrintable(c.name));
        QVERIFY(!c.operand.isEmpty() && !c.summary.isEmpty());
        for (const CliOption &o : c.options) {
            QVERIFY2(o.name.startsWith(QLatin1String("--")), qPrintable(o.name));
            if (o.value == CliOption::Value::Choice)
                QVERIFY2(o.choices.contains(o.fallback), qPrintable(o.name));
        }
        for (const QStringList &group : c.exclusive) {
            for (const QString &name : group)
                QVERIFY2(c.option(name), qPrintable(c.name + u' ' + name));
        }
        QVERIFY2(cliHelp(QStringLiteral("1")).contains(c.synopsis()), qPrintable(c.name));
    }
}

QTEST_GUILESS_MAIN(TestCliArguments)
#include "tst_cliarguments.moc"
