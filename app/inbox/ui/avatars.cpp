/*
 * Draws two kinds of round or rounded avatar, each through a static or free painting function that
 * works on any painter and a widget that calls the same drawing code. The generated picture
 * depends only on a seed hashed from an id, so equal ids look equal everywhere. The customer
 * picture asks the shared image store on each paint and falls back to initials, or to a child
 * widget, while the store has no image. The store's loaded signal makes the widget look again.
 */
#include "inbox/ui/avatars.h"

#include "foundation/design/quorvia_style.h"
#include "foundation/state/current_region.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "inbox/net/avatar_images.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

// ---------------------------------------------------------------------------
// VisitorAvatar

VisitorAvatar::VisitorAvatar(const QString &id, qreal radius, QWidget *parent)
    : QWidget(parent)
    , id_(id)
    , seed_(seedFor(id))
    , radius_(radius)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void VisitorAvatar::setId(const QString &id)
{
    // The id is stored even when its seed is the same; only the repaint is skipped, as the picture
    // depends on the seed alone.
    id_ = id;
    const quint32 seed = seedFor(id);
    if (seed == seed_)
        return;
    seed_ = seed;
    update();
}

QSize VisitorAvatar::sizeHint() const
{
    const int side = int(std::ceil(2 * radius_));
    return {side, side};
}

// The arithmetic wraps at 32 bits before the mask drops the top bit. For "A" (65): 2166136261 xor
// 65 is 2166136196, times 31 wraps to 2725712636, and the mask leaves 578228988. Changing any step
// changes the picture of existing ids.
quint32 VisitorAvatar::seedFor(const QString &id)
{
    quint32 h = 2166136261u;
    for (const QChar c : id) {
        h = (h ^ quint32(c.unicode())) * 31u;
        h &= 2147483647u;
    }
    return h;
}

