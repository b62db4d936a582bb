/*
 * Turns the service's ICE server list into the URLs webrtcbin expects and picks single values out
 * of an offer's SDP. The SDP readers are independent of each other, take the first matching line
 * and report its absence with an empty string or -1.
 */
#include "calls/platform/webrtc_peer_connection.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

// The parts of the WebRTC layer that need no GStreamer: the service's ICE
// servers read into options, and what an offer's SDP says.

namespace {

// Encodes what would end the user part of a URL early: "a:b" becomes "a%3Ab".
QString iceServerPart(const QString &text)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

} // namespace

namespace webrtc_peer_connection {

Options Options::fromIceServers(const QJsonArray &iceServers)
{
    Options options;
    for (const QJsonValue &value : iceServers) {
        const QJsonObject server = value.toObject();
        QStringList urls;
        const QJsonValue urlsValue = server.value(QLatin1String("urls"));
        if (urlsValue.isString())
            urls << urlsValue.toString();
        // toArray() of a string is empty, so an address taken above is not added twice.
        for (const QJsonValue &url : urlsValue.toArray())
            urls << url.toString();
        if (server.value(QLatin1String("url")).isString())
            urls << server.value(QLatin1String("url")).toString();
        const QString user = server.value(QLatin1String("username")).toString();
        const QString credential = server.value(QLatin1String("credential")).toString();
        for (const QString &url : urls) {
            const QString lower = url.toLower();
            if (lower.startsWith(QLatin1String("stun:")) && options.stunServer.isEmpty()) {
                QString host = url.mid(5);
                if (host.startsWith(QLatin1String("//")))
                    host = host.mid(2);
                options.stunServer = QStringLiteral("stun://") + host;
            } else if (lower.startsWith(QLatin1String("turn:")) || lower.startsWith(QLatin1String("turns:"))) {
                // The scheme is lowered but the rest is cut from the original text, which keeps
                // its case.
                const qsizetype colon = url.indexOf(QLatin1Char(':'));
                QString scheme = url.left(colon).toLower();
                QString host = url.mid(colon + 1);
                if (host.startsWith(QLatin1String("//")))
                    host = host.mid(2);
                options.turnServers << scheme + QStringLiteral("://") + iceServerPart(user) + QLatin1Char(':')
                        + iceServerPart(credential) + QLatin1Char('@') + host;
            }
        }
    }
    return options;
}

// Upper case is what remoteCertificateMatches() compares with. An empty result makes that check
// fail, so an offer without a SHA-256 line never counts as verified.
QString sha256Fingerprint(const QString &sdp)
{
    static const QRegularExpression line(QStringLiteral("^a=fingerprint:sha-256 ([0-9A-Fa-f:]+)\\s*$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(sdp);
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

// "a=rtpmap:111 opus/48000/2" gives 111. The pattern has no end anchor because the channel count
// follows the rate.
int opusPayloadType(const QString &sdp)
{
    static const QRegularExpression line(QStringLiteral("^a=rtpmap:(\\d+) opus/48000"),
                                         QRegularExpression::MultilineOption
                                             | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = line.match(sdp);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// "a=rtpmap:96 VP8/90000" gives 96; the trailing \s* takes in the carriage return that ends an SDP
// line.
int vp8PayloadType(const QString &sdp)
{
    static const QRegularExpression line(QStringLiteral("^a=rtpmap:(\\d+) VP8/90000\\s*$"),
                                         QRegularExpression::MultilineOption
                                             | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = line.match(sdp);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace webrtc_peer_connection
