/*
 * Defines, once for the program, the logging category object its header declares.
 */
#include "billing/base/billing_log.h"

Q_LOGGING_CATEGORY(billingLog, "quorvia.billing")
