#pragma once

namespace demo {

class DemoState;
class Router;

// Sign-in, the operator's profile, workspaces and the team.
void addAccountRoutes(Router &router, DemoState &state);
// The conversation list, threads and the actions on a conversation.
void addInboxRoutes(Router &router, DemoState &state);
// Uploading files and handing out their addresses.
void addAttachmentRoutes(Router &router, DemoState &state);
// The customer panel: visitors of each channel kind, project events, the
// connected application's card and actions, template links and the copilot.
void addCustomerRoutes(Router &router, DemoState &state);

} // namespace demo
