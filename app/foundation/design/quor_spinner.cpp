// The turning progress ring.
#include "foundation/design/quorvia_ui_base.h"

#include <QPainter>
#include <QTimerEvent>

QuorSpinner::QuorSpinner(int size, QWidget *parent) : QWidget(parent), size_(size)
{
    setAccessibleName(i18n::t("Please wait…"));
    setFixedSize(sizeHint());
}

QSize QuorSpinner::sizeHint() const
{
    return QSize(size_, size_);
}

void QuorSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 36 the stroke is 3.6; insetting by all of it keeps the pen's outer half inside the
    // widget.
    const qreal stroke = std::max(3.0, size_ / 10.0);
    const QRectF ring = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    QColor track = QuorColors::line();
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QuorColors::brandBlue(), stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree, counter-clockwise from three o'clock, so the negated start
    // turns the 100-degree arc clockwise.
    painter.drawArc(ring, -angle_ * 16, 100 * 16);
}

void QuorSpinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Zero means no timer runs, so a repeated show never starts a second one.
    if (!timerId_)
        timerId_ = startTimer(16);
}

void QuorSpinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

void QuorSpinner::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId_)
        return QWidget::timerEvent(event);
    // 60 steps make a full turn, about one second at 16 ms each.
    angle_ = (angle_ + 6) % 360;
    update();
}
