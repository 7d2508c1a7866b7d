#pragma once

#include <QLoggingCategory>

// What failed in the data library: a file that cannot be opened, a statement that does not compile,
// a table that cannot be read.
Q_DECLARE_LOGGING_CATEGORY(dataLog)
