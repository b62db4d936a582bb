/*
 * Shows the support alerts as a page with a filter row and a list, or a spinner or an empty page
 * in the list's place. SupportNotificationController holds the state: render() copies it into the
 * widgets at construction and again on its changed signal, and the buttons start tasks on the
 * controller. The rows come from a SupportAlertModel over the same controller and are drawn by
 * SupportAlertDelegate, whose size and paint methods must agree on the layout. Closing the page
 * and opening an alert are left to two functions given by the creator.
 */
#include "calls/ui/support_notification_center.h"

#include "calls/state/support_alert_model.h"
#include "calls/state/support_notification_controller.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

namespace CenterMetrics {
constexpr int kBadgeSize = 38;
constexpr qreal kBadgeIconSize = 20;
constexpr qreal kClockIconSize = 11;
constexpr int kRowPadding = 14;
constexpr int kRowGap = 12;
constexpr int kLineGap = 3;
constexpr int kHeaderHeight = 30;
constexpr int kDotSize = 8;
constexpr int kProgressHeight = 2;
// In pixels of scrolling: at 23 the list still counts as being at the top, at 24 it does not.
constexpr int kAtTopDistance = 24;
constexpr int kEmptyIconSize = 40;
constexpr QMargins kMargins{16, 12, 16, 12};
// Out of 255, so about 15 percent; a hovered, selected or focused row uses half of it, 19.
constexpr int kBadgeTintAlpha = 38;
} // namespace CenterMetrics

constexpr QuorIcon kScheduleIcon{0xe8b5};
constexpr QuorIcon kExitIcon{0xe879};
constexpr QuorIcon kDoneAllIcon{0xe877};
constexpr QuorIcon kCloudOffIcon{0xe2c1};

// The switch has no default, so a compiler can warn when a new kind is left out. Such a kind would
// get the accent colour, like CustomerWaiting. kindIcon() is built the same way.
QColor kindColor(SupportAlert::Kind kind)
{
    switch (kind) {
    case SupportAlert::Kind::ResponseTimeExceeded:
        return quorvia_style::color(QuorColorRole::warningInk);
    case SupportAlert::Kind::VisitorLeft:
        return quorvia_style::color(QuorColorRole::muted);
    case SupportAlert::Kind::CustomerWaiting:
        break;
    }
    return quorvia_style::color(QuorColorRole::accent);
}

QuorIcon kindIcon(SupportAlert::Kind kind)
{
    switch (kind) {
    case SupportAlert::Kind::ResponseTimeExceeded:
        return kScheduleIcon;
    case SupportAlert::Kind::VisitorLeft:
        return kExitIcon;
    case SupportAlert::Kind::CustomerWaiting:
        break;
    }
    return QuorIcons::chat;
}

