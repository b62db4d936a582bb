// An icon glyph in a colour role.
#include "foundation/design/quorvia_ui_base.h"

#include <QPainter>

QuorIconView::QuorIconView(QuorIcon icon, qreal pixelSize, QuorColorRole role, QWidget *parent)
    : QWidget(parent)
    , icon_(icon)
    , pixelSize_(pixelSize)
    , role_(role)
{
    // With both directions fixed, a layout gives the view exactly its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QuorIconView::setIcon(QuorIcon icon)
{
    icon_ = icon;
    // The glyph does not affect the size, so a repaint is enough; setPixelSize() must also
    // announce a new size hint.
    update();
}

void QuorIconView::setPixelSize(qreal pixelSize)
{
    pixelSize_ = pixelSize;
    updateGeometry();
    update();
}

void QuorIconView::setColorRole(QuorColorRole role)
{
    role_ = role;
    update();
}

QColor QuorIconView::iconColor() const
{
    // The colour is looked up at each paint and not stored.
    return quorvia_style::color(role_, this);
}

QSize QuorIconView::sizeHint() const
{
    // Rounded up so that a fractional size is not cut: 17.5 gives 18.
    const int side = int(std::ceil(pixelSize_));
    return QSize(side, side);
}

void QuorIconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    quorvia_style::paintIcon(painter, QRectF(rect()), icon_, pixelSize_, iconColor());
}
