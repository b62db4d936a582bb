#pragma once

// The customer's screen during remote control: the latest relay image, and
// the operator's pointer, wheel and keys turned into input messages.

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QJsonObject>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace desktop_remote_canvas {

// The largest image side the canvas decodes; a larger image is refused.
inline constexpr int kMaxImageSide = 8192;

// `point` in a view of `view` size showing an image of `image` size fitted
// inside it (proportions kept, centred), as fractions of the image's width
// and height from its top-left corner: each from 0 up to, not including, 1.
// Nothing when the point lies outside the image or a size is empty.
std::optional<QPointF> desktopRemotePoint(QPointF point, QSizeF view, QSizeF image);

// The Windows virtual-key code of a key: letters, digits and F1-F12 by their
// physical place (`evdevCode`, the Linux input event code; 0 when unknown),
// the named keys by their logical key (`qtKey`, a Qt::Key). Nothing for a
// key the customer's side has no code for.
std::optional<int> desktopVirtualKey(quint32 evdevCode, int qtKey);

// The Linux input event code of a key event's native scan code (an XKB
// keycode on X11 and Wayland, 8 above the input event code); 0 when unknown.
quint32 evdevCode(quint32 nativeScanCode);

// Decodes one relay image (its first frame) within Qt's allocation limit.
// A null image when the bytes cannot be decoded or a side is larger than
// kMaxImageSide. Safe to call on any thread.
QImage decodeImage(const QByteArray &bytes);

} // namespace desktop_remote_canvas

class DesktopRemoteSurface;

class DesktopRemoteCanvas : public QWidget
{
    Q_OBJECT
public:
    // `send` takes one input message ("kind" and its fields); `onError` is
    // called when an image cannot be decoded.
    DesktopRemoteCanvas(bool actualSize, std::function<void(const QJsonObject &)> send, std::function<void()> onError,
                        QWidget *parent = nullptr);
    ~DesktopRemoteCanvas() override;

    // The encoded bytes of the newest image from the relay.
    void setBytes(const QByteArray &bytes);
    // Shows the image at its own pixel size instead of fitted.
    void setActualSize(bool actualSize);
    bool actualSize() const { return actualSize_; }

    // The image on show (null until the first one is decoded).
    QImage image() const { return image_; }
    // The area the image is drawn in, which takes the pointer.
    QWidget *surface() const;
    // Decodes that have finished (whether they gave an image or not).
    int decodesFinished() const { return decodesFinished_; }
    // A decode is running.
    bool decoding() const { return decoding_; }

Q_SIGNALS:
    // A newly decoded image is on show.
    void imageShown();

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class DesktopRemoteSurface;

    void decode();
    void onDecoded();
    void key(QKeyEvent *event);
    void release();
    std::optional<QPointF> point(QPointF position) const;
    void move(QPointF position);
    void button(QMouseEvent *event, bool press);
    void wheel(QWheelEvent *event);
    void applySize();

    bool actualSize_ = false;
    std::function<void(const QJsonObject &)> send_;
    std::function<void()> onError_;

    QScrollArea *scroll_ = nullptr;
    DesktopRemoteSurface *surface_ = nullptr;
    QImage image_;
    QImage previousImage_;
    QByteArray bytes_;
    std::optional<QByteArray> pending_;
    bool decoding_ = false;
    bool failed_ = false;
    int decodesFinished_ = 0;
    QFutureWatcher<QImage> watcher_;
    QSet<int> pressedKeys_;
    int buttons_ = 0;
};
