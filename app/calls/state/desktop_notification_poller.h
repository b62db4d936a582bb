#pragma once

#include "foundation/state/notification_targets.h"
#include "foundation/store/preference_keys.h"
#include "foundation/store/saved_account.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <vector>

class DesktopIntegration;

// The desktop notifications of every saved account: every 5 seconds, also
// while the window is hidden, each account's feed is read from 5 minutes
// before the end of the last complete window, and each item not seen yet is
// shown as a desktop notification, unless the window is in front on what it
// points to. A click brings the window forward and opens the target. The
// cursor ("quorvia.windows.cursor.<account>") and the seen ids
// ("quorvia.windows.seen.<account>", at most 2000, oldest first) survive
// restarts in the preferences.
class DesktopNotificationPoller : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kInterval{5000};
    static constexpr std::chrono::seconds kOverlap{300};
    static constexpr int kSeenLimit = 2000;

    explicit DesktopNotificationPoller(DesktopIntegration &desktop);
    ~DesktopNotificationPoller() override;

    // Keeps the given accounts (in order; an account with the same token is
    // left as it is, a new or changed one starts from its stored cursor and
    // seen ids), restarts the timer and polls at once without waiting. Set
    // up the desktop integration first (its failure ends the attachment).
    QCoro::Task<> attachAll(QList<SavedAccount> accounts, notification_targets::AccountRequestFactory factory);
    // Polls every attached account at once; completes when all have ended.
    // Never fails: each account logs its own failure.
    QCoro::Task<> poll();

    QList<SavedAccount> attachedAccounts() const;
    notification_targets::AccountRequestFactory requestFactory() const { return factory_; }
    bool timerRunning() const { return timer_.isActive(); }
    // Whether an attached account's poll is running now.
    bool polling() const;
    // The seen ids of an attached account, oldest first (tests).
    QStringList seen(const QString &key) const;

    // The preference keys of an account.
    static PreferenceEntry<QString> cursorKey(const QString &account);
    static PreferenceEntry<QString> seenKey(const QString &account);

    struct Account;

private:
    QCoro::Task<> pollAccount(QString key, std::shared_ptr<Account> account);
    QCoro::Task<> pollPages(QString key, std::shared_ptr<Account> account);
    QCoro::Task<> open(QString key, std::weak_ptr<Account> account, QJsonObject target);
    bool stillAttached(const QString &key, const std::shared_ptr<Account> &account) const;
    std::shared_ptr<Account> restore(const SavedAccount &saved) const;

    DesktopIntegration &desktop_;
    // In attachment order.
    std::vector<std::pair<QString, std::shared_ptr<Account>>> accounts_;
    notification_targets::AccountRequestFactory factory_;
    QTimer timer_;
};
