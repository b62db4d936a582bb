/*
 * Shows a remote computer's screen from encoded images and turns local input into JSON messages
 * passed to one send callback. Incoming bytes are decoded on a pool thread, one at a time, and the
 * result swaps the picture on the UI thread before the next decode starts. Pointer events enter
 * through the inner surface, which forwards them to the canvas; keyboard events reach the canvas
 * directly because it alone takes focus. The canvas remembers which keys and buttons it reported
 * as down, so that losing focus, changing the size mode or being destroyed can raise them with one
 * release message.
 */
#include "calls/ui/desktop_remote_canvas.h"

#include "calls/base/calls_log.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/untrusted_image.h"

#include <QBuffer>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QThreadPool>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace desktop_remote_canvas {

namespace {

// Linux input event codes (linux/input-event-codes.h) of the keys mapped by
// their place.
constexpr quint32 kEvdevRowQ[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25}; // Q W E R T Y U I O P
constexpr char kLettersRowQ[] = "QWERTYUIOP";
constexpr quint32 kEvdevRowA[] = {30, 31, 32, 33, 34, 35, 36, 37, 38}; // A S D F G H J K L
constexpr char kLettersRowA[] = "ASDFGHJKL";
constexpr quint32 kEvdevRowZ[] = {44, 45, 46, 47, 48, 49, 50}; // Z X C V B N M
constexpr char kLettersRowZ[] = "ZXCVBNM";
constexpr quint32 kEvdevDigit1 = 2; // 1..9 are 2..10, 0 is 11
constexpr quint32 kEvdevDigit0 = 11;
constexpr quint32 kEvdevF1 = 59; // F1..F10 are 59..68
constexpr quint32 kEvdevF11 = 87;
constexpr quint32 kEvdevF12 = 88;
constexpr quint32 kEvdevRightMeta = 126;
// An XKB keycode is the input event code plus this.
constexpr quint32 kXkbOffset = 8;

// Windows virtual-key codes.
constexpr int kVkDigit0 = 0x30;
constexpr int kVkLetterA = 0x41;
constexpr int kVkF1 = 0x70;
constexpr int kVkLeftWindows = 91;
constexpr int kVkRightWindows = 92;

// Maps a key by its place, whatever layout is active, so a shortcut hits the same spot on both
// keyboards. Code 16 is found at index 0 of the top row, giving 0x41 + ('Q' - 'A') = 0x51. The
// letter strings and code arrays must stay the same length and order, since one index serves both.
std::optional<int> physicalKey(quint32 evdev)
{
    for (int i = 0; i < 10; ++i) {
        if (evdev == kEvdevRowQ[i])
            return kVkLetterA + (kLettersRowQ[i] - 'A');
    }
    for (int i = 0; i < 9; ++i) {
        if (evdev == kEvdevRowA[i])
            return kVkLetterA + (kLettersRowA[i] - 'A');
    }
    for (int i = 0; i < 7; ++i) {
        if (evdev == kEvdevRowZ[i])
            return kVkLetterA + (kLettersRowZ[i] - 'A');
    }
    // The top row counts 1 to 9 and then 0, while virtual keys start at 0, so 0 needs its own
    // case: code 2 gives 0x31, code 10 gives 0x39 and code 11 gives 0x30.
    if (evdev >= kEvdevDigit1 && evdev < kEvdevDigit0)
        return kVkDigit0 + 1 + int(evdev - kEvdevDigit1);
    if (evdev == kEvdevDigit0)
        return kVkDigit0;
    if (evdev >= kEvdevF1 && evdev < kEvdevF1 + 10)
        return kVkF1 + int(evdev - kEvdevF1);
    // F11 and F12 don't follow on from F10's code 68, so the range above can't cover them; their
    // virtual keys do follow on, as 0x7A and 0x7B.
    if (evdev == kEvdevF11)
        return kVkF1 + 10;
    if (evdev == kEvdevF12)
        return kVkF1 + 11;
    return std::nullopt;
}

struct NamedKey
{
    int qtKey;
    int vk;
};

// The named keys, by their logical key. Shift+Tab arrives as Backtab and
// AltGr as its own key; both are still Tab and Alt.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},         {Qt::Key_Escape, 27},     {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},        {Qt::Key_Space, 32},      {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},           {Qt::Key_AltGr, 18},      {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},           {Qt::Key_Right, 39},         {Qt::Key_Down, 40},       {Qt::Key_Delete, 46},
    {Qt::Key_Insert, 45},       {Qt::Key_Home, 36},          {Qt::Key_End, 35},        {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},     {Qt::Key_CapsLock, 20},      {Qt::Key_Minus, 189},     {Qt::Key_Equal, 187},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BracketRight, 221}, {Qt::Key_Backslash, 220}, {Qt::Key_Semicolon, 186},
    {Qt::Key_Apostrophe, 222},  {Qt::Key_Comma, 188},        {Qt::Key_Period, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},
};

} // namespace

