#pragma once

// A host program for tests: records the app's calls in order, answers them
// from a script (default: an empty success; "isFocused": false) and calls
// the app's handler on request.

#include "foundation/platform/host_channel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace fake {

class Host : public HostChannel
{
public:
    struct Call
    {
        QString method;
        QVariant argument;
    };

    HostReply invoke(const QString &method, const QVariant &argument = {}) override;
    void setAppHandler(AppHandler handler) override { handler_ = std::move(handler); }

    // The host calls the app ("exitRequested", "updateExitRequested", ...).
    // False when the app registered no handler.
    bool callApp(const QString &method);
    bool hasAppHandler() const { return static_cast<bool>(handler_); }

    // The reply to every later call of this method.
    void script(const QString &method, HostReply reply) { replies_.insert(method, std::move(reply)); }

    const QList<Call> &calls() const { return calls_; }
    // The methods called, in order.
    QStringList methods() const;
    // The calls of one method.
    QList<Call> calls(const QString &method) const;
    int count(const QString &method) const { return calls(method).size(); }
    void clear() { calls_.clear(); }

private:
    AppHandler handler_;
    QHash<QString, HostReply> replies_;
    QList<Call> calls_;
};

} // namespace fake
