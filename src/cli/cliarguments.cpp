#include "cliarguments.h"

namespace
{

using Value = CliOption::Value;

CliOption flag(const char *name, const char *help)
{
    return {QString::fromUtf8(name), Value::None, {}, {}, QString::fromUtf8(help)};
}

CliOption count(const char *name, const char *help)
{
    return {QString::fromUtf8(name), Value::Count, {}, {}, QString::fromUtf8(help)};
}

CliOption number(const char *name, const char *help)
{
    return {QString::fromUtf8(name), Value::Number, {}, {}, QString::fromUtf8(help)};
}

CliOption choice(const char *name, const QStringList &choices, const char *fallback,
                 const char *help)
{
    return {QString::fromUtf8(name), Value::Choice, choices, QString::fromUtf8(fallback),
            QString::fromUtf8(help)};
}

QStringList group(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *name : names)
        out << QString::fromUtf8(name);
    return out;
}

const QString kJson = QStringLiteral("--json");
const QString kVersion = QStringLiteral("--version");
const QString kEndOfOptions = QStringLiteral("--");
const QString kStandardInput = QStringLiteral("-");

bool isHelp(const QString &word)
{
    return word == QLatin1String("-h") || word == QLatin1String("--help");
}

// "-x", "--xyz", "--xyz=v"; "-" alone is an operand.
bool looksLikeOption(const QString &word)
{
    return word.size() > 1 && word.startsWith(QLatin1Char('-'));
}

QString valueName(const CliOption &o)
{
    switch (o.value) {
    case Value::None:
        return {};
    case Value::Count:
    case Value::Number:
        return QStringLiteral("N");
    case Value::Choice:
        return o.choices.join(QLatin1Char('|'));
    }
    return {};
}

