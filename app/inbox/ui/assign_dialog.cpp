/*
 * Shows the members as clickable rows and hands back the id of the one clicked. choose() is the
 * whole path: it finds a host window, creates the dialog and awaits its result. A click stores the
 * id in chosen_ and then accepts the dialog, and the awaited callback reads that id.
 */
#include "inbox/ui/assign_dialog.h"

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_menus.h"

#include <QApplication>
#include <QVBoxLayout>

AssignDialog::AssignDialog(const QList<QPair<QString, QString>> &members, QWidget *parent)
    : QuorDialog("Assign conversation", parent)
{
    setObjectName(QStringLiteral("assign-dialog"));
    setClosable();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QPointer<AssignDialog> self(this);
    for (const auto &member : members) {
        const QString id = member.first;
        // Names come from the service: shown as they are.
        auto *row = new QuorNavItem(QuorText::literal(member.second), [self, id] {
            if (!self)
                return;
            // Stored before accept(), so whatever closing sets off already finds the id.
            self->chosen_ = id;
            self->accept();
        });
        row->setIcon(QuorIcons::person);
        row->setObjectName(QStringLiteral("assign-member"));
        column->addWidget(row);
        rows_.append(row);
    }
    setBody(body);
}

// Takes the list by value: the coroutine keeps its own copy while suspended.
QCoro::Task<std::optional<QString>> AssignDialog::choose(QList<QPair<QString, QString>> members)
{
    QWidget *window = quorvia_ui::dialogHost();
    if (!window)
        co_return std::nullopt;
    auto *dialog = new AssignDialog(members, window);
    const QPointer<AssignDialog> guarded(dialog);
    // The guarded pointer makes a dialog destroyed early count as no choice.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        return guarded ? guarded->chosen() : std::nullopt;
    };
    co_return co_await choice_outcome::awaitChoice(dialog, std::move(choice));
}
