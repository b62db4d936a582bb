#pragma once

// A private D-Bus session bus for one test (dbus-daemon started by the
// fixture, with no services to activate) and a notification server of our own on it
// (org.freedesktop.Notifications), which records every notification and
// clicks them on request.

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace fake {

class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // False when dbus-daemon could not be started.
    bool started() const { return !address_.isEmpty(); }
    QString address() const { return address_; }
    // A new connection of its own to the bus (name: the connection's name).
    std::optional<QDBusConnection> connect(const QString &name) const;

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};

class NotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown
    {
        uint id;
        QString appName;
        QString icon;
        QString title;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };

    explicit NotificationServer(QStringList capabilities = {QStringLiteral("actions"), QStringLiteral("body")},
                                QObject *parent = nullptr);
    // Takes the name on the bus; false when it cannot.
    bool registerOn(QDBusConnection bus);

    const QList<Shown> &shown() const { return shown_; }
    // Sends ActionInvoked(id, action) as the server does on a click.
    void click(uint id, const QString &action = QStringLiteral("default"));
    // Answers Notify with an error from now on.
    void refuse(bool refuse) { refuse_ = refuse; }

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

Q_SIGNALS:
    void notified();

private:
    std::optional<QDBusConnection> bus_;
    QStringList capabilities_;
    QList<Shown> shown_;
    uint nextId_ = 1;
    bool refuse_ = false;
};

} // namespace fake
