#pragma once

// The records of the project events page: event sources, events, the
// members an event can be handed to and an event's history.

#include "integrations/state/event_attachment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// An event source as listed by "/event-sources" (the summary list outside
// settings, the full list in settings).
struct EventSourceRecord
{
    QString id;
    QString name;
    QString project;
    QString projectId;
    int unreadCount = 0; // absent: 0
    // The last event (summary list only).
    bool hasLastEvent = false;
    QString lastTitle;
    double lastActivity = 0;
    QString lastUpdatedAt;
    // The full list's keys.
    bool enabled = false;
    QString lastReceivedAt; // empty when absent
    bool muted = false;
    bool daily = false;

    // "immediate", "daily" or "off".
    QString subscription() const;

    static EventSourceRecord fromJson(const QJsonObject &json);
    // Entries that are not objects or have no id are left out.
    static QList<EventSourceRecord> listFromJson(const QJsonValue &json);
};

// A project (for the new-source form).
struct EventProjectRecord
{
    QString id;
    QString name;
    static QList<EventProjectRecord> listFromJson(const QJsonValue &json);
};

// One action a source offers on its event.
struct EventSourceAction
{
    QString id;
    QString label;
    bool danger = false;
    QString confirmation;
};

// The outcome of one source action run on an event.
struct EventActionState
{
    QString actionId;
    QString status; // "succeeded", "failed", "unknown" or another value
    bool delivered = false;
    QString result;
};

// One event of the feed.
struct EventRecord
{
    QString id;
    QString revision; // the number or text as text
    QString sourceId;
    QString project;
    QString source;
    QString updatedAt;
    double activity = 0;
    bool resolved = false;
    QString assignee;
    bool mine = false;
    bool read = false;
    QList<EventAttachment> attachments;
    QList<EventActionState> actionStates;
    // What the source sent.
    QString title;
    QString text;
    bool hasText = false;
    QString severity; // "critical", "warning" or another value
    bool claimable = false;
    QString url;
    QString urlLabel;
    QList<EventSourceAction> actions;

    // The first state of the action, if any.
    std::optional<EventActionState> stateOf(const QString &actionId) const;
    // The event's id and activity joined by ":" (one read mark).
    QString readMark() const;

    static EventRecord fromJson(const QJsonObject &json);
    static QList<EventRecord> listFromJson(const QJsonValue &json);
};

// A colleague an event can be transferred to.
struct EventMemberRecord
{
    QString id;
    QString name;
    bool self = false;
    static QList<EventMemberRecord> listFromJson(const QJsonValue &json);
};

// One entry of an event's history.
struct EventHistoryEntry
{
    QString kind;
    QString at;
    QString actor;
    QList<EventAttachment> attachments;
    QString title;
    QString actionLabel;
    QString status;
    QString text;
    QString result;

    // The translated label of the entry's line.
    QString label() const;
    static QList<EventHistoryEntry> listFromJson(const QJsonValue &json);
};

// A reply that may hand out a one-time secret ("key": a source key, a
// webhook signing secret), shown once and never stored. Any reply reads: no
// text "key" is no secret.
struct IssuedSecret
{
    std::optional<QString> key;

    static IssuedSecret fromJson(const QJsonValue &reply);
};
