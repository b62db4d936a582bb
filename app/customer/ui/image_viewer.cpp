/*
 * Shows one image on a full page with a toolbar above it and lets the user zoom, pan and close.
 * Toolbar buttons, keys and double clicks go through AttachmentImageViewer, which passes zooming
 * on to AttachmentImageArea; the wheel and dragging act on the area directly. The area holds a
 * single transformation over the fitted image and takes pixels, status and progress from the
 * shared AttachmentImageProvider at each paint. image_viewer::show takes over the viewer and
 * places it either on a page stack or over the window, and closePage handles both cases.
 */
#include "customer/ui/image_viewer.h"

#include "customer/net/attachment_image_provider.h"
#include "customer/ui/media_metrics.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/i18n.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace MM = MediaMetrics;

namespace {

constexpr QuorIcon kPreviousIcon{0xe5cb}; // chevron_left
constexpr QuorIcon kNextIcon{0xe5cc};     // chevron_right
constexpr QuorIcon kZoomOutIcon{0xe900};
constexpr QuorIcon kResetIcon{0xe56b}; // fit_screen-like "zoom_out_map"
constexpr QuorIcon kZoomInIcon{0xe8ff};
constexpr QuorIcon kDownloadIcon{0xf090};

// Takes the longer of the two transformed unit vectors. Translation has no influence: a matrix
// with 2 on the diagonal, moved by (30, 10), gives 2.
qreal scaleOf(const QTransform &t)
{
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// Keeps a page that is not on a page stack covering its window.
class Cover : public QObject
{
public:
    Cover(QWidget *page, QWidget *window) : QObject(page), page_(page), window_(window)
    {
        // The window gets the filter because the page, being a plain child without a layout, is
        // not resized along with it.
        window->installEventFilter(this);
        page->setGeometry(window->rect());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is only observed; returning false lets the window handle its own resize.
        if (watched == window_ && event->type() == QEvent::Resize && page_)
            page_->setGeometry(window_->rect());
        return false;
    }

private:
    QPointer<QWidget> page_;
    QPointer<QWidget> window_;
};

} // namespace

namespace image_viewer {

void show(QWidget *context, QWidget *viewer)
{
    // The viewer is taken over in each case, so without a place to show it, it must be deleted
    // here.
    if (!context) {
        delete viewer;
        return;
    }
    if (PageStack *stack = PageStack::of(context)) {
        auto pushed = stack->push(viewer);
        Q_UNUSED(pushed) // completes when closed; the viewer deletes itself
        QObject::connect(stack, &PageStack::pageClosed, viewer, [viewer](QWidget *page, const QVariant &) {
            if (page == viewer)
                viewer->deleteLater();
        });
        return;
    }
    QWidget *window = context->window();
    viewer->setParent(window);
    // The cover is a child of the viewer and is deleted with it, which also ends the event filter.
    new Cover(viewer, window);
    viewer->show();
    viewer->raise();
    // Without the focus, Escape and the arrow keys would not reach keyPressEvent.
    viewer->setFocus();
}

} // namespace image_viewer

AttachmentImageViewer::AttachmentImageViewer(QUrl url, QString name, Callback onDownload, Callback onPrevious,
                                             Callback onNext, QWidget *parent)
    : QWidget(parent)
    , onPrevious_(std::move(onPrevious))
    , onNext_(std::move(onNext))
{
    setObjectName(QStringLiteral("attachment-image-viewer"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    quorvia_style::setRole(this, QStringLiteral("page"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *toolbar = new QWidget(this);
    toolbar->setFixedHeight(MM::kViewerToolbarHeight);
    quorvia_style::setRole(toolbar, QStringLiteral("appBar"));
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(MM::kViewerToolbarPadding, 0, MM::kViewerToolbarPadding, 0);
    row->setSpacing(MM::kSmallGap);
    row->addWidget(action("Close", QuorIcons::close, [this] { closePage(); }));
    auto *title = new QuorLabel(QuorText::literal(name), MM::kViewerTitleSize, QFont::DemiBold, QuorColorRole::ink,
                                toolbar);
    title->setObjectName(QStringLiteral("attachment-image-title"));
    title->setMaxLines(1);
    row->addWidget(title, 1);
    // Without a callback the button is left out entirely, and the matching arrow key goes to the
    // base class.
    if (onPrevious_)
        row->addWidget(action("Previous image", kPreviousIcon, onPrevious_));
    if (onNext_)
        row->addWidget(action("Next image", kNextIcon, onNext_));
    // Two thirds undoes one step of "Zoom in": 1.5 * 2/3 = 1.
    row->addWidget(action("Zoom out", kZoomOutIcon, [this] { zoom(2.0 / 3.0); }));
    row->addWidget(action("Reset zoom", kResetIcon, [this] { reset(); }));
    row->addWidget(action("Zoom in", kZoomInIcon, [this] { zoom(1.5); }));
    row->addWidget(action("Download", kDownloadIcon, std::move(onDownload)));
    column->addWidget(toolbar);

    area_ = new AttachmentImageArea(std::move(url), this);
    column->addWidget(area_, 1);
}

// Builds a toolbar button and remembers it in buttons_. The button has no parent until the caller
// adds it to the row. The untranslated label doubles as object name, so button() finds it by the
// English text in each language.
QuorButton *AttachmentImageViewer::action(const char *label, QuorIcon icon, Callback callback)
{
    auto *button = new QuorButton(QuorText(), QuorButtonKind::quiet, [callback] {
        if (callback)
            callback();
    });
    button->setLeadingIcon(icon);
    button->setTooltip(label);
    button->setAccessibleLabel(label);
    button->setObjectName(QString::fromLatin1(label));
    buttons_.append(button);
    return button;
}

QuorButton *AttachmentImageViewer::button(const QString &label) const
{
    for (QuorButton *b : buttons_) {
        if (b->objectName() == label)
            return b;
    }
    return nullptr;
}

QTransform AttachmentImageViewer::transform() const
{
    return area_->transform();
}

qreal AttachmentImageViewer::scale() const
{
    return scaleOf(area_->transform());
}

void AttachmentImageViewer::zoom(qreal factor)
{
    // The focal point is the middle of the area, so buttons and double clicks zoom around the
    // centre and not around the pointer.
    area_->zoomAt(factor, QPointF(area_->width() / 2.0, area_->height() / 2.0));
}

void AttachmentImageViewer::reset()
{
    area_->setTransform(QTransform());
}

void AttachmentImageViewer::doubleTap()
{
    // The double click alternates: from scale 1 it goes to 2, and from anything larger back to the
    // fitted image.
    if (scale() > 1)
        reset();
    else
        zoom(2);
}

void AttachmentImageViewer::closePage()
{
    // Closing may be asked for again before deleteLater takes effect; the flag keeps closed() from
    // being emitted twice.
    if (closing_)
        return;
    closing_ = true;
    Q_EMIT closed();
    // On a stack, the close makes the stack emit pageClosed, and the handler connected in show
    // deletes the viewer. A viewer covering its window has no such handler and deletes itself
    // below.
    if (PageStack *stack = PageStack::of(this); stack && stack->top() == this) {
        stack->close(this);
        return;
    }
    hide();
    deleteLater();
}

void AttachmentImageViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void AttachmentImageViewer::keyPressEvent(QKeyEvent *event)
{
    // A held key must not close more than one page or race through the images, so repeats go to
    // the base class.
    if (event->isAutoRepeat())
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        closePage();
        return;
    case Qt::Key_Left:
        if (onPrevious_) {
            event->accept();
            onPrevious_();
            return;
        }
        // Leaving the switch hands the event to the base class unaccepted, so a parent can still
        // use the key.
        break;
    case Qt::Key_Right:
        if (onNext_) {
            event->accept();
            onNext_();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// ---- the image area --------------------------------------------------------------------------------

AttachmentImageArea::AttachmentImageArea(QUrl url, AttachmentImageViewer *viewer)
    : QWidget(viewer)
    , url_(std::move(url))
    , viewer_(viewer)
{
    setObjectName(QStringLiteral("attachment-image-area"));
    setAccessibleName(i18n::t("Photo"));
    auto *provider = AttachmentImageProvider::instance();
    // The provider is shared by other views and other widths; only the full image, asked for with
    // width 0, concerns this area. A failure also repaints, to replace the ring with the message.
    connect(provider, &AttachmentImageProvider::finished, this, [this](const QUrl &url, int width, bool) {
        if (url == url_ && width == 0)
            update();
    });
    // Loading starts after the connection is made, so a result reported straight away is not
    // missed.
    provider->load(url_, 0);
}

bool AttachmentImageArea::failed() const
{
    return AttachmentImageProvider::instance()->status(url_, 0) == AttachmentImageProvider::Status::Failed;
}

bool AttachmentImageArea::loaded() const
{
    return AttachmentImageProvider::instance()->status(url_, 0) == AttachmentImageProvider::Status::Ready;
}

void AttachmentImageArea::setTransform(const QTransform &transform)
{
    transform_ = transform;
    update();
}

// Centres the image at the largest size that keeps its proportions, also enlarging small ones. A
// 1000 x 1000 image in a 400 x 200 area becomes 200 x 200 at (100, 0). Until there is an image the
// rectangle is empty.
QRectF AttachmentImageArea::fittedRect() const
{
    const QImage image = AttachmentImageProvider::instance()->image(url_, 0);
    if (image.isNull())
        return {};
    QSizeF size = image.size();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void AttachmentImageArea::zoomAt(qreal factor, const QPointF &focal)
{
    // The limit applies to the resulting scale, not to the factor: 6 * 1.5 would be 9 and ends at
    // 8, and zooming out from 1 stays at 1.
    const qreal scale = std::clamp(scaleOf(transform_) * factor, image_viewer::kMinScale, image_viewer::kMaxScale);
    // The point of the image under the focal point stays there.
    const QPointF scene = transform_.inverted().map(focal);
    // For example, from the identity with factor 1.5 and focal point (100, 50), the offset is (100
    // - 150, 50 - 75) = (-50, -25), and the image point (100, 50) maps back to (100, 50).
    const QPointF offset = focal - scene * scale;
    setTransform(QTransform(scale, 0, 0, scale, offset.x(), offset.y()));
}

void AttachmentImageArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage image = AttachmentImageProvider::instance()->image(url_, 0);
    if (!image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the image is drawn under the transformation; the message and the ring below stay at
        // their normal size in the middle.
        painter.setTransform(transform_);
        painter.drawImage(fittedRect(), image);
        return;
    }
    if (failed()) {
        painter.setPen(QuorColors::muted());
        painter.setFont(quorvia_style::font(MM::kTextSize));
        painter.drawText(rect(), Qt::AlignCenter, i18n::t("Attachment is unavailable"));
        return;
    }
    const QRectF ring(QPointF(rect().center())
                          - QPointF(QuorMetrics::kSpinnerSize / 2.0, QuorMetrics::kSpinnerSize / 2.0),
                      QSizeF(QuorMetrics::kSpinnerSize, QuorMetrics::kSpinnerSize));
    painter.setPen(QPen(QuorColors::accent(), 3, Qt::SolidLine, Qt::RoundCap));
    const qreal progress = AttachmentImageProvider::instance()->progress(url_, 0);
    // Qt counts arcs in sixteenths of a degree: the ring starts at twelve o'clock and the negative
    // span runs clockwise. Half loaded gives -2880, which is 180 degrees. Progress below 0.05
    // still shows 18 degrees, and a negative value, meaning no known share, shows a quarter.
    painter.drawArc(ring, 90 * 16, -int(360 * 16 * (progress >= 0 ? std::max(progress, 0.05) : 0.25)));
}

void AttachmentImageArea::mousePressEvent(QMouseEvent *event)
{
    dragFrom_ = event->position();
}

void AttachmentImageArea::mouseMoveEvent(QMouseEvent *event)
{
    // At scale 1 the fitted image already lies wholly inside the area, so there is nothing to pan.
    if (!(event->buttons() & Qt::LeftButton) || scaleOf(transform_) <= 1)
        return;
    const QPointF delta = event->position() - dragFrom_;
    // Each move is measured from the previous one, since the delta is added to the current
    // translation.
    dragFrom_ = event->position();
    QTransform moved = transform_;
    // The translation is applied after the scale, so the image follows the pointer pixel by pixel
    // at each zoom level.
    moved.setMatrix(moved.m11(), moved.m12(), moved.m13(), moved.m21(), moved.m22(), moved.m23(),
                    moved.m31() + delta.x(), moved.m32() + delta.y(), moved.m33());
    setTransform(moved);
}

void AttachmentImageArea::mouseDoubleClickEvent(QMouseEvent *)
{
    viewer_->doubleTap();
}

void AttachmentImageArea::wheelEvent(QWheelEvent *event)
{
    // One usual wheel notch reports 120, so it zooms by 1.25 and a notch back by 0.8. Finer
    // devices send fractions: 60 gives about 1.118.
    const qreal steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomAt(std::pow(1.25, steps), event->position());
    // Accepted even without a vertical step, so the wheel does not scroll something behind the
    // viewer.
    event->accept();
}
