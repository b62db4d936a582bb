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

class InboxState;
class PageSlot;
class QStackedLayout;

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

private:
    // What the page of a kind is made for; a page whose key changed is made
    // again. Empty for pages that stay.
    QString madeFor(shell_layout::Page page) const;
    PageSlot *make(shell_layout::Page page);
    QString title(shell_layout::Page page) const;
    QWidget *makeContactsPage();
    QWidget *makeAnalyticsPage();
    QWidget *makeEventsPage();

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    QStackedLayout *stack_;
    QHash<int, QPointer<QWidget>> pages_;
    QHash<int, QString> madeFor_;
};
