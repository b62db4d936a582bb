/*
 * Defines the logging category object behind teamLog(), which the header declares.
 */
#include "team/base/team_log.h"

Q_LOGGING_CATEGORY(teamLog, "quorvia.team")
