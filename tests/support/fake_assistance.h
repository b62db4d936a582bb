#pragma once

// The service's side of remote assistance on a fake::Service, for tests:
// the conversation's "/remote" path with the relay socket, and its "/screen"
// path with a customer who shares a test picture over WebRTC.

#include "support/fake_customer_peer.h"
#include "support/fake_service.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace fake {

// Pairing, invitations and the relay socket ("/api/v1/remote/connect").
class AssistanceRelay : public QObject
{
    Q_OBJECT
public:
    AssistanceRelay(Service &service, const QString &conversationId, QObject *parent = nullptr);

    // "pair" with this code and "request" answer {"id": remoteId}; another
    // code gets 400 {"error_key": "Invalid connection code"}; "stop" {}.
    QString code = QStringLiteral("123456789");
    QString remoteId = QStringLiteral("remote-7");
    int pairDelayMs = 0;

    QString path() const { return path_; }
    QList<QJsonObject> bodies(const QString &action = {}) const;
    // The relay socket's index on the service; -1 before it opened.
    int relaySocket() const;
    QList<QString> frames() const;
    void sendStatus(const QString &state);
    void sendImage(const QByteArray &bytes);

private:
    Service &service_;
    QString path_;
};

// The customer of a conversation's screen path: answers "request" and "poll"
// with the attempt asked for, adds its offer once ready (a 320x240
// videotestsrc, or the size given), takes the answer, and answers "stop".
class ScreenCustomer : public QObject
{
    Q_OBJECT
public:
    ScreenCustomer(Service &service, const QString &conversationId, int width = 320, int height = 240,
                   QObject *parent = nullptr);

    // While set, polls get this status (and the body {"error": "gone"}).
    int pollStatus = 0;
    // The customer agrees (starts its peer) at the first poll.
    bool agree = true;

    QString path() const { return path_; }
    QList<QJsonObject> bodies(const QString &action = {}) const;
    FakeCustomerPeer *peer() const { return peer_.get(); }

private:
    Service &service_;
    QString path_;
    int width_;
    int height_;
    std::unique_ptr<FakeCustomerPeer> peer_;
};

} // namespace fake
