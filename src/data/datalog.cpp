#include "datalog.h"

Q_LOGGING_CATEGORY(dataLog, "yanlan.data")
