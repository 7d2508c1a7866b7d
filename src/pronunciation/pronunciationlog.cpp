#include "pronunciationlog.h"

Q_LOGGING_CATEGORY(pronunciationLog, "yanlan.pronunciation")
