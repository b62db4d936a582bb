/*
 * Defines the logging category that the settings header declares for its includers.
 */
#include "settings/base/settings_log.h"

Q_LOGGING_CATEGORY(settingsLog, "quorvia.settings")
