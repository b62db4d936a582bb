#pragma once

#include <QLoggingCategory>

// The log category of the customer's details and attachments: "quorvia.customer".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(customerLog)
