/*
 * Provides the single definition behind callsLog(), which the header only declares.
 */
#include "calls/base/calls_log.h"

Q_LOGGING_CATEGORY(callsLog, "quorvia.calls")
