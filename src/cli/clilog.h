#pragma once

#include <QLoggingCategory>

// What failed in yanlan-cli beyond what its messages tell the user: standard input that cannot be
// read, output that cannot be written.
Q_DECLARE_LOGGING_CATEGORY(cliLog)
