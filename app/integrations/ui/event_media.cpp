/*
 * Lays out an event's attachments, paints them, tells which part a point hits, and provides the
 * live widget and the full-size gallery for the same attachments. EventMediaLayout::make is the
 * shared source of geometry: the painter, the hit test and the widget's placement of its children
 * work from its rectangles, so painted and real controls coincide. EventPreviewCache keeps the
 * state of each attachment by id; painting an image it does not know yet starts the fetch, and its
 * changed signal makes the widget lay out and paint again. Links are fetched in coroutines that
 * may resume after their owner is gone, so a QPointer to the owner is checked before members are
 * touched again.
 */
#include "integrations/ui/event_media.h"

#include "customer/net/attachment_image_provider.h"
#include "customer/ui/image_viewer.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "integrations/base/integrations_log.h"
#include "integrations/ui/event_video.h"
#include "integrations/ui/events_metrics.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

namespace MediaM = EventsMetrics;

constexpr QuorIcon kMediaFileIcon{0xe24d};  // insert_drive_file
constexpr QuorIcon kMediaVideoIcon{0xe039}; // play_circle_outline
// Error fields hold this untranslated key; it goes through i18n::t only where it is shown, under a
// file tile or on the gallery's retry button.
constexpr const char *kMediaUnavailable = i18n::key("Attachment is unavailable");
// The provider is asked for status, image, load and drop with this one width. They have to agree:
// imageFinished ignores results of another width, so a mismatch would leave a tile on its spinner.
constexpr int kPreviewWidth = attachment_image_provider::kThumbnailWidth;

QFont mediaNameFont()
{
    return quorvia_style::font(QuorMetrics::kBodyTextSize, QFont::Medium);
}

QFont mediaCaptionFont()
{
    return quorvia_style::font(QuorMetrics::kCaptionTextSize);
}

QFont mediaButtonFont()
{
    return quorvia_style::font(QuorMetrics::kControlTextSize, QFont::DemiBold);
}

QString mediaName(const EventAttachment &attachment)
{
    return attachment.name.isEmpty() ? i18n::t("File") : attachment.name;
}

// The width follows the translated label, so layouts differ between languages. The rectangles for
// Download and Retry come from here, which ties what is painted to what answers a click.
int mediaButtonWidth(const QString &label)
{
    const QMargins padding = QuorMetrics::kButtonPadding;
    return QFontMetrics(mediaButtonFont()).horizontalAdvance(label) + padding.left() + padding.right();
}

// Measures the wrapped name in a rectangle too tall to limit it, then keeps the result between one
// and two lines: a name that wraps to five lines still gets the height of two. The width is raised
// to at least 1 so a very narrow tile still measures.
int mediaNameHeight(const QString &name, int width)
{
    const QFontMetrics metrics(mediaNameFont());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap, name);
    return std::clamp(bounds.height(), metrics.lineSpacing(), 2 * metrics.lineSpacing());
}

void paintPill(QPainter *painter, const QRect &rect, const QString &label, QuorButtonKind kind)
{
    const QuorButtonColors colors = quorvia_style::buttonColors(kind, true, false, false);
    QPainterPath pill;
    // The half pixel inset puts the hairline on pixel centres, so it stays sharp and inside rect.
    pill.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), QuorMetrics::kButtonRadius,
                        QuorMetrics::kButtonRadius);
    painter->fillPath(pill, colors.fill);
    if (colors.border.isValid()) {
        painter->setPen(QPen(colors.border, QuorMetrics::kHairline));
        painter->drawPath(pill);
    }
    painter->setFont(mediaButtonFont());
    painter->setPen(colors.foreground);
    painter->drawText(rect, Qt::AlignCenter, label);
}

// QRect::center() rounds down, so even sizes land a pixel up and left of the exact middle: a 20 px
// square in a 100 px area starting at 0 takes 49 as the centre and starts at 39.
QRect centred(const QRect &area, const QSize &size)
{
    return QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

// The video's "Play video" button as the real one shows it, centred in box.
void paintPlayButton(QPainter *painter, const QRect &box)
{
    constexpr QuorIcon kPlayArrow{0xe037}; // play_arrow
    const QString label = i18n::t("Play video");
    const QFont font = quorvia_style::font(QuorMetrics::kControlTextSize, QFont::DemiBold);
    const QMargins padding = QuorMetrics::kButtonPadding;
    const int icon = int(QuorMetrics::kIconSize);
    // Rounded up with one pixel to spare, so that fractional text widths do not make the label
    // elide when there is room for it.
    const int text = int(std::ceil(QFontMetricsF(font).horizontalAdvance(label))) + 1;
    // In a box narrower than the full button the pill shrinks to the box, and the label is elided
    // to what remains beside the icon.
    const int width = std::min(padding.left() + icon + QuorMetrics::kButtonGap + text + padding.right(), box.width());
    const QRect pill = centred(box, QSize(width, QuorMetrics::kButtonMinHeight));
    const QuorButtonColors colors = quorvia_style::buttonColors(QuorButtonKind::primary, true, false, false);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(pill), QuorMetrics::kButtonRadius, QuorMetrics::kButtonRadius);
    painter->fillPath(shape, colors.fill);
    const QRect content = pill.marginsRemoved(QMargins(padding.left(), 0, padding.right(), 0));
    painter->setFont(quorvia_style::iconFont(icon));
    painter->setPen(colors.foreground);
    painter->drawText(QRect(content.left(), content.top(), icon, content.height()), Qt::AlignCenter, kPlayArrow.text());
    painter->setFont(font);
    const QRect words = content.adjusted(icon + QuorMetrics::kButtonGap, 0, 0, 0);
    painter->drawText(words, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(font).elidedText(label, Qt::ElideRight, words.width()));
}