QString shown(const CliOption &o)
{
    const QString v = valueName(o);
    return v.isEmpty() ? o.name : o.name + QLatin1Char(' ') + v;
}

} // namespace

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = [] {
        QList<CliCommand> list;
        const auto add = [&list](CliCommand c) { list.append(std::move(c)); };
        CliCommand c;

        c = {};
        c.name = QStringLiteral("zi");
        c.operand = QStringLiteral("字");
        c.summary = QStringLiteral("查单字：释义、部首、笔画、拼音、五笔字型码、笔顺");
        c.options = {flag("--next", "其后的一条（单字窗口的“下一条”）"),
                     flag("--previous", "其前的一个字（单字窗口的“上一个”）")};
        c.exclusive = {group({"--next", "--previous"})};
        c.readsData = true;
        c.run = &CliRunner::zi;
        add(c);

        c = {};
        c.name = QStringLiteral("py");
        c.operand = QStringLiteral("文字");
        c.summary = QStringLiteral("查拼音：逐字的读音");
        c.options = {flag("--char", "只查一个字的读音（单字窗口所示）")};
        c.run = &CliRunner::py;
        add(c);

        c = {};
        c.name = QStringLiteral("zhuyin");
        c.operand = QStringLiteral("文字");
        c.summary = QStringLiteral("给文字注音：拼音写在每个字的上方");
        c.options = {choice("--window",
                            {QStringLiteral("zi"), QStringLiteral("ci"), QStringLiteral("cy")},
                            "zi", "照哪个窗口注音：zi 单字（默认）、ci 词语、cy 成语")};
        c.run = &CliRunner::zhuyin;
        add(c);

        c = {};
        c.name = QStringLiteral("ci");
        c.operand = QStringLiteral("词语");
        c.summary = QStringLiteral("查词语：词语窗口所列的词语（拼音如 yinhang、yin2 hang、yh）");
        c.options = {flag("--exact", "完全匹配（默认）"), flag("--prefix", "首字相符"),
                     flag("--contains", "模糊查询：含此文字；* ? # [...] 是通配符"),
                     flag("--show", "词语窗口所显示的条目：词语、拼音、解释")};
        c.exclusive = {group({"--exact", "--prefix", "--contains", "--show"})};
        c.readsData = true;
        c.run = &CliRunner::ci;
        add(c);

        c = {};
        c.name = QStringLiteral("cy");
        c.operand = QStringLiteral("文字");
        c.summary = QStringLiteral("查成语：以此文字开头的成语（也可用拼音）");
        c.options = {flag("--prefix", "首字相符（默认）"), flag("--contains", "含此文字"),
                     flag("--show", "成语窗口所显示的条目")};
        c.exclusive = {group({"--prefix", "--contains", "--show"})};
        c.readsData = true;
        c.run = &CliRunner::cy;
        add(c);

        c = {};
        c.name = QStringLiteral("qw");
        c.operand = QStringLiteral("文字");
        c.summary = QStringLiteral("全文检索：释义含此文字的词语");
        c.options = {choice("--scope",
                            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, "3",
                            "检索的范围：1 前三分之一、2 前三分之二、3 全部（默认）")};
        c.readsData = true;
        c.run = &CliRunner::qw;
        add(c);

        c = {};
        c.name = QStringLiteral("pinyin");
        c.operand = QStringLiteral("声母");
        c.summary = QStringLiteral("拼音查字：声母的音节");
        c.options = {flag("--syllable", "参数是音节：读这个音节的字（ü 也可写作 v）")};
        c.run = &CliRunner::pinyin;
        add(c);

        c = {};
        c.name = QStringLiteral("bushou");
        c.operand = QStringLiteral("部首");
        c.summary = QStringLiteral("部首查字：部首的字，如 女、爿、爿(见丬)");
        c.options = {count("--residual", "只列部首外笔画为 N 的字"),
                     count("--total", "只列总笔画为 N 的字"),
                     flag("--group", "参数是部首的笔画组（如 三画）：这一组的部首")};
        c.exclusive = {group({"--residual", "--total", "--group"})};
        c.run = &CliRunner::bushou;
        add(c);

        c = {};
        c.name = QStringLiteral("bihua");
        c.operand = QStringLiteral("笔画数");
        c.summary = QStringLiteral("笔画查字：总笔画为此数的字");
        c.countOperand = true;
        c.run = &CliRunner::bihua;
        add(c);

        c = {};
        c.name = QStringLiteral("shouxie");
        c.operand = QStringLiteral("笔画");
        c.summary =
            QStringLiteral("手写查字：从标准输入读笔画（JSON：[[[x,y],…],…]，x 向右，y 向下），"
                           "列出最像的字；- 每行一个字的笔画");
        c.operands = 0;
        c.run = &CliRunner::shouxie;
        add(c);

        c = {};
        c.name = QStringLiteral("history");
        c.operand = QStringLiteral("查询历史");
        c.summary = QStringLiteral("查询历史：各窗口查过的字词，最近的在前");
        c.options = {number("--limit", "只列最近的 N 条")};
        c.operands = 0;
        c.takesStandardInput = false;
        c.run = &CliRunner::history;
        add(c);

        c = {};
        c.name = QStringLiteral("wordlist");
        c.operand = QStringLiteral("list、add 词语、remove 词语、export 文件或 import 文件");
        c.summary = QStringLiteral("生词本：列出、加入、删去、导出、导入（CSV，可导入 Anki；文件写 - "
                                   "时用标准输入输出）");
        c.operands = 1;
        c.optionalOperands = 1;
        c.usage = QStringLiteral("list|add 词语|remove 词语|export 文件|import 文件");
        c.run = &CliRunner::wordlist;
        add(c);
        return list;
    }();
    return commands;
}

