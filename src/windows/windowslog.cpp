#include "windowslog.h"

Q_LOGGING_CATEGORY(windowsLog, "yanlan.windows")
