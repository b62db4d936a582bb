/*
 * Draws one message attachment (thumbnail, staged file, photo card, file or voice card) and
 * carries out its actions: opening, downloading, playing and retrying. The presenter holds the
 * record and the loading, playing and error state, and its layout() turns these into rectangles,
 * texts and buttons. Painting, size hints, hit tests, keyboard order and accessible texts are read
 * from that same layout, so what is drawn and what reacts agree. Actions run as coroutines that
 * wait for a link, change the state and emit updated(), upon which the host measures and paints
 * again. The widget hosts a presenter in a dialog, and a small adapter hosts one inside a message
 * bubble.
 */
#include "customer/ui/message_attachment.h"

#include "foundation/base/bidi_text.h"
#include "customer/net/attachment_access.h"
#include "customer/net/attachment_image_provider.h"
#include "customer/platform/audio_media.h"
#include "customer/ui/image_viewer.h"
#include "customer/ui/media_metrics.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "inbox/state/outbox_media_io.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

namespace MM = MediaMetrics;
using Action = MessageAttachmentPresenter::Action;

namespace {

// Material glyphs of the attachment views.
constexpr QuorIcon kImageIcon{0xe3f4};
constexpr QuorIcon kPlayIcon{0xe037};
constexpr QuorIcon kPauseIcon{0xe034};
constexpr QuorIcon kCardDownloadIcon{0xf090};
constexpr QuorIcon kNotesIcon{0xe26c};

QFont textFont(qreal size, QFont::Weight weight = QFont::Normal)
{
    return quorvia_style::font(size, weight);
}

// Measures in a rectangle so tall that height never limits the wrapping, then caps the result.
// With a line spacing of 18 and maxLines 2, a text of five lines (90) is given 36. Empty text
// still takes one line, so rows don't collapse.
int wrappedHeight(const QFont &font, const QString &text, int width, int maxLines = 0, int flags = Qt::TextWordWrap)
{
    const QFontMetrics metrics(font);
    int height = metrics.boundingRect(QRect(0, 0, std::max(1, width), 100000), flags, text).height();
    if (maxLines > 0)
        height = std::min(height, maxLines * metrics.lineSpacing());
    return std::max(height, metrics.height());
}

// A file's name in at most `lines` lines of `width`, broken anywhere: whole
// when it fits, else cut in the middle, so that its start and its extension
// stay ("contract_signed_fi…final.pdf").
QString fittedName(const QFont &font, const QString &name, int width, int lines)
{
    const QFontMetrics metrics(font);
    const int room = lines * metrics.lineSpacing();
    // Must break lines the way addName later measures and paints the name (Qt::TextWrapAnywhere),
    // or a name that fits here could overflow there.
    const auto fits = [&](const QString &text) {
        return metrics.boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWrapAnywhere, text).height()
            <= room;
    };
    if (fits(name))
        return name;
    // Lines broken anywhere lose little of their width: a few characters'
    // room less each time until the cut name fits.
    const int step = std::max(1, metrics.averageCharWidth());
    QString cut = name;
    // With width 200, two lines and a step of 7, the budgets tried are 393, 386, 379 and so on.
    // Elision treats the lines as one long strip, while real lines waste a little at each break,
    // hence the gradual search. If no budget fits, the last cut is returned; if the width is too
    // small for the loop to run, the whole name is, and paint() clips it.
    for (int budget = lines * width - step; budget > step; budget -= step) {
        cut = metrics.elidedText(name, Qt::ElideMiddle, budget);
        if (fits(cut))
            break;
    }
    return cut;
}

// Measures with the font that paint() uses for button labels; change both together or labels will
// no longer fit their frames.
int textButtonWidth(const QString &label)
{
    return QFontMetrics(textFont(MM::kTextSize, QFont::DemiBold)).horizontalAdvance(label) + 2 * MM::kTextButtonPadding;
}

// Shrinks to the box with the proportions kept and never enlarges: 1000x500 in a 300x300 box
// becomes 300x150, while 100x50 stays as it is. An empty size takes the whole box.
QSize fitted(QSize size, int maxWidth, int maxHeight)
{
    if (size.isEmpty())
        return {maxWidth, maxHeight};
    if (size.width() > maxWidth || size.height() > maxHeight)
        size.scale(maxWidth, maxHeight, Qt::KeepAspectRatio);
    return size;
}

} // namespace

// Where everything of one build is drawn, relative to the rect given.
struct MessageAttachmentPresenter::Layout
{
    // One block of text, already measured. The painter clips to rect, so rect has to come from the
    // same font, text and flags that are stored here.
    struct Text
    {
        QRect rect;
        QString text;
        QFont font;
        QColor color;
        int lines = 0; // 0: as many as needed
        QString full;  // a name cut in the middle: the whole name
        int flags = Qt::TextWordWrap;
    };
    // A clickable area. An icon button has no label, and a thumbnail's button has neither label
    // nor icon because the picture itself is the target.
    struct Button
    {
        Action action = Action::None;
        QRect rect;
        QString label; // empty for an icon button
        QuorIcon icon;
    };
    QRect frame;    // the card's frame, when it has one
    QRect image;    // the thumbnail or staged photo
    QRect spinner;  // the loading ring's area
    QRect leadIcon; // an icon without an action (document, image, paperclip)
    QuorIcon lead;
    QList<Text> texts;
    // The order matters: keyboard focus moves through the buttons in this order, and a hit test
    // returns the first one that contains the point.
    QList<Button> buttons;
    int height = 0;
};

