#pragma once

// The pictures of a conversation's customer: the conversation's avatar image
// (CustomerAvatar, with an initials avatar until it has loaded or when it
// cannot) and a picture painted from a visitor id (VisitorAvatar). Both are
// hidden from assistive technology: the row or header around them carries
// the name. The list's delegate paints the same pictures through the
// painting functions.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

// A square of 2 × radius, clipped to a circle, painted from the seed of an id.
class VisitorAvatar : public QWidget
{
    Q_OBJECT
public:
    explicit VisitorAvatar(const QString &id = {}, qreal radius = 20, QWidget *parent = nullptr);

    void setId(const QString &id);
    QString id() const { return id_; }
    quint32 seed() const { return seed_; }
    QSize sizeHint() const override;

    // FNV-style hash of the id's UTF-16 code units, kept to 31 bits; the
    // empty id gives 2166136261.
    static quint32 seedFor(const QString &id);
    // The picture of a seed in a square (clipped to a circle).
    static void paint(QPainter &painter, const QRectF &square, quint32 seed);

    // The three colours of a seed: background, primary and accent.
    struct Colors
    {
        QColor background;
        QColor primary;
        QColor accent;
    };
    static Colors colorsFor(quint32 seed);
    // Standard HSL (hue in degrees) to an opaque colour, channels rounded.
    static QColor fromHsl(double hue, double saturation, double lightness);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString id_;
    quint32 seed_;
    qreal radius_;
};

namespace customer_avatar {
// Paints a conversation avatar into a square: the image of avatarUrl once
// loaded (scaled to cover, clipped to a rounded square of cornerRadius),
// otherwise the initials avatar of the name. apiBase "" is the current
// region's API address. Loading starts on first use.
void paint(QPainter &painter, const QRectF &square, const QString &avatarUrl, const QString &apiBase,
           qreal cornerRadius, const QString &fallbackName);
// The initials avatar of a name (the chip colour, radius 16, the accent
// initial in 14 px, weight 600).
void paintInitials(QPainter &painter, const QRectF &square, const QString &name, qreal cornerRadius = 16);
} // namespace customer_avatar

// The conversation's avatar image as a widget: size by size, the fallback
// widget (owned) shown until the image has loaded and whenever it fails.
class CustomerAvatar : public QWidget
{
    Q_OBJECT
public:
    CustomerAvatar(const QString &avatarUrl, const QString &apiBase, qreal size, qreal cornerRadius, QWidget *fallback,
                   QWidget *parent = nullptr);

    // Whether the image is shown (else the fallback).
    bool showsImage() const;
    QWidget *fallback() const { return fallback_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();

    QString avatarUrl_;
    QString apiBase_;
    qreal size_;
    qreal cornerRadius_;
    QPointer<QWidget> fallback_;
};
