#pragma once

#include <chrono>

namespace fake {
class Service;
}

namespace demo {

class DemoState;
class Router;

// Sign-in, the operator's profile, workspaces and the team.
void addAccountRoutes(Router &router, DemoState &state);
// The conversation list, threads and the actions on a conversation.
void addInboxRoutes(Router &router, DemoState &state);
// Uploading files and handing out their addresses.
void addAttachmentRoutes(Router &router, DemoState &state);
// Reply templates and filling their variables from a conversation.
void addTemplateRoutes(Router &router, DemoState &state);
// Contacts: the list, the editor's writes, the conversation's card and the
// count of due actions.
void addCrmRoutes(Router &router, DemoState &state);
// The customer panel: visitors of each channel kind, project events, the
// connected application's card and actions, template links and the copilot.
void addCustomerRoutes(Router &router, DemoState &state);
// The team chats a conversation's messages are forwarded into.
void addTeamRoutes(Router &router, DemoState &state);
// The team chats: list, people, messages, read marks, sending, attachments,
// participants and forwards.
void addTeamChatRoutes(Router &router, DemoState &state);
// The team page (members with their project access, invitations, the
// projects), operator groups and the free-programme applications to review.
void addTeamAdminRoutes(Router &router, DemoState &state);
// The account settings: profile, notification and working hours, messenger
// alerts and the deletion of the account.
void addProfileRoutes(Router &router, DemoState &state);
// The desktop notifications of the signed-in operator and the bell's
// support alerts; new ones come along now and then.
void addDesktopRoutes(Router &router, DemoState &state);
// Voice calls: a customer calls every callEvery (0: never) with a test tone.
void addCallRoutes(Router &router, DemoState &state, std::chrono::milliseconds callEvery);
// Billing (plans, subscription, usage, programme applications), the project
// list and analytics with its traffic-routes report.
void addBillingRoutes(Router &router, DemoState &state);
// Project events: two event sources, their events and settings, and the
// operator's agent keys.
void addEventRoutes(Router &router, DemoState &state);
// Remote assistance: pairing with any nine-digit code, and the relay socket
// that sends a moving picture of the customer's screen.
void addRemoteRoutes(Router &router, DemoState &state, fake::Service &service);
// The projects' help centers (one published, one never saved) with
// publishing, and a custom domain that is ready after a few checks.
void addHelpCenterRoutes(Router &router, DemoState &state);
// The service-mail folder: a few notifications of two mailboxes, moving
// e-mail conversations in and out, read marks, the archive and mail rules.
void addServiceMailRoutes(Router &router, DemoState &state);
// Screen sharing: the customer shares a moving test picture when asked.
void addScreenRoutes(Router &router, DemoState &state);
// The workspace's response-time policy.
void addSupportCareRoutes(Router &router, DemoState &state);

} // namespace demo
