#pragma once

#include "clioutput.h"

#include <QList>
#include <QStringList>

#include <functional>

// One command of the terminal program. Adding a command is one entry in cliCommands() and one
// function.
struct CliCommand {
    const char *name;
    const char *usage;
    std::function<int(const CliOptions &, QStringList)> run;
};

const QList<CliCommand> &cliCommands();