// The glyph is sized by the rectangle's height, so the caller's layout alone decides how big the
// icon is.
void paintIcon(QPainter *painter, const QRect &rect, QuorIcon icon, QuorColorRole role)
{
    painter->setFont(quorvia_style::iconFont(rect.height()));
    painter->setPen(quorvia_style::color(role));
    painter->drawText(rect, Qt::AlignCenter, QString::fromUcs4(&icon.codepoint, 1));
}

void paintSpinnerArc(QPainter *painter, const QRect &area, int size)
{
    painter->setPen(QPen(quorvia_style::color(QuorColorRole::accent), 2));
    painter->setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: this starts at twelve o'clock and sweeps
    // three quarters of a circle counter-clockwise. The inset of 2 keeps the 2 px pen within the
    // square. The arc is still; nothing here animates it.
    painter->drawArc(centred(area, QSize(size, size)).adjusted(2, 2, -2, -2), 90 * 16, 270 * 16);
}

// Used by both paint and hit, so the pill that is seen is the area that answers. Cutting it to the
// tile keeps a long translated label from reaching into the neighbouring tile.
QRect retryRect(const QRect &box)
{
    const QString label = i18n::t("Retry");
    return centred(box, QSize(mediaButtonWidth(label), MediaM::kActionRowHeight)).intersected(box);
}

// The image tile as a control: its name for assistive technology, a focus
// ring; the preview under it is painted by the media view.
class MediaImageButton : public PressButton
{
public:
    using PressButton::PressButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(quorvia_style::color(QuorColorRole::accent), QuorMetrics::kFocusRingWidth));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), MediaM::kImageTileRadius,
                                MediaM::kImageTileRadius);
    }
};

} // namespace

// ---- layout

int EventMediaLayout::columns(int width)
{
    return width >= MediaM::kMediaColumnsFrom ? 3 : 2;
}

// Fills rows from left to right. A single image takes the full width at 4:3; three images in two
// columns give the first a full-width 16:9 row. For example, with a gap of 8 and a width of 308,
// the first of three is 308 by 173.25, and the other two are 150 by 112.5, side by side from y
// 181.25. Rounding to whole pixels happens only when a rectangle is stored, so errors do not add
// up along a row.
QList<QRect> EventMediaLayout::grid(int count, int width)
{
    QList<QRect> rects;
    const int c = columns(width);
    const qreal gap = MediaM::kMediaGap;
    qreal x = 0;
    qreal y = 0;
    qreal line = 0;
    for (int i = 0; i < count; ++i) {
        const bool wideFirst = count == 3 && c == 2 && i == 0;
        const qreal tileWidth = count == 1 || wideFirst ? width : (width - (c - 1) * gap) / c;
        const qreal tileHeight = wideFirst ? tileWidth * 9 / 16 : tileWidth * 3 / 4;
        // The half pixel of tolerance keeps floating point error from pushing the last tile of a
        // full row onto the next line. The x > 0 test means a full-width tile never wraps away
        // from an empty row.
        if (x > 0 && x + tileWidth > width + 0.5) {
            y += line + gap;
            x = 0;
            line = 0;
        }
        rects.append(QRectF(x, y, tileWidth, tileHeight).toRect());
        x += tileWidth + gap;
        line = std::max(line, tileHeight);
    }
    return rects;
}