// Turns a position in the view into fractions of the image, each from 0 up to but not including 1,
// or nothing when it falls on the bars around the picture. For a 1920x1080 image in an 800x600
// view the picture is 800x450 with 75 above it: (400, 300) gives (0.5, 0.5), and (400, 50) gives
// nothing. The fit must match the one in the surface's paintEvent, or clicks land beside what the
// user sees.
std::optional<QPointF> desktopRemotePoint(QPointF point, QSizeF view, QSizeF image)
{
    // An empty image or view has no scale; stopping here also keeps the divisions below away from
    // zero.
    if (image.width() <= 0 || image.height() <= 0 || view.width() <= 0 || view.height() <= 0)
        return std::nullopt;
    const QSizeF fitted = image.scaled(view, Qt::KeepAspectRatio);
    const QRectF rect(QPointF((view.width() - fitted.width()) / 2, (view.height() - fitted.height()) / 2), fitted);
    if (point.x() < rect.left() || point.y() < rect.top() || point.x() >= rect.right() || point.y() >= rect.bottom())
        return std::nullopt;
    const double x = (point.x() - rect.left()) / rect.width();
    const double y = (point.y() - rect.top()) / rect.height();
    // Rounding can land on 1 at the very last pixel; it stays inside.
    return QPointF(std::min(x, std::nextafter(1.0, 0.0)), std::min(y, std::nextafter(1.0, 0.0)));
}

// The order decides which meaning wins: physical place first, then the Windows keys, then the
// named keys, and the plain logical key only when there is no physical code. With an AZERTY
// layout, the key at code 16 therefore gives Q although Qt reports A.
std::optional<int> desktopVirtualKey(quint32 evdev, int qtKey)
{
    if (std::optional<int> vk = physicalKey(evdev))
        return vk;
    // Qt can report either Windows key as Meta, so the physical code tells them apart; anything
    // not known to be the right one counts as left.
    if (qtKey == Qt::Key_Meta || qtKey == Qt::Key_Super_L || qtKey == Qt::Key_Super_R)
        return (qtKey == Qt::Key_Super_R || evdev == kEvdevRightMeta) ? kVkRightWindows : kVkLeftWindows;
    for (const NamedKey &named : kNamedKeys) {
        if (named.qtKey == qtKey)
            return named.vk;
    }
    // Without a physical place (a synthetic event), letters, digits and
    // function keys still map by their logical key.
    if (evdev == 0) {
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return kVkLetterA + (qtKey - Qt::Key_A);
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return kVkDigit0 + (qtKey - Qt::Key_0);
        if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
            return kVkF1 + (qtKey - Qt::Key_F1);
    }
    return std::nullopt;
}

// Returns 0, meaning no physical place, for scan codes of 8 or less; without that check the
// unsigned subtraction would wrap to a huge code. Scan code 24 becomes 16, the Q position.
quint32 evdevCode(quint32 nativeScanCode)
{
    return nativeScanCode > kXkbOffset ? nativeScanCode - kXkbOffset : 0;
}

