/*
 * Fetches the notification feed of each attached account on a timer and shows what is new as
 * desktop notifications. attachAll() sets the accounts and starts the timer; each tick runs
 * poll(), which starts one pollAccount() per account, and pollPages() walks the pages of one time
 * window. The cursor and the seen ids live in a shared Account and go to the preferences only
 * after a complete window, so a failed one is asked for again. Accounts can be replaced during any
 * wait, so the code checks stillAttached() after resuming, before it acts for an account.
 */
#include "calls/state/desktop_notification_poller.h"

#include "calls/base/calls_log.h"
#include "calls/platform/desktop_notifications.h"
#include "calls/state/desktop_feed.h"
#include "calls/state/desktop_integration.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/store/preferences.h"

#include <QJsonArray>
#include <QPointer>
#include <QUrl>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

struct DesktopNotificationPoller::Account
{
    SavedAccount saved;
    notification_targets::AccountRequest api;
    bool busy = false;
    QDateTime until;
    // Oldest first; seenIndex mirrors it for look-ups.
    QStringList seen;
    QSet<QString> seenIndex;

    void markSeen(const QString &id)
    {
        if (seenIndex.contains(id))
            return;
        seen.append(id);
        seenIndex.insert(id);
    }
    // Runs only after a finished window, so the list may grow past the limit meanwhile. The oldest
    // ids go first, as the newest are the likeliest to come again in the next window's overlap.
    void trimSeen()
    {
        while (seen.size() > kSeenLimit)
            seenIndex.remove(seen.takeFirst());
    }
};

namespace {

QString pollerErrorType(const std::type_info &type)
{
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    std::free(demangled);
    return name;
}

// The values are percent-encoded because "until" is sent back as the service wrote it: the "+" of
// an offset "+02:00" could otherwise be read as a space. It becomes "%2B02%3A00".
QString feedPath(const QString &since, const QString &after, const QString &until)
{
    QString query = QStringLiteral("since=") + QString::fromLatin1(QUrl::toPercentEncoding(since));
    if (!after.isEmpty())
        query += QStringLiteral("&after=") + QString::fromLatin1(QUrl::toPercentEncoding(after));
    if (!until.isEmpty())
        query += QStringLiteral("&until=") + QString::fromLatin1(QUrl::toPercentEncoding(until));
    return QStringLiteral("/me/desktop-notifications?") + query;
}

// The stored seen ids: a JSON list of texts. Anything else reads as none,
// so one damaged entry never keeps any account from its notifications.
QStringList storedSeen(const PreferenceEntry<QString> &key)
{
    // Outside the try below: an exception from the store itself goes to restore(), which catches
    // it and also goes on without ids.
    const std::optional<QString> stored = Preferences::shared().find(key);
    if (!stored)
        return {};
    QStringList ids;
    try {
        const QJsonArray list = json::requireArray(json::decode(stored->toUtf8()));
        for (const QJsonValue &id : list)
            ids.append(json::requireString(id));
    } catch (const std::exception &) {
        qCDebug(callsLog, "Stored seen notifications unreadable; starting without them");
        return {};
    }
    return ids;
}

} // namespace

DesktopNotificationPoller::DesktopNotificationPoller(DesktopIntegration &desktop) : desktop_(desktop)
{
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, poll(), "Desktop notifications", callsLog()); });
}

DesktopNotificationPoller::~DesktopNotificationPoller() = default;

PreferenceEntry<QString> DesktopNotificationPoller::cursorKey(const QString &account)
{
    return preference_keys::kWindowsCursor.at(account);
}

PreferenceEntry<QString> DesktopNotificationPoller::seenKey(const QString &account)
{
    return preference_keys::kWindowsSeen.at(account);
}

QList<SavedAccount> DesktopNotificationPoller::attachedAccounts() const
{
    QList<SavedAccount> list;
    for (const auto &[key, account] : accounts_)
        list.append(account->saved);
    return list;
}

QStringList DesktopNotificationPoller::seen(const QString &key) const
{
    for (const auto &[attachedKey, account] : accounts_) {
        if (attachedKey == key)
            return account->seen;
    }
    return {};
}

