#pragma once

// The command line of yanlan-cli: every command's grammar, in one table, and the one parser that
// reads a command line against it. The commands themselves never look at the raw arguments; they
// get a CliCall that this parser has checked.
//
//   yanlan-cli [--json] COMMAND [OPTIONS] OPERAND
//
// Options may stand anywhere: before the command, between its options or after the operand
// ("zi --json 好" is "--json zi 好"). A valued option takes the next word or "=VALUE"
// ("--window ci", "--window=ci"). "--" ends the options: every word after it is an operand, so
// "ci -- --show" looks up "--show". "-" alone is an operand: one query a line of standard input.
// "-h" and "--help" show the help (of the command, when one is given), "--version" the version.
//
// Adding a command: one entry in cliCommands() (cliarguments.cpp), which names the command, its
// operand, its options and the member of CliRunner that runs it, and that one function: declare it
// in CliRunner below and define it in yanlan-cli (TerminalCommands, clicommands.h). The parser,
// the help, the parser's tests and the fuzzer all read the grammar from the table.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct CliCall;

// What yanlan-cli does for each command. The table names these members, so that the grammar and
// the parser need nothing but Qt Core; each returns the exit status.
class CliRunner
{
public:
    virtual ~CliRunner() = default;
    virtual int zi(const CliCall &call) = 0;
    virtual int py(const CliCall &call) = 0;
    virtual int zhuyin(const CliCall &call) = 0;
    virtual int ci(const CliCall &call) = 0;
    virtual int cy(const CliCall &call) = 0;
    virtual int qw(const CliCall &call) = 0;
    virtual int pinyin(const CliCall &call) = 0;
    virtual int bushou(const CliCall &call) = 0;
    virtual int bihua(const CliCall &call) = 0;
    virtual int shouxie(const CliCall &call) = 0;
    virtual int history(const CliCall &call) = 0;
    virtual int wordlist(const CliCall &call) = 0;
};

// One option of a command: a flag ("--next"), or an option with a value ("--window zi|ci|cy",
// "--total N" with a stroke count, "--limit N" with a whole number from 1 to 9999).
struct CliOption {
    enum class Value { None, Choice, Count, Number };
    QString name; // "--window"
    Value value = Value::None;
    QStringList choices; // Choice: the values it takes
    QString fallback;    // Choice: the value when the option is not given
    QString help;        // one line for the help
};

struct CliCommand {
    QString name;    // "zi"
    QString operand; // what the operand is, for the help and messages: "字"
    QString summary; // one line for the help
    QList<CliOption> options;
    QList<QStringList> exclusive; // groups of options of which at most one may be given
    int operands = 1;             // at least this many
    int optionalOperands = 0;     // and at most this many more
    QString usage; // the operands for the synopsis, where "operand|-" says too little
    bool takesStandardInput = true; // a command without operands may read "-" lines
    bool countOperand = false;    // the operand is a stroke count (1 to 3 digits) or "-"
    bool readsData = false;       // opens data.db (the others need only the built-in tables)
    int (CliRunner::*run)(const CliCall &) = nullptr;

    const CliOption *option(const QString &name) const;
    // "zi [--next|--previous] 字|-"
    QString synopsis() const;
};

// Every command, in the order the help lists them.
const QList<CliCommand> &cliCommands();
const CliCommand *cliCommand(const QString &name);

// A command line, checked against the grammar.
struct CliCall {
    enum class Action { Help, Version, Run, UsageError };
    Action action = Action::UsageError;
    bool json = false; // set whatever the action, so that errors can say it in JSON
    const CliCommand *command = nullptr; // Run; Help when the help of one command was asked for
    QStringList flags;                   // the command's flags that were given
    QMap<QString, QString> values;       // the valued options given, by name
    QStringList operands;
    QString error; // UsageError: the message for standard error

    bool has(const QString &flag) const { return flags.contains(flag); }
    // The option's value; a Choice option not given has its default.
    QString value(const QString &option) const;
    // The operand is "-": one query a line of standard input.
    bool readsStandardInput() const;
};

// `args` without the program's own name.
CliCall parseCliArguments(const QStringList &args);

// True for a stroke count as the indexes write it: 1 to 3 ASCII digits.
bool isStrokeCount(const QString &text);
// True for a whole number from 1 to 9999, in ASCII digits.
bool isPositiveNumber(const QString &text);

// The help: the whole of it, or that of one command.
QString cliHelp(const QString &version, const CliCommand *command = nullptr);
