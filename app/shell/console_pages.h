#pragma once

// The section pages of the console (events, contacts, team, the hubs, ...):
// one per page kind, each in a PageSlot titled with its name, made on first
// use and kept in the console's page area. A page made for one workspace,
// contact or hub section is made afresh when that changes.
//
// A new section page is made in make(); what it was made for, if anything,
// is named in madeFor().

#include "foundation/state/shell_state.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class InboxState;
class PageSlot;
class QStackedLayout;

namespace console_pages {

// The value of a query parameter of the address the console was started
// with (the first command-line argument that is a web address), empty when
// absent.
QString startAddressParameter(const QString &name);

} // namespace console_pages

class ConsolePages
{
public:
    // The pages go into a stack laid over `area`.
    ConsolePages(InboxState *state, ShellState *shell, QWidget *area);
    ConsolePages(const ConsolePages &) = delete;
    ConsolePages &operator=(const ConsolePages &) = delete;

    // The page for a page kind, made on first use (null for none).
    QWidget *pageFor(shell_layout::Page page);
    // The page for a page kind if it is made, else null.
    QWidget *page(shell_layout::Page page) const;
    // Makes the page current in the area.
    void show(QWidget *page);
    // What fills the account page; it is made afresh each time the page
    // is opened and dropped when another page (or none) is shown.
    void setAccountPage(std::function<QWidget *()> make) { makeAccount_ = std::move(make); }
    // What the admin hub's "Projects" and "New project" do.
    void setOpenProjects(std::function<void()> open) { openProjects_ = std::move(open); }

private:
    // What the page of a kind is made for; a page whose key changed is made
    // again. Empty for pages that stay.
    QString madeFor(shell_layout::Page page) const;
    PageSlot *make(shell_layout::Page page);
    QString title(shell_layout::Page page) const;
    QWidget *makeContactsPage();
    QWidget *makeAnalyticsPage();
    QWidget *makeTeamChatsPage();
    QWidget *makeTeamPage();
    QWidget *makeGrantReviewPage();
    QWidget *makeEventsPage();
    QWidget *makeServiceMailPage();
    QWidget *makeAdminHub();

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    QStackedLayout *stack_;
    QHash<int, QPointer<QWidget>> pages_;
    QHash<int, QString> madeFor_;
    std::function<QWidget *()> makeAccount_;
    std::function<void()> openProjects_;
};
