#include "demo_api.h"

namespace demo {

// The team chats live in demo_team_chats_api.cpp.
void addTeamRoutes(Router &router, DemoState &state)
{
    addTeamChatRoutes(router, state);
}

} // namespace demo