// Works in two passes: images go into the grid at the top, then the other attachments follow as
// full-width tiles, one below the other. Tiles therefore come in display order, while
// Tile::attachment keeps the index in the given list. errorOf may be empty, which leaves out the
// error lines; an empty list gives height 0.
EventMediaLayout EventMediaLayout::make(const QList<EventAttachment> &attachments, int width,
                                        const std::function<QString(const QString &id)> &errorOf)
{
    EventMediaLayout layout;
    width = std::max(width, 1);
    int images = 0;
    for (const EventAttachment &attachment : attachments)
        images += attachment.image ? 1 : 0;
    const QList<QRect> grid = EventMediaLayout::grid(images, width);
    int y = 0;
    int image = 0;
    for (int i = 0; i < attachments.size(); ++i) {
        if (!attachments.at(i).image)
            continue;
        Tile tile;
        tile.attachment = i;
        // The position among the images alone, which is what the gallery counts by. Painting, hit
        // testing and placement also recognise an image tile by this being zero or more.
        tile.image = image;
        tile.box = grid.at(image++);
        // QRect::bottom() is the last row inside the rectangle, so the first free row is one
        // further. The same + 1 appears wherever this function continues after a rectangle.
        y = std::max(y, tile.box.bottom() + 1);
        layout.tiles.append(tile);
    }
    const QFontMetrics caption(mediaCaptionFont());
    const QFontMetrics small(quorvia_style::font(QuorMetrics::kSmallTextSize));
    const int padding = MediaM::kFileTilePadding;
    for (int i = 0; i < attachments.size(); ++i) {
        const EventAttachment &attachment = attachments.at(i);
        if (attachment.image)
            continue;
        // The gap goes between tiles only: a first file with no images above it starts at 0.
        if (y > 0)
            y += MediaM::kMediaGap;
        Tile tile;
        tile.attachment = i;
        // Only the left, top, width and right edge of this rectangle are used; its height stays 0
        // because the content's height is found step by step in cy.
        const QRect inner(padding, y + padding, width - 2 * padding, 0);
        int cy = inner.top();
        if (attachment.video) {
            tile.video = QRect(inner.left(), cy, inner.width(), EventVideo::inlineHeight(inner.width()));
            cy += tile.video.height() + MediaM::kMediaGap;
        }
        tile.icon = QRect(inner.left(), cy, MediaM::kFileIconSize, MediaM::kFileIconSize);
        const int textLeft = tile.icon.right() + 1 + MediaM::kFileIconGap;
        // Both edges are inclusive, hence the + 1. With a padding of 12, a width of 300, an icon
        // of 24 and a gap of 8, inner ends at 287 and the text starts at 44, which leaves 244
        // pixels.
        const int textWidth = std::max(1, inner.right() - textLeft + 1);
        const int nameHeight = mediaNameHeight(mediaName(attachment), textWidth);
        tile.name = QRect(textLeft, cy, textWidth, nameHeight);
        tile.size = QRect(textLeft, cy + nameHeight, textWidth, caption.lineSpacing());
        // The row is as tall as the icon or the two text lines, whichever is more, so the button
        // below overlaps neither.
        cy += std::max(MediaM::kFileIconSize, nameHeight + caption.lineSpacing()) + MediaM::kMediaGap;
        tile.download = QRect(inner.left(), cy, mediaButtonWidth(i18n::t("Download")), MediaM::kActionRowHeight);
        cy += MediaM::kActionRowHeight;
        // The line exists only while there is an error, so the height of the media changes when an
        // error appears or goes. Whoever caches or assigns that height has to ask again after the
        // cache emits changed.
        if (errorOf && !errorOf(attachment.id).isEmpty()) {
            tile.error = QRect(inner.left(), cy + MediaM::kMediaGap / 2, inner.width(), small.lineSpacing());
            cy = tile.error.bottom() + 1;
        }
        tile.box = QRect(0, y, width, cy - y + padding);
        y = tile.box.bottom() + 1;
        layout.tiles.append(tile);
    }
    layout.height = y;
    return layout;
}

// ---- preview cache

