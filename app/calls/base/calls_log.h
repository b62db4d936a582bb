#pragma once

#include <QLoggingCategory>

// The log category of voice calls: "quorvia.calls".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(callsLog)