// Runs on a pool thread, so it works only on its argument and touches no widget. A null image is
// its one sign of failure, whatever the cause.
QImage decodeImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    if (!untrusted_image::restrict(reader, bytes))
        return {};
    // The declared size is checked before reading, so an oversized picture is refused before its
    // pixels are decoded. Some formats give no size up front, hence the second check on the
    // finished image.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxImageSide || size.height() > kMaxImageSide))
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.width() > kMaxImageSide || image.height() > kMaxImageSide)
        return {};
    // Converted once here, so painting on the UI thread only scales.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace desktop_remote_canvas

namespace remote_canvas_input {

// The coordinates are the fractions from desktopRemotePoint, not pixels, so the receiver needs no
// knowledge of the local window size.
QJsonObject positioned(const char *kind, QPointF at)
{
    return QJsonObject{{QStringLiteral("kind"), QString::fromLatin1(kind)},
                       {QStringLiteral("x"), at.x()},
                       {QStringLiteral("y"), at.y()}};
}

} // namespace remote_canvas_input

// The area the image is drawn in: it takes the pointer and hands it to the
// canvas, which holds the keyboard focus.
class DesktopRemoteSurface : public QWidget
{
public:
    explicit DesktopRemoteSurface(DesktopRemoteCanvas *canvas) : canvas_(canvas)
    {
        setObjectName(QStringLiteral("remoteScreenSurface"));
        // Without tracking, Qt reports movement only while a button is held, and plain hovering
        // would never reach the other side.
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QImage &image = canvas_->image_;
        if (image.isNull())
            return;
        QPainter painter(this);
        // Fast filtering: the picture is redrawn at the relay's pace.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Centres the picture just as desktopRemotePoint assumes. At actual size the surface has
        // the image's own size, so the scale is 1 and there are no bars.
        const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, image);
    }
    void mouseMoveEvent(QMouseEvent *event) override { canvas_->move(event->position()); }
    void mousePressEvent(QMouseEvent *event) override
    {
        canvas_->setFocus(Qt::MouseFocusReason);
        canvas_->button(event, true);
    }
    void mouseReleaseEvent(QMouseEvent *event) override { canvas_->button(event, false); }
    // Qt delivers the second press of a double click as this event instead of a press; passing it
    // on as a press keeps each down paired with its up.
    void mouseDoubleClickEvent(QMouseEvent *event) override { mousePressEvent(event); }
    void wheelEvent(QWheelEvent *event) override { canvas_->wheel(event); }

private:
    DesktopRemoteCanvas *canvas_;
};

