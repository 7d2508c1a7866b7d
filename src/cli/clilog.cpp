#include "clilog.h"

Q_LOGGING_CATEGORY(cliLog, "yanlan.cli")
