/*
 * Lays a modal sheet over its host: a dimming barrier below and, above it, a rounded frame holding
 * the panel it is given. One function works out the frame's place from the sheet's size and the
 * compact flag; the constructor and each resize hand the result to both children, so the shadows
 * the barrier paints stay in line with the frame. Shadows are blurred into images when the frame
 * changes, and painting only draws them. A left press on the barrier, Escape and the back key all
 * end in dismiss(), which leaves the actual closing to the caller's action.
 */
#include "shell/more_sheet.h"

#include "foundation/design/quorvia_theme.h"
#include "foundation/ui/more_navigation.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

namespace SheetMetrics = QuorMetrics::MoreSheet;

// Blurs an 8-bit alpha mask in place: three passes of a box blur in each
// direction, close to a Gaussian of about this radius.
void blurAlpha(QImage &mask, int radius)
{
    if (radius <= 0)
        return;
    const int width = mask.width();
    const int height = mask.height();
    QList<int> line;
    // at(i, j) gives the address of pixel j in line i, so the same code blurs rows and columns.
    // Each line is copied out first, because the results overwrite the pixels that later sums
    // still need.
    const auto pass = [&](int count, int length, auto at) {
        line.resize(length);
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j)
                line[j] = *at(i, j);
            int sum = 0;
            const int window = 2 * radius + 1;
            // The window around pixel 0, with positions outside the line repeating the edge pixel.
            // With radius 2 the five values are line[0] three times, line[1] and line[2].
            for (int j = -radius; j <= radius; ++j)
                sum += line[std::clamp(j, 0, length - 1)];
            for (int j = 0; j < length; ++j) {
                *at(i, j) = uchar(sum / window);
                // Slides the window one pixel: the value entering on the right is added and the
                // one leaving on the left dropped. Both are clamped as in the first sum, so the
                // sum still covers 2 * radius + 1 values and the cost per pixel does not grow with
                // the radius.
                sum += line[std::min(j + radius + 1, length - 1)] - line[std::max(j - radius, 0)];
            }
        }
    };
    const auto horizontal = [&mask](int y, int x) { return mask.scanLine(y) + x; };
    const auto vertical = [&mask](int x, int y) { return mask.scanLine(y) + x; };
    for (int round = 0; round < 3; ++round) {
        pass(height, width, horizontal);
        pass(width, height, vertical);
    }
}

// A soft shadow of a rounded rectangle: the image and where it goes relative
// to the rectangle's top left.
struct Shadow
{
    QImage image;
    QPoint offset;
};

Shadow makeShadow(const QSize &size, qreal radius, qreal blur, QColor colour)
{
    // Blur radius to a box radius: sigma = blur * 0.577 + 0.5.
    const int box = std::max(1, int(std::lround(blur * 0.57735 + 0.5 - 0.5)));
    // Each of the three passes spreads the shape by at most one box radius, so this margin holds
    // the whole blur. A box of 10 gives 30 pixels on each side, and a mask 60 wider and higher
    // than the rectangle.
    const int margin = 3 * box;
    QImage mask(size + QSize(2 * margin, 2 * margin), QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The block ends the painter before blurAlpha() writes to the same pixels directly.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(margin, margin, size.width(), size.height()), radius, radius);
    }
    blurAlpha(mask, box);
    QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, mask);
        // SourceIn keeps the colour only where the mask was drawn, scaled by its alpha, so the
        // colour's own opacity and the blurred coverage multiply.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    }
    return {image, QPoint(-margin, -margin)};
}

QColor ink(qreal opacity)
{
    QColor colour = QuorColors::ink();
    colour.setAlphaF(float(opacity));
    return colour;
}

// The barrier under the sheet: ink at 14 % over the console, the frame's
// two shadows, and a press anywhere on it closes the sheet.
class Barrier : public QWidget
{
public:
    Barrier(QuorAction onPress, QWidget *parent) : QWidget(parent), onPress_(std::move(onPress))
    {
        setObjectName(QStringLiteral("moreSheetBarrier"));
        setAccessibleName(i18n::t("Close"));
    }

    void setFrame(const QRect &frame, qreal radius)
    {
        // Each resize of the sheet comes through here, and rebuilding blurs two whole images, so
        // an unchanged frame is left alone.
        if (frame == frame_ && radius == radius_)
            return;
        frame_ = frame;
        radius_ = radius;
        shadows_.clear();
        if (!frame.isEmpty()) {
            // Painted in list order, so the wide shadow lies under the contact shadow.
            shadows_.append(
                {makeShadow(frame.size(), radius, SheetMetrics::kShadowBlur, ink(0.14)), SheetMetrics::kShadowOffset});
            shadows_.append({makeShadow(frame.size(), radius, SheetMetrics::kContactShadowBlur, ink(0.05)),
                             SheetMetrics::kContactShadowOffset});
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ink(0.14));
        // The shadow's own negative offset takes its blur margin back out: with a margin of 30 the
        // image starts 30 pixels left of and above the frame, then moves by the design offset.
        for (const auto &[shadow, offset] : std::as_const(shadows_))
            painter.drawImage(frame_.topLeft() + offset + shadow.offset, shadow.image);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && onPress_)
            onPress_();
    }