MessageAttachmentPresenter::MessageAttachmentPresenter(ThreadAttachment record, ApiCall api, QString apiBase,
                                                       bool inBubble, QWidget *context, QObject *parent)
    : QObject(parent)
    , record_(std::move(record))
    , api_(api.boundTo(this))
    , apiBase_(std::move(apiBase))
    , inBubble_(inBubble)
    , context_(context)
{
    // The provider is shared and reports on pictures of other attachments too, so both handlers
    // compare the address with photoUrl_ before they ask for a repaint.
    connect(AttachmentImageProvider::instance(), &AttachmentImageProvider::finished, this,
            &MessageAttachmentPresenter::onImage);
    connect(AttachmentImageProvider::instance(), &AttachmentImageProvider::progressed, this,
            [this](const QUrl &url, int) {
                if (url == photoUrl_)
                    Q_EMIT updated();
            });
    // A staged attachment has its bytes on this machine and is read at once. For a ready image,
    // loading_ is set before any request exists, which makes the card say that it is downloading
    // instead of offering a retry.
    if (record_.local)
        loadLocal();
    else if (ready() && image())
        loading_ = true; // the link is asked when the photo is first painted
}

// Called from paint(), and does its work on the first call only. The link is requested just when
// the attachment is a ready remote image that still waits for one.
void MessageAttachmentPresenter::startWhenShown() const
{
    if (shown_)
        return;
    // Set before the checks below, so that an attachment painted while not yet ready still counts
    // as shown; setRecord() then requests the photo as soon as the record becomes ready.
    shown_ = true;
    if (!loading_ || !photoUrl_.isEmpty() || record_.local || !ready() || !image())
        return;
    // A thread measures every row but paints only those on screen: links are
    // asked for the photos that are seen.
    auto *self = const_cast<MessageAttachmentPresenter *>(this);
    // Queued, because loadPhoto() changes state and emits updated() before its first wait, which
    // must not happen in the middle of painting. With self as the context object, the call is
    // dropped if the presenter is destroyed first.
    QMetaObject::invokeMethod(
        self, [self] { quiet_task::spawn(self, self->loadPhoto(), QStringLiteral("Attachment photo link")); },
        Qt::QueuedConnection);
}

MessageAttachmentPresenter::~MessageAttachmentPresenter()
{
    // Before the QObjects it made under this one go.
    player_.reset();
}

bool MessageAttachmentPresenter::ready() const
{
    return record_.state == u"ready";
}

bool MessageAttachmentPresenter::image() const
{
    return attachment_access::isImageAttachment(record_.toJson());
}

// The fallback is a translation key, used when nothing is left of the record's name after
// bidi_text::plain().
QString MessageAttachmentPresenter::name(const char *fallback) const
{
    const QString value = bidi_text::plain(record_.name);
    return value.isEmpty() ? i18n::t(QString::fromLatin1(fallback)) : value;
}

// Gives a null image without a link or while the provider has no picture yet; layout() answers a
// null image with the loading area.
QImage MessageAttachmentPresenter::thumbnail() const
{
    if (photoUrl_.isEmpty())
        return {};
    return AttachmentImageProvider::instance()->image(photoUrl_, attachment_image_provider::kThumbnailWidth);
}

void MessageAttachmentPresenter::setRecord(const ThreadAttachment &record)
{
    // The old record is kept for the comparison below, which decides whether the photo on screen
    // is still the right one.
    const ThreadAttachment previous = record_;
    record_ = record;
    if (ready() && image()) {
        // An update that only changes, say, the transcript keeps the photo and its link. A step
        // from another state to "ready", or a different id, mime or kind, makes the link stale and
        // starts over.
        const bool same = previous.state == u"ready" && previous.id == record.id && previous.mime == record.mime
            && previous.kind == record.kind;
        if (!same) {
            photoUrl_.clear();
            if (shown_) {
                quiet_task::spawn(this, loadPhoto(), QStringLiteral("Attachment photo link"));
            } else {
                // Not painted yet: the request is left to startWhenShown(), which needs loading_
                // set and photoUrl_ empty. The new generation makes a request that is still under
                // way discard its answer.
                ++generation_;
                loading_ = true;
            }
        }
    } else {
        // No longer a ready image. Without the new generation, a link still being fetched would
        // bring back a photo for a record that no longer has one.
        ++generation_;
        photoUrl_.clear();
        loading_ = false;
    }
    // Records can be set many times, and localRead_ keeps the staged file from being read again on
    // each of them.
    if (record_.local && !localRead_)
        loadLocal();
    Q_EMIT updated();
}

// The text is a translation key, not translated text: layout() translates it on each pass, so the
// message follows a language change.
void MessageAttachmentPresenter::setError(const QString &text)
{
    error_ = text;
    Q_EMIT updated();
}

// ---- operations ------------------------------------------------------------------------------------

QCoro::Task<> MessageAttachmentPresenter::loadPhoto()
{
    // Each call takes the next number, and a later call outdates the earlier ones. If Retry starts
    // request 5 and then request 6, the answer to 5 finds generation_ at 6 and leaves without
    // touching the state that 6 now owns.
    const quint64 generation = ++generation_;
    const QUrl old = photoUrl_;
    loading_ = true;
    photoUrl_.clear();
    error_.clear();
    // A reload that still has an address, such as a retry after a failed picture, discards the
    // provider's entry for it. setRecord() clears the address first, so nothing is dropped on that
    // path.
    if (!old.isEmpty())
        AttachmentImageProvider::instance()->drop(old, attachment_image_provider::kThumbnailWidth);
    Q_EMIT updated();
    const QPointer<MessageAttachmentPresenter> self(this);
    QUrl url;
    // The failure is noted and handled after the catch, so that success and failure pass through
    // the same check for a stale request.
    bool failed = false;
    try {
        url = co_await attachment_access::link(api_, record_.id, QStringLiteral("preview"), apiBase_);
    } catch (...) {
        failed = true;
    }
    // The order matters: if the presenter was deleted during the wait, generation_ can't be read,
    // so self is tested first.
    if (!self || generation != generation_)
        co_return;
    loading_ = false;
    if (failed) {
        error_ = QString::fromUtf8(i18n::key("Attachment is unavailable"));
    } else {
        // Stored before the load starts, because onImage() and the progress handler ignore reports
        // whose address differs from photoUrl_.
        photoUrl_ = url;
        error_.clear();
        AttachmentImageProvider::instance()->load(url, attachment_image_provider::kThumbnailWidth);
    }
    Q_EMIT updated();
}

