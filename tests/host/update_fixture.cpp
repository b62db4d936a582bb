/*
 * Builds in memory what an update test offers: keys, archives, signatures and the feed. The bytes
 * from tar can go through gzip and then sign, and the resulting signature and length fill a
 * FeedItem for feed, while writeSettings stores the matching public key. Take keys from
 * makeKeyPair before signing, since that is where libsodium is initialised.
 */
#include "update_fixture.h"

#include <QSettings>
#include <QVariant>

#include <sodium.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace update_fixture {

KeyPair makeKeyPair()
{
    // Returns 1 when already initialised, so repeated calls pass; only a negative result is a
    // failure.
    if (sodium_init() < 0)
        qFatal("libsodium does not start");
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    return {QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(publicKey), sizeof publicKey).toBase64()),
            QByteArray(reinterpret_cast<const char *>(secretKey), sizeof secretKey)};
}

QByteArray sign(const QByteArray &data, const KeyPair &keys)
{
    unsigned char signature[crypto_sign_BYTES];
    // The length output is not needed: a detached signature has a fixed size. The secret key must
    // be the full raw key from makeKeyPair.
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char *>(data.constData()),
                         static_cast<unsigned long long>(data.size()),
                         reinterpret_cast<const unsigned char *>(keys.secretKey.constData()));
    return QByteArray(reinterpret_cast<const char *>(signature), sizeof signature).toBase64();
}

QByteArray tar(const QList<TarEntry> &entries)
{
    QByteArray out;
    for (const TarEntry &entry : entries) {
        char header[512] = {};
        // Longer names are cut at 100 bytes; the zeroed header ends shorter ones.
        std::memcpy(header, entry.name.constData(), std::min<qsizetype>(entry.name.size(), 100));
        std::snprintf(header + 100, 8, "%07o", entry.mode);
        std::snprintf(header + 108, 8, "%07o", 0);
        std::snprintf(header + 116, 8, "%07o", 0);
        // Data given to a folder or link is left out, so the size field matches the bytes that
        // follow.
        const qint64 size = entry.type == '0' ? entry.data.size() : 0;
        // Octal text: 1000 bytes become 00000001750.
        std::snprintf(header + 124, 12, "%011llo", static_cast<unsigned long long>(size));
        std::snprintf(header + 136, 12, "%011o", 0);
        // The checksum is taken with its own field as spaces, after the other fields are filled.
        std::memset(header + 148, ' ', 8);
        header[156] = entry.type;
        std::memcpy(header + 157, entry.link.constData(), std::min<qsizetype>(entry.link.size(), 100));
        std::memcpy(header + 257, "ustar", 6);
        std::memcpy(header + 263, "00", 2);
        unsigned sum = 0;
        for (unsigned char c : header)
            sum += c;
        std::snprintf(header + 148, 8, "%06o", sum);
        header[155] = ' ';
        out.append(header, 512);
        if (size > 0) {
            out.append(entry.data);
            // Pads to a full block: 1000 bytes get 24 zeros, 1024 get none.
            out.append(QByteArray((512 - size % 512) % 512, '\0'));
        }
    }
    // Two zero blocks end the archive, even an empty one.
    out.append(QByteArray(1024, '\0'));
    return out;
}

QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    // Adding 16 to the window bits selects a gzip wrapper instead of zlib's.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so a single Z_FINISH call completes the stream.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray feed(const QList<FeedItem> &items)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
                     "<channel><title>Quorvia</title>\n";
    for (const FeedItem &item : items) {
        xml += "<item><title>Version " + item.version.toUtf8() + "</title>";
        // Only the URL is escaped; the other values must already suit an XML attribute.
        xml += "<enclosure url=\"" + item.url.toHtmlEscaped().toUtf8() + "\" length=\""
            + QByteArray::number(item.length) + "\" type=\"application/octet-stream\" sparkle:version=\""
            + item.version.toUtf8() + "\" sparkle:shortVersionString=\"" + item.version.toUtf8() + "\"";
        if (!item.signature.isEmpty())
            xml += " sparkle:edSignature=\"" + item.signature + "\"";
        if (!item.os.isEmpty())
            xml += " sparkle:os=\"" + item.os.toUtf8() + "\"";
        xml += "/></item>\n";
    }
    xml += "</channel></rss>\n";
    return xml;
}

void writeSettings(const QString &fileName, const QString &publicKey, const QVariant &automatic)
{
    QSettings settings(fileName, QSettings::IniFormat);
    settings.setValue(QStringLiteral("PublicKey"), publicKey);
    // A null choice leaves any value already in the file untouched.
    if (!automatic.isNull())
        settings.setValue(QStringLiteral("CheckForUpdates"), automatic);
}

} // namespace update_fixture
