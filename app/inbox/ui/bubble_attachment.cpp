/*
 * Keeps the attachment view maker per session state by forwarding to the generic session service
 * store, keyed by the Services type.
 */
#include "inbox/ui/bubble_attachment.h"

#include "foundation/state/session_services.h"

namespace bubble_attachment {

void install(InboxState &state, Services services)
{
    SessionServices<Services>::install(state, std::move(services));
}

const Services &of(const InboxState &state)
{
    return SessionServices<Services>::of(state);
}

} // namespace bubble_attachment