// Success and failure are treated alike: the repaint asks the provider for its current status, and
// shape() then picks the thumbnail or the card with the retry button.
void MessageAttachmentPresenter::onImage(const QUrl &url, int width, bool)
{
    if (width == attachment_image_provider::kThumbnailWidth && url == photoUrl_)
        Q_EMIT updated();
}

// Asks for a new link at each use. A link that can't be had and an address that the system doesn't
// open end in the same error message, since opened stays false in both cases.
QCoro::Task<> MessageAttachmentPresenter::download()
{
    const QPointer<MessageAttachmentPresenter> self(this);
    bool opened = false;
    try {
        const QUrl url = co_await attachment_access::link(api_, record_.id, QStringLiteral("download"), apiBase_);
        if (!self)
            co_return;
        opened = url_opener::open(url);
    } catch (...) {
        opened = false;
    }
    if (self && !opened)
        setError(QString::fromUtf8(i18n::key("Could not download attachment")));
}

// Toggles between playing and paused. busy_ covers the wait for the link, during which paint()
// shows the button disabled and a second press does nothing.
QCoro::Task<> MessageAttachmentPresenter::play()
{
    if (busy_)
        co_return;
    busy_ = true;
    Q_EMIT updated();
    // The player (and the media module under it) is made at the first
    // playback, and only when this machine can play a sound at all.
    if (!player_) {
        player_ = audio_media::newPlayer(this);
        // No player could be made, so busy_ has to be cleared before leaving or the button would
        // stay disabled. player_ stays empty, and the next press tries again.
        if (!player_) {
            busy_ = false;
            setError(QString::fromUtf8(i18n::key("Could not play voice message")));
            co_return;
        }
        // The callbacks use this without a guard; that holds because the destructor resets player_
        // while the presenter's members still exist.
        player_->finished = [this] {
            playing_ = false;
            Q_EMIT updated();
        };
        player_->failed = [this] {
            playing_ = false;
            setError(QString::fromUtf8(i18n::key("Could not play voice message")));
        };
    }
    const QPointer<MessageAttachmentPresenter> self(this);
    try {
        // A pause needs no link. A later press finds playing_ false and goes through a new link
        // and playUrl() again.
        if (playing_) {
            player_->pause();
            playing_ = false;
        } else {
            const QUrl url = co_await attachment_access::link(api_, record_.id, QStringLiteral("preview"), apiBase_);
            if (!self)
                co_return;
            // Set first: a failure the player reports at once clears it.
            playing_ = true;
            player_->playUrl(url);
        }
    } catch (...) {
        // The presenter may have gone while the link was awaited. The error is stored directly
        // instead of through setError(), because updated() is emitted once at the end for either
        // outcome.
        if (self) {
            playing_ = false;
            error_ = QString::fromUtf8(i18n::key("Could not play voice message"));
        }
    }
    if (!self)
        co_return;
    busy_ = false;
    Q_EMIT updated();
}

