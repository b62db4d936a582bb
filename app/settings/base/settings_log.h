#pragma once

#include <QLoggingCategory>

// The log category of the settings: "quorvia.settings".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(settingsLog)
