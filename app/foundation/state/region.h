#pragma once

#include <QObject>
#include <QString>
#include <QList>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

// One of the service's two regions. There are exactly two instances,
// QuorviaRegion::ru() and QuorviaRegion::global(); compare them by address.
class QuorviaRegion
{
public:
    static const QuorviaRegion &ru();
    static const QuorviaRegion &global();
    static const QList<const QuorviaRegion *> &all(); // ru, global

    // ru for exactly "ru", global for anything else.
    static const QuorviaRegion &fromCode(const QString &code);
    // The region the platform locale suggests.
    static const QuorviaRegion &deviceDefault();
    // Same rule, from a locale tag such as "en_RU", "ru", "ru-KZ".
    static const QuorviaRegion &defaultForLocaleTag(const QString &tag);

    // Whether the host is one of the regions' domains or a sub-domain of one.
    static bool owns(const QString &host);

    // Stores the choice and makes it current (listeners run at once).
    static QCoro::Task<> select(const QuorviaRegion &region);
    // Reads the stored choice (waiting at most 2 s for the store); failures
    // leave the current region unchanged.
    static QCoro::Task<> restore();
    // Same rule with another source of the stored code, giving up after limit.
    using StoredCodeReader = std::function<QCoro::Task<std::optional<QString>>()>;
    static QCoro::Task<> restore(StoredCodeReader read, std::chrono::milliseconds limit);
    static constexpr std::chrono::milliseconds kRestoreLimit{2000};

    QString code;
    QString domain;

    // Service addresses, no trailing slash. A loopback development override
    // (QUORVIA_SERVICE_GLOBAL / QUORVIA_SERVICE_RU) replaces all three.
    QString api() const;  // "https://api." + domain
    QString app() const;  // "https://app." + domain
    QString site() const; // "https://" + domain
    // The realtime socket's address: the api address with ws/wss and "/api/v1/events".
    QString eventsAddress() const;

    bool operator==(const QuorviaRegion &other) const { return this == &other; }
    bool operator!=(const QuorviaRegion &other) const { return this != &other; }

private:
    QuorviaRegion(QString code, QString domain, QByteArray overrideVariable);
    QString override_() const;
    QByteArray overrideVariable_;
};

// The process-wide current region. Created on first use with the device default.
class CurrentRegion : public QObject
{
    Q_OBJECT
public:
    static CurrentRegion &instance();
    const QuorviaRegion &value() const { return *value_; }
    void set(const QuorviaRegion &region);

Q_SIGNALS:
    void changed();

private:
    CurrentRegion();
    const QuorviaRegion *value_;
};

namespace region {
inline const QuorviaRegion &current()
{
    return CurrentRegion::instance().value();
}
inline constexpr const char *kPreferenceKey = "quorvia.region.v1";
}
