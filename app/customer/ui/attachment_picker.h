#pragma once

// The "Attach file" chooser: a photo or screenshot, a voice message, or any
// file, handed back as the file to attach.

#include "foundation/design/quorvia_ui_forms.h"
#include "inbox/base/chat_file.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

class QuorNavItem;

namespace attachment_picker {

// The choices of the chooser (what it closes with).
inline constexpr const char *kPhoto = "photo";
inline constexpr const char *kVoice = "voice";
inline constexpr const char *kFile = "file";

// Shows "Attach file" modal over the window of context, then the picker of
// the chosen row: an image file dialog, the voice recorder (only offered
// when allowVoice) or a file-open dialog for any file. Completes with the
// chosen file (on disk: path, name and length, its bytes read later) or the
// recording (in memory), or nothing when a dialog is closed without a
// choice or context is gone meanwhile. Failures of the pickers reach the
// caller.
QCoro::Task<std::optional<ChatFile>> pickChatAttachment(QPointer<QWidget> context, bool allowVoice = false);

// Asks for one existing file in a file dialog over the window of context
// (filter: a name filter such as "Images (*.png *.jpg)", or empty for any
// file). Qt's own dialog is used on the offscreen platform, so tests can
// drive it; elsewhere the platform's. Nothing when cancelled.
QCoro::Task<std::optional<QString>> chooseFile(QPointer<QWidget> context, QString title, QString filter);

} // namespace attachment_picker

// The chooser's dialog: one row per choice, each closing it with its choice;
// the close control closes it without one.
class AttachmentPickerDialog : public QuorDialog
{
    Q_OBJECT
public:
    explicit AttachmentPickerDialog(bool allowVoice, QWidget *parent = nullptr);

    std::optional<QString> choice() const { return choice_; }
    QList<QuorNavItem *> rows() const { return rows_; }

private:
    void choose(const QString &choice);

    QList<QuorNavItem *> rows_;
    std::optional<QString> choice_;
};
