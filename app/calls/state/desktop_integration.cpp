/*
 * Keeps the host program informed of tray labels, update settings and busy state, and acts on the
 * host's exit requests. Messages leave through send(), which hands back the host's reply, or
 * call(), which turns a refusal into an exception. initialize() comes first: it registers the host
 * handler and connects the signals that resend values when calls, assistance, language or region
 * change. Update settings also wait for the first drawn frame. The notification feed is left to
 * the poller, which comes back here for focus, the window and the hooks.
 */
#include "calls/state/desktop_integration.h"

#include "calls/base/calls_log.h"
#include "calls/platform/desktop_assistance.h"
#include "calls/platform/desktop_notifications.h"
#include "calls/state/call_activity.h"
#include "calls/state/native_calls.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/current_region.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QWindow>

#include <stdexcept>

namespace {

// A reply of the host that was not a success, for whoever waits for it.
class HostCallError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Waits for the first window of the app to be exposed, then, once the
// frame is out (the next turn of the event loop), calls back once.
class FirstFrameWatch : public QObject
{
public:
    // Looks for an already exposed window first, because its Expose event may be over and would
    // not reach the filter. Otherwise the filter goes on the application object, where it sees the
    // events of every window.
    FirstFrameWatch(std::function<void()> drawn, QObject *parent) : QObject(parent), drawn_(std::move(drawn))
    {
        if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            for (QWindow *window : gui->topLevelWindows()) {
                if (window->isExposed()) {
                    fire();
                    return;
                }
            }
        }
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!fired_ && event->type() == QEvent::Expose && watched->isWindowType())
            fire();
        // The event is only observed; true would keep it from the window.
        return false;
    }

private:
    void fire()
    {
        fired_ = true;
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        // The callback must not run inside the constructor: firstFrameDrawn() would clear
        // frameWatch_ before watchFirstFrame() has assigned it, and the assignment would then
        // leave a pointer to a finished watch. The function is moved to a local, so it no longer
        // depends on this object.
        QTimer::singleShot(0, this, [this] {
            const auto drawn = std::move(drawn_);
            deleteLater();
            if (drawn)
                drawn();
        });
    }

    std::function<void()> drawn_;
    bool fired_ = false;
};

} // namespace

DesktopIntegration::DesktopIntegration(CallActivity *calls, DesktopNotifications *notifications, QObject *parent)
    : QObject(parent)
    , calls_(calls)
    , notifications_(notifications)
    , poller_(std::make_unique<DesktopNotificationPoller>(*this))
{
    if (notifications_)
        notifications_->setParent(this);
}

// Members go before the QObject base deletes its children, so the poller is destroyed before the
// notifications it uses.
DesktopIntegration::~DesktopIntegration() = default;

void DesktopIntegration::setNotifications(DesktopNotifications *notifications)
{
    // Setting the same object again must not delete it.
    if (notifications_ != notifications)
        delete notifications_;
    notifications_ = notifications;
    if (notifications_)
        notifications_->setParent(this);
}

void DesktopIntegration::attachHost(HostChannel *channel)
{
    host_ = channel;
    // A set-up done before the host came registers the handler now.
    if (host_ && initialized_) {
        // The channel may keep the handler longer than this object lives; the guarded pointer then
        // turns a late call into nothing.
        const QPointer self(this);
        host_->setAppHandler([self](const QString &method) {
            if (self)
                quiet_task::spawn(self, self->handleHostCall(method), "Answering the host", callsLog());
        });
    }
}

HostReply DesktopIntegration::send(const QString &method, const QVariant &argument)
{
    // Without a host call() succeeds too, with an empty value, so the callers need no case of
    // their own for it.
    if (!host_)
        return HostReply::success();
    return host_->invoke(method, argument);
}

QVariant DesktopIntegration::call(const QString &method, const QVariant &argument)
{
    const HostReply reply = send(method, argument);
    switch (reply.kind) {
    case HostReply::Kind::Success:
        return reply.value;
    case HostReply::Kind::Error:
        throw HostCallError(
            QStringLiteral("The host refused %1: %2 (%3)").arg(method, reply.message, reply.code).toStdString());
    case HostReply::Kind::NotImplemented:
        break;
    }
    throw HostCallError(QStringLiteral("The host does not know %1").arg(method).toStdString());
}

bool DesktopIntegration::busy() const
{
    if (calls_ && calls_->hasSession())
        return true;
    if (calls_ && calls_->hasInvitations())
        return true;
    return desktop_assistance::desktopAssistanceBusy().value();
}

void DesktopIntegration::sendBusy()
{
    // Nobody waits: a failure is dropped.
    send(QStringLiteral("updateBusy"), busy());
}

QCoro::Task<> DesktopIntegration::initialize()
{
    if (initialized_)
        co_return;
    const QPointer self(this);
    // 1. The desktop notifications; a failure leaves nothing registered.
    if (notifications_)
        co_await notifications_->setUp();
    // Two callers can both be waiting for setUp(). The first to resume does the rest and the
    // second leaves here, or every signal below would be connected twice. If setUp() throws,
    // initialized_ is still false and a later call can try again.
    if (!self || initialized_)
        co_return;
    // 2. The host's calls; 3. done.
    initialized_ = true;
    // Passes the channel it already has; with initialized_ now true, this registers the handler.
    attachHost(host_);
    // 4. The voice calls.
    if (calls_)
        connect(calls_, &CallActivity::changed, this, &DesktopIntegration::followCalls);
    // 5. Remote assistance.
    connect(&desktop_assistance::desktopAssistanceBusy(), &desktop_assistance::BusyFlag::changed, this,
            &DesktopIntegration::sendBusy);
    // 6. The tray.
    co_await configureTray();
    if (!self)
        co_return;
    // 7. Language and region.
    connect(&i18n::appLanguage(), &i18n::AppLanguage::changed, this, [this] {
        // The labels are translated and the settings carry the language, so both are sent again.
        // Before the first frame configureUpdates() returns at once, and firstFrameDrawn() later
        // sends the values current by then.
        quiet_task::spawn(this, configureTray(), "Tray labels", callsLog());
        quiet_task::spawn(this, configureUpdates(), "Update settings", callsLog());
    });
    connect(&CurrentRegion::instance(), &CurrentRegion::changed, this,
            [this] { quiet_task::spawn(this, configureUpdates(), "Update settings", callsLog()); });
    // 8. The update settings, after the first frame.
    watchFirstFrame();
}

