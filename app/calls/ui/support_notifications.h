#pragma once

// The notification bell in the conversation list's header: the number of
// unread support alerts as a badge; pressing it opens the notification
// centre (SupportNotificationCenter).

#include "calls/state/support_alert.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"

#include <QPointer>
#include <QString>

#include <functional>

class SupportNotificationCenter;
class SupportNotificationController;

namespace support_notifications {
// The title of an alert kind ("Customer is waiting for a reply", ...).
QString supportAlertLabel(const QString &kind);
// The badge of an unread count: none at 0 or less, "99+" from 100.
QString badgeText(qint64 unread);
} // namespace support_notifications

class SupportNotificationBell : public QuorButton
{
    Q_OBJECT
public:
    // From this window width on, the centre is a panel at the right.
    static constexpr int kWideFrom = 850;

    // api: the session's REST helper; openConversation: opens the
    // conversation of a notification by its id.
    SupportNotificationBell(ApiCall api, std::function<void(const QString &conversationId)> openConversation,
                            QWidget *parent = nullptr);
    ~SupportNotificationBell() override;

    SupportNotificationController *controller() const { return controller_; }
    // Opens the centre; does nothing while it is open.
    void showCenter();
    // Closes the centre; focus returns to the bell.
    void closeCenter();
    // The centre while it is shown.
    SupportNotificationCenter *center() const;
    QString badge() const;

private:
    void follow();
    QCoro::Task<> openAlert(SupportAlert alert);

    SupportNotificationController *controller_;
    std::function<void(const QString &)> openConversation_;
    QWidget *badge_;
    QPointer<QWidget> overlay_;
};
