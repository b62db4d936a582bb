#pragma once

// The two-line daily chart of the analytics page: both series over a common
// scale with five gridlines, dots for up to 30 days, thinned date labels in
// the interface language. Painted with QPainter from the pure functions of
// analytics_rules; assistive technology reads one text summary instead.

#include "billing/state/analytics_record.h"
#include "foundation/i18n/i18n.h"

#include <QWidget>

class AnalyticsChart : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    AnalyticsChart(QString firstLabelKey, QString secondLabelKey, QList<ChartRow> rows, QWidget *parent = nullptr);

    const QList<ChartRow> &rows() const { return rows_; }
    // What the chart says to assistive technology.
    QString summary() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The series colours, the same in both appearances.
    static QColor firstColor();
    static QColor secondColor();

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    QString firstLabelKey_;
    QString secondLabelKey_;
    QList<ChartRow> rows_;
};
