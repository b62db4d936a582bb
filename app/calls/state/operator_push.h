#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// The console's holder of the hooks through which the operating system's push
// messages would reach it. On this desktop no push messaging is connected
// (desktop notifications and call invitations are polled), so it only keeps
// its hooks and is disposed with the console.
class OperatorPush : public QObject
{
    Q_OBJECT
public:
    using AccountCallback =
        std::function<QCoro::Task<>(QString accountId, std::optional<QJsonObject> data, QString token)>;

    explicit OperatorPush(QObject *parent = nullptr);
    ~OperatorPush() override;

    // Opens a notification's target (set by the console).
    std::function<QCoro::Task<>(QJsonObject data)> onOpenConversation;
    // Shows a notification that arrives while the console is in front.
    std::function<void(QString title, QString body, QJsonObject data)> onForegroundMessage;

    // Forgets every per-account callback; the generation grows by one.
    void detach();
    // Stops listening to token changes, detaches and cancels the
    // subscriptions. Safe to call when nothing was ever attached.
    void dispose();

    int generation() const { return generation_; }
    const QList<AccountCallback> &accountCallbacks() const { return accountCallbacks_; }

private:
    void voipTokenChanged();
    void syncVoip();

    QList<QMetaObject::Connection> subscriptions_; // none is made on this desktop
    QList<AccountCallback> accountCallbacks_;
    int generation_ = 0;
    QMetaObject::Connection voipTokenListener_;
};

namespace operator_push {
// The entry point of a call push ("type" "voice_call"): reads the call its
// data names, ignoring failures. Nothing registers it on this desktop.
QCoro::Task<> quorviaCallBackgroundMessage(QJsonObject data);
} // namespace operator_push
