#pragma once

// The panels and pages the console opens for the open conversation or the
// signed-in operator: the copilot (beside the conversation or as a page),
// the customer's details as a page, the account settings (inside the console
// or as a page), the personal reply templates and the web application in the
// browser. Pages are pushed on the window's page stack and return to the
// console unchanged when closed.

#include "foundation/net/api_session.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>

class InboxState;
class PageStack;
class QuorviaRegion;
class ShellState;
class QWidget;

namespace side_panels {

// The copilot shows beside the conversation from this window width; below
// it the copilot is a page of its own.
inline constexpr int kCopilotBeside = 1250;
// The account settings show inside the console from this window width.
inline constexpr int kAccountInShell = 850;

// What the operations reach. Empty functions: width 0 (the page stack's
// window width when there is one), on screen, not sending, not editing, no
// composer focus to drop.
struct Host
{
    QPointer<InboxState> state;
    QPointer<ShellState> shell;
    QPointer<PageStack> pages;
    std::function<int()> windowWidth;
    std::function<bool()> onScreen;
    std::function<bool()> sending;
    std::function<bool()> editing;
    std::function<void()> dropComposerFocus;
    // The content of the pushed copilot and customer pages (closePage closes
    // the page they are on). Empty: the pages stay empty frames.
    std::function<QWidget *(QString conversationId, std::function<void()> closePage)> copilotPage;
    std::function<QWidget *(QJsonObject conversation, std::function<void()> closePage)> customerPage;
    // The agent access keys page that the account settings show in place of
    // themselves (the REST helper, the way back). Empty: its row is disabled.
    std::function<QWidget *(ApiCall api, std::function<void()> back)> agentKeysPage;
};

// "https://app.<domain>/#action=manage&lang=<code>", the code as it is.
QString manageAddress(const QuorviaRegion &region, const QString &language);

// Opens the web application's management view in the default browser;
// failure becomes the notice "Could not open browser". Never fails.
QCoro::Task<> manageInBrowser(Host host);

// Wide and signed in: the settings inside the console. Otherwise a pushed
// page; when it closes with a result (true: the account was deleted) the
// session is told, a back request changes nothing. Never fails.
QCoro::Task<> accountSettings(Host host);

// Nothing without an open conversation, while sending or editing. Wide: the
// right-hand panel turns to the copilot; narrower: the copilot page, and
// this completes when it closed. Never fails.
QCoro::Task<> openCopilot(Host host);

// The customer's details of the open conversation as a page ("Customer",
// with a back arrow); returns at once.
void openVisitorDetails(Host host);

// The operator's personal reply templates as a page; completes when it
// closed. Never fails.
QCoro::Task<> openPersonalReplyTemplates(Host host);
// The workspace's reply templates (shared and personal) as a page;
// completes when it closed. Never fails.
QCoro::Task<> openWorkspaceReplyTemplates(Host host);
// Either of the two above.
QCoro::Task<> openReplyTemplates(Host host, bool personal);

} // namespace side_panels
