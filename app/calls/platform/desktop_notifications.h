#pragma once

// Desktop notifications of the system: a title and a body that the operator
// can click. On Linux they go to the notification server of the session
// (org.freedesktop.Notifications).

#include <QDBusConnection>
#include <QHash>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

class DesktopNotifications : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Prepares the notifications once (the application's entry and icon).
    // A missing notification server is no failure: each notification then
    // fails on its own.
    virtual QCoro::Task<> setUp() = 0;
    // Shows one notification; completes when the system has accepted it and
    // fails when it refuses it. onClick runs when the operator clicks it;
    // actionLabel names that click where the system shows it.
    virtual QCoro::Task<> show(QString title, QString body, QString actionLabel, std::function<void()> onClick) = 0;
};

// The freedesktop.org notification server on a D-Bus connection. Calls are
// asynchronous; clicks arrive as ActionInvoked(id, "default") and are acted
// on only for notifications this object created. A server that announces
// "body-markup" gets the body escaped.
class FreedesktopNotifications : public DesktopNotifications
{
    Q_OBJECT
public:
    // The server on the session bus (none: every notification fails).
    static FreedesktopNotifications *forSessionBus(QObject *parent = nullptr);
    explicit FreedesktopNotifications(std::optional<QDBusConnection> bus, QObject *parent = nullptr);

    // Writes the application's entry into the user's applications folder
    // when missing; run on a worker a few seconds after setUp() (empty: no
    // entry is written; tests).
    std::function<void()> installEntry;

    QCoro::Task<> setUp() override;
    QCoro::Task<> show(QString title, QString body, QString actionLabel, std::function<void()> onClick) override;

    // The notifications on screen that a click would act on.
    int pendingClicks() const { return clicks_.size(); }

    static constexpr int kCallTimeoutMs = 10000;
    // The desktop entry's id, which names the application to the server.
    static constexpr const char *kDesktopEntry = "com.morvex.Quorvia";

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    QCoro::Task<QStringList> capabilities();

    std::optional<QDBusConnection> bus_;
    std::optional<QStringList> capabilities_;
    bool listening_ = false;
    QHash<uint, std::function<void()>> clicks_;
    // Notify calls whose id has not come back yet, and the ids clicked
    // meanwhile (a click can overtake the reply that names its id).
    int pendingNotifies_ = 0;
    QSet<uint> earlyClicks_;
};
