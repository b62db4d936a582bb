/*
 * Turns the JSON replies of the analytics endpoints into plain records, so that callers work with
 * fields and not with JSON. Small helpers read one key each as text, count, number or list, and
 * the fromJson functions combine them; AnalyticsRecord passes its nested traffic object on to
 * TrafficRecord. Scalar fields are read leniently and fall back to an empty or zero value, while
 * required lists and list entries of the wrong form fail the whole reply. TrafficRoutesPage is
 * stricter and checks its totals before it reads them. No state is kept between calls.
 */
#include "billing/state/analytics_record.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>

#include <cmath>

namespace {

// Reads a field as display text. A number for which json::text gives nothing is printed by
// QString::number, which keeps six significant digits, so 1234567 would become "1.23457e+06".
QString analyticsText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble() && json::text(value).isEmpty())
        return QString::number(value.toDouble());
    return json::text(value);
}

// An empty text turns into "0", so a count field always has something to show.
QString analyticsCount(const QJsonObject &object, const char *key)
{
    const QString text = analyticsText(object, key);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Only a JSON number counts; an absent key, a null or a string such as "5" gives nullopt. The
// caller then decides whether that means 0 or "no figure".
std::optional<double> analyticsNumber(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// An optional list may be absent or null and then reads as empty. A value of any other kind goes
// to json::requireArray even when the list is optional, so an object in place of a list is not
// taken for "no rows".
QJsonArray analyticsList(const QJsonObject &object, const char *key, bool required)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!required && (value.isUndefined() || value.isNull()))
        return {};
    return json::requireArray(value, key);
}

// The order of the two keys matters: the first fills ChartRow::incoming and the second
// ChartRow::resolved, whatever the series mean. A missing number plots as 0, but an entry has to
// be an object.
QList<ChartRow> chartRows(const QJsonArray &list, const char *first, const char *second)
{
    QList<ChartRow> rows;
    for (const QJsonValue &entry : list) {
        const QJsonObject row = json::requireObject(entry, "day");
        rows.append({analyticsText(row, "day"), analyticsNumber(row, first).value_or(0),
                     analyticsNumber(row, second).value_or(0)});
    }
    return rows;
}

// Reads an optional list of name and count pairs. The key also serves as the name passed to
// json::requireObject for each entry.
QList<NamedCount> namedCounts(const QJsonObject &object, const char *key)
{
    QList<NamedCount> counts;
    for (const QJsonValue &entry : analyticsList(object, key, false)) {
        const QJsonObject item = json::requireObject(entry, key);
        counts.append({analyticsText(item, "name"), analyticsCount(item, "count")});
    }
    return counts;
}

} // namespace

TrafficRecord TrafficRecord::fromJson(const QJsonObject &object)
{
    TrafficRecord traffic;
    // These two stay numbers, unlike the counts below, which are kept as text for display.
    traffic.visits = analyticsNumber(object, "visits").value_or(0);
    traffic.convertedVisits = analyticsNumber(object, "converted_visits").value_or(0);
    traffic.pageviews = analyticsCount(object, "pageviews");
    traffic.visitors = analyticsCount(object, "visitors");
    traffic.openedVisits = analyticsCount(object, "opened_visits");
    traffic.newVisitors = analyticsCount(object, "new_visitors");
    traffic.returningVisitors = analyticsCount(object, "returning_visitors");
    // Page views go in as the first series and visits as the second, which is the meaning the
    // header gives to incoming and resolved for this list.
    traffic.daily = chartRows(analyticsList(object, "daily", false), "pageviews", "visits");
    traffic.pages = namedCounts(object, "pages");
    traffic.campaigns = namedCounts(object, "campaigns");
    traffic.websites = namedCounts(object, "websites");
    return traffic;
}

