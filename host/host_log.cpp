/*
 * Defines the logging category that the host's messages go through.
 */
#include "host_log.h"

Q_LOGGING_CATEGORY(hostLog, "quorvia.host")
