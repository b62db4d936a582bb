#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The channel between the app and the host program that carries it. Both live
// in one process: the app calls the host's methods ("showWindow",
// "configureTray", "exit", ...) and the host calls the app's
// ("exitRequested", "updateExitRequested"). Values are null, booleans,
// 32-bit integers, strings and maps of those (QVariantMap).

// The answer to one call.
struct HostReply
{
    enum class Kind { Success, Error, NotImplemented };

    Kind kind = Kind::Success;
    QVariant value;  // Success: the value, null when there is none
    QString code;    // Error: a short code ("arguments")
    QString message; // Error: what went wrong

    static HostReply success(QVariant value = {}) { return {Kind::Success, std::move(value), {}, {}}; }
    static HostReply error(QString code, QString message)
    {
        return {Kind::Error, {}, std::move(code), std::move(message)};
    }
    static HostReply notImplemented() { return {Kind::NotImplemented, {}, {}, {}}; }

    bool succeeded() const { return kind == Kind::Success; }
};

class HostChannel
{
public:
    // The app's handler of the host's calls. The host waits for no answer.
    using AppHandler = std::function<void(const QString &method)>;

    virtual ~HostChannel() = default;

    // Calls a method of the host; answered before it returns.
    virtual HostReply invoke(const QString &method, const QVariant &argument = {}) = 0;
    // Registers the app's handler (a later one replaces it; empty: none).
    virtual void setAppHandler(AppHandler handler) = 0;
};
