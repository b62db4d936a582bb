/*
 * Reads the loosely typed fields of an attachment record and turns them into decisions and display
 * texts, and asks the service for links and transcriptions. Missing or odd record fields fall back
 * to empty text or 0, while the link path throws instead, so that a caller gets either a fetchable
 * address or an exception. Both requests go through the ApiCall handed in, and no state is kept
 * here.
 */
#include "customer/net/attachment_access.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"

#include <cmath>

namespace attachment_access {

namespace {

QString text(const QJsonObject &record, const char *key)
{
    return json::text(record.value(QLatin1String(key)));
}

// Drops the fraction, so 1.9 reads as 1. A missing, non-numeric, negative or non-finite value
// reads as 0.
qint64 wholeNumber(const QJsonObject &record, const char *key)
{
    const double value = record.value(QLatin1String(key)).toDouble(0);
    if (!std::isfinite(value) || value <= 0)
        return 0;
    return qint64(std::trunc(value));
}

} // namespace

QString idOf(const QJsonObject &record)
{
    return text(record, "id");
}

bool isImageAttachment(const QJsonObject &record)
{
    // The kind is tested first because a voice note must not count as an image even when its media
    // type says so.
    const QString kind = text(record, "kind");
    if (kind == u"voice")
        return false;
    // Parameters after ";" are cut off: "Image/PNG; x=1" compares as "image/png".
    const QString mime = text(record, "mime").section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (mime == u"image/jpeg" || mime == u"image/png" || mime == u"image/gif" || mime == u"image/webp")
        return true;
    if (kind != u"photo")
        return false;
    return mime.isEmpty() || mime == u"application/octet-stream" || mime == u"image/heic" || mime == u"image/heif";
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 kKilo = 1024;
    constexpr qint64 kMega = qint64(1024) * 1024;
    if (bytes < 0)
        bytes = 0;
    // Adding 1023 before the division rounds up: 1025 bytes give 2 KB and 0 bytes give 0 KB. One
    // byte below the limit still reads "1024 KB".
    if (bytes < kMega)
        return QString::number((bytes + kKilo - 1) / kKilo) + QStringLiteral(" KB");
    return QString::number(double(bytes) / double(kMega), 'f', 1) + QStringLiteral(" MB");
}

QString sizeText(const QJsonObject &record)
{
    return sizeText(wholeNumber(record, "size"));
}

QString durationText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    // 125 seconds give "2:05"; an hour is not split off, so 3600 gives "60:00".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString durationText(const QJsonObject &record)
{
    return durationText(wholeNumber(record, "duration"));
}

bool isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

// A relative value such as "/files/7" takes scheme and host from apiBase. The check runs on the
// resolved address, because a relative reference has neither by itself.
QUrl resolveLink(const QString &apiBase, const QString &value)
{
    const QUrl reference(value, QUrl::StrictMode);
    QUrl resolved = reference.isValid() ? QUrl(apiBase).resolved(reference) : QUrl();
    if (!isFetchable(resolved))
        throw QuorviaException(QStringLiteral("Attachment is unavailable"));
    return resolved;
}

// The parameters are taken by value because the coroutine still uses key and apiBase after it has
// been suspended.
QCoro::Task<QUrl> link(ApiCall api, QString id, QString key, QString apiBase)
{
    if (!api)
        throw QuorviaException(QStringLiteral("Attachment is unavailable"));
    const QString path = QStringLiteral("/attachments/") + api_transport::pathSegment(id) + QStringLiteral("/access");
    const QJsonValue reply = co_await api(path, QStringLiteral("GET"), std::nullopt);
    const QJsonValue value = reply.toObject().value(key);
    // Anything but text is refused here, before it could be resolved as an empty reference to
    // apiBase itself.
    if (!value.isString())
        throw QuorviaException(QStringLiteral("Attachment is unavailable"));
    co_return resolveLink(apiBase, value.toString());
}

QCoro::Task<> transcribe(ApiCall api, QString id)
{
    if (!api)
        throw QuorviaException(QStringLiteral("Voice transcription is unavailable"));
    const QString path = QStringLiteral("/attachments/") + api_transport::pathSegment(id)
        + QStringLiteral("/transcribe");
    co_await api(path, QStringLiteral("POST"), std::nullopt);
}

} // namespace attachment_access
