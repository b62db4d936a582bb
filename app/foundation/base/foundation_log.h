#pragma once

#include <QLoggingCategory>

// The log category of the foundation (the session, storage, the desktop): "quorvia.foundation".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(foundationLog)
