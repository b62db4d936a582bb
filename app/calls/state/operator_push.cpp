/*
 * Holds push hooks and drops them on request, and lets only voice-call messages through to
 * native_calls::showNativeCall().
 */
#include "calls/state/operator_push.h"

#include "calls/state/native_calls.h"

OperatorPush::OperatorPush(QObject *parent) : QObject(parent) {}

OperatorPush::~OperatorPush() = default;

void OperatorPush::detach()
{
    ++generation_;
    accountCallbacks_.clear();
}

// May run twice: the connections are then already gone and disconnecting them does nothing, but
// each run still raises the generation by one.
void OperatorPush::dispose()
{
    if (voipTokenListener_)
        disconnect(voipTokenListener_);
    detach();
    for (const QMetaObject::Connection &subscription : std::as_const(subscriptions_))
        disconnect(subscription);
    subscriptions_.clear();
}

void OperatorPush::voipTokenChanged()
{
    syncVoip();
}

void OperatorPush::syncVoip()
{
    // No call-push token is registered on this desktop.
}

namespace operator_push {

QCoro::Task<> quorviaCallBackgroundMessage(QJsonObject data)
{
    if (data.value(QLatin1String("type")).toString() != QLatin1String("voice_call"))
        co_return;
    co_await native_calls::showNativeCall(data);
}

} // namespace operator_push
