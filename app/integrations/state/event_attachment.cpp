/*
 * Reads attachment records out of event JSON and turns an attachment id into a URL that may be
 * opened. link is the full path: access requests the entry's links from the API, one is chosen by
 * kind, and resolve makes it absolute and refuses hosts outside the service. Failures on that path
 * surface as exceptions, while listFromJson drops bad entries and keeps the rest.
 */
#include "integrations/state/event_attachment.h"

#include "customer/net/attachment_access.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/quorvia_region.h"
#include "foundation/net/api_transport.h"
#include "foundation/state/current_region.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

QString EventAttachment::sizeText() const
{
    return attachment_access::sizeText(size);
}

EventAttachment EventAttachment::fromJson(const QJsonObject &json)
{
    EventAttachment attachment;
    attachment.id = attachment_access::idOf(json);
    // The id is the one required field, as access requests are built from it; the fields below
    // fall back to defaults.
    if (attachment.id.isEmpty())
        throw FormatException(QStringLiteral("attachment id expected"));
    attachment.name = json::text(json.value(QLatin1String("name")));
    attachment.mime = json::text(json.value(QLatin1String("mime")));
    const double size = json.value(QLatin1String("size")).toDouble(0);
    // A missing, non-numeric, negative or non-finite size becomes 0, and a fraction is cut off, so
    // 10.9 gives 10.
    attachment.size = std::isfinite(size) && size > 0 ? qint64(size) : 0;
    attachment.image = attachment_access::isImageAttachment(json);
    // Image wins over video, so the two flags are never both set.
    attachment.video = !attachment.image && attachment.mime.startsWith(QLatin1String("video/"));
    return attachment;
}

QList<EventAttachment> EventAttachment::listFromJson(const QJsonValue &json)
{
    QList<EventAttachment> list;
    // A value that is not an array converts to an empty one and gives an empty list.
    const QJsonArray array = json.toArray();
    for (const QJsonValue &entry : array) {
        if (!entry.isObject())
            continue;
        try {
            list.append(fromJson(entry.toObject()));
        } catch (const FormatException &) {
            // an entry without an id cannot be reached; the others still show
        }
    }
    return list;
}

AttachmentAccess AttachmentAccess::fromJson(const QJsonValue &reply)
{
    // Absent links stay empty strings here; resolve rejects an empty one when it is actually asked
    // for.
    const QJsonObject json = reply.toObject();
    AttachmentAccess access;
    access.preview = json.value(QLatin1String("preview")).toString();
    access.view = json.value(QLatin1String("view")).toString();
    access.download = json.value(QLatin1String("download")).toString();
    return access;
}

namespace event_media {

QString origin(const QString &apiBase)
{
    return apiBase.isEmpty() ? region::current().api() : apiBase;
}

bool onServiceHost(const QUrl &url, const QString &origin)
{
    if (!attachment_access::isFetchable(url))
        return false;
    const QString host = url.host().toLower();
    const QString home = QUrl(origin).host().toLower();
    // Without this check, an empty host would equal an empty home and pass the comparison below.
    if (home.isEmpty())
        return false;
    if (host == home)
        return true;
    // A name (not an address) of three or more labels: its parent domain
    // and every name under it belong to the service.
    const QStringList labels = home.split(QLatin1Char('.'));
    bool numeric = false;
    labels.last().toInt(&numeric);
    // An IPv4 address ends in a number and an IPv6 address contains colons; cutting the first
    // label off either would not give a parent domain. A two-label name is refused because only
    // its last label would remain.
    if (labels.size() < 3 || numeric || home.contains(QLatin1Char(':')))
        return false;
    const QString domain = labels.mid(1).join(QLatin1Char('.'));
    // For home "a.b.c" the domain is "b.c": "x.b.c" passes, while "xb.c" fails because the dot is
    // part of the suffix.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

QUrl resolve(const QString &origin, const QString &value)
{
    if (value.trimmed().isEmpty())
        throw QuorviaException(QStringLiteral("Attachment is unavailable"));
    const QUrl url = attachment_access::resolveLink(origin, value.trimmed());
    // Checked after resolving, so relative and absolute links are judged by the host they really
    // lead to.
    if (!onServiceHost(url, origin))
        throw QuorviaException(QStringLiteral("Attachment is unavailable"));
    return url;
}

QString accessPath(const QString &id)
{
    return QStringLiteral("/attachments/") + api_transport::pathSegment(id) + QStringLiteral("/access");
}

// Parameters are taken by value because the coroutine's frame must own them across the co_await;
// references could dangle by then.
QCoro::Task<AttachmentAccess> access(ApiCall api, QString id)
{
    if (!api)
        throw QuorviaException(QStringLiteral("Attachment is unavailable"));
    const QJsonValue reply = co_await api(accessPath(id), QStringLiteral("GET"), std::nullopt);
    co_return AttachmentAccess::fromJson(reply);
}

QCoro::Task<QUrl> link(ApiCall api, QString id, QString kind, QString origin)
{
    const AttachmentAccess reply = co_await access(std::move(api), std::move(id));
    // Preview is the default, also for an unknown kind or a "view" request without a view link.
    // "download" has no such fallback, so an empty download link makes resolve throw.
    QString value = reply.preview;
    if (kind == u"download")
        value = reply.download;
    else if (kind == u"view" && !reply.view.isEmpty())
        value = reply.view;
    co_return resolve(origin, value);
}

} // namespace event_media
