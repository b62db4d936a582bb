#pragma once

// What the events page reads of an attachment of an event or of a history
// entry, and how it reaches the attachment's addresses: the access reply
// (GET /attachments/<id>/access) read into a record, its addresses resolved
// against the origin and accepted only as http(s) on the service's hosts.

#include "foundation/net/api_session.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

struct EventAttachment
{
    QString id;
    QString name; // may be empty
    QString mime; // may be empty
    qint64 size = 0;
    bool image = false; // shown as a picture of the grid
    bool video = false; // a file with an inline player

    // "2 KB" below 1,048,576 bytes (rounded up), else "5.2 MB".
    QString sizeText() const;

    // Throws FormatException without an "id".
    static EventAttachment fromJson(const QJsonObject &json);
    // A list; an entry that is no attachment is left out, anything but a
    // list reads as empty.
    static QList<EventAttachment> listFromJson(const QJsonValue &json);
};

// The access reply: each address as the service sent it (may be relative).
struct AttachmentAccess
{
    QString preview;
    QString view;
    QString download;

    static AttachmentAccess fromJson(const QJsonValue &reply);
};

namespace event_media {

// The origin addresses are resolved against: the given API base, or the
// current region's API address when it is empty.
QString origin(const QString &apiBase);
// Whether url is http(s) on the origin's host or under the origin's domain
// (api.example.com accepts example.com and *.example.com).
bool onServiceHost(const QUrl &url, const QString &origin);
// The value resolved against the origin (RFC 3986); throws QuorviaException
// "Attachment is unavailable" when it is empty, not http(s) or on another
// host.
QUrl resolve(const QString &origin, const QString &value);
// "/attachments/<id>/access", the id as one encoded path segment.
QString accessPath(const QString &id);
// The access reply of the attachment.
QCoro::Task<AttachmentAccess> access(ApiCall api, QString id);
// The access reply's address of one kind ("preview", "download", or
// "view", which falls back to "preview"), resolved.
QCoro::Task<QUrl> link(ApiCall api, QString id, QString kind, QString origin);

} // namespace event_media
