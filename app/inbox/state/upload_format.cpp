/*
 * Forwards the upload format's install and lookups to SessionServices<Services>, so callers pass
 * an InboxState and need not name that template themselves.
 */
#include "inbox/state/upload_format.h"

#include "foundation/state/session_services.h"

namespace upload_format {

void install(InboxState &state, Services services)
{
    SessionServices<Services>::install(state, std::move(services));
}

const Services &of(const InboxState *state)
{
    return SessionServices<Services>::of(state);
}

const Services &of(const InboxState &state)
{
    return SessionServices<Services>::of(state);
}

} // namespace upload_format