EventPreviewCache::EventPreviewCache(ApiCall api, QString origin, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , origin_(event_media::origin(origin))
    , scaled_(MediaM::kPreviewCacheTiles)
{
    // The provider is one shared instance, so this slot also hears of images that other parts
    // asked for; imageFinished sorts them out.
    connect(AttachmentImageProvider::instance(), &AttachmentImageProvider::finished, this,
            &EventPreviewCache::imageFinished);
}

// Joins two sources: the entry tells how fetching the link went, and once there is a link the
// provider tells how loading the image went. The order matters, as a running retry must show as
// loading. An unknown id is idle, and so is an entry that was made only to hold a download error.
EventPreviewCache::Status EventPreviewCache::status(const QString &id) const
{
    const auto found = entries_.constFind(id);
    if (found == entries_.constEnd())
        return Status::idle;
    if (found->loading)
        return Status::loading;
    if (found->failed)
        return Status::failed;
    if (found->url.isEmpty())
        return Status::idle;
    switch (AttachmentImageProvider::instance()->status(found->url, kPreviewWidth)) {
    case AttachmentImageProvider::Status::Ready:
        return Status::ready;
    case AttachmentImageProvider::Status::Failed:
        return Status::failed;
    default:
        return Status::loading;
    }
}

QPixmap EventPreviewCache::tile(const QString &id, const QSize &size) const
{
    const auto found = entries_.constFind(id);
    if (found == entries_.constEnd() || found->url.isEmpty() || size.isEmpty())
        return {};
    // The size is part of the key, as in "id@120x90", because the same image is cut differently
    // for the grid of another card width.
    const QString key = id + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
        + QString::number(size.height());
    if (const QPixmap *cached = scaled_.object(key))
        return *cached;
    const QImage image = AttachmentImageProvider::instance()->image(found->url, kPreviewWidth);
    if (image.isNull())
        return {};
    // Scales until the tile is covered and then cuts out the middle: an image of 400 by 300 for a
    // tile of 100 by 100 becomes 133 by 100 and loses the columns at both sides.
    const QImage cover = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage cropped = cover.copy(centred(cover.rect(), size));
    auto *pixmap = new QPixmap(QPixmap::fromImage(cropped));
    // Copied before the insert, because the cache owns the pixmap from then on and may delete it.
    // The copy shares its pixels, so it costs little.
    const QPixmap result = *pixmap;
    scaled_.insert(key, pixmap);
    return result;
}

// Called from painting, so it must be cheap to repeat: an entry of any state, failed ones
// included, ends it here. Only retry starts a failed preview again.
void EventPreviewCache::request(const QString &id)
{
    if (entries_.contains(id))
        return;
    // Set before the timer is queued, so further paints in this turn see loading and do not queue
    // a second fetch.
    entries_[id].loading = true;
    // Not from inside a paint: the request starts on the next turn.
    QTimer::singleShot(0, this, [this, id] {
        QCoro::Task<> task = load(id);
        quiet_task::spawn(this, std::move(task), "load an event image preview", integrationsLog());
    });
}

// Unlike request, this starts again whatever the earlier outcome was, and does so at once: a QCoro
// task runs until its first suspension, so load's first changed signal is emitted before retry
// returns. A fetch that is under way is left alone.
void EventPreviewCache::retry(const QString &id)
{
    Entry &entry = entries_[id];
    if (entry.loading)
        return;
    entry.loading = true;
    QCoro::Task<> task = load(id);
    quiet_task::spawn(this, std::move(task), "load an event image preview", integrationsLog());
}

// Takes the id by value, because the coroutine's frame has to keep it across the suspension. Emits
// changed twice: first so that views show the spinner, then with the outcome of the link request.
// The image itself finishes later, through imageFinished.
QCoro::Task<> EventPreviewCache::load(QString id)
{
    const QPointer self(this);
    Entry &entry = entries_[id];
    entry.loading = true;
    entry.failed = false;
    if (!entry.url.isEmpty()) {
        // A retry after the image failed: the next display loads it again.
        AttachmentImageProvider::instance()->drop(entry.url, kPreviewWidth);
        entry.url.clear();
    }
    Q_EMIT changed(id);
    ++accessRequests_;
    QUrl url;
    bool failed = false;
    try {
        url = co_await event_media::link(api_, id, QStringLiteral("preview"), origin_);
    } catch (const std::exception &failure) {
        failed = true;
        qCDebug(integrationsLog) << "event image preview unavailable:" << failure.what();
    }
    if (!self)
        co_return;
    // Looked up again rather than reusing the earlier reference: other ids may have been added
    // during the wait, and a growing QHash moves its entries.
    Entry &done = entries_[id];
    done.loading = false;
    done.failed = failed;
    // Stays empty after a failure, where the failed flag decides the status. After a success the
    // provider's own status takes over from here.
    done.url = url;
    if (!failed)
        AttachmentImageProvider::instance()->load(url, kPreviewWidth);
    Q_EMIT changed(id);
}

// The provider reports a link, not an attachment id, so the entries are searched for it, and
// several ids may match. The last argument is not used; receivers of changed read the outcome from
// status().
void EventPreviewCache::imageFinished(const QUrl &url, int width, bool)
{
    if (width != kPreviewWidth)
        return;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        if (it->url == url)
            Q_EMIT changed(it.key());
    }
}

QString EventPreviewCache::error(const QString &id) const
{
    // value() returns a default entry for an unknown id and inserts nothing. Inserting one here
    // would matter, since request skips ids that already have an entry.
    return entries_.value(id).error;
}

// Fetches a fresh download link and hands it to the platform's opener. A link that cannot be had
// and an opener that reports failure end the same way, with an error line under the file; success
// changes nothing on screen.
QCoro::Task<> EventPreviewCache::download(QString id)
{
    const QPointer self(this);
    // Takes away the message of an earlier attempt before the new one starts. contains() is asked
    // first so that operator[] does not create an entry for an attachment that has had no trouble.
    if (entries_.contains(id) && !entries_[id].error.isEmpty()) {
        entries_[id].error.clear();
        Q_EMIT changed(id);
    }
    bool opened = false;
    try {
        const QUrl url = co_await event_media::link(api_, id, QStringLiteral("download"), origin_);
        if (!self)
            co_return;
        opened = url_opener::open(url);
    } catch (const std::exception &failure) {
        qCDebug(integrationsLog) << "event attachment download unavailable:" << failure.what();
    }
    if (!self || opened)
        co_return;
    entries_[id].error = QString::fromLatin1(kMediaUnavailable);
    Q_EMIT changed(id);
}

// ---- painting