// Draws one alert: the day's header when it starts a day, the kind's round
// badge, the title, name and project, "In progress", the waiting line of a
// response-time alert, the age, the unread dot and a chevron.
class SupportAlertDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row height in sizeHint() and the text positions in paint() both come from here, whatever
    // weight the text is drawn in, so the two stay in step.
    static int lineHeight(qreal size) { return QFontMetrics(quorvia_style::font(size)).height(); }

    // The lines under the title and the detail: none, one or two. sizeHint() counts them and
    // paint() draws them, so a line added here gets both its height and its drawing.
    static QStringList extraLines(const SupportAlert &alert)
    {
        QStringList lines;
        if (alert.inProgress)
            lines << i18n::t("In progress");
        if (alert.kind == SupportAlert::Kind::ResponseTimeExceeded)
            lines << i18n::t("Customer is waiting for a reply");
        return lines;
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const auto alert = index.data(SupportAlertModel::AlertRole).value<SupportAlert>();
        const bool header = !index.data(SupportAlertModel::DayHeaderRole).toString().isEmpty();
        // Title and detail make the two fixed lines. If the title font is 18 pixels high and the
        // small one 16, a plain alert needs 18 + 19 = 37, so the 38-pixel badge decides and the
        // row is 38 + 28 = 66. With both extra lines the text needs 18 + 3 * 19 = 75 and the row
        // is 103, or 133 with a day header.
        const int lines = 2 + int(extraLines(alert).size());
        const int text = lineHeight(QuorMetrics::kControlTextSize)
            + (lines - 1) * (lineHeight(QuorMetrics::kSmallTextSize) + CenterMetrics::kLineGap);
        const int row = std::max(CenterMetrics::kBadgeSize, text) + 2 * CenterMetrics::kRowPadding;
        // No width of its own: a row is as wide as the list, whose texts
        // wrap or are cut, so the list never scrolls sideways.
        return {0, row + (header ? CenterMetrics::kHeaderHeight : 0)};
    }

    // Lays the row out from the outside in: the header strip comes off the top, the badge goes to
    // the left, the chevron and the age to the right, and the text gets what is left between them.
    // The vertical steps repeat the sum in sizeHint(), so a change in one needs the same change in
    // the other.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto alert = index.data(SupportAlertModel::AlertRole).value<SupportAlert>();
        const QString header = index.data(SupportAlertModel::DayHeaderRole).toString();
        QRect rect = option.rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor ink = quorvia_style::color(QuorColorRole::ink);
        const QColor muted = quorvia_style::color(QuorColorRole::muted);
        const QColor accent = quorvia_style::color(QuorColorRole::accent);
        if (!header.isEmpty()) {
            QRect headerRect = rect;
            headerRect.setHeight(CenterMetrics::kHeaderHeight);
            headerRect.adjust(CenterMetrics::kRowPadding, 0, -CenterMetrics::kRowPadding, 0);
            painter->setPen(muted);
            painter->setFont(quorvia_style::font(QuorMetrics::kCaptionTextSize, QFont::DemiBold));
            painter->drawText(headerRect, Qt::AlignLeft | Qt::AlignVCenter, header);
            // From here on rect is the row without its day header, so the tint, the focus frame
            // and the separating line leave the header out.
            rect.setTop(rect.top() + CenterMetrics::kHeaderHeight);
        }
        // The row's own background when hovered, selected or focused.
        if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected | QStyle::State_HasFocus)) {
            QColor tint = accent;
            tint.setAlpha(CenterMetrics::kBadgeTintAlpha / 2);
            painter->fillRect(rect, tint);
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(accent, QuorMetrics::kFocusRingWidth));
            painter->drawRect(rect.adjusted(1, 1, -1, -1));
        }
        // The separating line.
        painter->setPen(quorvia_style::color(QuorColorRole::line));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());

        const QRect content = rect.adjusted(CenterMetrics::kRowPadding, CenterMetrics::kRowPadding,
                                            -CenterMetrics::kRowPadding, -CenterMetrics::kRowPadding);
        // The badge.
        const QColor color = kindColor(alert.kind);
        QColor tint = color;
        tint.setAlpha(CenterMetrics::kBadgeTintAlpha);
        const QRect badge(content.left(), content.top(), CenterMetrics::kBadgeSize, CenterMetrics::kBadgeSize);
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint);
        painter->drawEllipse(badge);
        painter->setPen(color);
        painter->setFont(quorvia_style::iconFont(CenterMetrics::kBadgeIconSize));
        painter->drawText(badge, Qt::AlignCenter, kindIcon(alert.kind).text());
        // A waiting customer gets a small clock over the badge's lower right corner, in the
        // badge's colour because the pen is still set to it. The 11-pixel glyph has a 13-pixel
        // box, which reaches one pixel past the badge's rectangle.
        if (alert.kind == SupportAlert::Kind::CustomerWaiting) {
            painter->setFont(quorvia_style::iconFont(CenterMetrics::kClockIconSize));
            const QRect clock(badge.right() - int(CenterMetrics::kClockIconSize),
                              badge.bottom() - int(CenterMetrics::kClockIconSize),
                              int(CenterMetrics::kClockIconSize) + 2, int(CenterMetrics::kClockIconSize) + 2);
            painter->drawText(clock, Qt::AlignCenter, kScheduleIcon.text());
        }

        // The right column: age, unread dot, chevron.
        const QString relative = index.data(SupportAlertModel::RelativeRole).toString();
        const QFont small = quorvia_style::font(QuorMetrics::kSmallTextSize);
        const int chevronWidth = int(QuorMetrics::kChevronSize);
        const int ageWidth = QFontMetrics(small).horizontalAdvance(relative);
        const QRect chevron(content.right() - chevronWidth, content.top(), chevronWidth, CenterMetrics::kBadgeSize);
        painter->setPen(muted);
        painter->setFont(quorvia_style::iconFont(QuorMetrics::kChevronSize));
        painter->drawText(chevron, Qt::AlignCenter, QuorIcons::chevronRight.text());
        // The right edge shared by the age and the unread dot below it. The age takes just the
        // width of its text, so a short one leaves the title more room.
        const int rightColumn = chevron.left() - CenterMetrics::kRowGap;
        painter->setFont(small);
        painter->drawText(QRect(rightColumn - ageWidth, content.top(), ageWidth,
                                lineHeight(QuorMetrics::kSmallTextSize)),
                          Qt::AlignRight | Qt::AlignTop, relative);
        if (!alert.read) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(accent);
            const int top = content.top() + lineHeight(QuorMetrics::kSmallTextSize) + CenterMetrics::kLineGap;
            painter->drawEllipse(
                QRect(rightColumn - CenterMetrics::kDotSize, top, CenterMetrics::kDotSize, CenterMetrics::kDotSize));
        }

        // The text column.
        const int left = badge.right() + CenterMetrics::kRowGap;
        // badge.right() is the last pixel inside the badge: with content.left() at 14 it is 14 +
        // 38 - 1 = 51, and the text starts at 63. With rightColumn at 300 and an age 50 pixels
        // wide, the text gets 300 - 50 - 12 - 63 = 175. On a very narrow list the width stops at 0
        // instead of going negative.
        const int textWidth = std::max(0, rightColumn - ageWidth - CenterMetrics::kRowGap - left);
        int y = content.top();
        const QFont title = quorvia_style::font(QuorMetrics::kControlTextSize,
                                                alert.read ? QFont::Medium : QFont::Bold);
        painter->setFont(title);
        painter->setPen(ink);
        const int titleHeight = lineHeight(QuorMetrics::kControlTextSize);
        // The title is cut with the metrics of the font it is drawn in, since an unread, bold
        // title is wider and would otherwise run into the age.
        painter->drawText(QRect(left, y, textWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(title).elidedText(index.data(SupportAlertModel::TitleRole).toString(),
                                                         Qt::ElideRight, textWidth));
        y += titleHeight + CenterMetrics::kLineGap;
        const int smallHeight = lineHeight(QuorMetrics::kSmallTextSize);
        painter->setFont(small);
        painter->setPen(muted);
        painter->drawText(QRect(left, y, textWidth, smallHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(small).elidedText(index.data(SupportAlertModel::DetailRole).toString(),
                                                         Qt::ElideRight, textWidth));
        // y still stands at the detail line here, so an extra line steps down before it is drawn.
        for (const QString &line : extraLines(alert)) {
            y += smallHeight + CenterMetrics::kLineGap;
            // extraLines() returns finished texts, so the progress line is recognised by
            // translating its key again and comparing.
            painter->setPen(line == i18n::t("In progress") && alert.inProgress ? accent : muted);
            painter->drawText(QRect(left, y, textWidth, smallHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(small).elidedText(line, Qt::ElideRight, textWidth));
        }
        // Matches the save() at the start: the view uses the same painter for other rows, and a
        // pen, brush or font left behind would show up there.
        painter->restore();
    }
};

// The button has an icon and no text, so the label goes in twice: as the tooltip and as the name
// for screen readers.
QuorButton *quietIconButton(QuorIcon icon, const QuorText &label, QuorAction action, QWidget *parent)
{
    auto *button = new QuorButton(QuorButtonKind::quiet, parent);
    button->setLeadingIcon(icon, QuorMetrics::kLargeIconSize);
    button->setPadding(QuorMetrics::kIconButtonPadding);
    button->setTooltip(label);
    button->setAccessibleLabel(label);
    button->setOnPressed(std::move(action));
    return button;
}

} // namespace