bool DesktopNotificationPoller::polling() const
{
    for (const auto &[key, account] : accounts_) {
        if (account->busy)
            return true;
    }
    return false;
}

std::shared_ptr<DesktopNotificationPoller::Account> DesktopNotificationPoller::restore(const SavedAccount &saved) const
{
    auto account = std::make_shared<Account>(Account{saved, {}, false, {}, {}, {}});
    // Without a factory the request function stays empty, and pollPages() then fails for this
    // account alone.
    account->api = factory_ ? factory_(saved) : notification_targets::AccountRequest();
    const QString key = saved.id();
    // A cursor that is missing, of another type or no time starts now.
    std::optional<QString> cursor;
    try {
        cursor = Preferences::shared().find(cursorKey(key));
    } catch (const std::exception &error) {
        qCDebug(callsLog, "Stored notification cursor unreadable: %s", error.what());
    }
    const QDateTime stored = cursor ? desktop_feed::parseTime(*cursor) : QDateTime();
    account->until = stored.isValid() ? stored : QDateTime::currentDateTimeUtc();
    try {
        for (const QString &id : storedSeen(seenKey(key)))
            account->markSeen(id);
    } catch (const std::exception &error) {
        qCDebug(callsLog, "Stored seen notifications unreadable: %s", error.what());
    }
    return account;
}

QCoro::Task<> DesktopNotificationPoller::attachAll(QList<SavedAccount> accounts,
                                                   notification_targets::AccountRequestFactory factory)
{
    const QPointer self(this);
    co_await desktop_.initialize();
    if (!self)
        co_return;
    factory_ = std::move(factory);
    std::vector<std::pair<QString, std::shared_ptr<Account>>> kept;
    for (const SavedAccount &saved : accounts) {
        const QString key = saved.id();
        std::shared_ptr<Account> account;
        for (const auto &[attachedKey, attached] : accounts_) {
            // Same key and same token: the object is kept with its cursor, its seen ids and any
            // poll under way. A new token gets a fresh object from the stored values, and a poll
            // still running on the old one ends at its next stillAttached() check.
            if (attachedKey == key && attached->saved.token() == saved.token())
                account = attached;
        }
        if (!account)
            account = restore(saved);
        // A key given twice keeps its last account in its first place.
        bool replaced = false;
        // For example, A, B and a second A' with the key of A give A', B.
        for (auto &entry : kept) {
            if (entry.first == key) {
                entry.second = account;
                replaced = true;
            }
        }
        if (!replaced)
            kept.emplace_back(key, account);
    }
    accounts_ = std::move(kept);
    timer_.stop();
    if (accounts_.empty())
        co_return;
    timer_.start();
    quiet_task::spawn(this, poll(), "Desktop notifications", callsLog());
}

QCoro::Task<> DesktopNotificationPoller::poll()
{
    // A QCoro task starts running when it is created, so the accounts are polled side by side; the
    // second loop only waits for them. The snapshot keeps the accounts alive and the iteration
    // valid if attachAll() replaces accounts_ meanwhile.
    std::vector<QCoro::Task<>> polls;
    const auto snapshot = accounts_;
    polls.reserve(snapshot.size());
    for (const auto &[key, account] : snapshot)
        polls.push_back(pollAccount(key, account));
    for (auto &running : polls)
        co_await std::move(running);
}

bool DesktopNotificationPoller::stillAttached(const QString &key, const std::shared_ptr<Account> &account) const
{
    for (const auto &[attachedKey, attached] : accounts_) {
        // Compares the object and not just the key, so an account attached again with another
        // token does not count as the old one.
        if (attachedKey == key)
            return attached == account;
    }
    return false;
}

