#pragma once

#include <QList>
#include <QString>

// One of the service's two regions. There are exactly two instances,
// QuorviaRegion::ru() and QuorviaRegion::global(); compare them by address.
// The region the console works in is CurrentRegion's (state/current_region.h).
class QuorviaRegion
{
public:
    static const QuorviaRegion &ru();
    static const QuorviaRegion &global();
    static const QList<const QuorviaRegion *> &all(); // ru, global

    // ru for exactly "ru", global for anything else.
    static const QuorviaRegion &fromCode(const QString &code);
    // The region a locale tag such as "en_RU", "ru", "ru-KZ" suggests.
    static const QuorviaRegion &defaultForLocaleTag(const QString &tag);

    // Whether the host is one of the regions' domains or a sub-domain of one.
    static bool owns(const QString &host);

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
