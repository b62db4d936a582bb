/*
 * Reads the JSON of the events page into value records and derives the few texts the page needs
 * from them. Lists of sources, projects, events and members go through one template that rejects a
 * reply of another shape but drops single entries without an id, so one bad entry can't empty the
 * page. History entries and issued secrets are read leniently instead and raise no error over the
 * reply's outer shape. The helpers at the top fix the defaults for missing flags and numbers.
 */
#include "integrations/state/event_records.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"

#include <cmath>

namespace {

QString eventText(const QJsonObject &json, const char *key)
{
    return json::text(json.value(QLatin1String(key)));
}

bool eventFlag(const QJsonObject &json, const char *key)
{
    return json.value(QLatin1String(key)).toBool(false);
}

// A number given as a number or a numeric text; 0 otherwise.
double eventNumber(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    // Qt parses "nan" and "inf" successfully, hence the finite check: "12.5" gives 12.5, while
    // "inf", "abc" and an empty text give 0. Callers sort and compare these numbers, and a NaN
    // would break the ordering.
    const double parsed = value.toString().toDouble(&ok);
    return ok && std::isfinite(parsed) ? parsed : 0;
}

// The exception thrown here is what eventList catches to drop an entry. A fromJson called directly
// passes it on to its caller.
QString requiredId(const QJsonObject &json, const char *what)
{
    const QString id = eventText(json, "id");
    if (id.isEmpty())
        throw FormatException(QStringLiteral("%1 id expected").arg(QLatin1String(what)));
    return id;
}

// Read is any callable from QJsonObject to Record. It may throw FormatException to reject its
// entry; any other exception leaves the loop and fails the whole list.
template<typename Record, typename Read>
QList<Record> eventList(const QJsonValue &json, Read read)
{
    QList<Record> list;
    // A reply of another shape fails the load; a bad entry is left out.
    for (const QJsonValue &entry : json::requireArray(json, "list")) {
        if (!entry.isObject())
            continue;
        try {
            list.append(read(entry.toObject()));
        } catch (const FormatException &) {
            // An entry the page cannot identify is left out.
        }
    }
    return list;
}

} // namespace

QString EventSourceRecord::subscription() const
{
    // Muted wins over daily, so a source with both flags set reports "off".
    if (muted)
        return QStringLiteral("off");
    if (daily)
        return QStringLiteral("daily");
    return QStringLiteral("immediate");
}

EventSourceRecord EventSourceRecord::fromJson(const QJsonObject &json)
{
    EventSourceRecord source;
    source.id = requiredId(json, "event source");
    source.name = eventText(json, "name");
    source.project = eventText(json, "project");
    source.projectId = eventText(json, "project_id");
    const double unread = eventNumber(json.value(QLatin1String("unread_count")));
    // Clamped as a double before the cast, since converting an out-of-range double to int is
    // undefined: 2.9 gives 2, -3 gives 0 and 5000000000 gives 1073741824, which fits an int.
    source.unreadCount = int(std::clamp(std::trunc(unread), 0.0, 1073741824.0));
    const QJsonValue last = json.value(QLatin1String("last_event"));
    // Without an object here hasLastEvent stays false and the last-event fields keep their
    // defaults, so readers test the flag first.
    if (last.isObject()) {
        const QJsonObject event = last.toObject();
        source.hasLastEvent = true;
        source.lastTitle = eventText(event, "title");
        source.lastActivity = eventNumber(event.value(QLatin1String("activity")));
        source.lastUpdatedAt = eventText(event, "updated_at");
    }
    source.enabled = eventFlag(json, "enabled");
    source.lastReceivedAt = eventText(json, "last_received_at");
    source.muted = eventFlag(json, "muted");
    source.daily = eventFlag(json, "daily");
    return source;
}

QList<EventSourceRecord> EventSourceRecord::listFromJson(const QJsonValue &json)
{
    return eventList<EventSourceRecord>(json, &EventSourceRecord::fromJson);
}

QList<EventProjectRecord> EventProjectRecord::listFromJson(const QJsonValue &json)
{
    return eventList<EventProjectRecord>(json, [](const QJsonObject &entry) {
        return EventProjectRecord{requiredId(entry, "project"), eventText(entry, "name")};
    });
}

std::optional<EventActionState> EventRecord::stateOf(const QString &actionId) const
{
    for (const EventActionState &state : actionStates)
        if (state.actionId == actionId)
            return state;
    return std::nullopt;
}

QString EventRecord::readMark() const
{
    // The activity is part of the mark, so new activity on the same event makes a new mark:
    // "e1:12" is followed by "e1:13". 17 digits keep two close activities apart.
    return id + QLatin1Char(':') + QString::number(activity, 'g', 17);
}

