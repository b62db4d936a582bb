#pragma once

// The composer of a session: what the operator is writing in the open
// conversation (a reply to the customer or an internal note), the drafts of
// every conversation and mode, the send state machine with its retry key,
// editing a sent message, translating a reply before it goes out, the
// typing signal to the service, the attachment drafts and the reply-template
// insertion.
//
// It holds the session's composerText (value()), noteMode, drafts,
// modeDrafts, noteModes, editingMessage, draftBeforeEdit, noteBeforeEdit,
// sending, clientId and the retry fields, the typing fields, and the
// attachment fields (attachmentDrafts, attachmentErrors, uploading,
// uploadingFor); everything lives in memory for one session and goes when
// it ends. One ComposerState joins each InboxState and its ShellState (see
// install()).
//
// The view (ConversationComposer) shows it: it reports the field's edits through
// setValue() and the loss of focus through focusLost(), and follows
// changed() (flags, mode, attachments), valueReplaced() (the state put a new
// text into the field) and the focus requests. Typing alone emits only
// valueChanged(), so a keystroke never re-renders more than the composer.
//
// Every wait is followed by the session generation check, and where it
// matters the open conversation's id, so results for an ended session are
// dropped and results for a conversation no longer open change only that
// conversation's drafts.

#include "foundation/base/editing_value.h"
#include "foundation/net/api_session.h"
#include "foundation/state/session_extension.h"
#include "inbox/base/chat_file.h"
#include "inbox/state/attachment_draft.h"
#include "inbox/state/composer_services.h"
#include "inbox/state/outbox_media_io.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class InboxState;
class MessageOutbox;
class OpenConversation;
class ShellState;

struct ComposerTimings
{
    // Outgoing typing: at most one active frame per interval, and a stop
    // frame after this long without a keystroke.
    std::chrono::milliseconds typingInterval{2000};
    std::chrono::milliseconds typingIdle{2500};
    // The direct upload before the outbox has opened.
    std::chrono::milliseconds uploadTimeout{90000};
};

class ComposerState : public QObject, public SessionExtension, public TypingNotifier
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 8000;
    static constexpr int kMaxAttachments = 10;
    static constexpr qint64 kMaxFileBytes = 20971520;

    // Joins the state (as its child and session extension) and the shell
    // (its leaveInput and cancelMessageEdit hooks, the open conversation's
    // sending test); the session's typing signal comes here.
    static ComposerState *install(InboxState &state, ShellState &shell, ComposerTimings timings = {});
    // The composer of a state, or nothing when none joined it.
    static ComposerState *of(const InboxState &state);

    ~ComposerState() override;

    // Tests shorten the typing and upload timings.
    void setTimings(ComposerTimings timings) { timings_ = timings; }

    // ---- What the view shows ---------------------------------------------------
    EditingValue value() const { return value_; }
    QString trimmedText() const { return value_.text.trimmed(); }
    bool noteMode() const { return noteMode_; }
    bool sending() const { return sending_; }
    bool editing() const { return editingMessage_.has_value(); }
    std::optional<QJsonObject> editingMessage() const { return editingMessage_; }
    // The message being edited has an edit the service holds but has not
    // applied: the field is read-only and Save resubmits it.
    bool pendingEdit() const;
    // The open conversation's row, or nothing.
    std::optional<QJsonObject> conversation() const;
    QString conversationId() const;
    bool archived() const;
    // The open conversation's channel is switched off ("channel_enabled" is
    // false).
    bool channelDisconnected() const;
    // The open conversation is resolved.
    bool resolved() const;
    bool blocked() const;
    // The row of the open conversation is "blocked" and the composer is in
    // reply mode: the view shows blockedReply() in its place.
    bool showsBlockedReply() const;
    // The reply shortcut at the caret ("/greet"), or none.
    std::optional<QString> replyShortcut() const;
    // The translation object of the open conversation, when translation is on.
    std::optional<QJsonObject> currentTranslation() const;
    // The send button may be pressed.
    bool canSend() const;

    // Drafts (conversation id to text; id + ":" + "true"/"false" to text).
    QHash<QString, QString> drafts() const { return drafts_; }
    QHash<QString, QString> modeDrafts() const { return modeDrafts_; }
    QHash<QString, bool> noteModes() const { return noteModes_; }
    std::optional<QString> draftBeforeEdit() const { return draftBeforeEdit_; }
    bool noteBeforeEdit() const { return noteBeforeEdit_; }
    std::optional<QString> clientId() const { return clientId_; }

    // Attachments.
    QHash<QString, QJsonArray> attachmentDrafts() const { return attachmentDrafts_; }
    QHash<QString, QString> attachmentErrors() const { return attachmentErrors_; }
    bool uploading() const { return uploading_; }
    std::optional<QString> uploadingFor() const { return uploadingFor_; }
    // The open conversation's attachment drafts and error ("" when none).
    QJsonArray pendingAttachments() const;
    // The same as the chips show them.
    QList<AttachmentDraft> pendingDrafts() const;
    QString attachmentError() const;
    // The drafts keep the bytes of photos for their thumbnails (not in the
    // records, which go to the outbox): by the draft's "id".
    QByteArray previewBytes(const QString &attachmentId) const { return previewBytes_.value(attachmentId); }

    // Typing.
    QDateTime typingSentAt() const { return typingSentAt_; }
    std::optional<QString> typingConversation() const { return typingConversation_; }

    // ---- What the view reports -------------------------------------------------
    // The field's text, caret or composing range changed (the operator typed).
    // Calls notifyTyping(true) when the text changed.
    void setValue(const EditingValue &value);
    // The field lost the keyboard focus.
    void focusLost();

    // ---- Operations ------------------------------------------------------------
    QCoro::Task<> send();
    void saveDraft();
    void switchReplyMode(bool internal);
    // The blocked-customer row's "Internal note": note mode at once, the text kept.
    void useNoteMode();
    void startMessageEdit(const QJsonObject &message);
    void cancelMessageEdit();
    void notifyTyping(bool active) override;
    // The services of later subsystems the composer uses (the session's).
    const composer_services::Services &services() const;
    void leaveInput();
    QCoro::Task<> setReplyLanguage(QString code);
    QCoro::Task<bool> confirmOriginal(QString title);
    static QString newID();
    void insertCopilotDraft(const QString &conversationId, const QString &text, bool internal);
    void insertCustomerValue(const QString &value, const QString &conversationId);
    std::function<void(const QString &value)> insertionForConversation(const QString &conversationId);

    QCoro::Task<> attachFile(std::optional<ChatFile> file = std::nullopt,
                             std::optional<QString> conversationId = std::nullopt);
    // Reads and stages a file in the outbox media folder: the staged record
    // (its kind as the upload format classifies it) and, for a photo, its
    // bytes beside it.
    static QCoro::Task<outbox_media_io::StagedMedia> stageMedia(upload_format::Services format, ChatFile file);
    // The chip's "Remove": deletes a staged draft's file and forgets it.
    void removeAttachment(const QString &attachmentId);
    QCoro::Task<> chooseReplyTemplate();
    ApiCall scopedReplyTemplateAPI();
    // The length limit of a template insertion in the current mode and channel.
    int replyTemplateLimit() const;

    // SessionExtension
    bool enterSession(const SessionEntry &entry) override;
    void sessionEnded(bool forget, bool expired) override;
    void disposeSession() override;

