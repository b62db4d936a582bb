/*
 * Reads the state of a help center's custom domain and derives what a page shows from it: a
 * status, its text, an error text and the address. The status is computed from the ready flag and
 * the state text on every call, not stored, so it can't drift from the fields. The texts are
 * returned in English.
 */
#include "settings/state/help_center_domain.h"

#include "foundation/base/json_util.h"

#include <QJsonArray>
#include <QJsonObject>

HelpCenterDomain HelpCenterDomain::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "custom domain");
    HelpCenterDomain domain;
    domain.configured = object.value(QStringLiteral("configured")).toBool(false);
    domain.ready = object.value(QStringLiteral("ready")).toBool(false);
    domain.state = json::text(object.value(QStringLiteral("state")));
    domain.error = json::text(object.value(QStringLiteral("error")));
    domain.hostname = json::text(object.value(QStringLiteral("hostname")));
    // A missing "records" or one that is no array gives no records, and entries that are not
    // objects are skipped, so a bad record doesn't cost the rest of the reply.
    for (const QJsonValue &item : object.value(QStringLiteral("records")).toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject record = item.toObject();
        domain.records.append({json::text(record.value(QStringLiteral("type"))),
                               json::text(record.value(QStringLiteral("name"))),
                               json::text(record.value(QStringLiteral("value")))});
    }
    return domain;
}

HelpCenterDomain::Status HelpCenterDomain::status() const
{
    // The order matters: ready wins over any state text, so a ready domain whose state still says
    // "tls_error" shows as connected.
    if (ready)
        return Status::connected;
    // "active" alone is not enough for connected; until ready is true it still counts as setting
    // up HTTPS.
    if (state == QLatin1String("pending_tls") || state == QLatin1String("active"))
        return Status::settingUpHttps;
    if (state == QLatin1String("tls_error"))
        return Status::httpsNeedsAttention;
    // Also the answer for an empty or unknown state, including a domain that is not configured.
    return Status::waitingForDns;
}

bool HelpCenterDomain::needsRecheck() const
{
    // Checking again makes sense only while the outcome is open: not without a configured domain,
    // not once it is ready, and not after "tls_error".
    return configured && !ready && state != QLatin1String("tls_error");
}

QString HelpCenterDomain::statusText() const
{
    switch (status()) {
    case Status::connected:
        return QStringLiteral("Connected");
    case Status::settingUpHttps:
        return QStringLiteral("Setting up HTTPS");
    case Status::httpsNeedsAttention:
        return QStringLiteral("HTTPS needs attention");
    case Status::waitingForDns:
        // Leaves the switch for the return below, which also gives the function a result on every
        // path. With no default label, compilers can warn when a new Status lacks a case.
        break;
    }
    return QStringLiteral("Waiting for DNS");
}

QString HelpCenterDomain::errorText() const
{
    if (error == QLatin1String("dns_unavailable"))
        return QStringLiteral("Could not check custom domain");
    if (error == QLatin1String("ownership_missing"))
        return QStringLiteral("The verification TXT record was not found.");
    if (error == QLatin1String("routing_missing"))
        return QStringLiteral("The domain does not point to Quorvia yet.");
    if (error == QLatin1String("domain_in_use"))
        return QStringLiteral("This domain is already connected to another help center");
    if (error == QLatin1String("certificate_failed"))
        return QStringLiteral("Could not issue HTTPS yet. Check DNS and retry.");
    if (error == QLatin1String("nginx_invalid"))
        return QStringLiteral("HTTPS setup needs attention. Retry or contact support.");
    // No error and an unknown code both give an empty text, so an empty result doesn't prove that
    // error is empty.
    return {};
}

QString HelpCenterDomain::address() const
{
    return QStringLiteral("https://") + hostname + QLatin1Char('/');
}
