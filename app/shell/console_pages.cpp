#include "shell/console_pages.h"

#include "foundation/state/notification_targets.h"

#include "customer/ui/customer_ratings.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "integrations/ui/project_events.h"
#include "reply_tools/ui/contacts.h"
#include "shell/page_slot.h"
#include "shell/shell_log.h"

#include <QJsonObject>
#include <QStackedLayout>

#include <functional>
#include <optional>

namespace {

using shell_layout::Page;

// Opens a conversation of the current workspace from a page, as a
// notification would; `what` names it in the log when it fails.
std::function<void(const QString &)> conversationOpener(QPointer<InboxState> state, QString what)
{
    return [state, what](const QString &conversationId) {
        if (!state || !notification_targets::installed(*state))
            return;
        const QJsonObject source{{QStringLiteral("conversation_id"), conversationId},
                                 {QStringLiteral("org_id"), state->orgId()}};
        quiet_task::spawn(state, notification_targets::openCustomerSource(state, source), what, shellLog());
    };
}

} // namespace

ConsolePages::ConsolePages(InboxState *state, ShellState *shell, QWidget *area)
    : state_(state)
    , shell_(shell)
    , stack_(new QStackedLayout(area))
{
}

QWidget *ConsolePages::pageFor(Page page)
{
    if (page == Page::none)
        return nullptr;
    const int key = int(page);
    QPointer<QWidget> &slot = pages_[key];
    const QString madeFor = this->madeFor(page);
    if (slot && madeFor != madeFor_.value(key)) {
        stack_->removeWidget(slot);
        quorvia_ui::discard(slot);
        slot = nullptr;
    }
    if (!slot) {
        madeFor_[key] = madeFor;
        PageSlot *made = make(page);
        stack_->addWidget(made);
        slot = made;
    }
    return slot;
}

QWidget *ConsolePages::page(Page page) const
{
    if (page == Page::none)
        return nullptr;
    return pages_.value(int(page)).data();
}

void ConsolePages::show(QWidget *page)
{
    stack_->setCurrentWidget(page);
}

QString ConsolePages::madeFor(Page page) const
{
    const QString orgId = state_ ? state_->orgId() : QString();
    switch (page) {
    case Page::adminHub:
        // One hub per section name.
        return shell_ ? shell_->section() : QString();
    case Page::contacts: {
        // A fresh page for another workspace or another contact.
        const std::optional<QString> target = shell_ ? shell_->contactTarget() : std::nullopt;
        return orgId + (target ? QStringLiteral("\n") + *target : QString());
    }
    case Page::analytics:
        // Another workspace's projects.
        return orgId;
    case Page::events: {
        // A fresh page for another workspace and for every deep link.
        const std::optional<QString> target = shell_ ? shell_->eventTarget() : std::nullopt;
        return orgId + QStringLiteral(":") + target.value_or(QString());
    }
    default:
        return {};
    }
}

PageSlot *ConsolePages::make(Page page)
{
    auto *made = page == Page::account ? makeProfileSlot(state_) : new PageSlot(title(page));
    made->setObjectName(QStringLiteral("page-%1").arg(int(page)));
    if (page == Page::team) {
        const QPointer<ShellState> shell = shell_;
        made->setOnBack([shell] {
            if (shell)
                shell->setShowTeam(false);
        });
    }
    if (page == Page::contacts)
        made->fillWith(makeContactsPage());
    if (page == Page::analytics)
        made->fillWith(makeAnalyticsPage());
    if (page == Page::events)
        made->fillWith(makeEventsPage());
    return made;
}

QString ConsolePages::title(Page page) const
{
    switch (page) {
    case Page::events:
        return QStringLiteral("Events");
    case Page::contacts:
        return QStringLiteral("Contacts");
    case Page::teamChats:
        return QStringLiteral("Team chats");
    case Page::account:
        return QStringLiteral("Profile");
    case Page::team:
        return QStringLiteral("Team");
    case Page::serviceMail:
        return QStringLiteral("Service mail");
    case Page::analytics:
        return QStringLiteral("Analytics");
    case Page::grantReview:
        return QStringLiteral("Free programme applications");
    case Page::adminHub: {
        // The hub's form follows the section's name.
        const QString section = shell_ ? shell_->section() : QString();
        if (section == QLatin1String("settings"))
            return QStringLiteral("Settings");
        if (section == QLatin1String("knowledge"))
            return QStringLiteral("Knowledge base");
        return QStringLiteral("Workspace");
    }
    case Page::none:
        break;
    }
    return {};
}

QWidget *ConsolePages::makeContactsPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    auto *page = new ContactsPage(state->api(),
                                  conversationOpener(state, QStringLiteral("Opening a contact's conversation")),
                                  shell_ ? shell_->contactTarget() : std::nullopt);
    // The slot above it carries the title.
    page->setTitleShown(false);
    return page;
}

QWidget *ConsolePages::makeAnalyticsPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    // The customer ratings stand in for the analytics page until it comes.
    return new CustomerRatingsHost(state->api(),
                                   conversationOpener(state, QStringLiteral("Opening a rated conversation")));
}

QWidget *ConsolePages::makeEventsPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    const QPointer<ShellState> shell = shell_;
    ProjectEventsPage::Options options;
    options.owner = state->role() == QLatin1String("owner");
    options.eventId = shell ? shell->eventTarget() : std::nullopt;
    options.onSourceOpen = [shell](bool open) {
        if (shell)
            shell->setEventSourceOpen(open);
    };
    return new ProjectEventsPage(state->api(), std::move(options));
}
