#pragma once

#include <QList>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The time zones an operator chooses from: the system's zone table, the zones
// of Russia with their city names, the readable label of a zone and the
// dialog's search.
namespace time_zone_picker {

// A zone of Russia and its English city name (also its translation key).
struct RussianZone
{
    QString id;
    QString city;
};

// The twelve zones of Russia, west to east.
const QList<RussianZone> &russianZones();

// The readable form of a zone id: for a zone of Russia the translated city,
// " · " and the id; otherwise the id with every "_" as a blank.
QString timeZoneLabel(const QString &id);

// The zone's offset from UTC at that moment: "UTC", "UTC+03:00",
// "UTC-04:30"; empty for an id the system does not know.
QString utcOffset(const QString &id, const QDateTime &at);

// The zone ids of a zone table (zone.tab), sorted by code point; comment
// lines and malformed rows are left out. fromSystem is false when the file
// could not be read or held no zone: ids are then the zones of Russia, so
// the picker is never empty.
struct ZoneTable
{
    QStringList ids;
    bool fromSystem = false;
};
ZoneTable readZoneTable(const QString &path);

// Where the system keeps its zone table (Debian's tzdata).
inline constexpr char kSystemZoneTable[] = "/usr/share/zoneinfo/zone.tab";

// The system's table, read on first use and kept.
const ZoneTable &systemZoneTable();

// The dialog's rows before the search: the current zone, "UTC", in the
// Russian interface the zones of Russia, then the table; each id once, at
// its first place.
QStringList candidates(const QString &current, const QString &language, const QStringList &table);

// The candidates whose search text (label, a blank and the English city
// name, lower-cased, "_" as blanks) contains the query (trimmed, lower-cased,
// "_" as blanks). An empty query keeps all.
QStringList search(const QStringList &candidates, const QString &query);

} // namespace time_zone_picker
