/*
 * Sends notifications to the session's notification server over D-Bus and runs a stored callback
 * when one is clicked. setUp() schedules the desktop entry and subscribes to the server's signals,
 * so without it no click arrives. show() asks for the server's capabilities, sends Notify and
 * files the callback under the id in the reply; onActionInvoked() looks that id up and onClosed()
 * drops it. A click can come before the reply, so show() and onActionInvoked() share a count of
 * open Notify calls and a set of early clicks.
 */
#include "calls/platform/desktop_notifications.h"

#include "calls/base/calls_log.h"
#include "calls/platform/desktop_entry.h"
#include "foundation/platform/session_bus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QVariantMap>

#include <QCoroSignal>

#include <chrono>
#include <stdexcept>

namespace {

const QString kNotificationService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kNotificationInterface = QStringLiteral("org.freedesktop.Notifications");

// A refused or unanswered call of the notification server.
class NotificationServerError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How long after the start the desktop entry is looked at.
constexpr std::chrono::seconds kEntryInstallDelay{3};

QDBusMessage notificationCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kNotificationService, kNotificationPath, kNotificationInterface, method);
}

} // namespace

FreedesktopNotifications *FreedesktopNotifications::forSessionBus(QObject *parent)
{
    // The constructor leaves installEntry empty, so only an object made here writes the desktop
    // entry by default. The path is read now and captured by value, so the worker does not have to
    // ask the application object for it.
    auto *notifications = new FreedesktopNotifications(session_bus::connection(), parent);
    const QString program = QCoreApplication::applicationFilePath();
    notifications->installEntry = [program] { desktop_entry::installIfMissing(program); };
    return notifications;
}

FreedesktopNotifications::FreedesktopNotifications(std::optional<QDBusConnection> bus, QObject *parent)
    : DesktopNotifications(parent)
    , bus_(std::move(bus))
{
}

QCoro::Task<> FreedesktopNotifications::setUp()
{
    // The callback is copied into both lambdas, so the worker never touches this object, which may
    // be gone by then. The object is also the timer's context: if it is destroyed within the
    // delay, the work is not started.
    if (installEntry) {
        // Writing the entry and rendering its icons is file work that no
        // notification needs at once: a worker does it a little after the
        // start, which neither waits for it nor shares a processor with it.
        QTimer::singleShot(kEntryInstallDelay, this, [install = installEntry] {
            QThreadPool::globalInstance()->start([install] {
                // An exception leaving a pool thread would end the whole process, so it stops
                // here.
                try {
                    install();
                } catch (const std::exception &error) {
                    // Notifications still show, with a generic icon and name.
                    qCDebug(callsLog, "Desktop entry not installed: %s", error.what());
                }
            });
        });
    }
    // listening_ keeps a second setUp() from connecting the slots again, which would run a
    // callback twice for one click. If the first connect fails it stays false, and a later setUp()
    // tries again.
    if (bus_ && bus_->isConnected() && !listening_) {
        listening_ = bus_->connect(kNotificationService, kNotificationPath, kNotificationInterface,
                                   QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        bus_->connect(kNotificationService, kNotificationPath, kNotificationInterface,
                      QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
    }
    // The server itself is asked only with the first notification: a
    // session without one still starts, and exits in order.
    co_return;
}

// Needs a connected bus_, which show() checks first. Only a successful answer is cached: after an
// error the next notification asks again, so a server that starts late is still found.
QCoro::Task<QStringList> FreedesktopNotifications::capabilities()
{
    if (capabilities_)
        co_return *capabilities_;
    const QPointer self(this);
    QDBusPendingCallWatcher watcher(
        bus_->asyncCall(notificationCall(QStringLiteral("GetCapabilities")), kCallTimeoutMs));
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    // The object can be destroyed during the wait. The empty list is then only a way out, and
    // show() makes the same check before it uses the list.
    if (!self)
        co_return {};
    const QDBusPendingReply<QStringList> reply = watcher;
    if (reply.isError())
        throw NotificationServerError(("No notification server: " + reply.error().name()).toStdString());
    capabilities_ = reply.value();
    co_return *capabilities_;
}

QCoro::Task<> FreedesktopNotifications::show(QString title, QString body, QString actionLabel,
                                             std::function<void()> onClick)
{
    if (!bus_ || !bus_->isConnected())
        throw NotificationServerError("No session bus");
    const QPointer self(this);
    const QStringList capabilities = co_await this->capabilities();
    if (!self)
        co_return;
    // Escaped only for a server that parses markup; any other would show the escape sequences as
    // text. The title is sent as it is.
    if (capabilities.contains(QStringLiteral("body-markup")))
        body = body.toHtmlEscaped();
    QStringList actions;
    if (capabilities.contains(QStringLiteral("actions")))
        actions << QStringLiteral("default") << actionLabel;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopEntry));
    QDBusMessage call = notificationCall(QStringLiteral("Notify"));
    // The order and the exact types are the signature of Notify, hence the casts. The 0 replaces
    // no earlier notification, and the -1 leaves the display time to the server.
    call << QStringLiteral("Quorvia") << uint(0) << QString::fromLatin1(kDesktopEntry) << title << body << actions
         << hints << int(-1);
    QDBusPendingCallWatcher watcher(bus_->asyncCall(call, kCallTimeoutMs));
    // Counted before the coroutine suspends, so a click handled during the wait already finds the
    // call open.
    ++pendingNotifies_;
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    if (!self)
        co_return;
    --pendingNotifies_;
    const QDBusPendingReply<uint> reply = watcher;
    // Example: Notify is open, a click on id 7 arrives and goes into earlyClicks_, then the reply
    // names 7; remove() returns true and onClick runs below. This must come before the clear(),
    // which drops ids that no open call can claim any more. Both happen before the error is
    // thrown, so a refused call also leaves the count right.
    const bool clickedEarly = !reply.isError() && earlyClicks_.remove(reply.value());
    if (pendingNotifies_ == 0)
        earlyClicks_.clear();
    if (reply.isError())
        throw NotificationServerError(("Notification refused: " + reply.error().name()).toStdString());
    if (!onClick)
        co_return;
    // The entry stays after a click, until onClosed() removes it.
    clicks_.insert(reply.value(), onClick);
    if (clickedEarly)
        onClick();
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    if (action != u"default")
        return;
    const auto found = clicks_.constFind(id);
    if (found == clicks_.constEnd()) {
        // Perhaps ours, its id not back yet: decided when it comes.
        if (pendingNotifies_ > 0 && earlyClicks_.size() < 64)
            earlyClicks_.insert(id);
        return; // else another program's notification
    }
    // A copy, because the callback may lead to changes in clicks_ and so destroy the stored
    // function while it runs.
    const std::function<void()> click = found.value();
    click();
}

void FreedesktopNotifications::onClosed(uint id, uint reason)
{
    // Whatever the reason, a closed notification can no longer be clicked. An id that is not in
    // the hash removes nothing.
    Q_UNUSED(reason)
    clicks_.remove(id);
}
