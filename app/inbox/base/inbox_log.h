#pragma once

#include <QLoggingCategory>

// The log category of the inbox: "quorvia.inbox".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(inboxLog)