// busy_ is held from the request for the link until the viewer is destroyed, so one attachment
// can't open two viewers.
QCoro::Task<> MessageAttachmentPresenter::openImage()
{
    if (busy_)
        co_return;
    busy_ = true;
    Q_EMIT updated();
    const QPointer<MessageAttachmentPresenter> self(this);
    QUrl url;
    bool failed = false;
    try {
        url = co_await attachment_access::link(api_, record_.id, QStringLiteral("preview"), apiBase_);
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    // Without a context widget there is nothing to show the viewer on, and the call ends without
    // an error text; a failed link leaves one.
    if (failed || !context_) {
        busy_ = false;
        if (failed)
            error_ = QString::fromUtf8(i18n::key("Attachment is unavailable"));
        Q_EMIT updated();
        co_return;
    }
    // The viewer's download callback can be called after the presenter is gone, hence the guarded
    // pointer instead of this.
    auto *viewer = new AttachmentImageViewer(url, name("Photo"), [self] {
        if (self)
            quiet_task::spawn(self, self->download(), QStringLiteral("Attachment download"));
    });
    // Busy until the page is closed.
    connect(viewer, &QObject::destroyed, this, [this] {
        busy_ = false;
        Q_EMIT updated();
    });
    image_viewer::show(context_, viewer);
}

// Success changes nothing here. The transcript on display comes from the record, so it changes
// when a newer record is set.
QCoro::Task<> MessageAttachmentPresenter::retryTranscription()
{
    const QPointer<MessageAttachmentPresenter> self(this);
    bool failed = false;
    try {
        co_await attachment_access::transcribe(api_, record_.id);
    } catch (...) {
        failed = true;
    }
    if (self && failed)
        setError(QString::fromUtf8(i18n::key("Voice transcription is unavailable")));
}

void MessageAttachmentPresenter::loadLocal()
{
    // Set before the kind is checked, so a staged file that isn't a photo is also marked as done.
    localRead_ = true;
    if (record_.kind != u"photo")
        return;
    quiet_task::spawn(this, readLocal(QPointer<MessageAttachmentPresenter>(this), record_.localBlob),
                      QStringLiteral("Staged photo preview"));
}

// The guarded pointer and the blob name are passed by value, so they live in the coroutine and
// stay valid if the presenter is destroyed during a wait. Members are reached through self alone.
QCoro::Task<> MessageAttachmentPresenter::readLocal(QPointer<MessageAttachmentPresenter> self, QString blob)
{
    QByteArray bytes;
    try {
        bytes = co_await outbox_media_io::readOutboxMedia(blob);
    } catch (...) {
        co_return; // a removed file shows its name only
    }
    if (!self)
        co_return;
    // Decoding runs on the provider's decoder threads and keeps the interface responsive. The
    // width given is twice the widest drawing of a staged photo, which leaves detail for
    // high-density screens.
    QImage decoded = co_await QtConcurrent::run(attachment_image_provider::decoders(),
                                                attachment_image_provider::decode, std::move(bytes),
                                                2 * MM::kLocalMaxWidth);
    // The second wait needs its own check, as the presenter may have been deleted while the photo
    // was decoded. An image that could not be decoded is null, and layout() then shows the name.
    if (!self)
        co_return;
    self->local_ = std::move(decoded);
    Q_EMIT self->updated();
}

// The single entry for mouse and keyboard. The keyboard doesn't pass through hitTest(), so the
// busy and ready conditions are tested again here.
void MessageAttachmentPresenter::activate(Action action)
{
    switch (action) {
    case Action::OpenImage:
        if (!busy_)
            quiet_task::spawn(this, openImage(), QStringLiteral("Attachment image viewer"));
        break;
    case Action::Retry:
        quiet_task::spawn(this, loadPhoto(), QStringLiteral("Attachment photo link"));
        break;
    case Action::Download:
        quiet_task::spawn(this, download(), QStringLiteral("Attachment download"));
        break;
    case Action::Play:
        if (ready() && !busy_)
            quiet_task::spawn(this, play(), QStringLiteral("Voice message playback"));
        break;
    case Action::ToggleTranscript:
        transcriptOpen_ = !transcriptOpen_;
        Q_EMIT updated();
        break;
    case Action::RetryTranscription:
        quiet_task::spawn(this, retryTranscription(), QStringLiteral("Voice transcription request"));
        break;
    case Action::None:
        break;
    }
}

// ---- layout ----------------------------------------------------------------------------------------

MessageAttachmentPresenter::Shape MessageAttachmentPresenter::shape() const
{
    // Staged attachments come first, whatever their state or type. A remote image is a thumbnail
    // once it has a link whose picture hasn't failed; before that, and after a failure, it is a
    // photo card. Everything else is a file card.
    if (record_.local)
        return record_.kind == u"photo" ? Shape::LocalPhoto : Shape::LocalFile;
    if (image()) {
        if (ready() && !photoUrl_.isEmpty()
            && AttachmentImageProvider::instance()->status(photoUrl_, attachment_image_provider::kThumbnailWidth)
                != AttachmentImageProvider::Status::Failed)
            return Shape::Thumbnail;
        return Shape::Photo;
    }
    return Shape::FileCard;
}

// Serves as the text of label buttons, as the tool tip and as the accessible description; icon
// buttons show it in the last two only. For Play it is the duration.
QString MessageAttachmentPresenter::actionLabel(Action action) const
{
    switch (action) {
    case Action::OpenImage:
        return i18n::t("Open image") + QStringLiteral(": ") + bidi_text::plain(record_.name);
    case Action::Retry:
        return i18n::t("Retry");
    case Action::Download:
        return i18n::t("Download");
    case Action::Play:
        return attachment_access::durationText(record_.toJson());
    case Action::ToggleTranscript:
        return i18n::t("Transcription");
    case Action::RetryTranscription:
        return i18n::t("Retry transcription");
    case Action::None:
        break;
    }
    return {};
}

// Works downwards with y as the cursor: each part is placed at y and then moves it. It changes no
// state and is called afresh for each paint, hit test and measurement, so its result holds until
// the state changes.
MessageAttachmentPresenter::Layout MessageAttachmentPresenter::layout(const QRect &rect) const
{
    Layout out;
    const int width = std::max(1, rect.width());
    const int left = rect.left();
    int y = rect.top();
    const QColor muted = QuorColors::muted();
    const QColor ink = QuorColors::ink();
    const QFont titleFont = textFont(MM::kTitleTextSize, QFont::DemiBold);
    const QFont bodyFont = textFont(MM::kTextSize);
    const QFont captionFont = textFont(MM::kCaptionTextSize);

    // Adds a wrapped text at y and moves y below it.
    const auto addText = [&](int x, int w, const QString &text, const QFont &font, const QColor &color, int lines = 0) {
        const int h = wrappedHeight(font, text, w, lines);
        out.texts.append({QRect(x, y, w, h), text, font, color, lines, {}, Qt::TextWordWrap});
        y += h;
    };
    // A name, cut in the middle when it is longer than `lines` lines.
    const auto addName = [&](int x, int w, const QString &text, const QFont &font, const QColor &color, int lines) {
        // The cut name is what gets measured and drawn, while the whole one is kept beside it for
        // the tool tip and for texts().
        const QString shown = fittedName(font, text, w, lines);
        const int h = wrappedHeight(font, shown, w, lines, Qt::TextWrapAnywhere);
        out.texts.append({QRect(x, y, w, h), shown, font, color, lines, text, Qt::TextWrapAnywhere});
        y += h;
    };
    // Leaves y where it is, so that a second button can stand beside the first; callers add the
    // button height themselves once the row is complete.
    const auto addTextButton = [&](int x, Action action) {
        const QString label = actionLabel(action);
        const QRect r(x, y, std::min(textButtonWidth(label), width), MM::kTextButtonHeight);
        out.buttons.append({action, r, label, {}});
        return r;
    };

    switch (shape()) {
    case Shape::LocalPhoto:
        if (!local_.isNull()) {
            const QSize size = fitted(local_.size(), std::min(width, MM::kLocalMaxWidth), MM::kLocalMaxHeight);
            out.image = QRect(QPoint(left, y), size);
            y += size.height();
        } else {
            // Until the staged photo is decoded, or when it can't be read, its name stands in its
            // place.
            addName(left, std::min(width, MM::kFallbackWidth), name("Photo"), bodyFont, ink, MM::kTitleLines);
        }
        break;
    case Shape::LocalFile: {
        const int icon = int(MM::kCardIconSize);
        const int lineHeight = QFontMetrics(bodyFont).height();
        // At least one text line high, so the icon is centred on the first line of the name even
        // when the line is taller than the icon.
        out.leadIcon = QRect(left, y, icon, std::max(icon, lineHeight));
        out.lead = QuorIcons::attachFile;
        addName(left + icon + MM::kGap, std::max(1, std::min(width, MM::kFallbackWidth) - icon - MM::kGap),
                name("File"), bodyFont, ink, MM::kTitleLines);
        break;
    }
    case Shape::Thumbnail: {
        const QImage thumb = thumbnail();
        // No picture yet: an area of fixed size holds the ring and has no button, so there is
        // nothing to open until the thumbnail is there.
        if (thumb.isNull()) {
            const QSize area(std::min(width, MM::kThumbLoadingWidth), MM::kThumbLoadingHeight);
            out.spinner = QRect(QPoint(left, y), area);
            y += area.height();
        } else {
            const QSize size = fitted(thumb.size(), std::min(width, MM::kThumbMaxWidth), MM::kThumbMaxHeight);
            out.image = QRect(QPoint(left, y), size);
            // The button covers exactly the picture, which makes the whole thumbnail clickable.
            out.buttons.append({Action::OpenImage, out.image, {}, {}});
            y += size.height();
        }
        break;
    }
    case Shape::Photo: {
        const int cardWidth = std::min(width, MM::kFallbackWidth);
        const int top = y;
        y += MM::kCardPadding;
        const int icon = int(MM::kCardIconSize);
        const int inner = cardWidth - 2 * MM::kCardPadding;
        out.leadIcon = QRect(left + MM::kCardPadding, y, icon, icon);
        out.lead = kImageIcon;
        addName(left + MM::kCardPadding + icon + MM::kGap, std::max(1, inner - icon - MM::kGap), name("Photo"),
                bodyFont, ink, MM::kTitleLines);
        y += MM::kGap;
        // A ready image lands here without loading_ when its link or its picture failed, so retry
        // and download are offered. Otherwise it is still on its way, or its state is "failed",
        // and a caption says which.
        if (ready() && !loading_) {
            const QRect retry = addTextButton(left + MM::kCardPadding, Action::Retry);
            // QRect::right() is the last pixel inside the rectangle: a button at 12 that is 80
            // wide has right() 91, so the next one starts at 92 plus the gap.
            addTextButton(retry.right() + 1 + MM::kGap, Action::Download);
            y += MM::kTextButtonHeight;
        } else {
            addText(left + MM::kCardPadding, std::max(1, inner),
                    i18n::t(record_.state == u"failed" ? i18n::key("Attachment is unavailable")
                                                       : i18n::key("Downloading attachment…")),
                    captionFont, muted);
        }
        y += MM::kCardPadding;
        // The frame comes last because its height is known only after the name has wrapped and the
        // buttons or caption are placed.
        out.frame = QRect(left, top, cardWidth, y - top);
        break;
    }
    case Shape::FileCard: {
        const bool voice = record_.kind == u"voice";
        // The bubble already surrounds the content, so inside it the padding differs and no frame
        // is set further down.
        const int pad = inBubble_ ? MM::kBubblePadding : MM::kCardPadding;
        const int cardWidth = std::min(width, MM::kFileCardWidth);
        const int top = y;
        y += pad;
        const int x0 = left + pad;
        const int inner = std::max(1, cardWidth - 2 * pad);
        const QRect lead(x0, y, MM::kLeadSize, MM::kLeadSize);
        if (voice) {
            // The play button is present even before the record is ready, which keeps the card
            // from shifting later; paint() draws it disabled and hitTest() ignores it until then.
            out.buttons.append({Action::Play, lead, {}, playing_ ? kPauseIcon : kPlayIcon});
        } else {
            out.leadIcon = lead;
            out.lead = QuorIcons::description;
        }
        const bool trailing = ready();
        const int textX = lead.right() + 1 + MM::kGap;
        // Say the card is 300 wide with padding 10, lead 40, gap 8 and a trailing button of 32:
        // inner is 280, the text starts 48 after x0, and 280 - 48 - 40 leaves 192. Without the
        // download button it would be 232.
        const int textWidth = std::max(1, x0 + inner - textX - (trailing ? MM::kTrailSize + MM::kGap : 0));
        QString subtitle;
        // The size limit is tested before the general failure, so that the more specific reason is
        // shown when both apply.
        if (ready())
            subtitle = attachment_access::sizeText(record_.toJson());
        else if (record_.error == u"file_too_large")
            subtitle = i18n::t("Files must be no larger than 20 MB");
        else if (record_.state == u"failed")
            subtitle = i18n::t("Attachment is unavailable");
        else
            subtitle = i18n::t("Downloading attachment…");
        const QString title = voice ? i18n::t("Voice message") : name("File");
        // Title and subtitle move y, but the download button and the minimum row height are
        // reckoned from the top of the row.
        const int rowTop = y;
        addName(textX, textWidth, title, titleFont, ink, MM::kTitleLines);
        addText(textX, textWidth, subtitle, captionFont, muted);
        if (voice) {
            // Stands under the play button, beside the title column, so it is appended directly:
            // addText() would move y. It is wider than the button, as a duration may not fit in
            // the button's width.
            Layout::Text duration;
            duration.rect = QRect(lead.left(), lead.bottom() + 1, MM::kLeadSize + MM::kGap * 4,
                                  QFontMetrics(captionFont).height());
            duration.text = attachment_access::durationText(record_.toJson());
            duration.font = captionFont;
            duration.color = muted;
            duration.lines = 1;
            out.texts.append(duration);
        }
        // The row reaches at least below the lead square and, for voice, the duration. With a lead
        // of 40, a caption height of 15 and texts ending at 33, the row ends at 55 for voice and
        // at 40 for a file.
        y = std::max(y, rowTop + MM::kLeadSize + (voice ? QFontMetrics(captionFont).height() : 0));
        if (trailing)
            out.buttons.append({Action::Download,
                                QRect(x0 + inner - MM::kTrailSize, rowTop + (MM::kLeadSize - MM::kTrailSize) / 2,
                                      MM::kTrailSize, MM::kTrailSize),
                                {},
                                kCardDownloadIcon});
        // In a bubble the transcript is hidden behind a toggle; outside one it is always open and
        // needs no such button.
        if (voice && inBubble_) {
            y += MM::kSmallGap;
            addTextButton(x0, Action::ToggleTranscript);
            y += MM::kTextButtonHeight;
        }
        if (voice && (!inBubble_ || transcriptOpen_)) {
            y += MM::kSmallGap;
            addText(x0, inner, i18n::t("Transcription"), captionFont, muted);
            y += MM::kSmallGap;
            const QString state = record_.transcriptState;
            // A finished transcript may be empty, which is said in words. A state that is neither
            // done, failed nor unavailable, an empty one included, counts as still in progress.
            if (state == u"done") {
                const QString transcript = record_.transcript;
                addText(x0, inner, transcript.isEmpty() ? i18n::t("No speech detected") : transcript, bodyFont, ink);
            } else if (state == u"failed" || state == u"unavailable") {
                addText(x0, inner, i18n::t("Voice transcription is unavailable"), bodyFont, muted);
                y += MM::kSmallGap;
                addTextButton(x0, Action::RetryTranscription);
                y += MM::kTextButtonHeight;
            } else {
                addText(x0, inner, i18n::t("Transcribing voice…"), bodyFont, muted);
            }
        }
        y += pad;
        if (!inBubble_)
            out.frame = QRect(left, top, cardWidth, y - top);
        break;
    }
    }
    // Follows whichever shape was laid out and adds to the height, so setting or clearing an error
    // changes the size the host must reserve.
    if (!error_.isEmpty()) {
        y += MM::kSmallGap;
        addText(left, std::min(width, MM::kFileCardWidth), i18n::t(error_), captionFont, QuorColors::dangerInk());
    }
    // Relative to the top of the rectangle, since y started there and not at zero.
    out.height = y - rect.top();
    return out;
}

QSize MessageAttachmentPresenter::sizeHint(int width) const
{
    const Layout l = layout(QRect(0, 0, width, 0));
    // The layout starts at x 0, so right() + 1 is the width a part needs. A null rectangle has
    // right() -1 and adds 0. The lead icon isn't counted, because the name beside it reaches
    // further.
    int used = 0;
    for (const auto &text : l.texts)
        used = std::max(used, text.rect.right() + 1);
    for (const auto &button : l.buttons)
        used = std::max(used, button.rect.right() + 1);
    used = std::max({used, l.frame.right() + 1, l.image.right() + 1, l.spinner.right() + 1});
    return {std::min(width, used), l.height};
}

// The set and order of the buttons depend on the state and not on the width, so a fixed width will
// do here.
QList<Action> MessageAttachmentPresenter::actions() const
{
    QList<Action> list;
    for (const auto &button : layout(QRect(0, 0, MM::kFileCardWidth, 0)).buttons)
        list.append(button.action);
    return list;
}

// Null when the current state doesn't offer the action.
QRect MessageAttachmentPresenter::actionRect(const QRect &rect, Action action) const
{
    for (const auto &button : layout(rect).buttons) {
        if (button.action == action)
            return button.rect;
    }
    return {};
}

// Returns None over a button that can't be used at the moment: Play when not ready or busy,
// OpenImage when busy. The cursor and the click then treat it as plain background.
Action MessageAttachmentPresenter::hitTest(const QRect &rect, const QPoint &point) const
{
    for (const auto &button : layout(rect).buttons) {
        if (button.rect.contains(point)) {
            if (button.action == Action::Play && (!ready() || busy_))
                return Action::None;
            if (button.action == Action::OpenImage && busy_)
                return Action::None;
            return button.action;
        }
    }
    return Action::None;
}

// Meant for reading rather than for display: names that are cut on screen are given whole,
// followed by the button labels.
QStringList MessageAttachmentPresenter::texts() const
{
    const Layout l = layout(QRect(0, 0, MM::kFileCardWidth, 0));
    QStringList list;
    for (const auto &text : l.texts)
        list.append(text.full.isEmpty() ? text.text : text.full);
    for (const auto &button : l.buttons) {
        if (!button.label.isEmpty())
            list.append(button.label);
    }
    return list;
}

// The texts exactly as drawn at this width, cut names included and button labels left out.
QStringList MessageAttachmentPresenter::shownTexts(int width) const
{
    QStringList list;
    for (const auto &text : layout(QRect(0, 0, width, 0)).texts)
        list.append(text.text);
    return list;
}

// A usable button takes precedence over a text at the same point.
QString MessageAttachmentPresenter::toolTip(const QRect &rect, const QPoint &point) const
{
    if (const Action action = hitTest(rect, point); action != Action::None)
        return actionLabel(action);
    // A name cut in the middle reads whole.
    for (const auto &text : layout(rect).texts) {
        if (text.rect.contains(point) && !text.full.isEmpty() && text.full != text.text)
            return text.full;
    }
    return {};
}

void MessageAttachmentPresenter::paint(QPainter *painter, const QRect &rect, Action focused) const
{
    // The first paint is the sign that this attachment is on screen, and it triggers the request
    // for the photo link.
    startWhenShown();
    const Layout l = layout(rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!l.frame.isNull()) {
        painter->setPen(QPen(QuorColors::line(), 1));
        painter->setBrush(QuorColors::surface());
        painter->drawRoundedRect(QRectF(l.frame).adjusted(0.5, 0.5, -0.5, -0.5), MM::kCardRadius, MM::kCardRadius);
    }
    if (!l.image.isNull()) {
        // Scaled to the drawn size once, then drawn as it is on every frame.
        const QImage picture = shape() == Shape::LocalPhoto ? local_ : thumbnail();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The cached copy is made in device pixels to stay sharp: a picture drawn at 200x150 on a
        // screen with ratio 1.5 is kept at 300x225.
        const QSize pixels = (QSizeF(l.image.size()) * ratio).toSize();
        // The copy is rebuilt when the drawn size or the screen ratio changes the pixel size, or
        // when another picture arrives, which the cache key tells.
        if (drawn_.size() != pixels || drawnKey_ != picture.cacheKey()) {
            // The proportions were settled by fitted(), so ignoring them here corrects no more
            // than rounding and makes the copy match the size compared above.
            QImage scaled = picture.size() == pixels
                ? picture
                : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
            rounded.fill(Qt::transparent);
            QPainter mask(&rounded);
            mask.setRenderHint(QPainter::Antialiasing);
            mask.setPen(Qt::NoPen);
            // The picture serves as a brush that fills a rounded rectangle, which gives smooth
            // corners; a clip path would leave them jagged.
            mask.setBrush(QBrush(scaled));
            mask.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(pixels)), MM::kImageRadius * ratio,
                                 MM::kImageRadius * ratio);
            mask.end();
            // Set after the mask is painted, since the drawing above works in device pixels. From
            // here on the copy is drawn at its logical size.
            rounded.setDevicePixelRatio(ratio);
            drawn_ = std::move(rounded);
            drawnKey_ = picture.cacheKey();
        }
        painter->drawImage(l.image.topLeft(), drawn_);
    }
    if (!l.spinner.isNull()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QuorColors::chip());
        painter->drawRoundedRect(QRectF(l.spinner), MM::kImageRadius, MM::kImageRadius);
        const qreal progress = AttachmentImageProvider::instance()->progress(
            photoUrl_, attachment_image_provider::kThumbnailWidth);
        const QRectF ring(QPointF(l.spinner.center()) - QPointF(12, 12), QSizeF(24, 24));
        painter->setPen(QPen(QuorColors::accent(), 3, Qt::SolidLine, Qt::RoundCap));
        painter->setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree from three o'clock, so 90 * 16 starts at the
        // top and a negative span runs clockwise. Progress 0.5 gives -2880, half a ring; 0 is
        // raised to 0.05 and gives -288, so a bit is visible; a negative, unknown progress gives a
        // quarter ring, -1440.
        painter->drawArc(ring, 90 * 16, -int(360 * 16 * (progress >= 0 ? std::max(progress, 0.05) : 0.25)));
    }
    if (!l.leadIcon.isNull())
        quorvia_style::paintIcon(*painter, l.leadIcon, l.lead, MM::kCardIconSize, QuorColors::accent());
    for (const auto &text : l.texts) {
        painter->setFont(text.font);
        painter->setPen(text.color);
        // Saved and restored around each text, or its clip would also apply to the texts and
        // buttons that follow.
        painter->save();
        painter->setClipRect(text.rect);
        painter->drawText(text.rect, text.flags | Qt::AlignLeft | Qt::AlignTop, text.text);
        painter->restore();
    }
    for (const auto &button : l.buttons) {
        // The thumbnail is already drawn, so its button adds nothing but a focus ring, inset to
        // stay within the picture.
        if (button.action == Action::OpenImage) {
            if (focused == Action::OpenImage) {
                painter->setPen(QPen(QuorColors::accent(), 2));
                painter->setBrush(Qt::NoBrush);
                painter->drawRoundedRect(QRectF(button.rect).adjusted(1, 1, -1, -1), MM::kImageRadius,
                                         MM::kImageRadius);
            }
            continue;
        }
        // The same condition as in hitTest() and activate(); a change in one has to be made in the
        // others, or a button will look usable and do nothing.
        const bool enabled = button.action != Action::Play || (ready() && !busy_);
        const bool icon = button.label.isEmpty();
        QuorButtonColors colors = quorvia_style::buttonColors(icon && button.action == Action::Play
                                                                  ? QuorButtonKind::primary
                                                                  : QuorButtonKind::secondary,
                                                              enabled, false, false, focused == button.action);
        // Half the height as radius turns a square icon button into a circle and gives a text
        // button round ends.
        const qreal radius = icon ? button.rect.height() / 2.0 : MM::kTextButtonHeight / 2.0;
        quorvia_style::paintButtonFrame(*painter, QRectF(button.rect), colors, radius);
        if (icon) {
            quorvia_style::paintIcon(*painter, button.rect, button.icon, MM::kCardIconSize, colors.foreground);
        } else {
            painter->setFont(textFont(MM::kTextSize, QFont::DemiBold));
            painter->setPen(colors.foreground);
            painter->drawText(button.rect, Qt::AlignCenter, button.label);
        }
    }
    painter->restore();
}

