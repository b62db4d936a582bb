#pragma once

// A help center's custom domain as the service reports it after every
// request of the domain card: whether one is connected, how far its DNS and
// HTTPS set-up has come, and the DNS records the customer must add.

#include <QJsonValue>
#include <QList>
#include <QString>

struct HelpCenterDnsRecord
{
    QString type;
    QString name;
    QString value;
};

struct HelpCenterDomain
{
    enum class Status { connected, settingUpHttps, httpsNeedsAttention, waitingForDns };

    bool configured = false;
    bool ready = false;
    QString state; // "pending_tls", "active", "tls_error", anything else: waiting for DNS
    QString error; // the last problem's code, empty for none
    QString hostname;
    QList<HelpCenterDnsRecord> records;

    // The reply must be an object; every key may be missing. Records that
    // are not objects are left out, their texts read "as text".
    static HelpCenterDomain fromJson(const QJsonValue &value);

    Status status() const;
    // Configured, not ready, and HTTPS has not failed: the card asks again.
    bool needsRecheck() const;
    // The English key of the status line.
    QString statusText() const;
    // The English key explaining error, empty for an unknown code or none.
    QString errorText() const;
    // "https://" + hostname + "/".
    QString address() const;
};
