/*
 * Builds REST requests, sends them through api_transport and applies the rule that ends an expired
 * session. jsonRequest joins address, headers and body; send takes any request, notes the
 * session's generation before it waits, and decodes the reply as Sending::body asks. A body that
 * fails to decode throws before the 401 check is reached. Otherwise the status goes back to the
 * caller unjudged.
 */
#include "foundation/net/api_request.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"

#include <QStringDecoder>

namespace api_request {

QUrl address(const QString &apiBase, const QString &path)
{
    return QUrl(apiBase + QStringLiteral("/api/v1") + path);
}

api_transport::HeaderList headers(HeaderOptions options, const QString &token, const QString &language)
{
    api_transport::HeaderList list;
    if (options.bearerAlways || !token.isEmpty())
        list.append({QByteArray("Authorization"), "Bearer " + token.toUtf8()});
    if (options.jsonContentType)
        list.append({QByteArray("Content-Type"), QByteArray("application/json")});
    if (options.clientHeader)
        list.append({QByteArray("X-Quorvia-Client"), QByteArray("native")});
    // A null value would drop the header and let the network layer put in the
    // system's languages; an empty one is sent as it is.
    QByteArray languageValue = language.toUtf8();
    if (languageValue.isNull())
        languageValue = QByteArray("");
    list.append({QByteArray("Accept-Language"), languageValue});
    return list;
}

api_transport::APIRequest jsonRequest(HeaderOptions options, const QString &apiBase, const QString &token,
                                      const QString &method, const QString &path, const std::optional<QJsonValue> &body)
{
    api_transport::APIRequest request;
    request.method = method.isEmpty() ? QByteArray("GET") : method.toLatin1();
    request.url = address(apiBase, path);
    request.headers = headers(options, token, i18n::appLanguage().value());
    // A JSON null still counts as a body here; only an unset optional sends none. The transport
    // goes by hasBody, not by whether the bytes are empty.
    if (body) {
        request.body = json::encode(*body);
        request.hasBody = true;
    }
    return request;
}

namespace {

// The reply body as text, in the charset its content type names. JSON without
// a charset is UTF-8; anything else without a known charset is Latin-1.
QString replyText(const api_transport::APIReply &reply)
{
    const QList<QByteArray> parts = reply.header("Content-Type").split(';');
    const QByteArray mediaType = parts.value(0).trimmed().toLower();
    QByteArray charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        // Parameters without a name or an equals sign are skipped. If charset is given twice, the
        // last one wins.
        if (equals > 0 && parameter.left(equals).trimmed().toLower() == "charset") {
            charset = parameter.mid(equals + 1).trimmed();
            // A lone quote both starts and ends the value, so the size check keeps it from being
            // taken for a pair.
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }

    QStringDecoder decoder;
    if (!charset.isEmpty())
        decoder = QStringDecoder(charset.constData(), QStringDecoder::Flag::Stateless);
    // A default-constructed decoder is invalid, and so is one made from a charset name Qt does not
    // know, so a missing and an unknown charset share this fallback.
    if (!decoder.isValid()) {
        decoder = mediaType == "application/json"
            ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
            : QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
    }
    // decode() returns a lazy proxy and the conversion runs on assignment to the QString, so
    // hasError() has an answer only after this line.
    QString text = decoder.decode(reply.body);
    if (decoder.hasError())
        throw FormatException(QStringLiteral("reply body is not valid %1 text")
                                  .arg(QString::fromLatin1(charset.isEmpty() ? QByteArray("UTF-8") : charset)));
    return text;
}

QJsonValue readBody(Body body, const api_transport::APIReply &reply)
{
    switch (body) {
    case Body::Bytes:
        return QJsonValue(QJsonValue::Undefined);
    case Body::Json:
        return json::decode(reply.body);
    case Body::JsonText:
        // Text in another charset is encoded again as UTF-8, the form json::decode is given in the
        // case above.
        return json::decode(replyText(reply).toUtf8());
    }
    return QJsonValue(QJsonValue::Undefined);
}

// Whether the request carried a bearer token (not merely the header).
bool carriesToken(const api_transport::HeaderList &headers)
{
    static const QByteArray bearer("Bearer ");
    // The first Authorization header decides. An empty token with bearerAlways gives just the
    // seven characters of the prefix, which counts as no token.
    for (const auto &[name, value] : headers) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
            return value.startsWith(bearer) ? value.size() > bearer.size() : !value.isEmpty();
    }
    return false;
}

} // namespace

QCoro::Task<Reply> send(api_transport::APIRequest request, Sending sending)
{
    const QPointer<ApiSession> session = sending.session;
    // Taken before the wait, so that a late 401 can be told apart: a request sent in generation 3
    // and answered in generation 4 leaves the new session alone.
    const quint64 generation = session ? session->sessionGeneration : 0;
    // Must come before the request is moved into the transport, which takes the headers with it.
    const bool withToken = carriesToken(request.headers);

    const api_transport::APIReply reply = co_await api_transport::sendAPIRequest(std::move(request), sending.timeout);

    Reply result;
    result.statusCode = reply.statusCode;
    result.json = readBody(sending.body, reply);

    // Only the token of the session that is still current can have expired;
    // a request without a token proves nothing about the session.
    if (reply.statusCode == 401 && withToken && session && session->sessionGeneration == generation
        && !session->token.isEmpty()) {
        // The handler runs from a copy, so it may replace onUnauthorized or destroy the session
        // while it runs. It has returned before the caller sees the 401.
        const auto onUnauthorized = session->onUnauthorized;
        if (onUnauthorized)
            onUnauthorized(true);
    }

    result.body = reply.body;
    co_return result;
}

} // namespace api_request
