#include "inbox/ui/channel_icon.h"

#include "foundation/i18n/i18n.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

namespace channel_icon {

namespace {

QSvgRenderer *rendererFor(const QString &asset)
{
    static QHash<QString, QSvgRenderer *> renderers;
    QSvgRenderer *&renderer = renderers[asset];
    if (!renderer)
        renderer = new QSvgRenderer(assetPath(asset));
    return renderer;
}

const QImage &imageFor(const QString &asset)
{
    // Never destroyed: no image is left for the C runtime's exit handlers,
    // which run after Qt's own.
    static auto *const images = new QHash<QString, QImage>;
    auto found = images->find(asset);
    if (found == images->end())
        found = images->insert(asset, QImage(assetPath(asset)));
    return *found;
}

void paintAsset(QPainter &painter, const QRectF &box, const QString &asset)
{
    if (asset.endsWith(QLatin1String(".png"))) {
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(box, box.width() / 4, box.width() / 4);
        painter.setClipPath(clip, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, imageFor(asset));
        painter.restore();
        return;
    }
    rendererFor(asset)->render(&painter, box);
}

} // namespace

Glyph glyphFor(const QString &kind)
{
    const auto word = [](const char *key) { return i18n::t(QString::fromLatin1(key)); };
    if (kind.isEmpty() || kind == QLatin1String("website"))
        return {QStringLiteral("chat.svg"), word("Website")};
    if (kind == QLatin1String("api"))
        return {QStringLiteral("apps.svg"), word("Application integration")};
    if (kind == QLatin1String("web_app"))
        return {QStringLiteral("apps.svg"), word("Web application")};
    if (kind == QLatin1String("telegram_miniapp"))
        return {QStringLiteral("apps.svg"), QStringLiteral("Telegram · ") + word("Web application"), true};
    if (kind == QLatin1String("telegram"))
        return {QStringLiteral("telegram.svg"), QStringLiteral("Telegram")};
    if (kind == QLatin1String("wwchat"))
        return {QStringLiteral("wwchat.png"), QStringLiteral("WWChat")};
    if (kind == QLatin1String("max"))
        return {QStringLiteral("max.svg"), QStringLiteral("MAX")};
    if (kind == QLatin1String("vk"))
        return {QStringLiteral("vk.svg"), QStringLiteral("VK")};
    if (kind == QLatin1String("avito"))
        return {QStringLiteral("apps.svg"), QStringLiteral("Avito")};
    if (kind == QLatin1String("whatsapp"))
        return {QStringLiteral("whatsapp.svg"), QStringLiteral("WhatsApp Business")};
    if (kind == QLatin1String("messenger"))
        return {QStringLiteral("messenger.svg"), QStringLiteral("Facebook Messenger")};
    if (kind == QLatin1String("instagram"))
        return {QStringLiteral("instagram.svg"), QStringLiteral("Instagram Direct")};
    if (kind == QLatin1String("email") || kind == QLatin1String("email_domain"))
        return {QStringLiteral("email.svg"), word("Email")};
    if (kind == QLatin1String("sdk"))
        return {QStringLiteral("sdk.svg"), word("Mobile SDK")};
    return {QStringLiteral("chat.svg"), word("Conversation")};
}

QString assetPath(const QString &asset)
{
    return QStringLiteral(":/assets/channels/") + asset;
}

void paint(QPainter &painter, const QPointF &topLeft, qreal size, const QString &kind)
{
    const Glyph glyph = glyphFor(kind);
    const QRectF box(topLeft, QSizeF(size, size));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintAsset(painter, box, glyph.asset);
    if (glyph.telegramBadge) {
        // The Telegram glyph at 0.48 × size on a white circle (1 px around
        // it), sticking out by 0.08 × size at the bottom right.
        const qreal badge = 0.48 * size + 2;
        const QRectF circle(box.right() + 0.08 * size - badge, box.bottom() + 0.08 * size - badge, badge, badge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(circle);
        paintAsset(painter, circle.adjusted(1, 1, -1, -1), QStringLiteral("telegram.svg"));
    }
    painter.restore();
}

} // namespace channel_icon

ChannelIcon::ChannelIcon(const QString &kind, qreal size, QWidget *parent) : QWidget(parent), kind_(kind), size_(size)
{
    channel_icon::installAccessibility();
    setAttribute(Qt::WA_TranslucentBackground);
    describe();
}

void ChannelIcon::setKind(const QString &kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    describe();
    update();
}

QString ChannelIcon::label() const
{
    return channel_icon::glyphFor(kind_).label;
}

void ChannelIcon::describe()
{
    const QString text = label();
    setToolTip(text.toHtmlEscaped());
    setAccessibleName(text);
}

QSize ChannelIcon::sizeHint() const
{
    const int side = int(std::ceil(size_));
    return {side, side};
}

void ChannelIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    channel_icon::paint(painter, QPointF((width() - size_) / 2, (height() - size_) / 2), size_, kind_);
}

void ChannelIcon::retranslate()
{
    describe();
}

namespace {

// Announced as an image named by the channel's label.
class ChannelIconAccessible : public QAccessibleWidget
{
public:
    explicit ChannelIconAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

QAccessibleInterface *channelIconFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ChannelIcon") && object && object->isWidgetType())
        return new ChannelIconAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void channel_icon::installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(channelIconFactory);
    }
}
