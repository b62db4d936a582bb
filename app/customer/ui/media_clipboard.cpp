/*
 * Turns clipboard and drag data into chat files and passes them to a callback in place of the
 * field's own paste. Free functions read the mime data, local files first and then a picture; the
 * region filters the events of the field and of its viewport and decides which of them it
 * consumes. The shortcut and the menu item both run paste(), while a drop is read inside the event
 * filter; both then go through handOver(), which holds the busy flag across its awaits. Reading
 * failures travel as exceptions up to the region, which turns them into one message and a signal.
 */
#include "customer/ui/media_clipboard.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/snack_bar.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/untrusted_image.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace media_clipboard {

namespace {

QStringList localPaths(const QMimeData *mime)
{
    QStringList paths;
    // Null mime data gives an empty list here, so pastedFiles() and droppedFiles() can call this
    // before any null check of their own.
    if (!mime || !mime->hasUrls())
        return paths;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths.append(path);
        // Only accepted paths count towards the limit: with two web links followed by twelve local
        // files, the links are skipped and the first ten files are taken.
        if (paths.size() == kMaxFiles)
            break;
    }
    return paths;
}

// All or nothing: a folder or an unreadable file among the paths throws, so with three paths and a
// bad second one no file is returned, not even the first.
QList<ChatFile> filesAt(const QStringList &paths)
{
    QList<ChatFile> files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            throw std::runtime_error("A pasted file cannot be read");
        files.append(ChatFile::fromPath(path));
    }
    return files;
}

QByteArray encodedPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || bytes.isEmpty())
        throw std::runtime_error("The pasted image cannot be encoded");
    return bytes;
}

// The clipboard's image as PNG bytes; empty when it holds none. Encoded
// images are read only in the raster types, each checked by its own bytes
// (the platform's own conversion would decode whatever another program
// offers, SVG included). An image this program put there itself comes as
// an image, not as bytes.
QByteArray imagePng(const QMimeData *mime)
{
    if (!mime)
        return {};
    const QStringList offered = mime->formats();
    // The order is the preference. A type without data, or with data that does not decode, moves
    // on to the next one.
    for (const char *type : {"image/png", "image/jpeg", "image/gif", "image/webp", "image/bmp"}) {
        const QByteArray bytes = mime->data(QString::fromLatin1(type));
        if (bytes.isEmpty())
            continue;
        // The bytes decide, not the offered type: real PNG data passes through unchanged, while
        // JPEG data offered as "image/png" falls to the decoder below and is encoded again as PNG.
        if (untrusted_image::formatOf(bytes) == "png")
            return bytes;
        const QImage image = untrusted_image::decode(bytes);
        if (!image.isNull())
            return encodedPng(image);
    }
    // The platform's conversion is used only when no "image/" type is offered at all. If just
    // "image/svg+xml" is there, the loop finds nothing, this is true and the result is empty, so
    // the paste goes on as text.
    const bool encoded = std::any_of(offered.cbegin(), offered.cend(),
                                     [](const QString &type) { return type.startsWith(QLatin1String("image/")); });
    if (encoded || !mime->hasImage())
        return {};
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    if (image.isNull())
        return {};
    return encodedPng(image);
}

} // namespace

QStringList insertableImageTypes()
{
    return {QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/webp"),
            QStringLiteral("image/gif")};
}

QList<ChatFile> pastedFiles(const QMimeData *mime)
{
    const QStringList paths = localPaths(mime);
    if (!paths.isEmpty())
        return filesAt(paths);
    const QByteArray png = imagePng(mime);
    if (!png.isEmpty())
        return {ChatFile::fromBytes(QString::fromLatin1(kClipboardImageName), png)};
    return {};
}

QList<ChatFile> droppedFiles(const QMimeData *mime)
{
    const QStringList paths = localPaths(mime);
    if (!paths.isEmpty())
        return filesAt(paths);
    if (!mime)
        return {};
    for (const QString &type : insertableImageTypes()) {
        // Unlike a paste, a dropped picture keeps its own encoding, and its file name follows the
        // type: "image/jpeg" becomes "clipboard.jpeg".
        const QByteArray bytes = mime->data(type);
        if (!bytes.isEmpty())
            return {ChatFile::fromBytes(QStringLiteral("clipboard.") + type.section(QLatin1Char('/'), 1), bytes)};
    }
    return {};
}