void DesktopIntegration::watchFirstFrame()
{
    if (firstFrame_ || frameWatch_)
        return;
    frameWatch_ = new FirstFrameWatch([this] { firstFrameDrawn(); }, this);
}

void DesktopIntegration::firstFrameDrawn()
{
    frameWatch_ = nullptr;
    if (firstFrame_)
        return;
    // Has to be set before the call below, which does nothing without it.
    firstFrame_ = true;
    quiet_task::spawn(this, configureUpdates(), "Update settings", callsLog());
}

QVariantMap DesktopIntegration::trayLabels() const
{
    return {{QStringLiteral("open"), i18n::t("Open Quorvia")},
            {QStringLiteral("exit"), i18n::t("Quit Quorvia")},
            {QStringLiteral("updates"), i18n::t("Check for updates")}};
}

QCoro::Task<> DesktopIntegration::configureTray()
{
    if (!initialized_)
        co_return;
    // The reply is not looked at.
    send(QStringLiteral("configureTray"), trayLabels());
}

QCoro::Task<> DesktopIntegration::configureUpdates()
{
    if (!firstFrame_)
        co_return;
    // A refusal throws here, so the settings go out only after the host has accepted the busy
    // value.
    call(QStringLiteral("updateBusy"), busy());
    const QVariantMap settings{{QStringLiteral("region"), region::current().code},
                               {QStringLiteral("language"), i18n::appLanguage().value()}};
    send(QStringLiteral("configureUpdates"), settings);
    co_return;
}

QCoro::Task<> DesktopIntegration::showWindow()
{
    call(QStringLiteral("showWindow"));
    co_return;
}

QCoro::Task<bool> DesktopIntegration::isFocused()
{
    const QVariant focused = call(QStringLiteral("isFocused"));
    // Only a real boolean counts: a reply with the text "true" would convert to true, but gives
    // false here.
    co_return focused.typeId() == QMetaType::Bool &&focused.toBool();
}

void DesktopIntegration::followCalls()
{
    sendBusy();
    if (!calls_)
        return;
    const QString id = calls_->displayedCallId();
    if (id.isEmpty() || id == lastShownCallId_)
        return;
    // Compared with the literal English text, so a change of that status text must be made here
    // too. The id is not stored yet at this point: a call first seen in another status can still
    // bring the window forward once it rings.
    if (calls_->statusText() != u"Incoming voice call")
        return;
    // changed() can come many times for one call. If call A reports three changes while ringing,
    // the window is shown once; a following call B shows it again.
    lastShownCallId_ = id;
    // Forward, but the keyboard stays where the operator types (in this
    // window or in another program): the call is answered by choice.
    send(QStringLiteral("showWindow"), QVariantMap{{QStringLiteral("focus"), false}});
}

QCoro::Task<HostReply> DesktopIntegration::handleHostCall(QString method)
{
    const QPointer self(this);
    if (method == u"exitRequested") {
        QString failure;
        if (onExit) {
            // A coroutine made from a lambda uses the captures inside the function object. The
            // copy keeps them alive during the wait, even if onExit is replaced or this object
            // goes away.
            const auto cleanUp = onExit;
            try {
                co_await cleanUp();
            } catch (const std::exception &error) {
                failure = QString::fromUtf8(error.what());
            } catch (...) {
                failure = QStringLiteral("unknown failure");
            }
        }
        if (!self)
            co_return HostReply::success();
        // The program quits all the same (the host ends it soon anyway).
        call(QStringLiteral("exit"));
        if (!failure.isEmpty()) {
            qCWarning(callsLog, "Clean-up before quitting failed: %s", qPrintable(failure));
            co_return HostReply::error(QStringLiteral("exit"), failure);
        }
        co_return HostReply::success();
    }
    if (method == u"updateExitRequested") {
        // While busy, no exit is sent, yet the host still gets a success.
        if (!busy())
            call(QStringLiteral("exit"));
        co_return HostReply::success();
    }
    co_return HostReply::success();
}

QCoro::Task<> DesktopIntegration::attachAll(QList<SavedAccount> accounts,
                                            desktop_integration::AccountRequestFactory factory)
{
    co_await poller_->attachAll(std::move(accounts), std::move(factory));
}

QCoro::Task<> DesktopIntegration::poll()
{
    co_await poller_->poll();
}

namespace desktop_integration {

DesktopIntegration &desktopIntegration()
{
    // Never deleted, so no destructor runs during static destruction, when objects it refers to
    // may already be gone.
    static DesktopIntegration *instance = new DesktopIntegration(&native_calls::nativeCalls(),
                                                                 FreedesktopNotifications::forSessionBus());
    return *instance;
}

} // namespace desktop_integration
