#pragma once

#include <QLoggingCategory>

// The log category of the reply tools: "quorvia.reply_tools".
// CONTRIBUTING ("Logging") says how an operator filters it.
Q_DECLARE_LOGGING_CATEGORY(replyToolsLog)
