#pragma once

#include "clioutput.h"

#include <QStringList>

// shouxie: strokes as JSON on standard input ([[[x,y],…],…], screen coordinates at any scale),
// the likeliest characters out, best first, on one line ({"items": […]} with --json).
int runHandwriting(const CliOptions &options, QStringList args);
