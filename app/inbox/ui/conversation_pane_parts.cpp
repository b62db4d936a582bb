/*
 * Stores and looks up a session's pane factories through SessionServices, passing on the state to
 * which they belong.
 */
#include "inbox/ui/conversation_pane_parts.h"

#include "foundation/state/session_services.h"

namespace conversation_pane_parts {

void install(InboxState &state, Factories factories)
{
    SessionServices<Factories>::install(state, std::move(factories));
}

const Factories &of(const InboxState *state)
{
    return SessionServices<Factories>::of(state);
}

} // namespace conversation_pane_parts
