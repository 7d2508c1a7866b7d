#pragma once

#include <QLoggingCategory>

// What failed in a look-up: a record source that cannot be opened on a data file that did open
// (a damaged page, a table that is not what it should be).
Q_DECLARE_LOGGING_CATEGORY(lookupLog)