namespace event_media_paint {

// The attachments must be the list the layout was made from, because tiles refer to them by index.
// Tile coordinates start at the media's own corner, and origin moves them to their place on the
// card.
void paint(QPainter *painter, const QPoint &origin, const EventMediaLayout &layout,
           const QList<EventAttachment> &attachments, EventPreviewCache *cache)
{
    painter->save();
    painter->translate(origin);
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor line = quorvia_style::color(QuorColorRole::line);
    for (const EventMediaLayout::Tile &tile : layout.tiles) {
        const EventAttachment &attachment = attachments.at(tile.attachment);
        if (tile.image >= 0) {
            QPainterPath path;
            path.addRoundedRect(QRectF(tile.box).adjusted(0.5, 0.5, -0.5, -0.5), MediaM::kImageTileRadius,
                                MediaM::kImageTileRadius);
            painter->fillPath(path, quorvia_style::color(QuorColorRole::canvas));
            // With no cache an image tile counts as failed and shows the Retry pill; hit makes the
            // same choice.
            const EventPreviewCache::Status status = cache ? cache->status(attachment.id)
                                                           : EventPreviewCache::Status::failed;
            // Painting is what starts a preview, so images that are never painted are not fetched
            // through here. The status was read before the request, so this pass still draws the
            // spinner.
            if (status == EventPreviewCache::Status::idle && cache)
                cache->request(attachment.id);
            if (status == EventPreviewCache::Status::ready) {
                const QPixmap pixmap = cache->tile(attachment.id, tile.box.size());
                painter->save();
                // The clip rounds the pixmap's corners. It is dropped again before the border is
                // drawn, which would otherwise lose its outer half.
                painter->setClipPath(path);
                painter->drawPixmap(tile.box.topLeft(), pixmap);
                painter->restore();
            } else if (status == EventPreviewCache::Status::failed) {
                paintPill(painter, retryRect(tile.box), i18n::t("Retry"), QuorButtonKind::quiet);
            } else {
                paintSpinnerArc(painter, tile.box, MediaM::kTileSpinner);
            }
            painter->setPen(QPen(line, QuorMetrics::kHairline));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
            continue;
        }
        QPainterPath frame;
        frame.addRoundedRect(QRectF(tile.box).adjusted(0.5, 0.5, -0.5, -0.5), MediaM::kFileTileRadius,
                             MediaM::kFileTileRadius);
        painter->setPen(QPen(line, QuorMetrics::kHairline));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(frame);
        if (!tile.video.isEmpty()) {
            // Only a 16:9 box at the top is painted, 180 high for a width of 320; any further
            // height that the inline player reserves stays empty.
            const QRect box(tile.video.topLeft(), QSize(tile.video.width(), tile.video.width() * 9 / 16));
            QPainterPath video;
            video.addRoundedRect(QRectF(box), MediaM::kVideoRadius, MediaM::kVideoRadius);
            // As the video's own box: dark, with its labelled play button.
            painter->fillPath(video, QuorColors::mediaBackdrop());
            paintPlayButton(painter, box);
        }
        paintIcon(painter, tile.icon, attachment.video ? kMediaVideoIcon : kMediaFileIcon, QuorColorRole::accent);
        painter->setFont(mediaNameFont());
        painter->setPen(quorvia_style::color(QuorColorRole::ink));
        const QFontMetrics nameMetrics(mediaNameFont());
        const QString name = mediaName(attachment);
        // Word wrap does not break inside a word, so a long name without spaces measures a single
        // line though it is too wide. Such names are elided here, while names measured taller than
        // a line are wrapped.
        if (tile.name.height() > nameMetrics.lineSpacing())
            painter->drawText(tile.name, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name);
        else
            painter->drawText(tile.name, Qt::AlignLeft | Qt::AlignVCenter,
                              nameMetrics.elidedText(name, Qt::ElideRight, tile.name.width()));
        painter->setFont(mediaCaptionFont());
        painter->setPen(quorvia_style::color(QuorColorRole::muted));
        painter->drawText(tile.size, Qt::AlignLeft | Qt::AlignVCenter, attachment.sizeText());
        paintPill(painter, tile.download, i18n::t("Download"), QuorButtonKind::quiet);
        if (!tile.error.isEmpty() && cache) {
            painter->setFont(quorvia_style::font(QuorMetrics::kSmallTextSize));
            painter->setPen(quorvia_style::color(QuorColorRole::danger));
            painter->drawText(tile.error, Qt::AlignLeft | Qt::AlignVCenter, i18n::t(cache->error(attachment.id)));
        }
    }
    painter->restore();
}

// The counterpart of paint, to be changed together with it: it reads the same layout and the same
// status. The first tile that contains the point decides. An image still loading, or a spot beside
// a control, gives an empty Hit.
Hit hit(const EventMediaLayout &layout, const QList<EventAttachment> &attachments, const EventPreviewCache *cache,
        const QPoint &point)
{
    for (const EventMediaLayout::Tile &tile : layout.tiles) {
        if (!tile.box.contains(point))
            continue;
        if (tile.image >= 0) {
            const EventPreviewCache::Status status = cache ? cache->status(attachments.at(tile.attachment).id)
                                                           : EventPreviewCache::Status::failed;
            // Carries both indexes, as they differ once files and images are mixed: for a PDF, a
            // PNG and a JPG, a click on the JPG gives attachment 2 and image 1.
            if (status == EventPreviewCache::Status::ready)
                return {Hit::image, tile.attachment, tile.image};
            if (status == EventPreviewCache::Status::failed && retryRect(tile.box).contains(point))
                return {Hit::retry, tile.attachment, tile.image};
            return {};
        }
        if (tile.download.contains(point))
            return {Hit::download, tile.attachment, -1};
        // The whole video area answers, not just the painted play button.
        if (!tile.video.isEmpty() && tile.video.contains(point))
            return {Hit::play, tile.attachment, -1};
        return {};
    }
    return {};
}

} // namespace event_media_paint

