#pragma once

#include <QLoggingCategory>

// The host program's log category: "quorvia.host".
Q_DECLARE_LOGGING_CATEGORY(hostLog)