DesktopRemoteCanvas::DesktopRemoteCanvas(bool actualSize, std::function<void(const QJsonObject &)> send,
                                         std::function<void()> onError, QWidget *parent)
    : QWidget(parent)
    , actualSize_(actualSize)
    , send_(std::move(send))
    , onError_(std::move(onError))
{
    // An empty callback is replaced by one that does nothing, so the input code can call send_
    // without checking. onError_ stays optional and is checked where it is called.
    if (!send_)
        send_ = [](const QJsonObject &) {};
    setObjectName(QStringLiteral("remoteScreen"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(i18n::t("Remote screen"));
    setAttribute(Qt::WA_InputMethodEnabled, false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area and the surface both refuse focus, so arrow and page keys stay with the
    // canvas instead of scrolling the view.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    surface_ = new DesktopRemoteSurface(this);
    scroll_->setWidget(surface_);
    layout->addWidget(scroll_);
    applySize();

    connect(&watcher_, &QFutureWatcher<QImage>::finished, this, &DesktopRemoteCanvas::onDecoded);
}

// Calls send_ one last time, so whatever the callback uses must outlive the canvas. A decode still
// running is left to finish: it holds its own bytes and no pointer to the canvas, and the
// disconnect keeps its result from coming back here.
DesktopRemoteCanvas::~DesktopRemoteCanvas()
{
    // Removed: everything held goes up on the customer's side.
    release();
    pending_.reset();
    watcher_.disconnect(this);
}

QWidget *DesktopRemoteCanvas::surface() const
{
    return surface_;
}

// Compares address and length, not content, which is cheap for large frames. Holding bytes_ keeps
// that buffer alive, so a new frame can't reuse its address and be mistaken for the old one. Empty
// input leaves the current picture in place.
void DesktopRemoteCanvas::setBytes(const QByteArray &bytes)
{
    // The same bytes object again is no new image.
    if (bytes.isEmpty() || (bytes.constData() == bytes_.constData() && bytes.size() == bytes_.size()))
        return;
    bytes_ = bytes;
    pending_ = bytes;
    decode();
}

void DesktopRemoteCanvas::setActualSize(bool actualSize)
{
    if (actualSize == actualSize_)
        return;
    actualSize_ = actualSize;
    release();
    applySize();
}

// Actual size fixes the surface to the image and lets the area scroll; otherwise the surface fills
// the area. Before the first image there is no size to fix, so the fitted layout is used even when
// actual size was asked for, and onDecoded calls this again once the image arrives.
void DesktopRemoteCanvas::applySize()
{
    if (actualSize_ && !image_.isNull()) {
        scroll_->setWidgetResizable(false);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        surface_->setFixedSize(image_.size());
    } else {
        // Undoes an earlier setFixedSize, which set both limits; with them still in place the
        // surface could not follow the viewport.
        surface_->setMinimumSize(0, 0);
        surface_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setWidgetResizable(true);
    }
}

// The queue is a single slot: if frames B, C and D arrive while A is decoding, D overwrites the
// others and is decoded next. Slow decoding thus skips frames instead of falling behind. After a
// failure nothing is decoded again.
void DesktopRemoteCanvas::decode()
{
    // One decode at a time: the running one takes the newest bytes next.
    if (decoding_ || failed_ || !pending_)
        return;
    decoding_ = true;
    const QByteArray bytes = *std::exchange(pending_, std::nullopt);
    watcher_.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), desktop_remote_canvas::decodeImage, bytes));
}

// Runs on the UI thread when the watcher reports the end of a decode. decoding_ is cleared first,
// since the decode() at the end would otherwise return at once.
void DesktopRemoteCanvas::onDecoded()
{
    decoding_ = false;
    ++decodesFinished_;
    QImage decoded = watcher_.result();
    if (decoded.isNull()) {
        // A quiet stop: the viewer ends the session without a message.
        qCInfo(callsLog) << "A remote screen image could not be decoded";
        failed_ = true;
        pending_.reset();
        if (onError_)
            onError_();
        return;
    }
    const bool sizeChanged = decoded.size() != image_.size();
    // The image on screen is kept until this one replaces it.
    previousImage_ = std::exchange(image_, std::move(decoded));
    // Must come after the swap, because applySize reads image_. The first picture also counts as a
    // size change, from empty.
    if (sizeChanged)
        applySize();
    surface_->update();
    Q_EMIT imageShown();
    decode();
}

// Keys are taken here, before QWidget::event, which would use Tab to move the focus. Accepting
// ShortcutOverride makes Qt send the combination on as an ordinary key press instead of running a
// local shortcut.
bool DesktopRemoteCanvas::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Tab and the app's shortcuts go to the customer's computer.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        key(static_cast<QKeyEvent *>(event));
        event->accept();
        return true;
    case QEvent::LanguageChange:
        setAccessibleName(i18n::t("Remote screen"));
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
}

// Once the focus is gone, key releases go to another widget; without this, a Ctrl held while
// switching windows would stay down on the remote side.
void DesktopRemoteCanvas::focusOutEvent(QFocusEvent *event)
{
    release();
    QWidget::focusOutEvent(event);
}