// Only the id is required. The top level describes the event's state on the service, while
// "payload" carries what the source sent; a missing payload reads as an empty object and leaves
// its fields at their defaults.
EventRecord EventRecord::fromJson(const QJsonObject &json)
{
    EventRecord event;
    event.id = requiredId(json, "project event");
    event.revision = eventText(json, "revision");
    event.sourceId = eventText(json, "source_id");
    event.project = eventText(json, "project");
    event.source = eventText(json, "source");
    event.updatedAt = eventText(json, "updated_at");
    event.activity = eventNumber(json.value(QLatin1String("activity")));
    event.resolved = eventFlag(json, "resolved");
    event.assignee = eventText(json, "assignee");
    event.mine = eventFlag(json, "mine");
    event.read = eventFlag(json, "read");
    event.attachments = EventAttachment::listFromJson(json.value(QLatin1String("attachments")));
    // States are kept in reply order and without an id check; stateOf returns the first match, so
    // the order matters when an action occurs twice.
    for (const QJsonValue &entry : json.value(QLatin1String("action_states")).toArray()) {
        const QJsonObject state = entry.toObject();
        event.actionStates.append({eventText(state, "action_id"), eventText(state, "status"),
                                   eventFlag(state, "delivered"), eventText(state, "result")});
    }
    const QJsonObject payload = json.value(QLatin1String("payload")).toObject();
    event.title = eventText(payload, "title");
    // Tells an empty text from an absent one: "" sets hasText, a missing key does not.
    event.hasText = payload.value(QLatin1String("text")).isString();
    event.text = eventText(payload, "text");
    event.severity = eventText(payload, "severity");
    event.claimable = eventFlag(payload, "claimable");
    event.url = eventText(payload, "url");
    event.urlLabel = eventText(payload, "url_label");
    for (const QJsonValue &entry : payload.value(QLatin1String("actions")).toArray()) {
        const QJsonObject action = entry.toObject();
        const QString id = eventText(action, "id");
        // An action is run by its id, so one without an id could not be sent and is left out.
        if (id.isEmpty())
            continue;
        event.actions.append(
            {id, eventText(action, "label"), eventFlag(action, "danger"), eventText(action, "confirmation")});
    }
    return event;
}

QList<EventRecord> EventRecord::listFromJson(const QJsonValue &json)
{
    return eventList<EventRecord>(json, &EventRecord::fromJson);
}

QList<EventMemberRecord> EventMemberRecord::listFromJson(const QJsonValue &json)
{
    return eventList<EventMemberRecord>(json, [](const QJsonObject &entry) {
        return EventMemberRecord{requiredId(entry, "member"), eventText(entry, "name"), eventFlag(entry, "self")};
    });
}

QString EventHistoryEntry::label() const
{
    // Results come first, even when the payload has a title. Every status but "succeeded", an
    // empty one included, is labelled as failed.
    if (kind == QLatin1String("action_result"))
        return i18n::t(status == QLatin1String("succeeded") ? i18n::key("Action completed")
                                                            : i18n::key("Action failed"));
    // From here the most specific text wins: the payload's title, then the label of its action,
    // then a wording for the kind.
    if (!title.isEmpty())
        return title;
    if (!actionLabel.isEmpty())
        return actionLabel;
    if (kind == QLatin1String("claim"))
        return i18n::t("Claim event");
    if (kind == QLatin1String("release"))
        return i18n::t("Release");
    if (kind == QLatin1String("transfer"))
        return i18n::t("Transfer");
    if (kind == QLatin1String("resolve"))
        return i18n::t("Resolve");
    // An unknown kind is used as the translation key itself.
    return i18n::t(kind);
}

QList<EventHistoryEntry> EventHistoryEntry::listFromJson(const QJsonValue &json)
{
    QList<EventHistoryEntry> list;
    // Unlike the lists above, nothing is rejected: another shape gives no entries, and an entry
    // that is no object becomes one with empty fields.
    for (const QJsonValue &value : json.toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonObject payload = entry.value(QLatin1String("payload")).toObject();
        EventHistoryEntry read;
        read.kind = eventText(entry, "kind");
        read.at = eventText(entry, "at");
        read.actor = eventText(entry, "actor");
        read.attachments = EventAttachment::listFromJson(entry.value(QLatin1String("attachments")));
        read.title = eventText(payload, "title");
        read.actionLabel = eventText(payload.value(QLatin1String("action")).toObject(), "label");
        read.status = eventText(payload, "status");
        read.text = eventText(payload, "text");
        read.result = eventText(payload, "result");
        list.append(read);
    }
    return list;
}

IssuedSecret IssuedSecret::fromJson(const QJsonValue &reply)
{
    IssuedSecret issued;
    // An empty text still counts as a key; a number, null or missing value leaves the optional
    // unset.
    const QJsonValue key = reply.toObject().value(QLatin1String("key"));
    if (key.isString())
        issued.key = key.toString();
    return issued;
}