MediaPasteRegion *installPasteRegion(QObject *field, std::function<QCoro::Task<>(ChatFile)> onFile,
                                     std::function<bool()> enabled)
{
    auto *widget = qobject_cast<QWidget *>(field);
    if (!widget
        || !(qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
             || qobject_cast<QLineEdit *>(widget)))
        return nullptr;
    // The old region goes first, so that two filters never answer the same event and of() has one
    // region to find. Deleting null does nothing.
    delete MediaPasteRegion::of(widget);
    return new MediaPasteRegion(widget, std::move(onFile), std::move(enabled));
}

} // namespace media_clipboard

namespace {

// Where the field's mouse events (its menu, drops) arrive.
QWidget *viewportOf(QWidget *field)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(field))
        return area->viewport();
    return field;
}

// Looks only at URLs and format names, without reading picture data or touching the disk, because
// it runs on each drag move. A dropped folder therefore passes here and fails later in filesAt().
bool offersMedia(const QMimeData *mime)
{
    if (!mime)
        return false;
    if (mime->hasUrls()) {
        const QList<QUrl> urls = mime->urls();
        for (const QUrl &url : urls) {
            if (url.isLocalFile())
                return true;
        }
    }
    for (const QString &type : media_clipboard::insertableImageTypes()) {
        if (mime->hasFormat(type))
            return true;
    }
    return false;
}

} // namespace

MediaPasteRegion::MediaPasteRegion(QWidget *field, FileCallback onFile, EnabledCheck enabled)
    : QObject(field)
    , field_(field)
    , onFile_(std::move(onFile))
    , enabled_(std::move(enabled))
{
    setObjectName(QStringLiteral("media-paste-region"));
    // Keys reach the field itself, but the menu and drops of a scroll area reach its viewport, so
    // both are watched. A line edit is its own viewport and is watched once.
    watch(field);
    QWidget *viewport = viewportOf(field);
    if (viewport != field)
        watch(viewport);
    viewport->setAcceptDrops(true);
}

MediaPasteRegion::~MediaPasteRegion()
{
    if (!field_)
        return;
    field_->removeEventFilter(this);
    viewportOf(field_)->removeEventFilter(this);
}

void MediaPasteRegion::watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

MediaPasteRegion *MediaPasteRegion::of(const QWidget *field)
{
    // Direct children only, so a region belonging to a field nested deeper is not taken for this
    // one's.
    return field ? field->findChild<MediaPasteRegion *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool MediaPasteRegion::isEnabled() const
{
    return field_ && (!enabled_ || enabled_());
}

QCoro::Task<> MediaPasteRegion::paste()
{
    // Checked before the busy flag, so a field disabled during a running hand-over still takes a
    // text paste.
    if (!isEnabled()) {
        pasteText();
        co_return;
    }
    if (busy_)
        co_return;
    QList<ChatFile> files;
    bool unreadable = false;
    try {
        files = media_clipboard::pastedFiles(QGuiApplication::clipboard()->mimeData());
    } catch (const std::exception &) {
        unreadable = true;
    }
    if (unreadable) {
        showFailure();
        co_return;
    }
    if (files.isEmpty()) {
        pasteText();
        co_return;
    }
    co_await handOver(std::move(files));
}

QCoro::Task<> MediaPasteRegion::handOver(QList<ChatFile> files)
{
    busy_ = true;
    // The callback may run long enough for the field, and this region with it, to be deleted. The
    // guard tells whether members may still be touched, and the local copy keeps the callable
    // alive in the coroutine.
    const QPointer<MediaPasteRegion> self(this);
    const FileCallback onFile = onFile_;
    bool failure = false;
    for (qsizetype i = 0; i < files.size() && onFile; ++i) {
        try {
            co_await onFile(files.at(i));
        } catch (...) {
            // A failure stops the rest: if the second of three files throws, the first stays
            // handed over, the third is never tried and the message appears once.
            failure = true;
        }
        // Must come before any use of a member, busy_ included; a region that is gone ends
        // quietly, without a message.
        if (!self)
            co_return;
        if (failure)
            break;
    }
    busy_ = false;
    if (failure)
        showFailure();
}

void MediaPasteRegion::pasteText()
{
    if (!field_)
        return;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field_)) {
        if (!plain->isReadOnly())
            plain->paste(); // plain text only
    } else if (auto *rich = qobject_cast<QTextEdit *>(field_)) {
        if (!rich->isReadOnly()) {
            // paste() on a rich text edit could bring formatting or pictures along, so only the
            // clipboard's text is inserted, at the cursor or over the selection.
            const QString text = QGuiApplication::clipboard()->text();
            if (!text.isEmpty()) {
                rich->textCursor().insertText(text);
                rich->ensureCursorVisible();
            }
        }
    } else if (auto *line = qobject_cast<QLineEdit *>(field_)) {
        if (!line->isReadOnly())
            line->paste();
    }
}

