#pragma once

#include <QLoggingCategory>

// What failed in the windows: a skin picture that cannot be drawn, a page that is not there, a
// font face that is not installed, an address the desktop would not open.
Q_DECLARE_LOGGING_CATEGORY(windowsLog)
