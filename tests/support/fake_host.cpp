/*
 * Plays the platform host in memory: invoke() logs a call before choosing its answer, and the
 * query methods filter that log.
 */
#include "support/fake_host.h"

namespace fake {

HostReply Host::invoke(const QString &method, const QVariant &argument)
{
    calls_.append({method, argument});
    const auto scripted = replies_.constFind(method);
    // A scripted reply is not used up, and it takes precedence over the built-in answer for
    // isFocused.
    if (scripted != replies_.constEnd())
        return scripted.value();
    if (method == u"isFocused")
        return HostReply::success(false);
    return HostReply::success();
}

bool Host::callApp(const QString &method)
{
    if (!handler_)
        return false;
    handler_(method);
    return true;
}

QStringList Host::methods() const
{
    QStringList list;
    for (const Call &call : calls_)
        list.append(call.method);
    return list;
}

QList<Host::Call> Host::calls(const QString &method) const
{
    QList<Call> list;
    for (const Call &call : calls_) {
        if (call.method == method)
            list.append(call);
    }
    return list;
}

} // namespace fake