// Climbs from the field through its parents and uses the first snack bar that is a direct child of
// one of them. Without any bar the signal is still emitted.
void MediaPasteRegion::showFailure()
{
    for (QWidget *host = field_; host; host = host->parentWidget()) {
        if (auto *bar = host->findChild<QuorSnackBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            bar->showMessage(QString::fromLatin1(media_clipboard::kFailureMessage));
            break;
        }
    }
    Q_EMIT failed();
}

QMenu *MediaPasteRegion::contextMenu(const QPoint &position)
{
    QMenu *menu = nullptr;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field_))
        menu = plain->createStandardContextMenu(position);
    else if (auto *rich = qobject_cast<QTextEdit *>(field_))
        menu = rich->createStandardContextMenu(position);
    else if (auto *line = qobject_cast<QLineEdit *>(field_))
        menu = line->createStandardContextMenu();
    if (!menu || !isEnabled())
        return menu;

    // A fresh action is used because the standard Paste is greyed out when the clipboard has no
    // text, which is the case for a lone image.
    auto *paste = new QAction(menu);
    paste->setObjectName(QStringLiteral("media-paste"));
    paste->setText(i18n::t("Paste"));
    paste->setShortcut(QKeySequence::Paste);
    const QPointer<MediaPasteRegion> self(this);
    connect(paste, &QAction::triggered, this, [self] {
        if (self)
            quiet_task::spawn(self, self->paste(), QStringLiteral("Media paste"));
    });
    // The field's own Paste gives way to this one, in its place.
    const QList<QAction *> actions = menu->actions();
    QAction *own = nullptr;
    for (QAction *action : actions) {
        // Qt's standard edit menus give their Paste action this object name. A menu without one
        // gets the new action at its end.
        if (action->objectName() == QLatin1String("edit-paste"))
            own = action;
    }
    if (own) {
        paste->setIcon(own->icon());
        menu->insertAction(own, paste);
        menu->removeAction(own);
        own->deleteLater();
    } else {
        menu->addAction(paste);
    }
    return menu;
}

bool MediaPasteRegion::eventFilter(QObject *watched, QEvent *event)
{
    if (!field_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Consumed even while disabled or busy, since paste() itself decides between media, text
        // and nothing.
        if (watched == field_ && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            quiet_task::spawn(this, paste(), QStringLiteral("Media paste"));
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (watched == viewportOf(field_) && isEnabled()) {
            auto *menuEvent = static_cast<QContextMenuEvent *>(event);
            if (QMenu *menu = contextMenu(menuEvent->pos())) {
                // popup() returns at once, so the menu has to delete itself when it closes.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(menuEvent->globalPos());
            }
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (watched == viewportOf(field_) && isEnabled()) {
            // Drag enter and drag move events both derive from QDropEvent, so one cast serves
            // both.
            auto *drag = static_cast<QDropEvent *>(event);
            if (offersMedia(drag->mimeData())) {
                drag->acceptProposedAction();
                return true;
            }
        }
        break;
    case QEvent::Drop:
        if (watched == viewportOf(field_) && isEnabled()) {
            auto *drop = static_cast<QDropEvent *>(event);
            // A drop without media, such as dragged text, is left to the field.
            if (!offersMedia(drop->mimeData()))
                break;
            drop->acceptProposedAction();
            // The drop is still consumed while another hand-over runs, so the field does not
            // insert it in its own way.
            if (busy_)
                return true;
            QList<ChatFile> files;
            try {
                // Read before returning, because the mime data is only sure to exist during the
                // event; the hand-over then works on its own list.
                files = media_clipboard::droppedFiles(drop->mimeData());
            } catch (const std::exception &) {
                showFailure();
                return true;
            }
            if (!files.isEmpty())
                quiet_task::spawn(this, handOver(std::move(files)), QStringLiteral("Media drop"));
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
