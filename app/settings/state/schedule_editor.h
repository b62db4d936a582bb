#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <array>

// The weekly schedule record the service keeps for an operator's
// notification hours ("/me/availability") and a workspace's working hours
// ("/workspace/schedule"): a time zone and, for each day, whether it counts
// and from when to when.
struct DaySchedule
{
    bool enabled = false;
    QString start;
    QString end;

    friend bool operator==(const DaySchedule &, const DaySchedule &) = default;
};

struct WeeklySchedule
{
    static constexpr int kDays = 7;

    QString timezone = QStringLiteral("UTC");
    // Monday first.
    std::array<DaySchedule, kDays> days;

    // "UTC"; Monday to Friday on, the weekend off; 09:00 to 18:00 every day.
    static WeeklySchedule defaults();
    // The service's record. "timezone" missing or null reads "UTC"; "hours"
    // and each of the seven days must be objects (FormatException
    // otherwise); a day's "start" and "end" missing or null read 09:00 and
    // 18:00, "enabled" is on only when it is true.
    static WeeklySchedule fromJson(const QJsonValue &value);
    // {"timezone", "hours": {"mon": {"enabled", "start", "end"}, ...}}.
    QJsonObject toJson() const;
    // An empty time zone or a time of any day (on or off) that is not HH:MM
    // (start) or HH:MM / 24:00 (end).
    bool valid() const;

    friend bool operator==(const WeeklySchedule &, const WeeklySchedule &) = default;
};

namespace schedule_editor {

// "mon" .. "sun".
const QStringList &dayKeys();
// "Monday" .. "Sunday" (English keys).
const QStringList &dayNames();
// 00:00 to 23:59, two digits each.
bool validStart(const QString &text);
// The same, or exactly 24:00.
bool validEnd(const QString &text);

// The path of the workspace's working hours; any other path holds an
// operator's notification hours.
inline constexpr char kWorkspaceSchedulePath[] = "/workspace/schedule";
inline constexpr char kAvailabilityPath[] = "/me/availability";
// What refuses a schedule that is not valid(), wherever hours are edited.
inline constexpr char kInvalidScheduleText[] = "Enter a valid time zone and times in HH:MM format";

} // namespace schedule_editor
