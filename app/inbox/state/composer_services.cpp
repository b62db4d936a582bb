/*
 * Keeps the composer's hooks with a session's state, leaving storage and lookup to the
 * SessionServices template.
 */
#include "inbox/state/composer_services.h"

#include "foundation/state/session_services.h"

namespace composer_services {

void install(InboxState &state, Services services)
{
    SessionServices<Services>::install(state, std::move(services));
}

const Services &of(const InboxState &state)
{
    return SessionServices<Services>::of(state);
}

} // namespace composer_services
