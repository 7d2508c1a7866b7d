#pragma once

#include "clioutput.h"

#include <QString>
#include <QStringList>

// What the command line of yanlan-cli asks for. Options go before the command; the first word
// that does not start with "--" is the command and the rest are its arguments.
struct CliInvocation {
    enum class Action { Help, Version, Run, UsageError };
    Action action = Action::UsageError;
    CliOptions options;
    QString command; // Run: the command's name, not yet checked against the known ones
    QStringList arguments;
    QString error; // UsageError: the message for standard error
};

// `args` without the program's own name.
CliInvocation parseCliArguments(QStringList args);
