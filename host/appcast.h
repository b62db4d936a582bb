#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// One release of an update feed (an RSS "appcast" with the Sparkle
// namespace): its enclosure, the version it compares by, and the Ed25519
// signature of the enclosure's bytes.
struct AppcastItem
{
    QString version;        // sparkle:version (compared)
    QString displayVersion; // sparkle:shortVersionString, else the version
    QUrl url;
    qint64 length = -1;   // the enclosure's size in bytes
    QByteArray signature; // sparkle:edSignature, Base64 as written
};

namespace appcast {

// The releases of a feed that this program can install: enclosures for
// Linux or for no named system, with a well-formed version
// (update_version::valid), an address, a length and a signature. Nothing
// when the text is not a well-formed feed.
std::optional<QList<AppcastItem>> parse(const QByteArray &xml);

// The newest release above the given version, if any.
std::optional<AppcastItem> newerThan(const QList<AppcastItem> &items, const QString &version);

} // namespace appcast
