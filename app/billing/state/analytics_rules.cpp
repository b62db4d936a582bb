/*
 * Computes what the analytics page needs besides its data: the chart's scale, date labels and
 * spoken summary, the column counts for a width, label keys and request paths. For the chart,
 * highestValue feeds topValue, whose result scaleLabels divides into gridlines, while plotWidth
 * feeds labelStep and labelled. The functions depend on their arguments, fixed tables and, for the
 * summary, the translations, so they can be called in any order.
 */
#include "billing/state/analytics_rules.h"

#include "foundation/i18n/i18n.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace analytics_rules {

// Starting from 0 keeps negative values from lowering the scale and gives an empty list a defined
// result.
double highestValue(const QList<ChartRow> &rows)
{
    double highest = 0;
    for (const ChartRow &row : rows)
        highest = std::max({highest, row.incoming, row.resolved});
    return highest;
}

// Rounding up to a multiple of 4 makes the four gridline steps whole numbers: a highest value of
// 10 gives ceil(2.5) = 3 and so a top of 12, and 0 gives 4.
double topValue(double highest)
{
    return std::max(4.0, 4.0 * std::ceil(highest / 4.0));
}

qint64 wholeCount(double value)
{
    // 2^63 is the first value a qint64 cannot hold; converting it or anything
    // above (or a NaN) would be undefined.
    constexpr double kLimit = 9223372036854775808.0;
    // A NaN has to be caught first, since it compares false with both limits and would reach the
    // conversion.
    if (std::isnan(value))
        return 0;
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (value <= -kLimit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

// A top of 12 gives 0, 3, 6, 9 and 12. wholeCount holds the labels within range when the top is
// extremely large.
QList<qint64> scaleLabels(double top)
{
    QList<qint64> labels;
    for (int j = 0; j <= 4; ++j)
        labels.append(wholeCount(std::round(j * (top / 4.0))));
    return labels;
}

double plotWidth(double width)
{
    return std::max(1.0, width - kPlotLeft - kPlotRight);
}

// Finds how many labels fit and spreads the rows over them. With 30 rows on a 700 px plot, 700 /
// 75 leaves 9 spaces and 30 / 9 rounds up to a step of 4. Counting at least 2 spaces avoids a
// division by zero on a narrow plot, and the step of at least 1 keeps the modulo in labelled
// valid.
int labelStep(int rows, double plotWidth)
{
    const int spaces = int(std::floor(plotWidth / kLabelSpacing));
    return std::max(1, int(std::ceil(double(rows) / std::max(2, spaces))));
}

bool labelled(int k, int rows, double plotWidth)
{
    if (rows == 1)
        return true;
    const int step = labelStep(rows, plotWidth);
    if (k % step == 0)
        return true;
    // The last day gets a date only when it is at least half a step from the previous label, so
    // that the two don't crowd. At a step of 4, day 30 of 31 rows is labelled (30 % 4 = 2), but
    // day 29 of 30 is not (29 % 4 = 1).
    return k == rows - 1 && (k % step) >= step / 2.0;
}

double dateLabelLeft(double pointX, double labelWidth, double chartWidth)
{
    constexpr double kShift = 12;
    // The outer max decides last, so a label wider than the chart starts at 0 and not left of it.
    // For a point at 690, a label of 60 and a chart of 700, min(678, 640) gives 640.
    return std::max(0.0, std::min(pointX - kShift, chartWidth - labelWidth));
}

QString summary(const QList<ChartRow> &rows, const QString &firstLabelKey, const QString &secondLabelKey)
{
    QStringList parts;
    const QString first = i18n::t(firstLabelKey);
    const QString second = i18n::t(secondLabelKey);
    for (const ChartRow &row : rows) {
        parts.append(row.day + QStringLiteral(": ") + first + u' ' + QString::number(row.incoming)
                     + QStringLiteral(", ") + second + u' ' + QString::number(row.resolved));
    }
    return parts.join(QStringLiteral("; "));
}

int trafficTileColumns(int width)
{
    return width >= 900 ? 3 : width >= 520 ? 2 : 1;
}

int conversationTileColumns(int width)
{
    return width >= 1050 ? 4 : width >= 520 ? 2 : 1;
}

bool chartBesideChannels(int width)
{
    return width >= 950;
}

bool routesAsTable(int width)
{
    return width >= 800;
}

QString channelLabelKey(const QString &kind)
{
    static const QList<QPair<QString, QString>> labels = {
        {QStringLiteral("telegram"), QStringLiteral("Telegram")},
        {QStringLiteral("email"), i18n::key("Email")},
        {QStringLiteral("wwchat"), QStringLiteral("WWChat")},
        {QStringLiteral("max"), QStringLiteral("MAX")},
        {QStringLiteral("vk"), QStringLiteral("VK")},
        {QStringLiteral("web_app"), i18n::key("Web application")},
        {QStringLiteral("telegram_miniapp"), QStringLiteral("Telegram Mini App")},
    };
    for (const auto &[value, label] : labels) {
        if (kind == value)
            return label;
    }
    // An unlisted kind, the empty one included, is shown as "Website".
    return i18n::key("Website");
}

QString sourceTypeLabelKey(const QString &type)
{
    if (type.isEmpty())
        return i18n::key("All source types");
    if (type == QLatin1String("service"))
        return i18n::key("Payment / sign-in");
    if (type == QLatin1String("internal"))
        return i18n::key("Within the website");
    if (type == QLatin1String("unknown"))
        return i18n::key("Unknown source");
    // "external" ends here together with any type not named above.
    return i18n::key("Referral / campaign");
}

const QList<QString> &sourceTypes()
{
    static const QList<QString> types = {QString(), QStringLiteral("external"), QStringLiteral("service"),
                                         QStringLiteral("internal"), QStringLiteral("unknown")};
    return types;
}

namespace {
// Encodes a value for the query, so that a "&" or "=" in it can't start another parameter. The
// encoded bytes are plain ASCII, so fromLatin1 loses nothing.
QString component(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString analyticsPath(int days, const QString &projectId)
{
    return QStringLiteral("/analytics?days=") + QString::number(days) + QStringLiteral("&project_id=")
        + component(projectId);
}

QString routesPath(int days, const QString &projectId, const QString &source, const QString &sourceType, int page)
{
    return QStringLiteral("/analytics?view=routes&days=") + QString::number(days) + QStringLiteral("&project_id=")
        + component(projectId) + QStringLiteral("&source=") + component(source) + QStringLiteral("&source_type=")
        + component(sourceType) + QStringLiteral("&page=") + QString::number(page);
}

// Pages count from 1. Page 3 of 60 rows at 25 a page runs from 51 to min(75, 60) = 60. A page
// without rows starts at 0, so an empty report reads 0 to 0.
RoutesRange routesRange(int page, qint64 pageSize, qint64 total, int rowsOnPage)
{
    RoutesRange range;
    range.first = rowsOnPage == 0 ? 0 : (page - 1) * pageSize + 1;
    range.last = std::min(page * pageSize, total);
    return range;
}

// An address without a scheme, such as "example.com/a", parses as a path and so has no host
// either.
QString landingHost(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return {};
    return url.host();
}

} // namespace analytics_rules
