#pragma once

#include <QLoggingCategory>

// What failed with the files kept for the user: a folder that cannot be made, a lock that stays
// taken, a write that does not go through.
Q_DECLARE_LOGGING_CATEGORY(userDataLog)
