#pragma once

// Conversation links handed to the running console. Linux has no platform
// channel that delivers a web link to a running desktop program, so the
// console offers one on the user's session bus:
//
//   service   io.quorvia.Console
//   object    /io/quorvia/Console
//   method    io.quorvia.Console1.OpenLink(s address) -> b taken
//
// e.g. gdbus call --session --dest io.quorvia.Console --object-path /io/quorvia/Console
//        --method io.quorvia.Console1.OpenLink 'https://app.quorvia.io/#conversation=c1'
//
// The address goes through the same checks as every other link (the current
// region's web-app host, valid ids); the answer says whether it was taken.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class RouteChannel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.quorvia.Console1")
public:
    static constexpr const char *kService = "io.quorvia.Console";
    static constexpr const char *kPath = "/io/quorvia/Console";
    // Longer addresses are refused before they are parsed.
    static constexpr int kMaxAddressLength = 4096;

    // handler: takes a link or not; called on the UI thread.
    using Handler = std::function<bool(const QUrl &link)>;

    explicit RouteChannel(Handler handler, QObject *parent = nullptr);
    ~RouteChannel() override;

    // Offers the channel on the bus. False when there is no bus or another
    // console already holds the name (it then keeps receiving the links).
    bool registerOn(QDBusConnection bus);

public Q_SLOTS:
    bool OpenLink(const QString &address);

private:
    Handler handler_;
    QString connectionName_;
    bool registered_ = false;
};
