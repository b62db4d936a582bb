/*
 * Reads, writes and checks a weekly schedule of one time zone and seven days. Reading checks only
 * the JSON types and fills gaps with defaults, so a schedule can load and still fail valid(),
 * which has to be asked before the hours are sent. The position of a day in the array is its
 * position in dayKeys, Monday being 0, and both conversions rely on that.
 */
#include "settings/state/schedule_editor.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QRegularExpression>

namespace schedule_editor {

const QStringList &dayKeys()
{
    // fromJson and toJson index this list with the day number, so changing the order would move
    // hours to other days.
    static const QStringList keys{QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("wed"),
                                  QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat"),
                                  QStringLiteral("sun")};
    return keys;
}

const QStringList &dayNames()
{
    static const QStringList names{QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                                   QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
                                   QStringLiteral("Sunday")};
    return names;
}

bool validStart(const QString &text)
{
    // Anchoring makes the pattern cover the whole text; otherwise "109:001" would pass for the
    // "09:00" inside it. Both digits are required, so "9:00" fails.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:[01][0-9]|2[0-3]):[0-5][0-9]")));
    return pattern.match(text).hasMatch();
}

bool validEnd(const QString &text)
{
    return validStart(text) || text == QLatin1String("24:00");
}

} // namespace schedule_editor

namespace {

// Only a missing or null time takes the fallback. A text such as "9am" is returned unchanged and
// is caught later by valid().
QString scheduleTime(const QJsonValue &value, const char *fallback)
{
    if (value.isUndefined() || value.isNull())
        return QString::fromLatin1(fallback);
    return json::requireString(value, "schedule time");
}

} // namespace

WeeklySchedule WeeklySchedule::defaults()
{
    WeeklySchedule schedule;
    for (int day = 0; day < kDays; ++day)
        schedule.days[day] = DaySchedule{day < 5, QStringLiteral("09:00"), QStringLiteral("18:00")};
    return schedule;
}

WeeklySchedule WeeklySchedule::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "schedule");
    WeeklySchedule schedule = defaults();
    const QJsonValue zone = object.value(QLatin1String("timezone"));
    schedule.timezone = zone.isUndefined() || zone.isNull() ? QStringLiteral("UTC")
                                                            : json::requireString(zone, "timezone");
    const QJsonObject hours = json::requireObject(object.value(QLatin1String("hours")), "hours");
    for (int day = 0; day < kDays; ++day) {
        // A day missing from "hours" arrives here as undefined and is refused, unlike a missing
        // time within a day.
        const QJsonObject entry = json::requireObject(hours.value(schedule_editor::dayKeys().at(day)), "day");
        schedule.days[day].enabled = entry.value(QLatin1String("enabled")).toBool(false);
        schedule.days[day].start = scheduleTime(entry.value(QLatin1String("start")), "09:00");
        schedule.days[day].end = scheduleTime(entry.value(QLatin1String("end")), "18:00");
    }
    return schedule;
}

QJsonObject WeeklySchedule::toJson() const
{
    QJsonObject hours;
    for (int day = 0; day < kDays; ++day) {
        hours.insert(schedule_editor::dayKeys().at(day),
                     QJsonObject{{QStringLiteral("enabled"), days[day].enabled},
                                 {QStringLiteral("start"), days[day].start},
                                 {QStringLiteral("end"), days[day].end}});
    }
    return QJsonObject{{QStringLiteral("timezone"), timezone}, {QStringLiteral("hours"), hours}};
}

bool WeeklySchedule::valid() const
{
    // Only blank zones are caught; whether the name is a known time zone is not checked.
    if (timezone.trimmed().isEmpty())
        return false;
    // Days that are off are checked too, because toJson writes their times as well. Start and end
    // are not compared, so 22:00 to 06:00 passes.
    for (const DaySchedule &day : days) {
        if (!schedule_editor::validStart(day.start) || !schedule_editor::validEnd(day.end))
            return false;
    }
    return true;
}
