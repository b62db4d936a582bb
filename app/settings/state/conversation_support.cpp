/*
 * Turns a conversation's state JSON into the flat values of the support strip. Whether the
 * conversation is active comes from the outer object, everything else from its nested "support"
 * object. Wrong types fall back to defaults instead of throwing, so one odd field doesn't lose the
 * others.
 */
#include "settings/state/conversation_support.h"

#include "foundation/base/json_util.h"

namespace {

// Empty or unreadable text gives nullopt, so callers never receive an invalid QDateTime.
std::optional<QDateTime> supportTime(const QJsonValue &value)
{
    const QString text = json::text(value);
    if (text.isEmpty())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

CustomerPresence presenceOf(const QJsonObject &support)
{
    // A missing key and an unrecognised value differ: no "presence" gives Absent, while a value
    // such as "idle" falls through to Left.
    if (!support.contains(QLatin1String("presence")))
        return CustomerPresence::Absent;
    const QString presence = json::text(support.value(QLatin1String("presence")));
    if (presence == u"unknown")
        return CustomerPresence::Unknown;
    if (presence == u"online")
        return CustomerPresence::Online;
    if (presence == u"away")
        return CustomerPresence::Away;
    return CustomerPresence::Left;
}

} // namespace

ConversationSupport ConversationSupport::fromJson(const QJsonObject &json)
{
    ConversationSupport read;
    // Each test rules a conversation out, so an object with none of these four keys counts as
    // active.
    read.active = json.value(QLatin1String("status")).toString() != u"resolved"
        && !json.value(QLatin1String("blocked")).toBool(false) && !json.value(QLatin1String("archived")).toBool(false)
        && json.value(QLatin1String("stage")).toString() != u"automation";
    const QJsonObject support = json.value(QLatin1String("support")).toObject();
    read.presence = presenceOf(support);
    read.overdue = support.value(QLatin1String("overdue")).toBool(false);
    read.inProgress = support.value(QLatin1String("in_progress")).toBool(false);
    read.remindAt = supportTime(support.value(QLatin1String("remind_at")));
    read.reminderNextDay = support.value(QLatin1String("reminder_kind")).toString() == u"next_day";
    read.repeatSeconds = qint64(support.value(QLatin1String("repeat_seconds")).toDouble(0));
    // The id must be a JSON number above zero: 42 means waiting, while 0, null or the string "42"
    // does not.
    read.waiting = support.value(QLatin1String("waiting_message_id")).toDouble(0) > 0;
    read.waitSeconds = qint64(support.value(QLatin1String("wait_seconds")).toDouble(0));
    const QJsonObject autoClose = support.value(QLatin1String("auto_close")).toObject();
    // A hold counts only while automatic closing is enabled; with "enabled" false the result is
    // false whatever "hold" says.
    read.autoClosePaused = autoClose.value(QLatin1String("enabled")).toBool(false)
        && autoClose.value(QLatin1String("hold")).toBool(false);
    read.autoCloseDue = supportTime(autoClose.value(QLatin1String("due_at")));
    return read;
}