// Spreads the chroma over two channels picked by the 60 degree sector, then lifts all three by
// match to reach the lightness. The hue must not be negative. For (180, 0.75, 0.65): chroma 0.525,
// sector 3, second 0.525, match 0.3875, which gives 99, 233, 233.
QColor VisitorAvatar::fromHsl(double hue, double saturation, double lightness)
{
    const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double sector = std::fmod(hue, 360.0) / 60.0;
    const double second = chroma * (1 - std::abs(std::fmod(sector, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (sector < 1) {
        r = chroma, g = second;
    } else if (sector < 2) {
        r = second, g = chroma;
    } else if (sector < 3) {
        g = chroma, b = second;
    } else if (sector < 4) {
        g = second, b = chroma;
    } else if (sector < 5) {
        r = second, b = chroma;
    } else {
        r = chroma, b = second;
    }
    const double match = lightness - chroma / 2;
    const auto channel = [match](double value) { return int(std::lround((value + match) * 255)); };
    return QColor(channel(r), channel(g), channel(b));
}

VisitorAvatar::Colors VisitorAvatar::colorsFor(quint32 seed)
{
    const double hue = seed % 360;
    // The accent lies 70 to 179 degrees past the hue, so the two never come close. Seed 2166136261
    // has hue 61 and offset 70 + 49, so the accent hue is 180.
    const double accentHue = std::fmod(hue + 70 + double((seed >> 8) % 110), 360.0);
    return {fromHsl(hue, 0.66, 0.91), fromHsl(hue, 0.70, 0.48), fromHsl(accentHue, 0.75, 0.65)};
}

void VisitorAvatar::paint(QPainter &painter, const QRectF &square, quint32 seed)
{
    const qreal w = square.width();
    const Colors colors = colorsFor(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(square);
    // Intersecting keeps a clip the caller has already set, such as that of a list row.
    painter.setClipPath(circle, Qt::IntersectClip);
    painter.fillRect(square, colors.background);

    // From here on coordinates are fractions of the width around the centre, so the shapes scale
    // with the square and turn about its middle. The turn is one of eight steps of 45 degrees:
    // seed 2166136261 gives step 4, or 180 degrees.
    painter.translate(square.center());
    painter.rotate(((seed >> 16) & 7u) * 45.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.primary);
    // Reaches past the circle on purpose of the clip, which trims it to the round edge.
    painter.drawEllipse(QPointF(-0.22 * w, 0.12 * w), 0.43 * w, 0.43 * w);
    painter.setBrush(colors.accent);
    if (seed % 2 == 1) {
        const QPointF triangle[] = {{-0.10 * w, -0.45 * w}, {0.48 * w, 0.20 * w}, {-0.10 * w, 0.20 * w}};
        painter.drawPolygon(triangle, 3);
    } else {
        painter.drawRoundedRect(QRectF(0, -0.43 * w, 0.40 * w, 0.68 * w), 0.12 * w, 0.12 * w);
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0.13 * w, -0.12 * w), 0.10 * w, 0.10 * w);
    if (seed % 3 == 0) {
        // Drawn in the background colour, the line looks like a cut through the shapes.
        QPen line(colors.background, 0.07 * w);
        painter.setPen(line);
        painter.drawLine(QPointF(-0.32 * w, -0.23 * w), QPointF(0.34 * w, 0.35 * w));
    }
    painter.restore();
}

void VisitorAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Shrinks with a widget smaller than the wanted size, so the picture stays whole and centred.
    const qreal side = std::min<qreal>(2 * radius_, std::min(width(), height()));
    paint(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side), seed_);
}

// ---------------------------------------------------------------------------
// CustomerAvatar

namespace customer_avatar {

namespace {

QString baseOr(const QString &apiBase)
{
    return apiBase.isEmpty() ? region::current().api() : apiBase;
}

void paintImage(QPainter &painter, const QRectF &square, const QImage &image, qreal cornerRadius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(square, cornerRadius, cornerRadius);
    painter.setClipPath(clip, Qt::IntersectClip);
    // Scaled to cover the square, centred.
    const QSizeF scaled = QSizeF(image.size()).scaled(square.size(), Qt::KeepAspectRatioByExpanding);
    // The longer side overhangs equally at both ends and the clip cuts it: a 200 x 100 image in a
    // 40 x 40 square becomes 80 x 40 and loses 20 on the left and right.
    const QRectF target(square.center().x() - scaled.width() / 2, square.center().y() - scaled.height() / 2,
                        scaled.width(), scaled.height());
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace

void paintInitials(QPainter &painter, const QRectF &square, const QString &name, qreal cornerRadius)
{
    QuorButtonColors look;
    look.fill = MobileOperatorColors::chip();
    quorvia_style::paintButtonFrame(painter, square, look, cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(quorvia_style::font(14, QFont::DemiBold));
    painter.setPen(QuorColors::accent());
    QString initial = mobile_operator_ui::firstInitial(name);
    if (initial.isEmpty())
        initial = QStringLiteral("?");
    painter.drawText(square, Qt::AlignCenter, initial);
    painter.restore();
}

void paint(QPainter &painter, const QRectF &square, const QString &avatarUrl, const QString &apiBase,
           qreal cornerRadius, const QString &fallbackName)
{
    if (const std::optional<QUrl> address = AvatarImages::addressOf(avatarUrl, baseOr(apiBase))) {
        if (const std::optional<QImage> image = AvatarImages::shared().image(*address)) {
            paintImage(painter, square, *image, cornerRadius);
            return;
        }
    }
    // Reached both without a usable address and while there is no image. The initials keep their
    // default radius, whatever cornerRadius is.
    paintInitials(painter, square, fallbackName);
}

} // namespace customer_avatar

CustomerAvatar::CustomerAvatar(const QString &avatarUrl, const QString &apiBase, qreal size, qreal cornerRadius,
                               QWidget *fallback, QWidget *parent)
    : QWidget(parent)
    , avatarUrl_(avatarUrl)
    , apiBase_(apiBase)
    , size_(size)
    , cornerRadius_(cornerRadius)
    , fallback_(fallback)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Reparenting makes this widget the owner of the fallback, which is drawn as a child on top of
    // it.
    if (fallback_)
        fallback_->setParent(this);
    connect(&AvatarImages::shared(), &AvatarImages::loaded, this, &CustomerAvatar::follow);
    follow();
}

bool CustomerAvatar::showsImage() const
{
    const std::optional<QUrl> address = AvatarImages::addressOf(avatarUrl_, customer_avatar::baseOr(apiBase_));
    return address && AvatarImages::shared().image(*address).has_value();
}

// Runs once at construction and again on each loaded signal, whichever image it was for, so it
// works out the state afresh instead of assuming its own image arrived.
void CustomerAvatar::follow()
{
    const bool image = showsImage();
    if (fallback_)
        fallback_->setVisible(!image);
    update();
}

QSize CustomerAvatar::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return {side, side};
}

void CustomerAvatar::resizeEvent(QResizeEvent *event)
{
    // No layout manages the fallback, so its geometry has to follow by hand.
    QWidget::resizeEvent(event);
    if (fallback_)
        fallback_->setGeometry(rect());
}

void CustomerAvatar::paintEvent(QPaintEvent *)
{
    const std::optional<QUrl> address = AvatarImages::addressOf(avatarUrl_, customer_avatar::baseOr(apiBase_));
    // Nothing is painted without an image; the visible fallback child fills the area then.
    if (!address)
        return;
    const std::optional<QImage> image = AvatarImages::shared().image(*address);
    if (!image)
        return;
    QPainter painter(this);
    const qreal side = std::min<qreal>(size_, std::min(width(), height()));
    customer_avatar::paintImage(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side), *image,
                                cornerRadius_);
}
