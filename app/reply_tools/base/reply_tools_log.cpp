/*
 * Gives the category declared in the header its single definition.
 */
#include "reply_tools/base/reply_tools_log.h"

Q_LOGGING_CATEGORY(replyToolsLog, "quorvia.reply_tools")
