#pragma once

// The full-screen page on which an attachment's image is looked at closely:
// fitted to the window, zoomed between 1 and 8 times and panned, with
// Download and, when the caller gives them, the previous and next image.

#include "customer/net/attachment_access.h"
#include "foundation/design/quorvia_ui_forms.h"

#include <QTransform>
#include <QUrl>
#include <QWidget>

#include <functional>

class AttachmentImageArea;

namespace image_viewer {

using attachment_access::isImageAttachment;

inline constexpr qreal kMinScale = 1;
inline constexpr qreal kMaxScale = 8;

class Viewer;

// Shows the viewer over the window of context: pushed on its page stack when
// it has one, else as a page covering that window. It is deleted when
// closed.
void show(QWidget *context, QWidget *viewer);

} // namespace image_viewer

class AttachmentImageViewer : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    AttachmentImageViewer(QUrl url, QString name, Callback onDownload, Callback onPrevious = {}, Callback onNext = {},
                          QWidget *parent = nullptr);

    // The area's transformation and its scale (the largest axis factor).
    QTransform transform() const;
    qreal scale() const;
    void zoom(qreal factor);
    void reset();
    // What a double click on the image area does.
    void doubleTap();
    void closePage();

    QuorButton *button(const QString &label) const;
    AttachmentImageArea *area() const { return area_; }

Q_SIGNALS:
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QuorButton *action(const char *label, QuorIcon icon, Callback callback);

    Callback onPrevious_;
    Callback onNext_;
    QList<QuorButton *> buttons_;
    AttachmentImageArea *area_ = nullptr;
    bool closing_ = false;
};

// The image area: the image fitted inside, under one transformation; a ring
// until it has loaded, "Attachment is unavailable" when it cannot be.
class AttachmentImageArea : public QWidget
{
    Q_OBJECT
public:
    AttachmentImageArea(QUrl url, AttachmentImageViewer *viewer);

    QTransform transform() const { return transform_; }
    void setTransform(const QTransform &transform);
    bool failed() const;
    bool loaded() const;
    // The image's fitted rectangle before the transformation.
    QRectF fittedRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class AttachmentImageViewer;
    void zoomAt(qreal factor, const QPointF &focal);

    QUrl url_;
    AttachmentImageViewer *viewer_;
    QTransform transform_;
    QPointF dragFrom_;
};
