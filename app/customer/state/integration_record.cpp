/*
 * Turns the integration reply into an IntegrationRecord. Parts that are absent or of another type
 * are read as empty objects or lists, so they leave gaps and do not stop the rest. Field
 * definitions and field values arrive in different places of the reply and are joined here by
 * scope and key. Values meant for display pass through VisitorDetailsState::displayText(), while
 * those needed later in their own type stay JSON.
 */
#include "customer/state/integration_record.h"

#include "customer/state/visitor_details_state.h"

#include <QJsonArray>

namespace {

QString integrationText(const QJsonObject &json, QLatin1String key)
{
    return VisitorDetailsState::displayText(json.value(key));
}

// Keeps a value that was not given (absent or null) apart from one given as an empty text, which
// still yields an optional with content.
std::optional<QString> integrationGivenText(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return VisitorDetailsState::displayText(value);
}

// Only absent, null and the empty text count as not filled; 0, false and an empty object are
// filled.
bool integrationFilled(const QJsonValue &value)
{
    return !value.isUndefined() && !value.isNull() && !(value.isString() && value.toString().isEmpty());
}

// Serves both the "object" and the "diagnostic" field types. Pairs and events keep the order of
// the reply.
IntegrationRecord::FieldCard integrationFieldCard(const QJsonObject &object)
{
    IntegrationRecord::FieldCard card;
    card.title = integrationGivenText(object.value(QLatin1String("title")));
    card.status = integrationText(object, QLatin1String("status"));
    card.summary = integrationText(object, QLatin1String("summary"));
    for (const QJsonValue &entry : object.value(QLatin1String("fields")).toArray())
        card.pairs.append({integrationText(entry.toObject(), QLatin1String("label")),
                           integrationText(entry.toObject(), QLatin1String("value"))});
    for (const QJsonValue &entry : object.value(QLatin1String("events")).toArray()) {
        QStringList parts;
        // Joins the parts that have text, in this fixed order: label "Paid", value "20" and no
        // time give "Paid · 20". An event with no text at all still adds an empty line.
        for (const char *key : {"label", "value", "at"}) {
            const QString part = integrationText(entry.toObject(), QLatin1String(key));
            if (!part.isEmpty())
                parts.append(part);
        }
        card.events.append(parts.join(QStringLiteral(" · ")));
    }
    // Decided by the presence of the key, so a null value is assigned too, unlike the title, which
    // null leaves unset.
    if (object.contains(QLatin1String("url")))
        card.url = integrationText(object, QLatin1String("url"));
    if (object.contains(QLatin1String("attachment_id")))
        card.attachmentId = integrationText(object, QLatin1String("attachment_id"));
    return card;
}

} // namespace

bool IntegrationRecord::Action::hasRevision() const
{
    // Zero is a valid revision; IntegrationCustomerState::actionEnabled() relies on this test for
    // actions with a context.
    return integrationFilled(revision);
}

IntegrationRecord IntegrationRecord::fromJson(const QJsonObject &json)
{
    IntegrationRecord record;
    const QJsonValue available = json.value(QLatin1String("available"));
    // Only a real true counts; 1 or the text "true" leaves the flag off, and the same goes for
    // enabled.
    record.available = available.isBool() && available.toBool();
    const QJsonValue enabled = json.value(QLatin1String("enabled"));
    record.enabled = enabled.isBool() && enabled.toBool();

    const QJsonObject customer = json.value(QLatin1String("customer")).toObject();
    record.customerName = integrationText(customer, QLatin1String("name"));
    record.customerId = integrationText(customer, QLatin1String("id"));
    record.customerEmail = integrationText(customer, QLatin1String("email"));
    record.customerLanguage = integrationText(customer, QLatin1String("language"));
    record.externalId = integrationText(json, QLatin1String("external_id"));
    record.updatedAt = integrationText(json, QLatin1String("updated_at"));

    // The two sources of field values: what is known of the customer, and the context of the
    // conversation's record.
    const QJsonObject data = customer.value(QLatin1String("data")).toObject();
    const QJsonObject context = json.value(QLatin1String("context")).toObject();
    for (const QJsonValue &entry : json.value(QLatin1String("fields")).toArray()) {
        const QJsonObject definition = entry.toObject();
        Field field;
        field.scope = integrationText(definition, QLatin1String("scope"));
        field.key = integrationText(definition, QLatin1String("key"));
        field.type = integrationText(definition, QLatin1String("type"));
        field.label = integrationText(definition, QLatin1String("label"));
        // A definition with scope "customer" and key "plan" takes customer.data.plan; any other
        // scope, even an empty one, takes context.plan. A key missing there leaves the value
        // undefined.
        field.value = field.scope == u"customer" ? data.value(field.key) : context.value(field.key);
        // A field gets a link or a card, not both. An "object" field whose value is a plain text
        // gets neither and keeps just its value.
        if (field.type == u"link")
            field.link = integrationGivenText(field.value);
        else if ((field.type == u"object" || field.type == u"diagnostic") && field.value.isObject())
            field.card = integrationFieldCard(field.value.toObject());
        record.fields.append(field);
    }

    for (const QJsonValue &entry : json.value(QLatin1String("actions")).toArray()) {
        const QJsonObject action = entry.toObject();
        // The values are matched to the members of Action by position, so their order must follow
        // its declaration. The confirmation context is reduced to whether it is filled, while the
        // revision stays raw JSON so that runAction() can send it back unchanged: 7 stays a
        // number.
        record.actions.append({integrationText(action, QLatin1String("id")),
                               integrationText(action, QLatin1String("label")),
                               action.value(QLatin1String("confirmation")).toBool(false),
                               integrationGivenText(action.value(QLatin1String("confirmation_message"))),
                               integrationFilled(action.value(QLatin1String("confirmation_context"))),
                               action.value(QLatin1String("confirmation_revision"))});
    }
    // The order is kept, since resultLines() shows the first entries only. The message lies one
    // level down, in "result"; without that object it is looked up in an empty one.
    for (const QJsonValue &entry : json.value(QLatin1String("requests")).toArray()) {
        const QJsonObject request = entry.toObject();
        record.requests.append(
            {integrationText(request, QLatin1String("action_id")), integrationText(request, QLatin1String("state")),
             VisitorDetailsState::displayText(
                 request.value(QLatin1String("result")).toObject().value(QLatin1String("message")))});
    }
    for (const QJsonValue &entry : json.value(QLatin1String("conversations")).toArray()) {
        const QJsonObject conversation = entry.toObject();
        // The status is reduced to one flag, true for exactly "resolved"; "open" or a missing
        // status gives false.
        record.conversations.append({integrationText(conversation, QLatin1String("id")),
                                     integrationText(conversation, QLatin1String("name")),
                                     integrationText(conversation, QLatin1String("status")) == u"resolved"});
    }
    for (const QJsonValue &entry : json.value(QLatin1String("template_links")).toArray()) {
        const QJsonObject link = entry.toObject();
        // An entry that is not an object is still added, built from absent values, as in the loops
        // above.
        record.templateLinks.append(
            {integrationText(link, QLatin1String("key")), integrationText(link, QLatin1String("label"))});
    }
    return record;
}
