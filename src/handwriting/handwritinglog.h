#pragma once

#include <QLoggingCategory>

// What failed in handwriting recognition: a model that cannot be read, a table that is missing.
Q_DECLARE_LOGGING_CATEGORY(handwritingLog)
