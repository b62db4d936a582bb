/*
 * Defines the logging category object that users of the header share.
 */
#include "inbox/base/inbox_log.h"

Q_LOGGING_CATEGORY(inboxLog, "quorvia.inbox")
