#pragma once

// The icon of a conversation's channel: a small glyph per channel kind (the
// website chat, messengers, e-mail, the mobile SDK, applications) with the
// channel's name as its tooltip and accessible name.

#include "foundation/i18n/i18n.h"

#include <QString>
#include <QWidget>

class QPainter;

namespace channel_icon {

// What a channel kind shows: the asset under ":/assets/channels/", the
// label (translated where it is a word, brand names as they are) and
// whether a Telegram badge sits on the glyph (Telegram mini apps).
struct Glyph
{
    QString asset;
    QString label;
    bool telegramBadge = false;
};

// The glyph of a kind; an absent or empty kind is the website chat.
Glyph glyphFor(const QString &kind);

// The resource path of an asset (":/assets/channels/" + asset).
QString assetPath(const QString &asset);

// Paints the glyph of a kind into a size-by-size box at topLeft; a Telegram
// badge may stick out by 0.08 × size at the bottom right.
void paint(QPainter &painter, const QPointF &topLeft, qreal size, const QString &kind);

// Makes ChannelIcon widgets announce themselves as images (done by the first
// one made).
void installAccessibility();

} // namespace channel_icon

// The channel icon as a widget: size by size (14 in the list and the
// conversation header, 16 in the customer panel and analytics), announced
// as an image named by the channel's label, which is also its tooltip.
class ChannelIcon : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit ChannelIcon(const QString &kind = {}, qreal size = 14, QWidget *parent = nullptr);

    void setKind(const QString &kind);
    QString kind() const { return kind_; }
    QString label() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    void describe();

    QString kind_;
    qreal size_;
};
