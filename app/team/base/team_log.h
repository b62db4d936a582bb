#pragma once

#include <QLoggingCategory>

// The log category of the team pages: "quorvia.team".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(teamLog)
