/*
 * Checks call invitations and makes the HTTP requests that belong to them. The list is fetched
 * with the account's token; fromMap turns an element into a ticket or throws, and the ticket then
 * reads or changes its call with its own credential instead of the account's.
 * NativeCallRead::fromJson takes the object that a read returns. Malformed input ends in an
 * exception or an empty field, and no state is kept between requests.
 */
#include "calls/state/native_call_ticket.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"

#include <QJsonDocument>

namespace {

// Compares plain UTF-16 codes, so digits of other scripts do not pass, as they would with
// QChar::isDigit(). Without callId an "A" fails, with it "A" and "-" are accepted.
bool callTicketDigits(const QString &text, qsizetype length, bool callId)
{
    if (text.size() != length)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')
            || (callId && ((u >= 'A' && u <= 'F') || u == '-'));
        if (!ok)
            return false;
    }
    return true;
}

// A null pointer becomes no owner at all, not an Owner that holds a null pointer.
api_transport::Owner callRequestOwner(const QPointer<QObject> &owner)
{
    return owner ? api_transport::Owner(owner) : std::nullopt;
}

} // namespace

// The region is kept by address, so it must outlive the ticket and its copies. operator== compares
// that address too.
NativeCallTicket::NativeCallTicket(QString callId, QString ticket, const QuorviaRegion &region)
    : callId_(std::move(callId))
    , ticket_(std::move(ticket))
    , region_(&region)
{
}

NativeCallTicket NativeCallTicket::fromMap(const QJsonValue &value)
{
    const auto invalid = [] { return FormatException(QStringLiteral("Invalid call invitation")); };
    if (!value.isObject())
        throw invalid();
    const QJsonObject object = value.toObject();
    const QJsonValue region = object.value(QLatin1String("region"));
    if (!region.isString()
        || (region.toString() != QLatin1String("ru") && region.toString() != QLatin1String("global")))
        throw invalid();
    const QJsonValue ticket = object.value(QLatin1String("ticket"));
    if (!ticket.isString() || !callTicketDigits(ticket.toString(), 64, false))
        throw invalid();
    QJsonValue id = object.value(QLatin1String("call_id"));
    // Only a missing or null "call_id" falls back to "id". A "call_id" of 7 throws even when "id"
    // is valid.
    if (id.isUndefined() || id.isNull())
        id = object.value(QLatin1String("id"));
    if (!id.isString() || !callTicketDigits(id.toString(), 36, true))
        throw invalid();
    return NativeCallTicket(id.toString(), ticket.toString(), QuorviaRegion::fromCode(region.toString()));
}

// The members are read before the only co_await, so the wait itself does not use the ticket.
QCoro::Task<QJsonObject> NativeCallTicket::request(std::optional<QJsonObject> body, QPointer<QObject> owner,
                                                   std::chrono::milliseconds timeout,
                                                   QPointer<api_transport::Client> client) const
{
    api_transport::APIRequest request;
    request.url = QUrl(region_->api() + QStringLiteral("/api/v1/native-calls/") + api_transport::pathSegment(callId_));
    request.headers = {{"Authorization", "Bearer " + ticket_.toUtf8()},
                       {"Content-Type", "application/json"},
                       {"X-Quorvia-Client", "native"}};
    // The presence of a body decides, not its content: an empty object is still posted, as "{}".
    if (body) {
        request.method = "POST";
        request.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
        request.hasBody = true;
    }
    request.owner = callRequestOwner(owner);
    request.client = std::move(client);
    const api_transport::APIReply reply = co_await api_transport::sendAPIRequest(std::move(request), timeout);
    if (reply.statusCode >= 400) {
        throw APIRequestException(reply.statusCode,
                                  reply.statusCode == 409 ? QStringLiteral("Another operator has already answered")
                                                          : QStringLiteral("Voice calls are unavailable"));
    }
    // A body of white space alone counts as empty and is not given to the JSON decoder.
    if (reply.body.trimmed().isEmpty())
        co_return QJsonObject();
    co_return json::requireObject(json::decode(reply.body), "call reply");
}

NativeCall NativeCall::fromJson(const QJsonObject &object)
{
    NativeCall call;
    call.id = json::requireString(object.value(QLatin1String("id")), "call id");
    // toString() gives an empty text for a value of another type, so a numeric "state" makes
    // ringing() false instead of throwing.
    call.state = object.value(QLatin1String("state")).toString();
    call.offer = object.value(QLatin1String("offer")).toString();
    call.name = object.value(QLatin1String("name")).toString();
    return call;
}

NativeCallRead NativeCallRead::fromJson(const QJsonObject &object)
{
    NativeCallRead read;
    const QJsonValue call = object.value(QLatin1String("call"));
    // Null or missing means that the call is gone, while any other non-object, such as a text, is
    // an error.
    if (call.isObject())
        read.call = NativeCall::fromJson(call.toObject());
    else if (!call.isNull() && !call.isUndefined())
        throw FormatException(QStringLiteral("Invalid call"));
    read.iceServers = object.value(QLatin1String("ice_servers")).toArray();
    return read;
}

namespace native_call_ticket {

QCoro::Task<std::optional<QJsonArray>> invitationList(const QuorviaRegion *region, QString token,
                                                      QPointer<QObject> owner, std::chrono::milliseconds timeout,
                                                      QPointer<api_transport::Client> client)
{
    api_transport::APIRequest request;
    request.url = QUrl(region->api() + QStringLiteral("/api/v1/me/native-calls"));
    request.headers = {{"Authorization", "Bearer " + token.toUtf8()}, {"X-Quorvia-Client", "native"}};
    request.owner = callRequestOwner(owner);
    request.client = std::move(client);
    const api_transport::APIReply reply = co_await api_transport::sendAPIRequest(std::move(request), timeout);
    // nullopt means the list was not obtained, for example on 401; an empty array means there are
    // no invitations.
    if (reply.statusCode != 200)
        co_return std::nullopt;
    co_return json::requireArray(json::decode(reply.body), "invitation list");
}

} // namespace native_call_ticket