// ---- the widget

EventMedia::EventMedia(QList<EventAttachment> attachments, ApiCall api, QString origin, EventPreviewCache *cache,
                       QWidget *parent)
    : QWidget(parent)
    , attachments_(std::move(attachments))
    , api_(api.boundTo(this))
    , origin_(event_media::origin(origin))
    , cache_(cache ? cache : new EventPreviewCache(api_, origin_, this))
{
    // A cache passed in is shared with its owner; without one the widget makes its own as a child.
    // That initializer reads api_ and origin_, so both have to be declared before cache_ in the
    // class.
    setObjectName(QStringLiteral("event-media"));
    setAttribute(Qt::WA_TranslucentBackground);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Images first, then files: the order they are shown and reached by Tab.
    QList<int> order;
    for (int i = 0; i < attachments_.size(); ++i) {
        if (attachments_.at(i).image)
            order.append(i);
    }
    for (int i = 0; i < attachments_.size(); ++i) {
        if (!attachments_.at(i).image)
            order.append(i);
    }
    // The controls are created in this order because Qt's Tab chain follows creation. The maps are
    // keyed by the index in attachments_, not by the place in order, since place() looks them up
    // by Tile::attachment.
    for (const int i : std::as_const(order)) {
        const EventAttachment attachment = attachments_.at(i);
        if (attachment.image) {
            auto *button = new MediaImageButton(this);
            button->setObjectName(QStringLiteral("event-media-image"));
            button->setFocusPolicy(Qt::StrongFocus);
            button->setCursor(Qt::PointingHandCursor);
            button->setAccessibleName(mediaName(attachment));
            const QString id = attachment.id;
            // The status is read at the moment of the click, so one button serves as both open and
            // retry, and does nothing while the preview loads.
            connect(button, &QAbstractButton::clicked, this, [this, i, id] {
                if (!cache_)
                    return;
                const EventPreviewCache::Status status = cache_->status(id);
                if (status == EventPreviewCache::Status::ready) {
                    // Turns the attachment index into a position among the images by counting
                    // those before it: with a file at 0 and images at 1 and 2, attachment 2 opens
                    // image 1.
                    int image = 0;
                    for (int j = 0; j < i; ++j)
                        image += attachments_.at(j).image ? 1 : 0;
                    openImage(image);
                } else if (status == EventPreviewCache::Status::failed) {
                    cache_->retry(id);
                }
            });
            controls_.insert(i, button);
            continue;
        }
        if (attachment.video) {
            auto *video = new EventVideo({attachment, api_, origin_, false, false, 0}, this);
            videos_.insert(i, video);
        }
        auto *download = new QuorButton("Download", QuorButtonKind::quiet, {}, this);
        download->setObjectName(QStringLiteral("event-media-download"));
        // The visible label is the same on each file, so the accessible one adds the file's name
        // to tell the buttons apart.
        download->setAccessibleLabel(
            QuorText::literal(i18n::t("Download") + QStringLiteral(" · ") + mediaName(attachment)));
        const QString id = attachment.id;
        download->setOnPressed([this, id] {
            if (!cache_)
                return;
            QCoro::Task<> task = cache_->download(id);
            // Tied to the cache rather than to this widget, because the cache runs the download
            // and keeps the error it may leave.
            quiet_task::spawn(cache_, std::move(task), "download an event attachment", integrationsLog());
        });
        controls_.insert(i, download);
    }
    // The cache may serve other cards too, so ids that are not shown here are ignored. An error
    // line changes the height, hence updateGeometry before the children are placed anew; one match
    // is enough, as the refresh covers the whole widget.
    connect(cache_, &EventPreviewCache::changed, this, [this](const QString &id) {
        for (const EventAttachment &attachment : std::as_const(attachments_)) {
            if (attachment.id == id) {
                updateGeometry();
                place();
                update();
                return;
            }
        }
    });
}

// Keeps the order of attachments_, which makes positions in this list equal to Tile::image.
QList<EventAttachment> EventMedia::images() const
{
    QList<EventAttachment> list;
    for (const EventAttachment &attachment : attachments_) {
        if (attachment.image)
            list.append(attachment);
    }
    return list;
}

