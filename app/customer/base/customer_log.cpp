/*
 * Defines the logging category that the header declares, once for the program.
 */
#include "customer/base/customer_log.h"

Q_LOGGING_CATEGORY(customerLog, "quorvia.customer")
