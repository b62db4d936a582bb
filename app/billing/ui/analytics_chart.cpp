/*
 * Paints two daily series as lines over a common scale, from a list of rows handed over at
 * construction. The same rows feed the picture and the text summary that serves as the accessible
 * name. The constructor fixes the height and sets that name; a language change sets it again and
 * asks for a repaint. Painting goes from back to front: gridlines and scale, then the lines with
 * their dots, then the dates.
 */
#include "billing/ui/analytics_chart.h"

#include "billing/state/analytics_rules.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/locale_format.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

namespace Chart = analytics_rules;

constexpr QRgb kFirstSeries = 0xFF1964FF;
constexpr QRgb kSecondSeries = 0xFF19A76E;
constexpr QRgb kGridLight = 0xFFE5E5E5;
constexpr QRgb kGridDark = 0xFF252D3A;
constexpr QRgb kLabelLight = 0xFF777777;
constexpr QRgb kLabelDark = 0xFF8E98AA;
constexpr qreal kChartLabelSize = 10;
constexpr qreal kSeriesWidth = 2;
constexpr qreal kDotRadius = 3;
constexpr int kScaleLabelRight = 25;
constexpr int kScaleLabelRise = 6;
constexpr int kDateLabelDrop = 12;

} // namespace

AnalyticsChart::AnalyticsChart(QString firstLabelKey, QString secondLabelKey, QList<ChartRow> rows, QWidget *parent)
    : QWidget(parent)
    , firstLabelKey_(std::move(firstLabelKey))
    , secondLabelKey_(std::move(secondLabelKey))
    , rows_(std::move(rows))
{
    setObjectName(QStringLiteral("analyticsChart"));
    setFixedHeight(Chart::kChartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(summary());
}

QString AnalyticsChart::summary() const
{
    return Chart::summary(rows_, firstLabelKey_, secondLabelKey_);
}

QSize AnalyticsChart::sizeHint() const
{
    return {600, Chart::kChartHeight};
}

QSize AnalyticsChart::minimumSizeHint() const
{
    return {100, Chart::kChartHeight};
}

QColor AnalyticsChart::firstColor()
{
    return QColor::fromRgba(kFirstSeries);
}

QColor AnalyticsChart::secondColor()
{
    return QColor::fromRgba(kSecondSeries);
}

void AnalyticsChart::retranslate()
{
    // The dates and the summary follow the interface language.
    setAccessibleName(summary());
    update();
}

void AnalyticsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal plotWidth = Chart::plotWidth(width());
    const qreal plotHeight = height() - Chart::kPlotTop - Chart::kPlotBottom;
    // yOf() divides by this, so topValue() has to stay above zero even when the rows are empty or
    // hold nothing but zeros.
    const double top = Chart::topValue(Chart::highestValue(rows_));
    const QColor grid = QuorColors::adaptive(kGridLight, kGridDark);
    const QColor labelColor = QuorColors::adaptive(kLabelLight, kLabelDark);
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(int(kChartLabelSize));
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    // Widget y runs downwards, hence 1 - value / top: a value equal to top lies on kPlotTop, half
    // of it in the middle, and 0 on the bottom gridline.
    const auto yOf = [&](double value) { return Chart::kPlotTop + (1 - value / top) * plotHeight; };
    // The loop reads entries 0 to 4 from the bottom line up, so the list must hold at least five,
    // lowest first.
    const QList<qint64> scale = Chart::scaleLabels(top);
    for (int j = 0; j <= 4; ++j) {
        const qreal y = Chart::kPlotTop + (1 - j / 4.0) * plotHeight;
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(Chart::kPlotLeft, y), QPointF(Chart::kPlotLeft + plotWidth, y));
        const QString text = locale_format::number(double(scale.at(j)));
        painter.setPen(labelColor);
        const qreal textWidth = metrics.horizontalAdvance(text);
        // drawText() takes the baseline, so the ascent is added to a position meant as the top of
        // the text.
        painter.drawText(QPointF(kScaleLabelRight - textWidth, y - kScaleLabelRise + metrics.ascent()), text);
    }
    const int n = int(rows_.size());
    // Without rows the grid and the scale are still painted; the code below can count on at least
    // one row.
    if (n == 0)
        return;
    const auto xOf = [&](int k) {
        // A single day sits in the middle, which also avoids dividing by n - 1 = 0. With 7 days, k
        // = 3 gives 3 / 6 = 0.5 and k = 6 the right edge.
        const double f = n == 1 ? 0.5 : double(k) / (n - 1);
        return Chart::kPlotLeft + f * plotWidth;
    };
    for (const bool first : {true, false}) {
        const QColor colour = first ? firstColor() : secondColor();
        QPainterPath path;
        for (int k = 0; k < n; ++k) {
            const QPointF point(xOf(k), yOf(first ? rows_.at(k).incoming : rows_.at(k).resolved));
            if (k == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setPen(QPen(colour, kSeriesWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // A path of one point has no segment to draw, so for a single day the dot is what marks
        // the value.
        if (n <= Chart::kMaxDotted) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            for (int k = 0; k < n; ++k)
                painter.drawEllipse(QPointF(xOf(k), yOf(first ? rows_.at(k).incoming : rows_.at(k).resolved)),
                                    kDotRadius, kDotRadius);
        }
    }
    painter.setPen(labelColor);
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < n; ++k) {
        if (!Chart::labelled(k, n, plotWidth))
            continue;
        // The first ten characters are the yyyy-MM-dd part, so a time that follows it is ignored.
        const QDate day = QDate::fromString(rows_.at(k).day.left(10), Qt::ISODate);
        const QString text = locale_format::date(day, locale_format::Skeleton::MMMd);
        const qreal left = Chart::dateLabelLeft(xOf(k), metrics.horizontalAdvance(text), width());
        painter.drawText(QPointF(left, Chart::kPlotTop + plotHeight + kDateLabelDrop + metrics.ascent()), text);
    }
}