Q_SIGNALS:
    // Mode, sending, editing, attachments, the upload or the open
    // conversation changed: the composer re-renders.
    void changed();
    // The field's value changed (typed or replaced).
    void valueChanged();
    // The state put a new value into the composer; the field takes it.
    void valueReplaced();
    // The composer field takes / gives up the keyboard focus.
    void focusRequested();
    void focusReleased();
    // A message went out: the thread jumps to its newest entry.
    void jumpToLatest();

private:
    ComposerState(InboxState &state, ShellState &shell, ComposerTimings timings);
    void follow();
    void restoreFor(const QString &conversationId);
    void replaceValue(const EditingValue &value);
    void resetAll();
    void sendTypingFrame(const QString &conversationId, bool active);
    bool isRetry(const QString &id, const QString &text, bool note, const QString &attachments) const;
    void dropSentDrafts(const QString &id, bool note);
    void finishSend(quint64 generation);
    QString attachmentIds(const QString &conversationId) const;

    // The session is still the one a wait started in (generation).
    bool sameSession(quint64 generation) const;

    // One press of Send: what goes out where, taken when it was pressed.
    struct Outgoing
    {
        QString conversationId;
        // The operator's text, trimmed, and the text that goes out (its
        // translation, or the edit the service holds).
        QString text;
        QString content;
        // The reply language when content is a translation of text.
        std::optional<QString> language;
        bool note = false;
        quint64 generation = 0;
        // A body with the original text and the language when translated.
        QJsonObject withTranslation(QJsonObject body) const;
    };
    // A new attempt after its translation step: whether it goes out, and
    // the reviewed translation with its language when there is one.
    struct ReplyText
    {
        bool deliver = true;
        std::optional<QString> translated;
        QString language;
    };
    // How a delivery went: why it failed, or nothing.
    struct Delivered
    {
        std::exception_ptr failure;
    };
    // The steps of send(): the translation of a new attempt, then one of the
    // three deliveries (they give back what failed), then the notice.
    QCoro::Task<ReplyText> translateReply(Outgoing out, std::optional<QJsonObject> translation);
    QCoro::Task<Delivered> saveEdit(Outgoing out, QJsonObject editing);
    QCoro::Task<Delivered> enqueueReply(Outgoing out, QJsonArray attachments, MessageOutbox *outbox);
    // Without an outbox: posts at once and shows the service's copy.
    QCoro::Task<Delivered> postReply(Outgoing out, QJsonArray attachments);
    QCoro::Task<> reportSendFailure(Outgoing out, std::optional<QJsonObject> editing, std::exception_ptr failure);

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    QPointer<OpenConversation> open_;
    ComposerTimings timings_;
    QString shownConversation_;

    EditingValue value_;
    bool noteMode_ = false;
    QHash<QString, QString> drafts_;
    QHash<QString, QString> modeDrafts_;
    QHash<QString, bool> noteModes_;
    std::optional<QJsonObject> editingMessage_;
    std::optional<QString> draftBeforeEdit_;
    bool noteBeforeEdit_ = false;
    bool sending_ = false;
    std::optional<QString> clientId_;
    QString retryConversation_;
    QString retryText_;
    bool retryNote_ = false;
    QString retryAttachments_;
    std::optional<QString> retryContent_;
    std::optional<QString> retryLanguage_;

    QTimer typingTimer_;
    QDateTime typingSentAt_;
    std::optional<QString> typingConversation_;

    QHash<QString, QJsonArray> attachmentDrafts_;
    QHash<QString, QString> attachmentErrors_;
    QHash<QString, QByteArray> previewBytes_;
    bool uploading_ = false;
    std::optional<QString> uploadingFor_;
};