// ---- the widget ------------------------------------------------------------------------------------

MessageAttachment::MessageAttachment(ThreadAttachment record, ApiCall api, QString apiBase, bool inBubble,
                                     QWidget *parent)
    : QWidget(parent)
    , presenter_(
          new MessageAttachmentPresenter(std::move(record), std::move(api), std::move(apiBase), inBubble, this, this))
{
    setObjectName(QStringLiteral("message-attachment"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and the cursor and tool tip
    // couldn't follow the pointer.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Wrapped texts make the height depend on the width, and layouts call heightForWidth() only
    // when the policy says so.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(presenter_, &MessageAttachmentPresenter::updated, this, &MessageAttachment::refresh);
    refresh();
}

void MessageAttachment::refresh()
{
    const QList<Action> actions = presenter_->actions();
    // The focused button may have gone with the change of state, as Retry does once loading starts
    // again; keeping it would let Return trigger an action that isn't shown.
    if (!actions.contains(focused_))
        focused_ = Action::None;
    setAccessibleName(presenter_->texts().join(QLatin1Char('\n')));
    // The new state may need another height, so the parent layout is told as well as the painter.
    updateGeometry();
    update();
}

int MessageAttachment::heightForWidth(int width) const
{
    return presenter_->sizeHint(width).height();
}

QSize MessageAttachment::sizeHint() const
{
    // The preferred width is that of the widest thumbnail; the layout may give less or more, and
    // the height then follows from heightForWidth().
    return presenter_->sizeHint(MM::kThumbMaxWidth);
}

void MessageAttachment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The focused button is remembered while the keyboard focus is elsewhere, but its ring is
    // drawn only while this widget has it.
    presenter_->paint(&painter, rect(), hasFocus() ? focused_ : Action::None);
}

void MessageAttachment::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const Action action = presenter_->hitTest(rect(), event->position().toPoint());
    if (action != Action::None)
        presenter_->activate(action);
}

