#include "userdatalog.h"

Q_LOGGING_CATEGORY(userDataLog, "yanlan.userdata")