const CliCommand *cliCommand(const QString &name)
{
    for (const CliCommand &c : cliCommands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

const CliOption *CliCommand::option(const QString &name) const
{
    for (const CliOption &o : options) {
        if (o.name == name)
            return &o;
    }
    return nullptr;
}

QString CliCommand::synopsis() const
{
    QStringList parts{name};
    QStringList grouped;
    for (const QStringList &g : exclusive) {
        QStringList alternatives;
        for (const QString &n : g) {
            alternatives << shown(*option(n));
            grouped << n;
        }
        parts << QLatin1Char('[') + alternatives.join(QLatin1Char('|')) + QLatin1Char(']');
    }
    for (const CliOption &o : options) {
        if (!grouped.contains(o.name))
            parts << QLatin1Char('[') + shown(o) + QLatin1Char(']');
    }
    if (!usage.isEmpty()) {
        parts << usage;
        return parts.join(QLatin1Char(' '));
    }
    for (int i = 0; i < operands; ++i)
        parts << operand + QStringLiteral("|-");
    if (operands == 0 && takesStandardInput)
        parts << QStringLiteral("[-]");
    return parts.join(QLatin1Char(' '));
}

QString CliCall::value(const QString &option) const
{
    if (const auto it = values.find(option); it != values.end())
        return *it;
    const CliOption *o = command ? command->option(option) : nullptr;
    return o ? o->fallback : QString();
}

bool CliCall::readsStandardInput() const
{
    return operands.size() == 1 && operands.first() == kStandardInput;
}

bool isStrokeCount(const QString &text)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isPositiveNumber(const QString &text)
{
    if (text.isEmpty() || text.size() > 4 || text.startsWith(u'0'))
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

CliCall parseCliArguments(const QStringList &args)
{
    CliCall call;
    bool help = false, version = false, optionsEnded = false, commandSeen = false;
    QString error; // the first fault; help and version still win over it
    const auto fail = [&error](const QString &message) {
        if (error.isEmpty())
            error = message;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &word = args.at(i);
        if (!optionsEnded && word == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !looksLikeOption(word)) {
            if (!commandSeen) {
                commandSeen = true;
                call.command = cliCommand(word);
                if (!call.command)
                    fail(QStringLiteral("未知命令 %1").arg(word));
            } else {
                call.operands << word;
            }
            continue;
        }
        const qsizetype equals = word.startsWith(kEndOfOptions) ? word.indexOf(u'=') : -1;
        const QString name = equals < 0 ? word : word.left(equals);
        if (name == kJson || isHelp(name) || name == kVersion) {
            if (equals >= 0)
                fail(QStringLiteral("选项 %1 不带值").arg(name));
            call.json = call.json || name == kJson;
            help = help || isHelp(name);
            version = version || name == kVersion;
            continue;
        }
        if (!call.command) {
            bool ofACommand = false;
            for (const CliCommand &c : cliCommands())
                ofACommand = ofACommand || c.option(name);
            fail(ofACommand ? QStringLiteral("选项 %1 须写在命令之后").arg(name)
                            : QStringLiteral("未知选项 %1").arg(name));
            continue;
        }
        const CliOption *option = call.command->option(name);
        if (!option) {
            fail(QStringLiteral("%1 没有选项 %2").arg(call.command->name, name));
            continue;
        }
        if (option->value == Value::None) {
            if (equals >= 0)
                fail(QStringLiteral("选项 %1 不带值").arg(name));
            else if (!call.flags.contains(name))
                call.flags << name;
            continue;
        }
        QString value;
        if (equals >= 0) {
            value = word.mid(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args.at(++i);
        } else {
            fail(QStringLiteral("选项 %1 需要一个值").arg(shown(*option)));
            continue;
        }
        if (option->value == Value::Choice && !option->choices.contains(value))
            fail(QStringLiteral("%1 只能是 %2")
                     .arg(name, option->choices.join(QStringLiteral("、"))));
        else if (option->value == Value::Count && !isStrokeCount(value))
            fail(QStringLiteral("%1 须是笔画数，如 3").arg(name));
        else if (option->value == Value::Number && !isPositiveNumber(value))
            fail(QStringLiteral("%1 须是 1 到 9999 的整数").arg(name));
        else if (call.values.contains(name) && call.values.value(name) != value)
            fail(QStringLiteral("选项 %1 只能给一次").arg(name));
        else
            call.values.insert(name, value);
    }

    if (help) {
        call.action = CliCall::Action::Help;
        return call;
    }
    if (version) {
        call.action = CliCall::Action::Version;
        return call;
    }
    if (error.isEmpty() && !call.command)
        error = QStringLiteral("缺少命令");
    if (error.isEmpty()) {
        const CliCommand &c = *call.command;
        for (const QStringList &g : c.exclusive) {
            QStringList given;
            for (const QString &n : g) {
                if (call.flags.contains(n) || call.values.contains(n))
                    given << n;
            }
            if (given.size() > 1) {
                error = QStringLiteral("%1 不能同用").arg(given.join(QStringLiteral(" 和 ")));
                break;
            }
        }
        const bool lines = c.operands == 0 && c.takesStandardInput && call.readsStandardInput();
        if (error.isEmpty() && c.operands == 0 && !c.takesStandardInput &&
            c.optionalOperands == 0 && !call.operands.isEmpty()) {
            error = QStringLiteral("%1 不带参数").arg(c.name);
        } else if (error.isEmpty() && c.operands == 0 && !call.operands.isEmpty() && !lines) {
            error = QStringLiteral("%1 不带参数：%2从标准输入读").arg(c.name, c.operand);
        } else if (error.isEmpty() && c.optionalOperands > 0 &&
                   (call.operands.size() < c.operands ||
                    call.operands.size() > c.operands + c.optionalOperands)) {
            error = QStringLiteral("%1 的用法：%2").arg(c.name, c.operand);
        } else if (error.isEmpty() && c.optionalOperands == 0 && !lines &&
                   call.operands.size() != c.operands) {
            error =
                QStringLiteral("%1 需要一个%2，或用 - 从标准输入每行读一个").arg(c.name, c.operand);
        } else if (error.isEmpty() && c.countOperand && !call.readsStandardInput() &&
                   !isStrokeCount(call.operands.first())) {
            error = QStringLiteral("%1 的%2须是一个数，如 3").arg(c.name, c.operand);
        }
    }
    if (!error.isEmpty()) {
        call.action = CliCall::Action::UsageError;
        call.error = error;
        return call;
    }
    call.action = CliCall::Action::Run;
    return call;
}

QString cliHelp(const QString &version, const CliCommand *command)
{
    QString s;
    const auto describe = [&s](const CliCommand &c) {
        s += QStringLiteral("  yanlan-cli %1\n      %2\n").arg(c.synopsis(), c.summary);
        for (const CliOption &o : c.options)
            s += QStringLiteral("      %1  %2\n").arg(shown(o), -18).arg(o.help);
    };
    if (command) {
        s += QStringLiteral("用法：\n");
        describe(*command);
        s += QStringLiteral("\n  - 在文字处：从标准输入每行读一个，逐行作答。\n");
        return s;
    }
    s += QStringLiteral("yanlan-cli %1 — 砚澜汉语电子字典（终端版）\n\n").arg(version);
    s += QStringLiteral("用法：yanlan-cli [--json] 命令 [选项] 参数\n\n");
    s += QStringLiteral(
        "选项可写在任何位置；-- 之后的都是参数；参数写 - 时从标准输入每行读一个。\n");
    s += QStringLiteral(
        "  --json      每个回答输出一行 JSON 对象（UTF-8），其 status 说明是什么回答\n");
    s += QStringLiteral("  -h, --help  显示帮助（写在命令后：这个命令的帮助）\n");
    s += QStringLiteral("  --version   显示版本\n\n命令：\n");
    for (const CliCommand &c : cliCommands())
        describe(c);
    QStringList readers;
    for (const CliCommand &c : cliCommands()) {
        if (c.readsData)
            readers << c.name;
    }
    s += QStringLiteral("\n退出状态：0 查到，1 未查到，2 用法错误，3 词典数据文件 data.db "
                        "缺失或无法读取（只有 %1 读它），4 程序内置的数据表缺失。\n")
             .arg(readers.join(QStringLiteral("、")));
    return s;
}
