/*
 * Builds a page frame: a header row with a back button and a title, held at the top by a stretch
 * below it, over a plain canvas background. The back button starts hidden and is shown by
 * setOnBack() only while there is an action to run.
 */
#include "foundation/page_slot.h"

#include "foundation/quorvia_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

PageSlot::PageSlot(const QString &titleKey, QWidget *parent) : QWidget(parent), titleKey_(titleKey)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    back_ = new QuorButton(QuorButtonKind::quiet, this);
    back_->setObjectName(QStringLiteral("pageSlotBack"));
    back_->setLeadingIcon(QuorIcons::arrowBack, 22);
    back_->setPadding(QMargins(10, 10, 10, 10));
    back_->setTooltip("Back");
    back_->hide();
    header->addWidget(back_);

    title_ = new QuorLabel(QuorText(titleKey), 22, QFont::Light, QuorColorRole::ink, this);
    title_->setObjectName(QStringLiteral("pageSlotTitle"));
    // The title takes the spare width of the row; the button keeps its own size.
    header->addWidget(title_, 1);

    column->addLayout(header);
    column->addStretch(1);
}

// An empty action hides the button again.
void PageSlot::setOnBack(QuorAction onBack)
{
    onBack_ = std::move(onBack);
    back_->setOnPressed(onBack_);
    back_->setVisible(bool(onBack_));
}

void PageSlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::canvas());
}
