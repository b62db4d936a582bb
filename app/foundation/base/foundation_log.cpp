/*
 * Defines the log category that foundation code writes its warnings to.
 */
#include "foundation/base/foundation_log.h"

Q_LOGGING_CATEGORY(foundationLog, "quorvia.foundation")
