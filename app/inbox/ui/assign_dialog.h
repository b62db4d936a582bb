#pragma once

// "Assign conversation": one row per colleague, in the order given, named
// by the colleague's name; choosing one closes the dialog with that
// colleague's id. There is no cancel button: the close button, Escape or
// closing the window dismiss it without a choice.

#include "foundation/design/quorvia_ui_forms.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

class QuorNavItem;

class AssignDialog : public QuorDialog
{
    Q_OBJECT
public:
    // members: (id, name) pairs.
    explicit AssignDialog(const QList<QPair<QString, QString>> &members, QWidget *parent = nullptr);

    // The chosen member's id; nothing while open or when dismissed.
    std::optional<QString> chosen() const { return chosen_; }
    QList<QuorNavItem *> rows() const { return rows_; }

    // Opens it modal over the active window and completes with the chosen
    // id, or nothing when dismissed (or there is no window).
    static QCoro::Task<std::optional<QString>> choose(QList<QPair<QString, QString>> members);

private:
    std::optional<QString> chosen_;
    QList<QuorNavItem *> rows_;
};
