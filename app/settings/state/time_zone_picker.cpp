/*
 * Supplies a time zone picker with its rows: it reads ids from a system table, puts them in order,
 * filters them by a typed query and formats labels and offsets. Rows travel as plain id lists from
 * readZoneTable() through candidates() to search(), and the readable text is made from the id when
 * it is needed. The fixed Russian list serves three ends: city names, extra rows for the Russian
 * interface and the fallback when the table gives no zone.
 */
#include "settings/state/time_zone_picker.h"

#include "foundation/i18n/i18n.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace time_zone_picker {

namespace {

QString russianCity(const QString &id)
{
    for (const RussianZone &zone : russianZones()) {
        if (zone.id == id)
            return zone.city;
    }
    return {};
}

// The query and the row text both go through this folding; a change made to one side alone would
// break the matching.
QString zoneSearchText(const QString &text)
{
    QString folded = text.toLower();
    folded.replace(QLatin1Char('_'), QLatin1Char(' '));
    return folded;
}

} // namespace

const QList<RussianZone> &russianZones()
{
    static const QList<RussianZone> zones{
        {QStringLiteral("Europe/Kaliningrad"), i18n::key("Kaliningrad")},
        {QStringLiteral("Europe/Moscow"), i18n::key("Moscow")},
        {QStringLiteral("Europe/Samara"), i18n::key("Samara")},
        {QStringLiteral("Asia/Yekaterinburg"), i18n::key("Yekaterinburg")},
        {QStringLiteral("Asia/Omsk"), i18n::key("Omsk")},
        {QStringLiteral("Asia/Novosibirsk"), i18n::key("Novosibirsk")},
        {QStringLiteral("Asia/Krasnoyarsk"), i18n::key("Krasnoyarsk")},
        {QStringLiteral("Asia/Irkutsk"), i18n::key("Irkutsk")},
        {QStringLiteral("Asia/Yakutsk"), i18n::key("Yakutsk")},
        {QStringLiteral("Asia/Vladivostok"), i18n::key("Vladivostok")},
        {QStringLiteral("Asia/Magadan"), i18n::key("Magadan")},
        {QStringLiteral("Asia/Kamchatka"), i18n::key("Kamchatka")},
    };
    return zones;
}

QString timeZoneLabel(const QString &id)
{
    const QString city = russianCity(id);
    // russianCity() gives the untranslated key, so it still has to pass through i18n::t() here.
    if (!city.isEmpty())
        return i18n::t(city) + QStringLiteral(" · ") + id;
    QString label = id;
    label.replace(QLatin1Char('_'), QLatin1Char(' '));
    return label;
}

ZoneTable readZoneTable(const QString &path)
{
    // At least one slash is required: "America/Argentina/Buenos_Aires" passes, "UTC" does not.
    static const QRegularExpression zoneId(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)+")));
    ZoneTable table;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QSet<QString> seen;
        // zone.tab is a few dozen KB; anything far larger is not one.
        constexpr qint64 kMaxTableBytes = 1 << 20;
        const QString text = QString::fromUtf8(file.read(kMaxTableBytes));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList columns = line.split(QLatin1Char('\t'));
            // The id stands in the third tab-separated column; this test also drops blank lines
            // and keeps at(2) in range.
            if (columns.size() < 3)
                continue;
            const QString id = columns.at(2).trimmed();
            if (zoneId.match(id).hasMatch() && !seen.contains(id)) {
                seen.insert(id);
                table.ids.append(id);
            }
        }
    }
    // Returns before the sort, so the fallback keeps its west-to-east order.
    if (table.ids.isEmpty()) {
        for (const RussianZone &zone : russianZones())
            table.ids.append(zone.id);
        return table;
    }
    std::sort(table.ids.begin(), table.ids.end());
    table.fromSystem = true;
    return table;
}

const ZoneTable &systemZoneTable()
{
    // Initialised once, so a table changed on disk is seen after a restart.
    static const ZoneTable table = readZoneTable(QString::fromLatin1(kSystemZoneTable));
    return table;
}

QStringList candidates(const QString &current, const QString &language, const QStringList &table)
{
    QStringList rows;
    QSet<QString> seen;
    const auto add = [&rows, &seen](const QString &id) {
        if (id.isEmpty() || seen.contains(id))
            return;
        seen.insert(id);
        rows.append(id);
    };
    add(current);
    add(QStringLiteral("UTC"));
    if (language == QLatin1String("ru")) {
        for (const RussianZone &zone : russianZones())
            add(zone.id);
    }
    for (const QString &id : table)
        add(id);
    return rows;
}

QStringList search(const QStringList &candidates, const QString &query)
{
    // The second trim catches a query such as "_", which folds to a blank and so counts as empty.
    const QString wanted = zoneSearchText(query.trimmed());
    if (wanted.trimmed().isEmpty())
        return candidates;
    QStringList kept;
    for (const QString &id : candidates) {
        // The label brings the translated city and the id, so either finds the row; outside Russia
        // russianCity() adds nothing.
        const QString text = zoneSearchText(timeZoneLabel(id) + QLatin1Char(' ') + russianCity(id));
        if (text.contains(wanted))
            kept.append(id);
    }
    return kept;
}

} // namespace time_zone_picker

namespace time_zone_picker {

QString utcOffset(const QString &id, const QDateTime &at)
{
    const QTimeZone zone(id.toUtf8());
    if (!zone.isValid())
        return {};
    const int seconds = zone.offsetFromUtc(at);
    if (seconds == 0)
        return QStringLiteral("UTC");
    // -16200 seconds give 270 minutes, then 4 and 30: "UTC-04:30". The sign is added apart, so
    // both parts are formatted from a positive number.
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace time_zone_picker