// Printable input without Ctrl, Alt or Meta goes out as text, so the local layout decides the
// character; everything else goes as a virtual key with down and up. Typing "a" sends one text
// message, while Ctrl+A sends 17 down, 65 down and later their ups. Keys with no mapping send
// nothing.
void DesktopRemoteCanvas::key(QKeyEvent *event)
{
    // X11 sends a release before each auto-repeated press; the key is still held.
    if (event->type() == QEvent::KeyRelease && event->isAutoRepeat())
        return;
    const std::optional<int> vk = desktop_remote_canvas::desktopVirtualKey(
        desktop_remote_canvas::evdevCode(event->nativeScanCode()), event->key());
    if (event->type() == QEvent::KeyPress) {
        const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        const QString text = event->text();
        // Enter, Escape, Backspace and Delete carry control characters as text (13, 27, 8 and
        // 127), so this test sends them down the virtual key path.
        const bool printable = !text.isEmpty()
            && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 32 && c.unicode() != 127; });
        if (!(event->modifiers() & chord) && printable) {
            send_(QJsonObject{{QStringLiteral("kind"), QStringLiteral("text")}, {QStringLiteral("text"), text}});
            return;
        }
        if (vk) {
            pressedKeys_.insert(*vk);
            send_(QJsonObject{{QStringLiteral("kind"), QStringLiteral("key")},
                              {QStringLiteral("key"), *vk},
                              {QStringLiteral("down"), true}});
        }
        return;
    }
    // Only keys reported as down are in the set, so the release of a key that was sent as text, or
    // already raised by release(), sends nothing.
    if (vk && pressedKeys_.remove(*vk))
        send_(QJsonObject{{QStringLiteral("kind"), QStringLiteral("key")},
                          {QStringLiteral("key"), *vk},
                          {QStringLiteral("down"), false}});
}

// One message raises everything, and the local record is cleared with it, so later up events for
// the same keys and buttons are not sent again.
void DesktopRemoteCanvas::release()
{
    pressedKeys_.clear();
    buttons_ = 0;
    send_(QJsonObject{{QStringLiteral("kind"), QStringLiteral("release")}});
}

std::optional<QPointF> DesktopRemoteCanvas::point(QPointF position) const
{
    return desktop_remote_canvas::desktopRemotePoint(position, QSizeF(surface_->size()), QSizeF(image_.size()));
}

void DesktopRemoteCanvas::move(QPointF position)
{
    if (const std::optional<QPointF> at = point(position))
        send_(remote_canvas_input::positioned("move", *at));
}

// A press on the bars is ignored. A release there has no position to send, so it raises everything
// instead; otherwise a drag ending outside the picture would leave the button down remotely.
void DesktopRemoteCanvas::button(QMouseEvent *event, bool press)
{
    const std::optional<QPointF> at = point(event->position());
    if (!at) {
        if (!press)
            release();
        return;
    }
    const int now = int(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
    // Finds the buttons that differ from the last reported state. With left held (1), pressing
    // right gives now = 3 and changed = 3 & ~1 = 2, so only right is sent. A release whose press
    // was never reported gives 0.
    const int changed = press ? (now & ~buttons_) : (buttons_ & ~now);
    buttons_ = now;
    // Qt's masks are the customer's: primary 1, secondary 2, middle 4.
    const struct
    {
        int mask;
        int button;
    } kinds[] = {{Qt::LeftButton, 0}, {Qt::RightButton, 2}, {Qt::MiddleButton, 1}};
    // The button number in the message is not the mask: right has mask 2 and number 2, but middle
    // has mask 4 and number 1.
    for (const auto &kind : kinds) {
        if (!(changed & kind.mask))
            continue;
        QJsonObject message = remote_canvas_input::positioned("button", *at);
        message.insert(QStringLiteral("button"), kind.button);
        message.insert(QStringLiteral("down"), press);
        send_(message);
    }
}

void DesktopRemoteCanvas::wheel(QWheelEvent *event)
{
    // Without the focus the surrounding views scroll.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    // Only the direction is kept: a delta of -15 and one of -360 both send -120, one standard
    // wheel step.
    const int delta = event->angleDelta().y() < 0 ? -120 : 120;
    send_(QJsonObject{{QStringLiteral("kind"), QStringLiteral("wheel")}, {QStringLiteral("delta"), delta}});
}