void EventMedia::openImage(int image)
{
    openEventGallery(this, images(), image, api_, origin_);
}

// Finds the inline player by attachment id and does nothing if there is none. The cast is valid
// because the constructor puts only EventVideo objects into videos_; the task is tied to the
// player, not to this widget.
void EventMedia::playVideo(const QString &attachmentId)
{
    for (auto it = videos_.cbegin(); it != videos_.cend(); ++it) {
        if (attachments_.at(it.key()).id == attachmentId) {
            auto *video = static_cast<EventVideo *>(it.value());
            QCoro::Task<> task = video->load(true);
            quiet_task::spawn(video, std::move(task), "load an event video", integrationsLog());
            return;
        }
    }
}

// Has to use the same layout and error lookup as place() and paintEvent(), or the space given
// would not fit the tiles. The lookup holds a QPointer, so a cache that is already gone just means
// no error lines.
int EventMedia::heightForWidth(int width) const
{
    const QPointer<EventPreviewCache> cache = cache_;
    return EventMediaLayout::make(attachments_, width,
                                  [cache](const QString &id) { return cache ? cache->error(id) : QString(); })
        .height;
}

QSize EventMedia::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : EventsMetrics::kCardMaxWidth;
    return {width, heightForWidth(width)};
}

void EventMedia::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void EventMedia::place()
{
    const QPointer<EventPreviewCache> cache = cache_;
    const EventMediaLayout layout = EventMediaLayout::make(attachments_, width(), [cache](const QString &id) {
        return cache ? cache->error(id) : QString();
    });
    for (const EventMediaLayout::Tile &tile : layout.tiles) {
        const EventAttachment &attachment = attachments_.at(tile.attachment);
        QWidget *control = controls_.value(tile.attachment);
        if (!control)
            continue;
        if (tile.image >= 0) {
            control->setGeometry(tile.box);
            const bool failed = cache_ && cache_->status(attachment.id) == EventPreviewCache::Status::failed;
            // The name follows what a press would do now. The button covers the whole tile, so a
            // press anywhere on a failed image retries, whereas a painted card answers only on the
            // pill.
            control->setAccessibleName(failed ? i18n::t("Retry") : mediaName(attachment));
        } else {
            control->setGeometry(tile.download);
        }
        if (QWidget *video = videos_.value(tile.attachment))
            video->setGeometry(tile.video);
    }
}

void EventMedia::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPointer<EventPreviewCache> cache = cache_;
    const EventMediaLayout layout = EventMediaLayout::make(attachments_, width(), [cache](const QString &id) {
        return cache ? cache->error(id) : QString();
    });
    // The layout is made with the videos in it, and only then are their rectangles cleared, so the
    // rows below a player keep their places.
    EventMediaLayout painted = layout;
    // The inline players draw their own boxes.
    for (EventMediaLayout::Tile &tile : painted.tiles)
        tile.video = {};
    event_media_paint::paint(&painter, {}, painted, attachments_, cache_);
}

// ---- the gallery

void openEventGallery(QWidget *context, QList<EventAttachment> images, int index, ApiCall api, QString origin)
{
    if (images.isEmpty() || index < 0 || index >= images.size())
        return;
    image_viewer::show(context, new EventGallery(std::move(images), index, std::move(api), std::move(origin)));
}

