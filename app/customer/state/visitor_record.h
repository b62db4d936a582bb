#pragma once

// What the service knows about the person behind a conversation: the
// visitor record of a web, messenger or application conversation, or the
// e-mail record of an e-mail conversation, with every text as the customer
// panel shows it (VisitorDetailsState::displayText).

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct VisitorRecord
{
    // One messenger identity ("vk", "max", "wwchat" or "telegram").
    struct Messenger
    {
        QString name;    // "VK", "MAX", "WWChat", "Telegram"
        QString idLabel; // "VK user ID", ...
        QString userId;
        QString username;
        QString language;
    };
    // The application's customer ("customer").
    struct Customer
    {
        QString id;
        QString name;
        QString email;
        QString language;
        // "attributes" in the reply's order; none for a null value.
        QList<std::pair<QString, std::optional<QString>>> attributes;
    };
    using Pairs = QList<std::pair<QString, QString>>;

    bool empty = true; // the service knows nothing yet

    // E-mail conversations.
    QString sender;
    QString recipient;
    QString fromAddress;
    QString subject;
    Pairs headers; // "reply_to", "to" and "cc" of "headers", in the reply's order

    // The first messenger identity given; none when it is empty.
    std::optional<Messenger> messenger;
    // None when "customer" is absent, not an object or empty.
    std::optional<Customer> customer;
    QString customerEmail; // "email" of "customer"

    // The web visit.
    QString visitorEmail;
    QString pageUrl;
    QString pageTitle;
    QString entryUrl;
    QString firstSeen;
    QString referrer;
    Pairs utm;
    QString lastIp;
    QString firstIp;
    // A place's names by language code ("city", "country" of "geo").
    QHash<QString, QString> cityNames;
    QHash<QString, QString> countryNames;
    QString userAgent;
    QString language;
    QString timezone;
    QString lastSeen;

    // Every field is optional: absent or of another type it reads empty.
    static VisitorRecord fromJson(const QJsonObject &json);
    // A place name: the interface language, its base language, then English;
    // "" when none.
    static QString placeName(const QHash<QString, QString> &names, const QString &language);
};