private:
    QuorAction onPress_;
    QRect frame_;
    qreal radius_ = 0;
    QList<QPair<Shadow, QPoint>> shadows_;
};

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The frame's hairline border, drawn over the panel.
class FrameBorder : public QWidget
{
public:
    FrameBorder(qreal radius, QWidget *parent) : QWidget(parent), radius_(radius)
    {
        // Lies over the whole panel, so without this it would take the presses meant for the
        // controls below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen's centre line runs half its width inside the edge.
        const qreal half = QuorMetrics::kHairline / 2.0;
        painter.setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
        painter.setBrush(Qt::NoBrush);
        // The radius shrinks with the rectangle to keep the curve parallel to the edge: a 1 px
        // line on a frame 288 wide with radius 20 runs from 0.5 to 287.5 with radius 19.5.
        painter.drawPath(roundedPath(QRectF(rect()).adjusted(half, half, -half, -half), radius_ - half));
    }

private:
    qreal radius_;
};

} // namespace

// ---------------------------------------------------------------------------
// MoreSheet

// The rounded frame holding the More panel: the panel is cut to the rounded
// shape and the border drawn over its edge.
class MoreSheet::Frame : public QWidget
{
public:
    Frame(OperatorMorePanel *panel, qreal radius, QWidget *parent) : QWidget(parent), panel_(panel), radius_(radius)
    {
        setObjectName(QStringLiteral("moreSheetFrame"));
        panel->setParent(this);
        border_ = new FrameBorder(radius, this);
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        panel_->setGeometry(rect());
        // A widget mask works in whole pixels and is fixed to one size, so it is cut anew on each
        // resize; the antialiased border above it softens the stepped corners.
        panel_->setMask(QRegion(roundedPath(QRectF(rect()), radius_).toFillPolygon().toPolygon()));
        border_->setGeometry(rect());
        border_->raise();
    }

private:
    QWidget *panel_;
    qreal radius_;
    FrameBorder *border_;
};

// The panel becomes a child of the frame and is deleted with the sheet. The closing place() sets
// the children at once, as a hidden widget gets its resize event only when it is shown.
MoreSheet::MoreSheet(OperatorMorePanel *panel, bool compact, QuorAction onClose, QWidget *parent)
    : QWidget(parent)
    , compact_(compact)
    , onClose_(std::move(onClose))
    , panel_(panel)
{
    setObjectName(QStringLiteral("moreSheet"));
    setFocusPolicy(Qt::StrongFocus);
    new Barrier([this] { dismiss(); }, this);
    frame_ = new Frame(panel, radius(compact), this);
    if (parent)
        setGeometry(parent->rect());
    place();
}

QWidget *MoreSheet::frame() const
{
    return frame_;
}

// With the insets given in more_sheet.h, a wide host of 1280 x 800 leaves 1174 x 772, so the frame
// is 288 x 772 at (92, 14). A compact host of 600 x 800 leaves 584 across, so the frame is 420
// wide at 8 + (584 - 420) / 2 = 90. A host smaller than the insets gives a size of 0, for which
// the barrier draws no shadow.
QRect MoreSheet::frameGeometry(const QSize &host, bool compact)
{
    // The room the frame may take, and its largest size within it.
    const QRect room =
        QRect(QPoint(0, 0), host).marginsRemoved(compact ? SheetMetrics::kCompactInsets : SheetMetrics::kWideInsets);
    const int maxWidth = compact ? SheetMetrics::kCompactMaxWidth : SheetMetrics::kWideMaxWidth;
    const int maxHeight = compact ? room.height() - SheetMetrics::kCompactTopGap : room.height();
    const int width = std::max(0, std::min(maxWidth, room.width()));
    const int height = std::max(0, std::min(maxHeight, room.height()));
    const int left = compact ? room.left() + (room.width() - width) / 2 : room.left();
    return QRect(left, room.top() + room.height() - height, width, height);
}

void MoreSheet::dismiss()
{
    // Runs a copy, so the action stays alive even if it deletes the sheet and onClose_ with it.
    // Without an action nothing happens.
    if (const QuorAction close = onClose_)
        close();
}

void MoreSheet::place()
{
    const QRect frame = frameGeometry(size(), compact_);
    for (QObject *child : children()) {
        // The barrier is not kept in a member. It has no Q_OBJECT, so qobject_cast could not tell
        // it from other widgets.
        if (auto *barrier = dynamic_cast<Barrier *>(child)) {
            barrier->setGeometry(rect());
            barrier->setFrame(frame, radius(compact_));
        }
    }
    frame_->setGeometry(frame);
    frame_->raise();
}

void MoreSheet::paintEvent(QPaintEvent *)
{
    // The barrier paints everything around the frame.
}

void MoreSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void MoreSheet::mousePressEvent(QMouseEvent *event)
{
    // Presses inside the frame that no control took stay there.
    event->accept();
}

void MoreSheet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        event->accept();
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MoreSheet::focusNextPrevChild(bool next)
{
    // Tab moves among the sheet's own controls only.
    QList<QWidget *> chain;
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the sheet.
    for (QWidget *widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
            && widget->isVisibleTo(this))
            chain.append(widget);
    }
    // True tells Qt the key was dealt with, so focus stays put instead of leaving the sheet.
    if (chain.isEmpty())
        return true;
    // Not found when the sheet itself holds the focus; Tab then goes to the first control and
    // Shift+Tab to the last.
    const qsizetype at = chain.indexOf(focusWidget());
    qsizetype target;
    if (at < 0)
        target = next ? 0 : chain.size() - 1;
    else
        target = (at + (next ? 1 : chain.size() - 1)) % chain.size();
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
