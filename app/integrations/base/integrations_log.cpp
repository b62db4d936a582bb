/*
 * Defines the integrationsLog category that the header only declares.
 */
#include "integrations/base/integrations_log.h"

Q_LOGGING_CATEGORY(integrationsLog, "quorvia.integrations")