// Builds the widgets once; render() later changes them instead of making new ones. The wide form
// has a close button, the narrow one a back button and an action menu, so the pointers of the
// other form are tested before use. No load is started here: the page shows what the controller
// already holds.
SupportNotificationCenter::SupportNotificationCenter(SupportNotificationController *controller, bool wide,
                                                     std::function<void()> close,
                                                     std::function<void(SupportAlert)> open, QWidget *parent)
    : QWidget(parent)
    , controller_(controller)
    , wide_(wide)
    , close_(std::move(close))
    , open_(std::move(open))
{
    setObjectName(QStringLiteral("supportNotificationCenter"));
    quorvia_style::setRole(this, QStringLiteral("page"));
    // A QWidget subclass does not paint a style sheet background unless this attribute asks for
    // it.
    setAttribute(Qt::WA_StyledBackground);
    // The actions below hold this weak pointer instead of the page itself, so one that runs after
    // the page is gone does nothing.
    const QPointer guard(this);
    const auto closeAction = [guard] {
        if (guard && guard->close_)
            guard->close_();
    };
    const auto refresh = [guard] {
        if (guard && guard->controller_)
            quiet_task::spawn(guard->controller_, guard->controller_->refresh(), "Notifications reload");
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The header.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(CenterMetrics::kMargins);
    if (!wide_) {
        back_ = quietIconButton(QuorIcons::arrowBack, "Back to inbox", closeAction, this);
        back_->setObjectName(QStringLiteral("notificationsBack"));
        header->addWidget(back_);
    }
    title_ = new QuorLabel("Notifications", QuorMetrics::kSheetTitleSize, QFont::DemiBold, QuorColorRole::foreground,
                           this);
    header->addWidget(title_, 1);
    if (wide_) {
        closeButton_ = quietIconButton(QuorIcons::close, "Close", closeAction, this);
        closeButton_->setObjectName(QStringLiteral("notificationsClose"));
        header->addWidget(closeButton_);
    } else {
        actions_ = new QuorActionMenu(QuorIcons::moreVert, false, this);
        actions_->setObjectName(QStringLiteral("notificationActions"));
        actions_->setTooltip("Notification actions");
        // The wide form has no such menu; there a reload goes through F5 or a Retry button.
        actions_->setActions({QuorMenuAction{"Refresh", refresh, QuorIcons::refresh}});
        header->addWidget(actions_);
    }
    column->addLayout(header);

    // The filter row.
    auto *filters = new QHBoxLayout;
    filters->setContentsMargins(CenterMetrics::kMargins.left(), 0, CenterMetrics::kMargins.right(),
                                CenterMetrics::kMargins.bottom());
    // The list goes to the top first, so the newly filtered alerts are read from their start. The
    // controller is told outright, because the scroll bar signals changes of its value and stays
    // silent when it is already at the top.
    const auto choose = [guard](bool all) {
        if (!guard || !guard->controller_)
            return;
        guard->list_->scrollToTop();
        guard->controller_->setAtTop(true);
        quiet_task::spawn(guard->controller_, guard->controller_->filter(all), "Notifications filter");
    };
    // Has no label yet: render() writes it together with the unread count.
    newFilter_ = new QuorButton(QuorButtonKind::quiet, this);
    newFilter_->setObjectName(QStringLiteral("notificationsNew"));
    newFilter_->setOnPressed([choose] { choose(false); });
    allFilter_ = new QuorButton(
        "All", QuorButtonKind::quiet, [choose] { choose(true); }, this);
    allFilter_->setObjectName(QStringLiteral("notificationsAll"));
    // Starts with an empty action; render() sets one while there is something to mark.
    markAll_ = new QuorButton("Mark all as read", QuorButtonKind::quiet, {}, this);
    markAll_->setObjectName(QStringLiteral("notificationsMarkAll"));
    markAll_->setLeadingIcon(kDoneAllIcon);
    filters->addWidget(newFilter_);
    filters->addWidget(allFilter_);
    filters->addStretch(1);
    filters->addWidget(markAll_);
    column->addLayout(filters);

    writing_ = new QProgressBar(this);
    writing_->setObjectName(QStringLiteral("notificationsWriting"));
    // A range from 0 to 0 makes Qt show a busy bar without a percentage.
    writing_->setRange(0, 0);
    writing_->setTextVisible(false);
    writing_->setFixedHeight(CenterMetrics::kProgressHeight);
    writing_->setAccessibleName(i18n::t("Loading…"));
    column->addWidget(writing_);

    // The error line over a list.
    errorRow_ = new QWidget(this);
    auto *errorLayout = new QHBoxLayout(errorRow_);
    errorLayout->setContentsMargins(CenterMetrics::kMargins.left(), 0, CenterMetrics::kMargins.right(), 0);
    error_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, errorRow_);
    error_->setObjectName(QStringLiteral("notificationsError"));
    auto *retry = new QuorButton("Retry", QuorButtonKind::quiet, refresh, errorRow_);
    retry->setObjectName(QStringLiteral("notificationsRetry"));
    errorLayout->addWidget(error_, 1);
    errorLayout->addWidget(retry);
    column->addWidget(errorRow_);

    body_ = new QStackedWidget(this);
    column->addWidget(body_, 1);

    spinnerPage_ = new QWidget(body_);
    auto *spinnerLayout = new QVBoxLayout(spinnerPage_);
    spinnerLayout->addWidget(new QuorSpinner(QuorMetrics::kSpinnerSize, spinnerPage_), 0, Qt::AlignCenter);
    body_->addWidget(spinnerPage_);

    listPage_ = new QWidget(body_);
    auto *listLayout = new QVBoxLayout(listPage_);
    listLayout->setContentsMargins(0, 0, 0, 0);
    list_ = new QListView(listPage_);
    list_->setObjectName(QStringLiteral("notificationsList"));
    list_->setAccessibleName(i18n::t("Notifications"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    // Rows differ in height by their day header and extra lines, so the view must not take the
    // first row's height for the others.
    list_->setUniformItemSizes(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In this mode the scroll bar counts pixels and not rows, which the comparison with
    // kAtTopDistance below relies on.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new SupportAlertModel(controller_, this);
    list_->setModel(model_);
    // A view does not take ownership of its delegate, so the list is made the parent that deletes
    // it.
    list_->setItemDelegate(new SupportAlertDelegate(list_));
    connect(list_, &QListView::clicked, this, &SupportNotificationCenter::openRow);
    connect(list_, &QListView::activated, this, &SupportNotificationCenter::openRow);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [guard](int value) {
        if (guard && guard->controller_)
            guard->controller_->setAtTop(value < CenterMetrics::kAtTopDistance);
    });
    listLayout->addWidget(list_, 1);
    // Stands below the list and not inside it, so it can be reached without scrolling to the end.
    // render() gives it its label and action.
    loadMore_ = new QuorButton("Load more", QuorButtonKind::secondary, {}, listPage_);
    loadMore_->setObjectName(QStringLiteral("notificationsLoadMore"));
    listLayout->addWidget(loadMore_, 0, Qt::AlignHCenter);
    footer_ = new QuorLabel("Notifications from the last 7 days", QuorMetrics::kCaptionTextSize, QFont::Normal,
                            QuorColorRole::muted, listPage_);
    footer_->setAlignment(Qt::AlignCenter);
    listLayout->addWidget(footer_);
    body_->addWidget(listPage_);

    // One page serves both an empty list and a failed load; render() chooses the icon, the text
    // and whether Retry shows.
    emptyPage_ = new QWidget(body_);
    auto *emptyLayout = new QVBoxLayout(emptyPage_);
    emptyLayout->addStretch(1);
    emptyIcon_ = new QuorIconView(QuorIcons::notifications, CenterMetrics::kEmptyIconSize, QuorColorRole::muted,
                                  emptyPage_);
    emptyIcon_->setColorRole(QuorColorRole::muted);
    emptyLayout->addWidget(emptyIcon_, 0, Qt::AlignHCenter);
    emptyText_ = new QuorLabel({}, QuorMetrics::kBodyTextSize, QFont::Normal, QuorColorRole::muted, emptyPage_);
    emptyText_->setObjectName(QStringLiteral("notificationsEmpty"));
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(emptyText_, 0, Qt::AlignHCenter);
    emptyRetry_ = new QuorButton("Retry", QuorButtonKind::secondary, refresh, emptyPage_);
    emptyRetry_->setObjectName(QStringLiteral("notificationsEmptyRetry"));
    emptyLayout->addWidget(emptyRetry_, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    body_->addWidget(emptyPage_);

    // Reading order for Tab.
    QList<QWidget *> order;
    // Widgets of the other form are null and left out. The narrow page goes from the back button
    // to the actions menu and then New; the wide one goes from Close straight to New. The Retry in
    // the error line comes before the list, as it does on the screen.
    for (QWidget *widget :
         {static_cast<QWidget *>(back_), static_cast<QWidget *>(closeButton_), static_cast<QWidget *>(actions_),
          static_cast<QWidget *>(newFilter_), static_cast<QWidget *>(allFilter_), static_cast<QWidget *>(markAll_),
          static_cast<QWidget *>(retry), static_cast<QWidget *>(list_), static_cast<QWidget *>(loadMore_),
          static_cast<QWidget *>(emptyRetry_)}) {
        if (widget)
            order << widget;
    }
    // setTabOrder() links two widgets at a time, so the chain is made from neighbouring pairs.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    if (controller_)
        connect(controller_, &SupportNotificationController::changed, this, &SupportNotificationCenter::render);
    // The signal tells of later changes, so the present state is drawn once by hand.
    render();
}

// Goes to the header's back button in the narrow form and to its close button in the wide one.
void SupportNotificationCenter::focusFirst()
{
    if (back_)
        back_->setFocus(Qt::OtherFocusReason);
    else if (closeButton_)
        closeButton_->setFocus(Qt::OtherFocusReason);
}

// Gets the keys that the focused child did not use. Escape and F5 return without the base class,
// so they count as handled here. With no close_ or no controller they go to the base like other
// keys, which leaves them for the parent.
void SupportNotificationCenter::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && close_) {
        close_();
        return;
    }
    if (event->key() == Qt::Key_F5 && controller_) {
        quiet_task::spawn(controller_, controller_->refresh(), "Notifications reload");
        return;
    }
    QWidget::keyPressEvent(event);
}

void SupportNotificationCenter::openRow(const QModelIndex &index)
{
    // Opening is held back during a write, when render() also disables the list. open_ takes the
    // alert by value, so it does not depend on the row staying in the model.
    if (!index.isValid() || !controller_ || controller_->writing() || !open_)
        return;
    open_(index.data(SupportAlertModel::AlertRole).value<SupportAlert>());
}

// The accessible names were stored as finished strings, so they have to be translated again here.
// render() does the same for the texts it puts together, such as the filter label with its count.
void SupportNotificationCenter::retranslate()
{
    list_->setAccessibleName(i18n::t("Notifications"));
    writing_->setAccessibleName(i18n::t("Loading…"));
    render();
}

QString SupportNotificationCenter::emptyText() const
{
    // The label keeps its last text when another page comes up, so the current page decides
    // whether there is a text to report.
    return body_->currentWidget() == emptyPage_ ? emptyText_->text() : QString();
}

QString SupportNotificationCenter::errorText() const
{
    // isVisibleTo() asks whether the row would show if this page did, so the answer holds even
    // before the page is on screen.
    return errorRow_->isVisibleTo(this) ? error_->text() : QString();
}

// Sets the widgets from the controller's state alone, without regard to what they showed before,
// so it can run again after a change. With the controller gone the page stays as last drawn.
void SupportNotificationCenter::render()
{
    if (!controller_)
        return;
    const SupportNotificationController &state = *controller_;
    const QPointer guard(this);
    // Put together from a translated word and the number, such as "New · 3", so it is passed as
    // literal text and not as a key to translate.
    newFilter_->setLabel(
        QuorText::literal(i18n::t("New") + QStringLiteral(" · ") + QString::number(state.unreadCount())));
    newFilter_->setSelected(!state.all());
    allFilter_->setSelected(state.all());
    newFilter_->setEnabled(!state.writing());
    allFilter_->setEnabled(!state.writing());
    // With nothing unread, or during a write, the action is emptied, so a press has nothing to
    // run.
    if (state.unreadCount() != 0 && !state.writing()) {
        markAll_->setOnPressed([guard] {
            if (guard && guard->controller_)
                quiet_task::spawn(guard->controller_, guard->controller_->markAll(), "Marking all notifications read");
        });
    } else {
        markAll_->setOnPressed({});
    }
    quorvia_ui::setShown(writing_, state.writing());
    const bool hasItems = !state.items().isEmpty();
    // Needs items: without them the empty page reports the failure, and it would be told twice.
    quorvia_ui::setShown(errorRow_, !state.error().isEmpty() && hasItems);
    error_->setText(state.error().isEmpty() ? QuorText() : QuorText(state.error()));
    list_->setEnabled(!state.writing());

    // The spinner stands for the first load alone. Once loaded, a reload leaves the list or the
    // empty page in place, so the page does not flicker while the reader looks at it.
    if (!state.loaded() && state.loading()) {
        body_->setCurrentWidget(spinnerPage_);
    } else if (hasItems) {
        body_->setCurrentWidget(listPage_);
        // Without a cursor there is nothing further to ask for, and the button goes.
        quorvia_ui::setShown(loadMore_, state.cursor().has_value());
        loadMore_->setLabel(state.loadingMore() ? QuorText("Loading…") : QuorText("Load more"));
        // While more alerts are on their way the button stays with another label but no action, so
        // a second press does not ask for them again.
        if (state.loadingMore()) {
            loadMore_->setOnPressed({});
        } else {
            loadMore_->setOnPressed([guard] {
                if (guard && guard->controller_)
                    quiet_task::spawn(guard->controller_, guard->controller_->loadMore(), "More notifications");
            });
        }
    } else {
        // Reached with no alerts and no first load running. A failure is checked before the
        // filter, so that an error does not pass for an empty list. Otherwise the text depends on
        // the filter: "No notifications yet" under All, "All caught up" under New.
        body_->setCurrentWidget(emptyPage_);
        const bool failed = !state.error().isEmpty();
        emptyIcon_->setIcon(failed ? kCloudOffIcon : QuorIcons::notifications);
        if (failed)
            emptyText_->setText("Could not load notifications");
        else if (state.all())
            emptyText_->setText("No notifications yet");
        else
            emptyText_->setText("All caught up");
        quorvia_ui::setShown(emptyRetry_, failed);
    }
}
