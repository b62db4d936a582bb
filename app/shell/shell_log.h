#pragma once

#include <QLoggingCategory>

// The log category of the console's shell (start-up, the window, the panels): "quorvia.shell".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(shellLog)
