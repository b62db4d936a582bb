#pragma once

// The analytics of a period as GET "/analytics?days=&project_id=" gives it,
// the project list of its select (GET "/projects"), and one page of the
// traffic-routes report (GET "/analytics?view=routes&..."). Read once here;
// a reply of the wrong form fails with a FormatException.

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// One row of a two-series daily chart.
struct ChartRow
{
    QString day; // "yyyy-MM-dd"
    double incoming = 0;
    double resolved = 0;
};

struct NamedCount
{
    QString name;
    QString count; // as the service sent it
};

struct TrafficRecord
{
    double visits = 0;
    double convertedVisits = 0;
    QString pageviews;
    QString visitors;
    QString openedVisits;
    QString newVisitors;
    QString returningVisitors;
    QList<ChartRow> daily; // incoming = page views, resolved = visits
    QList<NamedCount> pages;
    QList<NamedCount> campaigns;
    QList<NamedCount> websites;

    static TrafficRecord fromJson(const QJsonObject &object);
};

struct ChannelCount
{
    QString kind;
    QString count;
};

struct OperatorFigures
{
    QString name;
    std::optional<double> firstResponseSeconds;
    QString resolved;
};

struct AnalyticsRecord
{
    QString timezone;
    std::optional<TrafficRecord> traffic;
    QString newCount;
    QString openCount;
    QString resolvedCount;
    std::optional<double> firstResponseSeconds;
    qint64 responseSamples = 0;
    QList<ChartRow> daily;
    QList<ChannelCount> channels;
    QList<OperatorFigures> team;
    qint64 unattributedResolutions = 0;

    static AnalyticsRecord fromJson(const QJsonObject &object);
};

struct AnalyticsProject
{
    QString id;
    QString name;
    bool archived = false;

    static QList<AnalyticsProject> listFromJson(const QJsonValue &value);
};

struct TrafficRoute
{
    QString source;
    QString sourceType;
    QString project;
    QString website;
    QString entryPage;
    QString visits;
    QString convertedVisits;
};

struct TrafficRoutesPage
{
    QList<TrafficRoute> items;
    QString visits;
    QString convertedVisits;
    qint64 totalGroups = 0;
    qint64 pageSize = 25;

    // Throws FormatException (the page shows "Could not load analytics") when
    // "items" is no list or a count is no number.
    static TrafficRoutesPage fromJson(const QJsonValue &value);
};

Q_DECLARE_METATYPE(TrafficRoute)
