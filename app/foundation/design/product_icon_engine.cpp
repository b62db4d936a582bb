/*
 * Paints the logo straight into whatever painter Qt hands over; pixmap() runs the same paint() on
 * an off-screen image, and icon mode and state change nothing in the drawing.
 */
#include "foundation/design/product_icon_engine.h"

#include "foundation/design/quorvia_style.h"

#include <QPainter>
#include <QRectF>

void ProductIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    quorvia_style::paintLogo(*painter, QRectF(rect));
}

QPixmap ProductIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined pixels, so it is cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    painter.end();
    return pixmap;
}

QList<QSize> ProductIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (int side : {16, 24, 32, 48, 64, 128, 256, 512})
        sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine *ProductIconEngine::clone() const
{
    // The engine holds no state, so a fresh one serves as the copy; the caller owns it.
    return new ProductIconEngine;
}

QString ProductIconEngine::key() const
{
    return QStringLiteral("QuorviaProductIcon");
}
