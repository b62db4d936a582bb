/*
 * Opens the console's side panels and pages from a Host, a bundle of weak pointers and optional
 * callbacks. An operation first checks the pointers it needs. The account settings and the copilot
 * then use the window width to choose between a panel inside the console and a page pushed on the
 * stack; the other pages are pushed at any width. A pushed page gets a close action aimed at
 * itself, and the awaiting task resumes when the push completes. Failures inside these tasks end
 * as a debug line or a notice instead of reaching the caller.
 */
#include "shell/side_panels.h"

#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "shell/account_page.h"
#include "shell/page_slot.h"
#include "foundation/design/page_stack.h"
#include "foundation/state/current_region.h"
#include "foundation/state/shell_state.h"
#include "foundation/platform/url_opener.h"
#include "inbox/state/composer_state.h"
#include "reply_tools/ui/reply_templates_page.h"
#include "shell/shell_log.h"

#include <QDebug>
#include <memory>
#include <QUrl>
#include <QVBoxLayout>

namespace side_panels {

namespace {

// Checked again after an await or a failed call, when the session or the console may be gone. A
// Host without an onScreen function counts as on screen as long as both pointers are alive.
bool onScreen(const Host &host)
{
    return host.state && host.shell && (!host.onScreen || host.onScreen());
}

// The callback wins over the real window. With neither, the width is 0, which lies below both
// thresholds and so selects the page form.
int windowWidth(const Host &host)
{
    if (host.windowWidth)
        return host.windowWidth();
    return host.pages ? host.pages->window()->width() : 0;
}

void leaveInput(const Host &host)
{
    if (host.shell && host.shell->leaveInput)
        host.shell->leaveInput();
}

// A back control that closes the page it sits on.
QuorAction closer(const QPointer<PageStack> &pages, QWidget *page)
{
    // Both pointers are weak because the action may be kept longer than the page or the stack;
    // once either is gone, pressing it does nothing.
    const QPointer<QWidget> target(page);
    return [pages, target] {
        if (pages && target)
            pages->close(target);
    };
}

// The back action needs the page's pointer, so it is set after construction rather than passed to
// the constructor.
PageSlot *slotPage(const QString &titleKey, const QPointer<PageStack> &pages)
{
    auto *page = new PageSlot(titleKey);
    page->setOnBack(closer(pages, page));
    return page;
}

// Pushes a page nobody waits for.
QCoro::Task<> pushDetached(QPointer<PageStack> pages, QWidget *page)
{
    // Without a stack nobody takes over the page, so it is deleted here. A failure has no waiting
    // caller to go to and ends in the log.
    try {
        if (pages)
            co_await pages->push(page);
        else
            delete page;
    } catch (...) {
        qCDebug(shellLog) << "A pushed page ended with a failure";
    }
}

// The customer's details on narrow windows: a compact header with the way
// back over the details.
QWidget *customerPage(const Host &host)
{
    const QPointer<PageStack> &pages = host.pages;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("customer-page"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new MobileScreenHeader("Customer", page);
    auto *back = new QuorButton(QuorButtonKind::quiet);
    back->setObjectName(QStringLiteral("customer-page-back"));
    back->setLeadingIcon(QuorIcons::arrowBack, QuorMetrics::kLargeIconSize);
    back->setPadding(QuorMetrics::kIconButtonPadding);
    back->setTooltip("Back");
    back->setOnPressed(closer(pages, page));
    header->setLeading(back);
    column->addWidget(header);

    // The host's builder runs only with an open conversation, and it may return null. In either
    // case an empty slot takes the place, so the page still has its header and its way back.
    QWidget *details = nullptr;
    if (host.customerPage && host.shell && host.shell->selected())
        details = host.customerPage(*host.shell->selected(), closer(pages, page));
    if (!details) {
        details = new PageSlot(QString());
        details->setObjectName(QStringLiteral("customer-details"));
    }
    details->setParent(page);
    column->addWidget(details, 1);
    return page;
}

} // namespace

// Everything after "#" is a URL fragment, which a browser keeps to itself and does not send to the
// server. For the language "pt-BR" the address ends in "lang=pt-BR".
QString manageAddress(const QuorviaRegion &region, const QString &language)
{
    return region.app() + QStringLiteral("/#action=manage&lang=") + language;
}

// The body has no await, so it has run to its end by the time the call returns.
QCoro::Task<> manageInBrowser(Host host)
{
    // A false result and an exception are folded into this one flag, so both lead to the same
    // notice.
    bool opened = false;
    try {
        opened = url_opener::open(QUrl(manageAddress(region::current(), i18n::appLanguage().value())));
    } catch (...) {
        opened = false;
    }
    // The notice belongs to the console; when that is no longer shown, the failure stays silent.
    if (!opened && onScreen(host))
        host.state->setNotice(QStringLiteral("Could not open browser"));
    co_return;
}

QCoro::Task<> accountSettings(Host host)
{
    try {
        if (!host.state || !host.shell)
            co_return;
        leaveInput(host);
        // The threshold is inclusive: a signed-in operator gets the inner settings at 850 and a
        // page at 849. Without a session it is a page at any width.
        if (windowWidth(host) >= kAccountInShell && host.state->signedIn()) {
            host.shell->showAccountSettings();
            co_return;
        }
        if (!host.pages)
            co_return;
        // Taken before the await and compared after it, so that a result from this page is not
        // applied to a session that began while the page was open.
        const quint64 generation = host.state->sessionGeneration();
        // The page closes itself with its result (true: the account was deleted).
        const auto shown = std::make_shared<QPointer<QWidget>>();
        // The callback must name a page that make() has not returned yet, so it shares a slot that
        // is filled right after. A call before then finds the slot empty and closes nothing.
        const QPointer<PageStack> pages = host.pages;
        QWidget *page = account_page::make(host, false, [pages, shown](bool deleted) {
            if (pages && *shown)
                pages->close(*shown, deleted);
        });
        *shown = page;
        if (!page)
            co_return;
        const QVariant result = co_await host.pages->push(page);
        // A back request brings no result: nothing to reload or end.
        if (!result.isValid() || !onScreen(host) || host.state->sessionGeneration() != generation)
            co_return;
        co_await host.state->profileDone(result.toBool());
    } catch (...) {
        qCDebug(shellLog) << "The account settings ended with a failure";
    }
}

QCoro::Task<> openCopilot(Host host)
{
    try {
        if (!host.state || !host.shell || !host.shell->selected())
            co_return;
        // The refusals come before the focus is dropped, so a refused request leaves the composer
        // as it was.
        if ((host.sending && host.sending()) || (host.editing && host.editing()))
            co_return;
        if (host.dropComposerFocus)
            host.dropComposerFocus();
        // A copy, so the copilot stays with this conversation even if the selection changes later.
        const QString id = host.shell->selectedId();
        if (windowWidth(host) >= kCopilotBeside) {
            host.shell->setCopilotConversationId(id);
            co_return;
        }
        if (!host.pages)
            co_return;
        auto *page = slotPage(QStringLiteral("AI suggestion"), host.pages);
        page->setObjectName(QStringLiteral("copilot-page"));
        // A missing builder or a null result still pushes the page, as an empty frame with a back
        // control.
        if (host.copilotPage) {
            if (QWidget *copilot = host.copilotPage(id, closer(host.pages, page)))
                page->fillWith(copilot);
        }
        co_await host.pages->push(page);
    } catch (...) {
        qCDebug(shellLog) << "The copilot page ended with a failure";
    }
}

void openVisitorDetails(Host host)
{
    if (!host.state || !host.shell || !host.shell->selected() || !host.pages)
        return;
    leaveInput(host);
    // The page is built during this call and so shows the conversation selected now; just the push
    // runs on as a separate task.
    quiet_task::spawn(host.pages, pushDetached(host.pages, customerPage(host)), "Visitor details", shellLog());
}

// Not a coroutine itself: it hands on the task of openReplyTemplates(), so awaiting it waits for
// the page to close.
QCoro::Task<> openPersonalReplyTemplates(Host host)
{
    return openReplyTemplates(std::move(host), true);
}

QCoro::Task<> openWorkspaceReplyTemplates(Host host)
{
    return openReplyTemplates(std::move(host), false);
}

QCoro::Task<> openReplyTemplates(Host host, bool personal)
{
    try {
        if (!host.state || !host.shell)
            co_return;
        leaveInput(host);
        if (!host.pages)
            co_return;
        // The page's requests go through the composer state's API, so without a composer there is
        // no page to open.
        ComposerState *composer = ComposerState::of(*host.state);
        if (!composer)
            co_return;
        // Bound to this session and workspace: a switch makes every request
        // of the page fail instead of reaching another workspace.
        auto *page = new ReplyTemplatesPage(composer->scopedReplyTemplateAPI(), {}, personal);
        page->setObjectName(personal ? QStringLiteral("personal-reply-templates")
                                     : QStringLiteral("workspace-reply-templates"));
        // The same weak pair as in closer(): the close callback does nothing once the stack or the
        // page is gone.
        const QPointer<PageStack> pages = host.pages;
        const QPointer<QWidget> guarded(page);
        page->setOnClose([pages, guarded] {
            if (pages && guarded)
                pages->close(guarded);
        });
        co_await host.pages->push(page);
    } catch (...) {
        qCDebug(shellLog) << "The reply templates page ended with a failure";
    }
}

} // namespace side_panels
