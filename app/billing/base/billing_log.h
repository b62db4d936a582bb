#pragma once

#include <QLoggingCategory>

// The log category of billing and analytics: "quorvia.billing".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(billingLog)
