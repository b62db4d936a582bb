/*
 * Builds a plain page as one column: a header row with back arrow and title, then the content,
 * then a stretch that keeps everything at the top. The stretch stays the last item, and both ways
 * of adding content count on that when they insert just before it. The profile page is made from
 * the same parts.
 */
#include "shell/page_slot.h"

#include "foundation/base/quiet_task.h"
#include "foundation/state/inbox_state.h"
#include "foundation/design/quorvia_theme.h"
#include "shell/shell_log.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

PageSlot::PageSlot(const QString &titleKey, QWidget *parent) : QWidget(parent), titleKey_(titleKey)
{
    auto *column = column_ = new QVBoxLayout(this);
    column->setContentsMargins(QuorMetrics::kPageMargins);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setSpacing(QuorMetrics::kPageHeaderGap);
    back_ = new QuorButton(QuorButtonKind::quiet, this);
    back_->setObjectName(QStringLiteral("pageSlotBack"));
    back_->setLeadingIcon(QuorIcons::arrowBack, QuorMetrics::kLargeIconSize);
    back_->setPadding(QuorMetrics::kIconButtonPadding);
    back_->setTooltip("Back");
    // Hidden until setOnBack() receives an action.
    back_->hide();
    // At the start, also when a page carrying its own title hides the slot's.
    header->addWidget(back_, 0, Qt::AlignLeft | Qt::AlignVCenter);

    title_ = new QuorLabel(QuorText(titleKey), QuorMetrics::kPageTitleSize, QFont::Light, QuorColorRole::ink, this);
    title_->setObjectName(QStringLiteral("pageSlotTitle"));
    header->addWidget(title_, 1);

    column->addLayout(header);
    column->addStretch(1);
}

void PageSlot::setOnBack(QuorAction onBack)
{
    onBack_ = std::move(onBack);
    back_->setOnPressed(onBack_);
    quorvia_ui::setShown(back_, bool(onBack_));
}

// Later widgets land below earlier ones: with only the header and the stretch, the count is 2 and
// the widget goes in at index 1.
void PageSlot::addContent(QWidget *widget)
{
    widget->setParent(this);
    // Above the closing stretch.
    column_->insertWidget(column_->count() - 1, widget, 0, Qt::AlignLeft);
}

// The stretch stays in the column with factor 0, so it takes no room but still marks the end for
// later inserts. A null widget changes nothing.
void PageSlot::fillWith(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    // In place of the closing stretch, taking the free space.
    column_->setStretch(column_->count() - 1, 0);
    column_->insertWidget(column_->count() - 1, widget, 1);
}

// The page has no parent yet, so the caller must give it one or delete it. The button holds the
// state through a guarded pointer and does nothing once the state is gone.
PageSlot *makeProfileSlot(InboxState *state)
{
    auto *page = new PageSlot(QStringLiteral("Profile"));
    const QPointer<InboxState> guarded = state;
    auto *signOut = new QuorButton("Sign out", QuorButtonKind::secondary, [guarded] {
        if (guarded) // a failure becomes the notice
            quiet_task::spawn(guarded, guarded->logout(), "Sign out", shellLog());
    });
    signOut->setObjectName(QStringLiteral("profileSignOut"));
    signOut->setLeadingIcon(QuorIcons::logout);
    auto *gap = new QWidget;
    gap->setFixedHeight(QuorMetrics::kPageSectionGap);
    page->addContent(gap);
    page->addContent(signOut);
    return page;
}

void PageSlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::canvas());
}