// Reads the conversation figures and, when present, the traffic part. The daily, channels and team
// lists are required here, so a reply without one of them yields no record at all.
AnalyticsRecord AnalyticsRecord::fromJson(const QJsonObject &object)
{
    AnalyticsRecord record;
    record.timezone = analyticsText(object, "timezone");
    const QJsonValue traffic = object.value(QLatin1String("traffic"));
    // A traffic value that is absent or no object leaves the optional unset instead of failing, so
    // the conversation figures still load.
    if (traffic.isObject())
        record.traffic = TrafficRecord::fromJson(traffic.toObject());
    record.newCount = analyticsCount(object, "new_count");
    record.openCount = analyticsCount(object, "open_count");
    record.resolvedCount = analyticsCount(object, "resolved_count");
    // Kept optional, because 0 seconds is a real figure and must stay distinct from having none;
    // the same holds for each operator in the team list.
    record.firstResponseSeconds = analyticsNumber(object, "first_response_seconds");
    // The conversion drops any fraction: 12.9 samples read as 12.
    record.responseSamples = qint64(analyticsNumber(object, "response_samples").value_or(0));
    record.daily = chartRows(analyticsList(object, "daily", true), "incoming", "resolved");
    for (const QJsonValue &entry : analyticsList(object, "channels", true)) {
        const QJsonObject item = json::requireObject(entry, "channel");
        record.channels.append({analyticsText(item, "kind"), analyticsCount(item, "count")});
    }
    for (const QJsonValue &entry : analyticsList(object, "team", true)) {
        const QJsonObject item = json::requireObject(entry, "operator");
        record.team.append({analyticsText(item, "name"), analyticsNumber(item, "first_response_seconds"),
                            analyticsCount(item, "resolved")});
    }
    record.unattributedResolutions = qint64(analyticsNumber(object, "unattributed_resolutions").value_or(0));
    return record;
}

QList<AnalyticsProject> AnalyticsProject::listFromJson(const QJsonValue &value)
{
    QList<AnalyticsProject> projects;
    for (const QJsonValue &entry : json::requireArray(value, "projects")) {
        const QJsonObject item = json::requireObject(entry, "project");
        // Anything but a JSON true, an absent key included, reads as not archived.
        projects.append({analyticsText(item, "id"), analyticsText(item, "name"),
                         item.value(QLatin1String("archived")).toBool(false)});
    }
    return projects;
}

TrafficRoutesPage TrafficRoutesPage::fromJson(const QJsonValue &value)
{
    // Each failure below throws the same message, so the lambda never returns and the code after a
    // check can rely on it.
    const auto fail = [] { throw FormatException(QStringLiteral("Could not load analytics")); };
    if (!value.isObject())
        fail();
    const QJsonObject object = value.toObject();
    // Checked before anything is read, because analyticsCount would turn a missing total into "0"
    // and the page would look empty instead of failed.
    if (!object.value(QLatin1String("items")).isArray() || !object.value(QLatin1String("visits")).isDouble()
        || !object.value(QLatin1String("converted_visits")).isDouble()
        || !object.value(QLatin1String("total_groups")).isDouble())
        fail();
    TrafficRoutesPage page;
    page.visits = analyticsCount(object, "visits");
    page.convertedVisits = analyticsCount(object, "converted_visits");
    page.totalGroups = qint64(object.value(QLatin1String("total_groups")).toDouble());
    // The page size is optional. A value that is absent, negative or truncates to 0 keeps the
    // default of 25, so routesRange always gets a positive size from a record read here.
    if (object.value(QLatin1String("page_size")).isDouble()) {
        const qint64 size = qint64(object.value(QLatin1String("page_size")).toDouble());
        if (size > 0)
            page.pageSize = size;
    }
    for (const QJsonValue &entry : object.value(QLatin1String("items")).toArray()) {
        if (!entry.isObject())
            fail();
        const QJsonObject item = entry.toObject();
        // The values are given in the order in which TrafficRoute declares its members; as most
        // are QString, a swapped pair would still compile.
        page.items.append({analyticsText(item, "source"), analyticsText(item, "source_type"),
                           analyticsText(item, "project"), analyticsText(item, "website"),
                           analyticsText(item, "entry_page"), analyticsCount(item, "visits"),
                           analyticsCount(item, "converted_visits")});
    }
    return page;
}
