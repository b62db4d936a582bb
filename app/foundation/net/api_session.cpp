#include "foundation/net/api_session.h"

#include "foundation/net/api_error.h"
#include "foundation/net/api_transport.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/json_util.h"

#include <QStringDecoder>

ApiSession::ApiSession(QObject *parent)
    : QObject(parent)
{
}

namespace rest {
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
        if (equals > 0 && parameter.left(equals).trimmed().toLower() == "charset") {
            charset = parameter.mid(equals + 1).trimmed();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }

    QStringDecoder decoder;
    if (!charset.isEmpty())
        decoder = QStringDecoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        decoder = mediaType == "application/json"
            ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
            : QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
    }
    QString text = decoder.decode(reply.body);
    if (decoder.hasError())
        throw FormatException(QStringLiteral("reply body is not valid %1 text")
                                  .arg(QString::fromLatin1(charset.isEmpty() ? QByteArray("UTF-8") : charset)));
    return text;
}

// The server's error field read as text; absent and null read as "null".
QString errorFieldText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const QString integral = json::text(value);
        return integral.isEmpty() ? QString::number(value.toDouble()) : integral;
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return QString::fromUtf8(json::encode(value));
    }
    return QStringLiteral("null");
}

QString errorMessage(const QJsonObject &reply)
{
    QJsonValue value = reply.value(QLatin1String("error_key"));
    if (value.isUndefined() || value.isNull())
        value = reply.value(QLatin1String("error"));
    return errorFieldText(value);
}

} // namespace

QCoro::Task<QJsonValue> call(QPointer<ApiSession> session, QString path, QString method,
                             std::optional<QJsonValue> body)
{
    if (!session)
        throw QuorviaException(QStringLiteral("Session ended"));

    const quint64 generation = session->sessionGeneration;
    const QString token = session->token;

    api_transport::APIRequest request;
    request.method = method.isEmpty() ? QByteArray("GET") : method.toLatin1();
    request.url = QUrl(session->apiBase + QStringLiteral("/api/v1") + path);
    if (!token.isEmpty())
        request.headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + token.toUtf8()));
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    request.headers.append(qMakePair(QByteArray("X-Quorvia-Client"), QByteArray("native")));
    request.headers.append(qMakePair(QByteArray("Accept-Language"), i18n::appLanguage().value().toUtf8()));
    if (body) {
        request.body = json::encode(*body);
        request.hasBody = true;
    }

    const api_transport::APIReply reply = co_await api_transport::sendAPIRequest(std::move(request), session->requestTimeout);

    // The body is read before the status: a reply that is not JSON is a
    // format error whatever its status, and it ends no session.
    const QJsonValue value = json::decode(replyText(reply).toUtf8());

    // Only the token of the session that is still current can have expired;
    // a request without a token proves nothing about the session.
    if (reply.statusCode == 401 && !token.isEmpty() && session && session->sessionGeneration == generation
        && !session->token.isEmpty()) {
        const auto onUnauthorized = session->onUnauthorized;
        if (onUnauthorized)
            onUnauthorized(true);
    }

    if (reply.statusCode >= 400) {
        const QJsonObject object = json::requireObject(value, "error reply object");
        throw APIRequestException(reply.statusCode, errorMessage(object));
    }
    co_return value;
}

ApiCall bind(ApiSession *session)
{
    return [session = QPointer<ApiSession>(session)](QString path, QString method, std::optional<QJsonValue> body) {
        return call(session, std::move(path), std::move(method), std::move(body));
    };
}

} // namespace rest
