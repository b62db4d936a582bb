#pragma once

#include "demo_data.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace demo {

// A signed-in session: which workspace its token opens.
struct Session
{
    QString token;
    QString orgId;
};

// An uploaded file, kept in memory for the life of the service.
struct StoredAttachment
{
    QJsonObject record; // what the service hands out: id, kind, name, mime, size, state
    QByteArray bytes;
    QString key; // part of the access address, which carries no token
};

// The demo workspace while the service runs: the seeded data, the open
// sessions and the uploaded files, with the JSON shapes the console reads.
class DemoState : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit DemoState(Data data, Clock clock = {}, QObject *parent = nullptr);

    QDateTime now() const;
    Data &data() { return data_; }
    const Data &data() const { return data_; }

    // Sessions. The fixed demo token always opens the first workspace.
    std::optional<Session> session(const QString &token) const;
    QString openSession(const QString &orgId);
    void closeSession(const QString &token);

    const Workspace *workspace(const QString &orgId) const;
    const Project *project(const QString &projectId) const;
    const Member *member(const QString &userId) const;
    bool memberOf(const Member &member, const QString &orgId) const;
    Conversation *conversation(const Session &session, const QString &id);
    qint64 takeMessageId() { return data_.nextMessageId++; }

    QJsonObject profile(const Session &session) const;
    QJsonObject row(const Conversation &c) const;
    QJsonObject message(const Conversation &c, const Message &m) const;
    QJsonObject event(const Event &e) const;
    QJsonObject support(const Conversation &c) const;
    QJsonValue translation(const Conversation &c) const;
    QJsonObject conversationState(const Conversation &c) const;

    // Records an event now, acted by the demo operator unless named.
    void addEvent(Conversation &c, const QString &kind, const QString &actorName = {});

    QString storeAttachment(QJsonObject record, QByteArray bytes); // the new id
    // Photos, a PDF and voice notes in a demo thread (demo_media.cpp).
    void seedMedia();
    // Marks a voice note transcribed, in its record and in the messages that
    // carry it. False when there is no such attachment.
    bool transcribe(const QString &id);
    const StoredAttachment *attachment(const QString &id) const;

    // Tells listeners (the event socket) that a conversation's thread changed.
    void announceChange(const QString &conversationId) { Q_EMIT conversationChanged(conversationId); }

    static QString isoTime(const QDateTime &time);

Q_SIGNALS:
    // A message was added to a conversation or edited.
    void conversationChanged(const QString &conversationId);

private:
    Data data_;
    Clock clock_;
    QHash<QString, Session> sessions_;
    QHash<QString, StoredAttachment> attachments_;
    int nextAttachment_ = 1;
};

} // namespace demo
