#include "lookuplog.h"

Q_LOGGING_CATEGORY(lookupLog, "yanlan.lookup")
