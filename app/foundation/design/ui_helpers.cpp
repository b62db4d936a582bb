// Small helpers of the screens: showing a child, the window a dialog opens
// over, discarding a widget, a pane's empty state.
#include "foundation/design/quorvia_ui_base.h"

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>

namespace quorvia_ui {
QWidget *emptyState(const QString &objectName, QuorIcon icon, const QuorText &title, const QuorText &hint,
                    QWidget *parent)
{
    auto *empty = new QWidget(parent);
    empty->setObjectName(objectName);
    auto *column = new QVBoxLayout(empty);
    const int margin = QuorMetrics::kEmptyStateMargin;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(QuorMetrics::kEmptyStateSpacing);
    // This stretch and the equal one at the end share the spare height, which keeps the content
    // centred vertically.
    column->addStretch(1);
    column->addWidget(new QuorIconView(icon, QuorMetrics::kEmptyStateIconSize, QuorColorRole::accent, empty), 0,
                      Qt::AlignHCenter);
    auto *heading = new QuorLabel(title, QuorMetrics::kEmptyStateTitleSize, QFont::DemiBold, QuorColorRole::ink, empty);
    // Derived from the caller's name: "feed" gives "feedTitle".
    heading->setObjectName(objectName + QStringLiteral("Title"));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    heading->setMaxLines(0);
    column->addWidget(heading);
    auto *line = new QuorLabel(hint, QuorMetrics::kBodyTextSize, QFont::Normal, QuorColorRole::muted, empty);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    line->setMaxLines(0);
    column->addWidget(line);
    column->addStretch(1);
    return empty;
}
} // namespace quorvia_ui

namespace quorvia_ui {
void setShown(QWidget *child, bool shown)
{
    if (!child)
        return;
    if (!shown) {
        child->hide();
        return;
    }
    const QWidget *parent = child->parentWidget();
    // Under a hidden parent, a child that is not hidden itself will appear together with the
    // parent, so nothing is needed. One that was hidden explicitly still needs show() to clear
    // that state.
    if (!child->isWindow() && parent && !parent->isVisible() && !child->isHidden())
        return;
    child->show();
}

QWidget *dialogHost(QWidget *over)
{
    if (over)
        return over->window();
    // Taken even when it is a dialog, so one dialog can open over another.
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    // Reached when no window of the application is active. Dialogs are passed over here, and null
    // is returned if no other window is visible.
    for (QWidget *top : windows) {
        if (top->isVisible() && top->isWindow() && !qobject_cast<QDialog *>(top))
            return top;
    }
    return nullptr;
}

void discard(QWidget *widget)
{
    if (!widget)
        return;
    // Hidden at once because deleteLater() waits for the event loop. The delay lets a widget be
    // discarded from a handler of its own signals.
    widget->hide();
    widget->deleteLater();
}
} // namespace quorvia_ui
