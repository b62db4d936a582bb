#pragma once

// What the console reads of an attachment record and how it reaches the
// file: the image test, the size and duration texts, the access links
// (GET /attachments/<id>/access) and the transcription request.

#include "foundation/net/api_session.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

namespace attachment_access {

// The record's "id" as text (a number becomes its decimal text).
QString idOf(const QJsonObject &record);
// Whether the record is shown as an image: never a voice note; always a
// JPEG, PNG, GIF or WebP media type; a photo also without a media type, as
// application/octet-stream, image/heic or image/heif.
bool isImageAttachment(const QJsonObject &record);
// "2 KB" (below 1,048,576 bytes, rounded up), else "1.5 MB".
QString sizeText(qint64 bytes);
QString sizeText(const QJsonObject &record);
// Minutes, ":" and two-digit seconds; minutes unpadded and unbounded.
QString durationText(qint64 seconds);
QString durationText(const QJsonObject &record);

// An address that may be fetched, played or opened: http or https with a
// host (after resolving).
bool isFetchable(const QUrl &url);
// A link value resolved against the base (RFC 3986 reference resolution).
// Throws QuorviaException "Attachment is unavailable" unless the result is
// fetchable.
QUrl resolveLink(const QString &apiBase, const QString &value);

// Asks for the access links of the attachment and returns the value under
// key resolved against apiBase. An API failure, a missing or non-text value
// or an address that is not http/https fails.
QCoro::Task<QUrl> link(ApiCall api, QString id, QString key, QString apiBase);

// POST /attachments/<id>/transcribe with no body; the reply is not read.
QCoro::Task<> transcribe(ApiCall api, QString id);

} // namespace attachment_access
