#pragma once

// What the composer uses of later subsystems: the reply-template helpers and
// picker, the attachment chooser, the translation review and the composer's
// own dialogs. The shell gives them to each session's state
// (console_wiring::wireSession); without them every hook is empty and the
// composer behaves as if the operator had cancelled (no template, no file,
// no dialog result), and a text value has no shortcut.
//
// Dialog hooks open over the console's active window and resolve to nothing
// when it is closed without a choice.

#include "foundation/base/editing_value.h"
#include "foundation/net/api_session.h"
#include "inbox/base/chat_file.h"

#include <QJsonObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class InboxState;

namespace composer_services {

struct Services
{
    // ---- Reply templates -----------------------------------------------------
    // The "/shortcut" typed at a collapsed caret (slash included), or none.
    std::function<std::optional<QString>(const EditingValue &value)> replyShortcutQuery;
    // Inserts text at the selection (or in place of the shortcut when
    // replaceCommand); throws FormatException "The reply is too long. Shorten
    // the draft before inserting a template." when the result exceeds
    // maxCodeUnits UTF-16 code units or 8000 UTF-8 bytes.
    std::function<EditingValue(const EditingValue &value, const QString &text, bool replaceCommand, int maxCodeUnits)>
        insertReplyTemplate;
    // The template picker over the project's templates, its search starting
    // with initialSearch ("/" alone starts empty). The whole chosen template
    // ("id", "revision", "content", ...), or none when closed.
    std::function<QCoro::Task<std::optional<QJsonObject>>(ApiCall api, QString projectId, QString initialSearch)>
        showReplyTemplatePicker;
    // The template's text with its variables filled by the service (or by the
    // operator in its preview dialog); none when cancelled or !stillCurrent().
    // Failures (unknown variables, missing values, requests) reach the caller.
    std::function<QCoro::Task<std::optional<QString>>(ApiCall api, QJsonObject replyTemplate, QString conversationId,
                                                      std::function<bool()> stillCurrent)>
        resolveTemplateForReply;

    // ---- Files -------------------------------------------------------------
    // The "Attach file" chooser (photo, voice message when allowVoice, file);
    // none when cancelled. Failures of the pickers reach the caller.
    std::function<QCoro::Task<std::optional<ChatFile>>(bool allowVoice)> pickChatAttachment;
    // Makes the composer's text widget (passed as a QObject: this layer names
    // no widgets) a media paste region: while enabled() its Paste (shortcut
    // and context menu) hands clipboard files or an image to onFile, one
    // after another; otherwise, and for text, it pastes plain text.
    std::function<void(QObject *field, std::function<QCoro::Task<>(ChatFile)> onFile, std::function<bool()> enabled)>
        installPasteRegion;

    // ---- Dialogs of sending ----------------------------------------------------
    // "Review translation": the reviewed (trimmed) translation, or none.
    std::function<QCoro::Task<std::optional<QString>>(QString text, QString translation, QString language)>
        reviewTranslation;
    // "Back to reply" / "Send original" under a title (already translated):
    // true only for "Send original".
    std::function<QCoro::Task<bool>(QString title)> confirmOriginal;

    // ---- The reply tools around the composer ---------------------------------
    // The "AI suggestion" entry opens the copilot of the conversation; the
    // console shell sets it when it has one. Empty: the entry is disabled.
    std::function<void(const QString &conversationId)> openCopilot;
};

// Gives a session's state its composer services (replacing any before;
// tests install their own).
void install(InboxState &state, Services services);
// The state's composer services; empty ones when none were installed.
const Services &of(const InboxState &state);

} // namespace composer_services
