#include "handwritinglog.h"

Q_LOGGING_CATEGORY(handwritingLog, "yanlan.handwriting")
