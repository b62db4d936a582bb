#pragma once

// What a connected application reports about the customer of an "api"
// conversation (GET /conversations/<id>/integration): the customer, the
// fields it defines with their values, the operator actions, the requests
// sent for them, the customer's other conversations and the template links.
// Texts read as the customer panel shows them
// (VisitorDetailsState::displayText).

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

struct IntegrationRecord
{
    // The card of an "object" or "diagnostic" field whose value is an object.
    struct FieldCard
    {
        std::optional<QString> title; // none when "title" is absent or null
        QString status;
        QString summary;
        QList<std::pair<QString, QString>> pairs; // "fields": label, value
        QStringList events;                       // "events": label · value · at, empty parts left out
        std::optional<QString> url;               // present when "url" is
        std::optional<QString> attachmentId;      // present when "attachment_id" is
    };
    struct Field
    {
        QString scope; // "customer" or "conversation"
        QString key;
        QString type; // "link", "object", "diagnostic", "boolean", "date", ...
        QString label;
        // The value ("data" of the customer, or "context", under the key), as
        // IntegrationCustomerState::display formats it for the other types.
        QJsonValue value;
        std::optional<QString> link;   // "link": the address, none when absent or null
        std::optional<FieldCard> card; // "object", "diagnostic": when the value is an object
    };
    struct Action
    {
        QString id;
        QString label;
        bool confirmation = false;
        std::optional<QString> confirmationMessage; // none when absent or null
        bool hasContext = false;                    // "confirmation_context" not absent, null or ""
        QJsonValue revision;                        // "confirmation_revision" as given (undefined when absent)
        bool hasRevision() const;                   // not absent, null or ""
    };
    struct Request
    {
        QString actionId;
        QString state; // "pending", "unknown", "done", ...
        QString message;
    };
    struct Conversation
    {
        QString id;
        QString name;
        bool resolved = false;
    };
    struct TemplateLink
    {
        QString key;
        QString label;
    };

    bool available = false;
    bool enabled = false;
    QString customerName;
    QString customerId;
    QString customerEmail;
    QString customerLanguage;
    QString externalId;
    QString updatedAt; // ISO 8601 text as given
    QList<Field> fields;
    QList<Action> actions;
    QList<Request> requests; // newest first
    QList<Conversation> conversations;
    QList<TemplateLink> templateLinks;

    // Every field is optional: absent or of another type it reads empty.
    static IntegrationRecord fromJson(const QJsonObject &json);
};