QCoro::Task<> DesktopNotificationPoller::pollAccount(QString key, std::shared_ptr<Account> account)
{
    // A tick that comes while the last poll of this account still runs skips it. The flag belongs
    // to the account, so a slow one does not hold up the others.
    if (account->busy)
        co_return;
    account->busy = true;
    const QPointer self(this);
    try {
        co_await pollPages(key, account);
    } catch (const std::exception &error) {
        qCDebug(callsLog, "%s",
                qPrintable(QStringLiteral("Windows notifications temporarily unavailable: ")
                           + pollerErrorType(typeid(error))));
    } catch (...) {
        qCDebug(callsLog, "Windows notifications temporarily unavailable: unknown");
    }
    account->busy = false;
}

QCoro::Task<> DesktopNotificationPoller::pollPages(QString key, std::shared_ptr<Account> account)
{
    const QPointer self(this);
    if (!account->api)
        throw std::runtime_error("No request function for the account");
    // Reaches back before the cursor to catch late entries: with a cursor at 10:00:00 and an
    // overlap of 60 seconds, it would ask from 09:59:00. What comes twice is dropped through
    // seenIndex.
    const QString since = desktop_feed::formatTime(account->until.addSecs(-kOverlap.count()));
    QString after;
    QString windowEnd;
    for (;;) {
        const notification_targets::AccountRequest api = account->api;
        const QJsonValue reply = co_await api(feedPath(since, after, windowEnd), QStringLiteral("GET"), std::nullopt);
        // self is tested first, since stillAttached() reads members of the poller.
        if (!self || !stillAttached(key, account))
            co_return;
        const DesktopFeedPage page = DesktopFeedPage::fromJson(reply);
        // The first request names no end; the following pages repeat the one the service gave, so
        // all pages cut the same window.
        windowEnd = page.until;
        for (const DesktopFeedItem &item : page.items) {
            if (account->seenIndex.contains(item.id))
                continue;
            const bool focused = co_await desktop_.isFocused();
            if (!self || !stillAttached(key, account))
                co_return;
            const bool onScreen = focused && desktop_.onForegroundPush && desktop_.onForegroundPush(item.target);
            if (!onScreen && desktop_.notifications()) {
                // A notification can stay on screen for long. The weak pointer keeps it from
                // holding a removed account alive, and open() then does nothing. The target is
                // copied because the page is gone by the time of the click.
                const std::weak_ptr<Account> weak = account;
                const QPointer<DesktopNotificationPoller> poller(this);
                const QJsonObject target = item.target;
                const QString accountKey = key;
                auto click = [poller, weak, target, accountKey] {
                    if (poller)
                        quiet_task::spawn(poller, poller->open(accountKey, weak, target),
                                          "Opening a desktop notification", callsLog());
                };
                co_await desktop_.notifications()->show(item.title, item.body, i18n::t("Open"), std::move(click));
                if (!self)
                    co_return;
            }
            // Also marks what onForegroundPush suppressed, so it does not pop up once the window
            // loses the focus. If show() throws, this line is not reached and the next poll tries
            // the item again.
            account->markSeen(item.id);
        }
        after = page.next;
        if (after.isEmpty() || !stillAttached(key, account))
            break;
    }
    if (!stillAttached(key, account))
        co_return;
    // Reached only after the last page, and fromJson() has proved the time valid. After a failure
    // on an earlier page the cursor stays put, while the ids already marked keep their
    // notifications from being shown again.
    account->until = desktop_feed::parseTime(windowEnd);
    account->trimSeen();
    Preferences &preferences = Preferences::shared();
    preferences.set(cursorKey(key), windowEnd);
    preferences.set(seenKey(key), QString::fromUtf8(json::encode(QJsonArray::fromStringList(account->seen))));
}

QCoro::Task<> DesktopNotificationPoller::open(QString key, std::weak_ptr<Account> weak, QJsonObject target)
{
    const std::shared_ptr<Account> account = weak.lock();
    if (!account || !stillAttached(key, account))
        co_return;
    const QPointer self(this);
    // Throws when the host refuses, and the conversation is then not opened.
    co_await desktop_.showWindow();
    if (!self || !desktop_.onOpenConversation)
        co_return;
    // Copied for the same reason as onExit: the hook may be replaced while its coroutine runs.
    const auto openTarget = desktop_.onOpenConversation;
    co_await openTarget(std::move(target));
}