EventGallery::EventGallery(QList<EventAttachment> images, int index, ApiCall api, QString origin, QWidget *parent)
    : QWidget(parent)
    , images_(std::move(images))
    , index_(index)
    , api_(api.boundTo(this))
    , origin_(event_media::origin(origin))
{
    setObjectName(QStringLiteral("event-gallery"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The page shown while there is no picture: a Close button with either the spinner or the
    // retry button. render() switches between this page and the viewer.
    waiting_ = new QWidget(this);
    auto *waiting = new QVBoxLayout(waiting_);
    auto *top = new QHBoxLayout;
    top->addWidget(new QuorButton(
        "Close", QuorButtonKind::quiet, [this] { closeGallery(); }, waiting_));
    top->addStretch(1);
    waiting->addLayout(top);
    waiting->addStretch(1);
    spinner_ = new QuorSpinner(QuorMetrics::kSpinnerSize, waiting_);
    waiting->addWidget(spinner_, 0, Qt::AlignCenter);
    retry_ = new QuorButton(QuorButtonKind::quiet, waiting_);
    retry_->setObjectName(QStringLiteral("event-gallery-retry"));
    retry_->setOnPressed([this] {
        QCoro::Task<> task = load();
        quiet_task::spawn(this, std::move(task), "load an event image", integrationsLog());
    });
    waiting->addWidget(retry_, 0, Qt::AlignCenter);
    waiting->addStretch(1);
    column->addWidget(waiting_);
    QCoro::Task<> task = load();
    quiet_task::spawn(this, std::move(task), "load an event image", integrationsLog());
}

// Fetches the link for the current image. Each call takes a new generation number, so only the
// latest may change the page: if the user moves on while call 5 waits, call 6 starts, and the
// reply to 5 finds 6 and is dropped.
QCoro::Task<> EventGallery::load()
{
    const QPointer self(this);
    const int generation = ++generation_;
    view_.clear();
    error_.clear();
    // Both fields are empty at this point, so this removes the old viewer and shows the spinner
    // during the wait.
    render();
    const EventAttachment image = images_.at(index_);
    try {
        const QUrl url = co_await event_media::link(api_, image.id, QStringLiteral("view"), origin_);
        // self comes first, because generation_ cannot be read once the gallery is deleted.
        if (!self || generation != generation_)
            co_return;
        view_ = url;
    } catch (const std::exception &failure) {
        if (!self || generation != generation_)
            co_return;
        qCDebug(integrationsLog) << "event image unavailable:" << failure.what();
        error_ = QString::fromLatin1(kMediaUnavailable);
    }
    render();
}

// Steps past either end are ignored, so there is no wrapping round and index_ stays valid for
// images_.at().
void EventGallery::move(int step)
{
    const int next = index_ + step;
    if (next < 0 || next >= images_.size())
        return;
    index_ = next;
    QCoro::Task<> task = load();
    quiet_task::spawn(this, std::move(task), "load an event image", integrationsLog());
}

QCoro::Task<> EventGallery::download()
{
    const QPointer self(this);
    // Copied before the wait, because the user may move to another image while the link is
    // fetched.
    const EventAttachment image = images_.at(index_);
    bool opened = false;
    try {
        const QUrl url = co_await event_media::link(api_, image.id, QStringLiteral("download"), origin_);
        if (!self)
            co_return;
        opened = url_opener::open(url);
    } catch (const std::exception &failure) {
        qCDebug(integrationsLog) << "event image download unavailable:" << failure.what();
    }
    if (self && !opened)
        error_ = QString::fromLatin1(kMediaUnavailable); // not shown while the image is on screen
}

// A gallery on top of a page stack is closed by the stack; otherwise it hides and deletes itself.
// deleteLater is needed as this runs from handlers of the gallery's own children, which must
// return first.
void EventGallery::closeGallery()
{
    if (PageStack *stack = PageStack::of(this); stack && stack->top() == this) {
        stack->close(this);
        return;
    }
    hide();
    deleteLater();
}

void EventGallery::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        closeGallery();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EventGallery::render()
{
    if (viewer_) {
        // The move callbacks lead through load() to here without a pause, so the viewer may still
        // be running its own callback. It is therefore hidden and deleted later, and disconnected
        // so that a late closed signal cannot close the gallery.
        viewer_->disconnect(this);
        viewer_->hide();
        viewer_->deleteLater();
        viewer_.clear();
    }
    // The link and the error give three states: a link shows the viewer, an error alone the retry
    // button, and neither the spinner.
    const bool known = !view_.isEmpty();
    waiting_->setVisible(!known);
    spinner_->setVisible(!known && error_.isEmpty());
    retry_->setVisible(!known && !error_.isEmpty());
    retry_->setLabel(QuorText::literal(i18n::t("Retry") + QStringLiteral(" · ") + i18n::t(error_)));
    if (!known)
        return;
    const EventAttachment &image = images_.at(index_);
    // Counts from one for the reader: index 1 of three images gives "2/3 · " and the name.
    const QString title = QString::number(index_ + 1) + QLatin1Char('/') + QString::number(images_.size())
        + QStringLiteral(" · ") + mediaName(image);
    // A callback stays empty where there is no neighbour, at the first and the last image; a
    // single image gets neither.
    AttachmentImageViewer::Callback previous;
    AttachmentImageViewer::Callback next;
    if (index_ > 0)
        previous = [this] { move(-1); };
    if (index_ + 1 < images_.size())
        next = [this] { move(1); };
    auto *viewer = new AttachmentImageViewer(
        view_, title,
        [this] {
            QCoro::Task<> task = download();
            quiet_task::spawn(this, std::move(task), "download an event image", integrationsLog());
        },
        std::move(previous), std::move(next), this);
    viewer->setObjectName(QStringLiteral("event-gallery-viewer"));
    viewer->setProperty("viewKey", image.id + QLatin1Char(':') + view_.toString());
    // Closing waits for the next turn of the event loop, so the gallery is not taken down while
    // the viewer is still emitting. With this as the timer's context, nothing runs if the gallery
    // has gone by then.
    connect(viewer, &AttachmentImageViewer::closed, this,
            [this] { QTimer::singleShot(0, this, [this] { closeGallery(); }); });
    layout()->addWidget(viewer);
    viewer_ = viewer;
    viewer->show();
    // The new viewer takes the focus, since the one that held it may just have been hidden, and
    // keys would otherwise no longer reach the picture.
    viewer->setFocus(Qt::OtherFocusReason);
    Q_EMIT shown(view_);
}
