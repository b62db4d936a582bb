#pragma once

// What the analytics page and its chart decide, as pure functions: the
// chart's scale and which days carry a date, the widths at which tiles,
// chart and tables change form, the labels of channels and source types,
// the request paths and the routes report's range.

#include "billing/state/analytics_record.h"

#include <QList>
#include <QString>

namespace analytics_rules {

// ---- Chart ---------------------------------------------------------------
inline constexpr int kChartHeight = 280;
inline constexpr int kPlotLeft = 32;
inline constexpr int kPlotRight = 12;
inline constexpr int kPlotTop = 14;
inline constexpr int kPlotBottom = 30;
inline constexpr int kLabelSpacing = 75;
inline constexpr int kMaxDotted = 30;

// The highest value of both series (0 for none or only negative values).
double highestValue(const QList<ChartRow> &rows);
// The top of the scale: a multiple of 4, at least 4.
double topValue(double highest);
// The five scale labels from the bottom gridline up; a scale beyond what a
// qint64 holds ends at its largest value.
QList<qint64> scaleLabels(double top);
// A whole number of things, rounded toward zero and held to what a qint64
// holds (0 for a NaN).
qint64 wholeCount(double value);
// The plot's width for a chart width (at least 1).
double plotWidth(double width);
// The step between labelled days.
int labelStep(int rows, double plotWidth);
// Whether day k of n carries its date.
bool labelled(int k, int rows, double plotWidth);
// The left edge of a date label of a given width under a point: 12 px left of
// it, moved in so that the label stays whole inside the chart's width.
double dateLabelLeft(double pointX, double labelWidth, double chartWidth);
// What assistive technology reads instead of the drawing.
QString summary(const QList<ChartRow> &rows, const QString &firstLabelKey, const QString &secondLabelKey);

// ---- Layout -------------------------------------------------------------------
int trafficTileColumns(int width);      // 3 from 900, 2 from 520, else 1
int conversationTileColumns(int width); // 4 from 1050, 2 from 520, else 1
bool chartBesideChannels(int width);    // from 950
bool routesAsTable(int width);          // from 800

// ---- Texts -----------------------------------------------------------------------
QString channelLabelKey(const QString &kind);
QString sourceTypeLabelKey(const QString &type);
// The source-type filter's values in menu order ("" first: all types).
const QList<QString> &sourceTypes();

// ---- Requests --------------------------------------------------------------------
QString analyticsPath(int days, const QString &projectId);
QString routesPath(int days, const QString &projectId, const QString &source, const QString &sourceType, int page);

// The routes report's range: first and last row of a page.
struct RoutesRange
{
    qint64 first = 0;
    qint64 last = 0;
};
RoutesRange routesRange(int page, qint64 pageSize, qint64 total, int rowsOnPage);
// "" when the address has no host.
QString landingHost(const QString &address);

} // namespace analytics_rules
