#pragma once

#include <QLoggingCategory>

// The log category of the project events and agent keys pages:
// "quorvia.integrations". CONTRIBUTING ("Logging") says how an operator
// filters it.
Q_DECLARE_LOGGING_CATEGORY(integrationsLog)
