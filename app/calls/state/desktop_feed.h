#pragma once

// One page of an account's desktop-notification feed
// (GET /me/desktop-notifications).

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

struct DesktopFeedItem
{
    QString id;
    QString title;
    QString body;
    // What the notification points to ("region", "user_id", "org_id" and one
    // of "conversation_id", "team_chat_id", "contact_id", "event_id"); handed
    // on as it came.
    QJsonObject target;

    // Throws FormatException unless "id", "title" and "body" are texts and
    // "data" an object.
    static DesktopFeedItem fromJson(const QJsonValue &value);
};

struct DesktopFeedPage
{
    QList<DesktopFeedItem> items;
    // The cursor of the following page; empty on the last one.
    QString next;
    // The end of the window this page covers, as the service wrote it.
    QString until;

    // Throws FormatException unless the reply is an object with a list of
    // items, a text "next" and a text "until" that is an ISO 8601 time.
    static DesktopFeedPage fromJson(const QJsonValue &value);
};

namespace desktop_feed {

// An ISO 8601 time ("2026-03-01T10:00:00.250Z", an offset or none); invalid
// when the text is not one.
QDateTime parseTime(const QString &text);
// The form the feed's "since" takes: UTC, three-digit milliseconds, "Z".
QString formatTime(const QDateTime &time);

} // namespace desktop_feed
