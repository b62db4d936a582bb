#pragma once

// Pasting and dropping media into a reply field: the files or the image on
// the clipboard become attachments instead of text.

#include "inbox/base/chat_file.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <QCoroTask>

#include <functional>

class MediaPasteRegion;
class QMenu;
class QMimeData;
class QWidget;

namespace media_clipboard {

// At most this many files of one paste or drop are handed over.
inline constexpr int kMaxFiles = 10;
// The name of an image pasted from the clipboard.
inline constexpr const char *kClipboardImageName = "clipboard.png";
// The snack-bar message of a paste that failed (an English key).
inline constexpr const char *kFailureMessage = "Could not paste media";

// The image types a drop (or an input method) may insert into the field as a
// picture, each becoming an in-memory file "clipboard.<subtype>".
QStringList insertableImageTypes();

// The files a clipboard paste hands over, in this order of preference: the
// first kMaxFiles local files on it; else its image as a PNG file named
// "clipboard.png"; else nothing (the paste is then a text paste). Throws
// std::runtime_error when a listed file cannot be read or the image cannot
// be encoded.
QList<ChatFile> pastedFiles(const QMimeData *mime);

// The files a drop hands over: the first kMaxFiles local files; else the
// first inserted picture of the insertable types that has data; else nothing
// (the drop is then the field's own). Throws like pastedFiles().
QList<ChatFile> droppedFiles(const QMimeData *mime);

// Wraps the field (a QPlainTextEdit, QTextEdit or QLineEdit) in a media paste
// region, replacing any it had. Returns it; null for anything else.
MediaPasteRegion *installPasteRegion(QObject *field, std::function<QCoro::Task<>(ChatFile)> onFile,
                                     std::function<bool()> enabled);

} // namespace media_clipboard

// A reply field's paste handling. It takes over the field's Paste shortcut
// (every binding of QKeySequence::Paste), the Paste item of its context menu
// and drops of files or pictures onto it.
//
// While enabled, a paste hands the clipboard's files (or its image) to the
// file callback one at a time, each awaited before the next, and pastes
// plain text only when the clipboard holds neither; one paste runs at a time
// (a paste during a running one does nothing). Any failure, the callback's
// included, ends the paste with the snack-bar message "Could not paste
// media" of the nearest screen that has a snack bar, and nothing is pasted
// into the field. While disabled, a paste is the field's plain-text paste
// and the context menu and drops are the field's own.
//
// The region is a child of the field and goes with it.
class MediaPasteRegion : public QObject
{
    Q_OBJECT
public:
    using FileCallback = std::function<QCoro::Task<>(ChatFile)>;
    using EnabledCheck = std::function<bool()>;

    // enabled: asked at each paste; empty means always enabled.
    MediaPasteRegion(QWidget *field, FileCallback onFile, EnabledCheck enabled);
    ~MediaPasteRegion() override;

    // The region wrapping the field, or null.
    static MediaPasteRegion *of(const QWidget *field);

    QWidget *field() const { return field_; }
    bool isEnabled() const;
    // A paste or drop is being handed over.
    bool isBusy() const { return busy_; }

    // What the Paste shortcut and the menu's Paste run.
    QCoro::Task<> paste();
    // The field's context menu at a position in its viewport (the field
    // itself for a line edit), not yet shown; while enabled its Paste item,
    // always offered, runs the media paste. The caller owns it.
    QMenu *contextMenu(const QPoint &position);

Q_SIGNALS:
    // A paste or drop failed (after its message was shown).
    void failed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> handOver(QList<ChatFile> files);
    void pasteText();
    void showFailure();
    void watch(QWidget *widget);

    QPointer<QWidget> field_;
    FileCallback onFile_;
    EnabledCheck enabled_;
    bool busy_ = false;
};
