#include "calls/ui/support_notifications.h"
#include "foundation/design/on_screen.h"

#include "calls/base/calls_log.h"
#include "calls/state/support_alert_time.h"
#include "calls/state/support_notification_controller.h"
#include "calls/ui/support_notification_center.h"
#include "foundation/design/focus_keep.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_style.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {

namespace BellMetrics {
constexpr qreal kIconSize = 24;
constexpr int kBadgeHeight = 16;
constexpr int kBadgeMinWidth = 16;
constexpr int kBadgePadding = 4;
constexpr int kBadgeOverlap = 6;
constexpr int kPanelWidth = 420;
constexpr int kSlideMs = 180;
constexpr int kBarrierAlpha = 90;
} // namespace BellMetrics

// The unread count over the bell's top right corner; not announced (the
// bell's own name carries the count).
class BellBadge : public QWidget
{
public:
    explicit BellBadge(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void setText(const QString &text)
    {
        text_ = text;
        const QFontMetrics metrics(font());
        resize(std::max(BellMetrics::kBadgeMinWidth, metrics.horizontalAdvance(text_) + 2 * BellMetrics::kBadgePadding),
               BellMetrics::kBadgeHeight);
        update();
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(quorvia_style::color(QuorColorRole::danger));
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        painter.setPen(quorvia_style::color(QuorColorRole::white));
        painter.setFont(quorvia_style::font(QuorMetrics::kBadgeTextSize, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// Where the centre is shown over the window: a dimmed barrier with the
// panel at the right edge (wide), or the whole window (narrow). It follows
// the window's size; a click on the barrier closes it.
class CenterOverlay : public QWidget
{
public:
    CenterOverlay(QWidget *window, bool wide, std::function<void()> close)
        : QWidget(window)
        , wide_(wide)
        , close_(std::move(close))
    {
        setObjectName(QStringLiteral("supportNotificationOverlay"));
        setAccessibleName(i18n::t("Close"));
        window->installEventFilter(this);
        setGeometry(window->rect());
    }

    void setPanel(QWidget *panel)
    {
        panel_ = panel;
        place(false);
        if (wide_) {
            auto *slide = new QPropertyAnimation(panel_, "pos", this);
            slide->setDuration(BellMetrics::kSlideMs);
            slide->setEasingCurve(QEasingCurve::OutCubic);
            slide->setStartValue(QPoint(width(), 0));
            slide->setEndValue(panelRect().topLeft());
            slide->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            place(true);
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!wide_)
            return;
        QPainter painter(this);
        QColor barrier = quorvia_style::color(QuorColorRole::ink);
        barrier.setAlpha(BellMetrics::kBarrierAlpha);
        painter.fillRect(rect(), barrier);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (panel_ && !panel_->geometry().contains(event->position().toPoint()) && close_)
            close_();
    }

private:
    QRect panelRect() const
    {
        if (!wide_)
            return rect();
        const int width = std::min(BellMetrics::kPanelWidth, this->width());
        return {this->width() - width, 0, width, height()};
    }

    void place(bool moveOnly)
    {
        Q_UNUSED(moveOnly)
        if (panel_)
            panel_->setGeometry(panelRect());
    }

    bool wide_;
    std::function<void()> close_;
    QPointer<QWidget> panel_;
};

} // namespace

namespace support_notifications {

QString supportAlertLabel(const QString &kind)
{
    QJsonObject object{{QStringLiteral("kind"), kind}};
    return support_alert_time::label(SupportAlert::fromJson(object).kind);
}

QString badgeText(qint64 unread)
{
    if (unread <= 0)
        return {};
    if (unread >= 100)
        return QStringLiteral("99+");
    return QString::number(unread);
}

} // namespace support_notifications

SupportNotificationBell::SupportNotificationBell(ApiCall api,
                                                 std::function<void(const QString &conversationId)> openConversation,
                                                 QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , controller_(new SupportNotificationController(std::move(api), this))
    , openConversation_(std::move(openConversation))
    , badge_(new BellBadge(this))
{
    setObjectName(QStringLiteral("supportNotifications"));
    setLeadingIcon(QuorIcons::notifications, BellMetrics::kIconSize);
    setPadding(QuorMetrics::kIconButtonPadding);
    setTooltip("Notifications");
    setOnPressed([this] { showCenter(); });
    connect(controller_, &SupportNotificationController::changed, this, &SupportNotificationBell::follow);
    follow();
    controller_->start();
    if (const ForegroundPoller *poller = controller_->poller())
        on_screen::follow(this, *poller);
}

SupportNotificationBell::~SupportNotificationBell()
{
    controller_->dispose();
    // The centre goes with its bell.
    delete overlay_.data();
}

QString SupportNotificationBell::badge() const
{
    return static_cast<BellBadge *>(badge_)->text();
}

void SupportNotificationBell::follow()
{
    const qint64 unread = controller_->unreadCount();
    const QString text = support_notifications::badgeText(unread);
    auto *badge = static_cast<BellBadge *>(badge_);
    badge->setText(text);
    badge->move(width() / 2 + BellMetrics::kBadgeOverlap - badge->width() / 2 + BellMetrics::kBadgeOverlap / 2,
                BellMetrics::kBadgeOverlap / 2);
    badge->setVisible(!text.isEmpty());
    badge->raise();
    if (unread > 0)
        setAccessibleLabel(QuorText("Unread notifications: {count}", {{QStringLiteral("count"), unread}}));
    else
        setAccessibleLabel("Notifications");
    setSelected(overlay_ != nullptr);
}

SupportNotificationCenter *SupportNotificationBell::center() const
{
    return overlay_ ? overlay_->findChild<SupportNotificationCenter *>() : nullptr;
}

void SupportNotificationBell::showCenter()
{
    if (overlay_)
        return;
    QWidget *host = window();
    const bool wide = host->width() >= kWideFrom;
    controller_->setOpen(true);
    controller_->setAtTop(true);
    quiet_task::spawn(controller_, controller_->filter(false), "Notifications", callsLog());

    const QPointer self(this);
    auto close = [self] {
        if (self)
            QMetaObject::invokeMethod(self, &SupportNotificationBell::closeCenter, Qt::QueuedConnection);
    };
    auto *overlay = new CenterOverlay(host, wide, close);
    auto *centre = new SupportNotificationCenter(
        controller_, wide, close,
        [self](SupportAlert alert) {
            if (self)
                quiet_task::spawn(self, self->openAlert(std::move(alert)), "Opening a notification", callsLog());
        },
        overlay);
    overlay->setPanel(centre);
    // Tab walks the centre and stays in it until it closes.
    focus_keep::containFocus(overlay);
    overlay_ = overlay;
    overlay->show();
    overlay->raise();
    centre->focusFirst();
    follow();
}

void SupportNotificationBell::closeCenter()
{
    if (!overlay_)
        return;
    QWidget *overlay = overlay_;
    overlay_ = nullptr;
    controller_->setOpen(false);
    overlay->hide();
    overlay->deleteLater();
    follow();
    setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> SupportNotificationBell::openAlert(SupportAlert alert)
{
    const QPointer self(this);
    const bool read = co_await controller_->markRead(alert);
    if (!self || !read || !overlay_)
        co_return;
    closeCenter();
    if (openConversation_)
        openConversation_(alert.conversationId);
}