void MessageAttachment::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = presenter_->hitTest(rect(), event->position().toPoint()) != Action::None;
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Tool tips interpret text that looks like HTML; escaping shows a file name with angle
    // brackets as its plain characters.
    setToolTip(presenter_->toolTip(rect(), event->position().toPoint()).toHtmlEscaped());
}

void MessageAttachment::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && focused_ != Action::None) {
        presenter_->activate(focused_);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tab walks through the buttons before it leaves the widget. With Play and Download and none
// focused, Tab goes to index 0 and Shift+Tab to index 1; from Download, Tab gives 2, which is past
// the end, so the focus moves on. With no buttons neither direction finds a valid index.
bool MessageAttachment::focusNextPrevChild(bool next)
{
    const QList<Action> actions = presenter_->actions();
    const qsizetype at = actions.indexOf(focused_);
    const qsizetype to = at < 0 ? (next ? 0 : actions.size() - 1) : at + (next ? 1 : -1);
    if (hasFocus() && to >= 0 && to < actions.size()) {
        focused_ = actions.at(to);
        setAccessibleDescription(presenter_->actionLabel(focused_));
        update();
        return true;
    }
    // Cleared on the way out, so that coming back starts from the widget itself and not from the
    // last button.
    focused_ = Action::None;
    return QWidget::focusNextPrevChild(next);
}

void MessageAttachment::changeEvent(QEvent *event)
{
    // Labels are translated during layout, so measuring and painting again is enough to switch the
    // language.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}

namespace {

// MessageAttachmentPresenter behind the bubble's hook; its actions are the
// presenter's, as numbers.
class PresenterInBubble : public BubbleAttachment
{
public:
    // The presenter gets no parent, which leaves its end to the destructor below; context is just
    // the widget that the image viewer opens on.
    PresenterInBubble(const ThreadAttachment &record, ApiCall api, const QString &apiBase, QWidget *context)
        : presenter_(new MessageAttachmentPresenter(record, std::move(api), apiBase, true, context))
    {
        QObject::connect(presenter_, &MessageAttachmentPresenter::updated, presenter_, [this] { notifyUpdated(); });
    }
    // The connection is cut first because its lambda holds this object, while the presenter lives
    // on until the event loop deletes it and could still emit updated() until then.
    ~PresenterInBubble() override
    {
        // Later: it may be the one reporting right now.
        presenter_->disconnect();
        presenter_->deleteLater();
    }
    PresenterInBubble(const PresenterInBubble &) = delete;
    PresenterInBubble &operator=(const PresenterInBubble &) = delete;

    void setRecord(const ThreadAttachment &record) override { presenter_->setRecord(record); }
    QSize sizeHint(int width) const override { return presenter_->sizeHint(width); }
    // The numbers are the values of Action cast back and forth, so the bubble has to hand back
    // those it got from actions() or hitTest(), or Action::None for no focus.
    void paint(QPainter *painter, const QRect &rect, int focused) const override
    {
        presenter_->paint(painter, rect, Action(focused));
    }
    int hitTest(const QRect &rect, const QPoint &point) const override { return int(presenter_->hitTest(rect, point)); }
    QList<int> actions() const override
    {
        QList<int> list;
        for (const Action action : presenter_->actions())
            list.append(int(action));
        return list;
    }
    QRect actionRect(const QRect &rect, int action) const override
    {
        return presenter_->actionRect(rect, Action(action));
    }
    QString actionLabel(int action) const override { return presenter_->actionLabel(Action(action)); }
    QString toolTip(const QRect &rect, const QPoint &point) const override { return presenter_->toolTip(rect, point); }
    void activate(int action) override { presenter_->activate(Action(action)); }
    QStringList texts() const override { return presenter_->texts(); }

private:
    MessageAttachmentPresenter *presenter_;
};

} // namespace

namespace message_attachment {

// The caller owns the result; context is passed on as the widget for the image viewer.
std::unique_ptr<BubbleAttachment> bubbleAttachment(const ThreadAttachment &record, ApiCall api, const QString &apiBase,
                                                   QWidget *context)
{
    return std::make_unique<PresenterInBubble>(record, std::move(api), apiBase, context);
}

void openAttachment(QWidget *parent, const ThreadAttachment &record, ApiCall api, const QString &apiBase)
{
    if (!parent)
        return;
    // A ready remote image goes straight to the viewer. A staged image, or one that isn't ready,
    // has no picture to open there and gets the dialog like other files.
    if (attachment_access::isImageAttachment(record.toJson()) && record.state == u"ready" && !record.local) {
        // The viewer asks a fresh link; the presenter lives as long as it.
        auto *presenter = new MessageAttachmentPresenter(record, std::move(api), apiBase, true, parent, parent);
        presenter->activate(Action::OpenImage);
        // The presenter deletes itself at the first update that finds it idle: after a failed
        // link, or once the viewer is destroyed. Updates during the request find it busy and leave
        // it alone. The parent owns it too, in case the parent goes first.
        QObject::connect(presenter, &MessageAttachmentPresenter::updated, presenter, [presenter] {
            if (!presenter->busy())
                presenter->deleteLater();
        });
        return;
    }
    // A real name is passed as literal text so that it isn't looked up as a translation, unlike
    // the fallback "File".
    auto *dialog = new QuorDialog(
        record.name.isEmpty() ? QuorText("File") : QuorText::literal(bidi_text::plain(record.name)), parent->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMaxWidth(MM::kDialogMaxWidth);
    dialog->setOnClose([dialog] { dialog->reject(); });
    // Built with inBubble false, so the card draws its own frame and a voice transcript is open
    // from the start.
    dialog->setBody(new MessageAttachment(record, std::move(api), apiBase, false));
    dialog->open();
}

} // namespace message_attachment
