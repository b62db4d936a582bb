#pragma once

#include "foundation/base/quorvia_region.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

namespace api_transport {
class Client;
} // namespace api_transport

// One call invitation: the call, its one-call bearer credential and the
// region whose service serves it. Immutable. The ticket is a secret: it is
// never logged nor written anywhere.
class NativeCallTicket
{
public:
    NativeCallTicket(QString callId, QString ticket, const QuorviaRegion &region);

    const QString &callId() const { return callId_; }
    const QString &ticket() const { return ticket_; }
    const QuorviaRegion &region() const { return *region_; }

    // Valid only when, in this order, "region" is "ru" or "global", "ticket"
    // is 64 lower-case hexadecimal digits, and "call_id" (or "id" when
    // "call_id" is missing or null) is 36 characters of hexadecimal digits
    // and "-". Throws FormatException("Invalid call invitation") otherwise.
    static NativeCallTicket fromMap(const QJsonValue &value);

    // The call resource, authorised by the ticket: a GET without a body, a
    // POST of the body as JSON with one. A status below 400 gives the body
    // as an object (empty when there is none); 409 throws
    // APIRequestException "Another operator has already answered", any
    // other status of 400 or more "Voice calls are unavailable".
    // Sent through client when given (its connections are reused).
    QCoro::Task<QJsonObject> request(std::optional<QJsonObject> body, QPointer<QObject> owner,
                                     std::chrono::milliseconds timeout,
                                     QPointer<api_transport::Client> client = {}) const;

    bool operator==(const NativeCallTicket &other) const
    {
        return callId_ == other.callId_ && ticket_ == other.ticket_ && region_ == other.region_;
    }

private:
    QString callId_;
    QString ticket_;
    const QuorviaRegion *region_;
};

// A call as the service describes it under "call".
struct NativeCall
{
    QString id;
    QString state; // "ringing" while nobody has answered
    QString offer; // the caller's SDP offer
    QString name;  // the caller's name; empty when the service has none

    bool ringing() const { return state == QLatin1String("ringing"); }

    // "id" must be a text; the other fields read as empty when missing.
    static NativeCall fromJson(const QJsonObject &object);
};

// The reply to reading a call: the call (none when it is gone) and the ICE
// servers to connect with, as they came.
struct NativeCallRead
{
    std::optional<NativeCall> call;
    QJsonArray iceServers;

    static NativeCallRead fromJson(const QJsonObject &object);
};

namespace native_call_ticket {
// The invitation list of one account, with the account's bearer token.
// Throws on transport failures; a status other than 200 gives an empty list
// wrapped as nullopt.
QCoro::Task<std::optional<QJsonArray>> invitationList(const QuorviaRegion *region, QString token,
                                                      QPointer<QObject> owner, std::chrono::milliseconds timeout,
                                                      QPointer<api_transport::Client> client = {});
} // namespace native_call_ticket
