/*
 * Drives the reply box of the open conversation: it holds the text and the note mode, keeps drafts
 * per conversation and turns them into a reply, a note or a saved edit. send() takes the text
 * through translateReply() and then one of saveEdit(), enqueueReply() or postReply(); finishSend()
 * lowers sending_, which holds back edits, mode switches and new files meanwhile. The coroutines
 * may outlive the composer or the session, so after a co_await they test a QPointer before
 * touching members and compare the session generation before changing state. resetAll() empties
 * everything between sessions.
 */
#include "inbox/state/composer_state.h"

#include "foundation/state/notification_targets.h"

#include "inbox/state/conversation_fields.h"
#include "foundation/base/json_util.h"
#include "foundation/base/ordered_json.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/request_id.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/operator_realtime.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_services.h"
#include "inbox/state/thread_order.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/message_outbox.h"
#include "inbox/state/upload_format.h"

#include <QUrl>

namespace {

const QString kCustomerChats = QStringLiteral("customer");

// Gives the key of one conversation's draft in one mode: for "c7" a note is "c7:true" and a reply
// "c7:false".
QString modeKey(const QString &conversationId, bool note)
{
    return conversationId + (note ? QStringLiteral(":true") : QStringLiteral(":false"));
}

// Throws the stored exception again to read its message; one that is not a std::exception gives an
// empty string. The failure must not be null, which both callers check first.
QString failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QString();
    }
}

// Counts back over whitespace from the end, so "Hello " becomes "Hello" while leading space stays.
// A text of whitespace alone becomes empty.
QString withoutTrailingSpace(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// The calls of a reply-template picker or page: bound to the session and the
// workspace they were opened in, with the workspace in the query.
QCoro::Task<QJsonValue> scopedTemplateCall(QPointer<InboxState> state, quint64 generation, QString workspace,
                                           QString path, QString method, std::optional<QJsonValue> body)
{
    // A picker can stay open across a sign-out or a switch of workspace; its late calls end here
    // and do not reach the new workspace.
    if (!state || !state->signedIn() || state->sessionGeneration() != generation || state->orgId() != workspace)
        throw QuorviaException(QStringLiteral("Workspace changed. Reopen reply templates."));
    // Joins with "&" when the path already has a query: "templates?q=a" becomes
    // "templates?q=a&workspace_id=w1". The id is percent-encoded so that a character in it cannot
    // end the value early.
    path += (path.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + QStringLiteral("workspace_id=")
        + QString::fromLatin1(QUrl::toPercentEncoding(workspace));
    co_return co_await state->api()(std::move(path), std::move(method), std::move(body));
}

} // namespace

// Creates the composer as a child of the state and registers it as an extension, which is how of()
// finds it.
ComposerState *ComposerState::install(InboxState &state, ShellState &shell, ComposerTimings timings)
{
    auto *composer = new ComposerState(state, shell, timings);
    state.addExtension(composer);
    return composer;
}

ComposerState *ComposerState::of(const InboxState &state)
{
    return state.extension<ComposerState>();
}

// Looks up the OpenConversation once, so that must be on the state before the composer is
// installed. Without it conversationId() stays empty, and sending, editing and attaching refuse.
ComposerState::ComposerState(InboxState &state, ShellState &shell, ComposerTimings timings)
    : QObject(&state)
    , state_(&state)
    , shell_(&shell)
    , open_(OpenConversation::of(state))
    , timings_(timings)
    , typingSentAt_(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC))
{
    // Fires when no further change of the text has restarted it, and so ends the typing signal of
    // an operator who paused.
    typingTimer_.setSingleShot(true);
    connect(&typingTimer_, &QTimer::timeout, this, [this] { notifyTyping(false); });

    const QPointer<ComposerState> self(this);
    // The hook already in place is kept and runs first, and the composer adds its own step. The
    // QPointer lets a call that comes after the composer is gone pass without effect here.
    const auto leave = shell.leaveInput;
    shell.leaveInput = [leave, self] {
        if (leave)
            leave();
        if (self)
            self->leaveInput();
    };
    shell.cancelMessageEdit = [self] {
        if (self)
            self->cancelMessageEdit();
    };
    // The shell leaves the conversation as the session ends (saving its
    // draft on the way); the composer empties after that.
    connect(&state, &InboxState::viewReset, this, &ComposerState::resetAll);
    // No stop frame can go out without a connection, so the signal is only forgotten. With the
    // time back at zero, the first change after reconnecting sends a frame at once.
    connect(&state, &InboxState::connectionLost, this, [this] {
        typingTimer_.stop();
        typingConversation_.reset();
        typingSentAt_ = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    });
    if (open_) {
        // Lets the conversation ask whether a send is under way; the answer is false once the
        // composer is gone.
        open_->sending = [self] { return self && self->sending_; };
        connect(open_, &OpenConversation::selectionChanged, this, &ComposerState::follow);
        connect(open_, &OpenConversation::threadChanged, this, &ComposerState::changed);
        // Clears what is kept under this conversation's id. Previews are kept by attachment id
        // instead, so the records are taken out and read to find which previews to drop.
        connect(open_, &OpenConversation::conversationForgotten, this, [this](const QString &id) {
            drafts_.remove(id);
            modeDrafts_.remove(modeKey(id, false));
            modeDrafts_.remove(modeKey(id, true));
            noteModes_.remove(id);
            attachmentErrors_.remove(id);
            // The files of drafts that can no longer be sent go with them.
            const QJsonArray dropped = attachmentDrafts_.take(id);
            for (const QJsonValue &record : dropped)
                previewBytes_.remove(conversation_fields::text(record.toObject(), "id"));
            outbox_media_io::discardStagedFiles(dropped);
            Q_EMIT changed();
        });
    }
}

ComposerState::~ComposerState() = default;

// ---- What the view shows ------------------------------------------------------

std::optional<QJsonObject> ComposerState::conversation() const
{
    return open_ ? open_->selected() : std::nullopt;
}

QString ComposerState::conversationId() const
{
    return open_ ? open_->selectedId() : QString();
}

bool ComposerState::archived() const
{
    const auto row = conversation();
    return row && conversation_fields::flag(*row, "project_archived");
}

// Only an explicit false counts: a row without "channel_enabled", or no open conversation, is not
// reported as disconnected.
bool ComposerState::channelDisconnected() const
{
    const auto row = conversation();
    const QJsonValue enabled = row ? row->value(QLatin1String("channel_enabled")) : QJsonValue();
    return enabled.isBool() && !enabled.toBool();
}

bool ComposerState::resolved() const
{
    const auto row = conversation();
    return row && row->value(QLatin1String("status")).toString() == u"resolved";
}

bool ComposerState::blocked() const
{
    const auto row = conversation();
    return row && conversation_fields::flag(*row, "blocked");
}

// A block stops replies but not notes, the same rule that send() applies.
bool ComposerState::showsBlockedReply() const
{
    return blocked() && !noteMode_;
}

bool ComposerState::pendingEdit() const
{
    return editingMessage_ && editingMessage_->value(QLatin1String("pending_edit")).isObject();
}

std::optional<QString> ComposerState::replyShortcut() const
{
    const auto &query = services().replyShortcutQuery;
    return query ? query(value_) : std::nullopt;
}

std::optional<QJsonObject> ComposerState::currentTranslation() const
{
    return open_ ? open_->currentTranslation() : std::nullopt;
}

// While editing, attachments do not count, since saveEdit() sends text only, and a pending edit
// can go again even from an empty box. The block on a conversation is not looked at here; send()
// tests it.
bool ComposerState::canSend() const
{
    if (conversationId().isEmpty() || sending_ || uploading_ || archived())
        return false;
    if (editing())
        return pendingEdit() || !trimmedText().isEmpty();
    return !trimmedText().isEmpty() || !pendingAttachments().isEmpty();
}

QJsonArray ComposerState::pendingAttachments() const
{
    const QString id = conversationId();
    return id.isEmpty() ? QJsonArray() : attachmentDrafts_.value(id);
}

QList<AttachmentDraft> ComposerState::pendingDrafts() const
{
    QList<AttachmentDraft> drafts;
    for (const QJsonValue &record : pendingAttachments())
        drafts.append(AttachmentDraft::fromJson(record.toObject()));
    return drafts;
}

QString ComposerState::attachmentError() const
{
    const QString id = conversationId();
    return id.isEmpty() ? QString() : attachmentErrors_.value(id);
}

// Gives the limit for an inserted template. The note test comes first, so a note in an "avito"
// conversation may take kMaxLength where a reply there may take 1000.
int ComposerState::replyTemplateLimit() const
{
    if (noteMode_)
        return kMaxLength;
    const auto row = conversation();
    const QString channel = row ? conversation_fields::text(*row, "channel_kind") : QString();
    if (channel == u"avito")
        return 1000;
    if (channel == u"max")
        return 4000;
    if (channel == u"telegram" || channel == u"wwchat" || channel == u"vk")
        return 4096;
    return kMaxLength;
}

// ---- What the view reports ---------------------------------------------------------

void ComposerState::setValue(const EditingValue &value)
{
    // A view that reports back the value replaceValue() has just set ends here, so text placed by
    // code does not count as typing.
    if (value == value_)
        return;
    // Moving the caret or the selection changes the value too, but only a change of text counts as
    // typing.
    const bool textChanged = value.text != value_.text;
    value_ = value;
    Q_EMIT valueChanged();
    if (textChanged)
        notifyTyping(true);
}

void ComposerState::focusLost()
{
    notifyTyping(false);
}

// Sets the box from code. It sends no typing signal and saves no draft, so a caller that wants the
// text kept calls saveDraft() afterwards.
void ComposerState::replaceValue(const EditingValue &value)
{
    value_ = value;
    Q_EMIT valueReplaced();
    Q_EMIT valueChanged();
}

// ---- Drafts and modes -----------------------------------------------------------------

void ComposerState::follow()
{
    const QString id = conversationId();
    // The signal can come again for the conversation already shown; restoring then would overwrite
    // what is being typed.
    if (id != shownConversation_)
        restoreFor(id);
    Q_EMIT changed();
}

// Brings back the last saved text and mode of the conversation. saveDraft() files the box under
// the conversation open at that moment, so the text of the one being left must be saved before the
// selection moves; here it would be too late.
void ComposerState::restoreFor(const QString &conversationId)
{
    shownConversation_ = conversationId;
    noteMode_ = !conversationId.isEmpty() && noteModes_.value(conversationId, false);
    clientId_.reset();
    replaceValue(EditingValue::atEnd(conversationId.isEmpty() ? QString() : drafts_.value(conversationId)));
}

// Writes the text twice: drafts_ holds what the conversation reopens with, and modeDrafts_ holds
// one text for the reply and one for the note. Nothing is saved during an edit, because the box
// then holds the message's text and the draft waits in draftBeforeEdit_.
void ComposerState::saveDraft()
{
    const QString id = conversationId();
    if (editing() || id.isEmpty())
        return;
    drafts_.insert(id, value_.text);
    modeDrafts_.insert(modeKey(id, noteMode_), value_.text);
    noteModes_.insert(id, noteMode_);
}

void ComposerState::switchReplyMode(bool internal)
{
    if (internal == noteMode_ || sending_ || editing())
        return;
    // Comes before noteMode_ changes, because the stop frame reports the current mode in its
    // "internal" field.
    notifyTyping(false);
    // Files the text under the mode being left; the second call below makes the new mode's text
    // the one to reopen with. With "Hi" typed as a reply and no note yet, the box turns empty, and
    // "Hi" returns on switching back.
    saveDraft();
    noteMode_ = internal;
    const QString id = conversationId();
    replaceValue(EditingValue::atEnd(id.isEmpty() ? QString() : modeDrafts_.value(modeKey(id, internal))));
    saveDraft();
    Q_EMIT changed();
}

// Keeps the text in the box and makes it a note, where switchReplyMode() would swap in the note's
// own draft.
void ComposerState::useNoteMode()
{
    if (noteMode_ || sending_)
        return;
    noteMode_ = true;
    Q_EMIT changed();
}

// Forgets the draft of the mode that was sent; one in the other mode stays in modeDrafts_. Without
// a clientId_ the next send is a new message, even with the same text.
void ComposerState::dropSentDrafts(const QString &id, bool note)
{
    drafts_.remove(id);
    modeDrafts_.remove(modeKey(id, note));
    // The staged files now belong to the outbox item.
    for (const QJsonValue &record : attachmentDrafts_.take(id))
        previewBytes_.remove(conversation_fields::text(record.toObject(), "id"));
    clientId_.reset();
}

// ---- Editing -----------------------------------------------------------------------------

void ComposerState::startMessageEdit(const QJsonObject &message)
{
    if (sending_ || conversationId().isEmpty() || !conversation_fields::flag(message, "can_edit"))
        return;
    // Going from one edit straight to another must not take the first message's text for the
    // draft, so the draft from before the first edit is kept.
    if (!editing()) {
        draftBeforeEdit_ = value_.text;
        noteBeforeEdit_ = noteMode_;
    }
    notifyTyping(false);
    editingMessage_ = message;
    const QJsonObject pending = message.value(QLatin1String("pending_edit")).toObject();
    // The first text that is not empty wins. The originals go before the contents because a
    // translated message has the operator's own words in "original_content": with "Hello" there
    // and "Hola" in "content", the box shows "Hello".
    QString shown = conversation_fields::text(pending, "original_content");
    if (shown.isEmpty())
        shown = conversation_fields::text(message, "original_content");
    if (shown.isEmpty())
        shown = conversation_fields::text(pending, "content");
    if (shown.isEmpty())
        shown = conversation_fields::text(message, "content");
    noteMode_ = conversation_fields::flag(message, "internal");
    clientId_.reset();
    replaceValue(EditingValue::atEnd(shown));
    Q_EMIT changed();
    Q_EMIT focusRequested();
}

// Puts back the text and mode that startMessageEdit() set aside. saveEdit() uses it too after a
// successful save, so an edit leaves the unsent reply as it was.
void ComposerState::cancelMessageEdit()
{
    if (!editing())
        return;
    const QString before = draftBeforeEdit_.value_or(QString());
    noteMode_ = noteBeforeEdit_;
    editingMessage_.reset();
    draftBeforeEdit_.reset();
    clientId_.reset();
    replaceValue(EditingValue::atEnd(before));
    Q_EMIT changed();
}

// ---- Typing -------------------------------------------------------------------------------

void ComposerState::notifyTyping(bool active)
{
    typingTimer_.stop();
    // Where typing must not be shown, the call turns into a stop; clearing the box therefore ends
    // the signal at once.
    if (active && (noteMode_ || sending_ || archived() || trimmedText().isEmpty()))
        active = false;
    // A stop goes to the conversation that was told of typing, which need not be the one open now.
    // If none was told, there is nothing to stop.
    const std::optional<QString> target = active ? std::optional<QString>(conversationId()) : typingConversation_;
    if (!target || target->isEmpty() || !state_)
        return;
    OperatorRealtime *realtime = state_->realtime();
    if (!realtime || !realtime->channel() || !state_->live())
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A stop goes out at once, a start at most once per interval. With an interval of 3000 ms,
    // changes at 0, 1000 and 3500 ms send frames at 0 and 3500.
    if (!active || typingSentAt_.msecsTo(now) >= timings_.typingInterval.count()) {
        sendTypingFrame(*target, active);
        if (active) {
            typingSentAt_ = now;
            typingConversation_ = target;
        } else {
            // With the time back at zero, typing that resumes after a stop is reported without
            // waiting for the interval.
            typingSentAt_ = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
            typingConversation_.reset();
        }
    }
    // Restarted even when the interval held the frame back, so the stop follows the last change
    // and not the last frame.
    if (active)
        typingTimer_.start(timings_.typingIdle);
}

// The state and its realtime connection must exist; notifyTyping() has checked both.
void ComposerState::sendTypingFrame(const QString &conversationId, bool active)
{
    const ordered_json::Object frame{
        {QStringLiteral("type"), QStringLiteral("typing")},
        {QStringLiteral("conversation_id"), conversationId},
        {QStringLiteral("active"), QJsonValue(active)},
        {QStringLiteral("internal"), QJsonValue(noteMode_)},
    };
    state_->realtime()->sendFrame(QString::fromUtf8(frame.toJson()));
}

// Also called by translateReply(), so the draft is stored before its dialogs open.
void ComposerState::leaveInput()
{
    saveDraft();
    notifyTyping(false);
    Q_EMIT focusReleased();
}

// ---- Insertions -------------------------------------------------------------------------------

void ComposerState::insertCopilotDraft(const QString &conversationId, const QString &text, bool internal)
{
    // The text may come after the operator has moved on, so it is dropped unless its conversation
    // is still the open one.
    if (conversationId.isEmpty() || conversationId != this->conversationId() || sending_ || editing())
        return;
    saveDraft();
    notifyTyping(false);
    // Appends to what the target mode already has: the box if the mode stays, the saved draft if
    // it changes. "Hello " and "Thanks" give "Hello", an empty line and "Thanks"; an empty draft
    // takes the new text alone.
    const QString existing = withoutTrailingSpace(
        internal == noteMode_ ? value_.text : modeDrafts_.value(modeKey(conversationId, internal)));
    noteMode_ = internal;
    replaceValue(EditingValue::atEnd(existing.isEmpty() ? text : existing + QStringLiteral("\n\n") + text));
    if (shell_)
        shell_->setCopilotConversationId(QString());
    saveDraft();
    Q_EMIT changed();
    Q_EMIT focusRequested();
}

void ComposerState::insertCustomerValue(const QString &value, const QString &conversationId)
{
    if (conversationId.isEmpty() || conversationId != this->conversationId() || sending_ || editing())
        return;
    const auto &insert = services().insertReplyTemplate;
    if (!insert)
        return;
    try {
        // The false says that no typed shortcut is to be replaced. A throw comes before
        // replaceValue() runs, so the box stays as it was.
        replaceValue(insert(value_, value, false, kMaxLength));
    } catch (const std::exception &) {
        // Too long: nothing is inserted and nothing is shown.
        return;
    }
    saveDraft();
    Q_EMIT focusRequested();
}

// Ties an insertion to one conversation for a caller that keeps the callback.
// insertCustomerValue() ignores it while another conversation is open, and the QPointer does once
// the composer is gone.
std::function<void(const QString &value)> ComposerState::insertionForConversation(const QString &conversationId)
{
    const QPointer<ComposerState> self(this);
    return [self, conversationId](const QString &value) {
        if (self)
            self->insertCustomerValue(value, conversationId);
    };
}

// ---- Reply language -----------------------------------------------------------------------------

QCoro::Task<> ComposerState::setReplyLanguage(QString code)
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    const QString id = conversationId();
    if (!state || id.isEmpty())
        co_return;
    const quint64 generation = state->sessionGeneration();
    try {
        QJsonObject body;
        body.insert(QStringLiteral("language"), code);
        const QJsonValue reply = co_await state->api()(conversation_fields::path(id, QStringLiteral("translation")),
                                                       QStringLiteral("PATCH"), body);
        if (!self)
            co_return;
        // The answer belongs to the conversation it was asked for, so it is dropped if another one
        // is open by now or the session has changed.
        if (!sameSession(generation) || conversationId() != id || !open_)
            co_return;
        open_->setTranslation(id, reply.toObject());
    } catch (const std::exception &error) {
        // Reached without a test of self, so only the state is used here.
        if (state && state->attached() && state->sessionGeneration() == generation)
            state->setNotice(QString::fromUtf8(error.what()));
    }
}

// Without an attached session or a hook the answer is no, so the original does not go out unless
// the operator chose it.
QCoro::Task<bool> ComposerState::confirmOriginal(QString title)
{
    if (!state_ || !state_->attached())
        co_return false;
    // A copy, so the callable stays alive while its dialog is open, even if the services are
    // replaced.
    const auto confirm = services().confirmOriginal;
    if (!confirm)
        co_return false;
    co_return co_await confirm(std::move(title));
}

QString ComposerState::newID()
{
    return request_id::hex(24);
}

// ---- Sending ---------------------------------------------------------------------------------------

QString ComposerState::attachmentIds(const QString &conversationId) const
{
    QStringList ids;
    for (const QJsonValue &record : attachmentDrafts_.value(conversationId))
        ids.append(conversation_fields::text(record.toObject(), "id"));
    return ids.join(QLatin1Char(','));
}

// A failed send leaves clientId_ set. Pressing Send again with the same conversation, text, mode
// and files then reuses that id and the reviewed translation; one changed letter makes it a new
// attempt.
bool ComposerState::isRetry(const QString &id, const QString &text, bool note, const QString &attachments) const
{
    return clientId_ && id == retryConversation_ && text == retryText_ && note == retryNote_
        && attachments == retryAttachments_;
}

// Lowers the flag only for the session the send began in; resetAll() has cleared it for a later
// one, which may be sending by now. A notification put off during the send is opened here, and is
// taken out of the state first so that it opens once.
void ComposerState::finishSend(quint64 generation)
{
    if (!state_ || state_->sessionGeneration() != generation)
        return;
    sending_ = false;
    Q_EMIT changed();
    const std::optional<QJsonObject> deferred = state_->deferredPush();
    if (deferred) {
        state_->setDeferredPush(std::nullopt);
        quiet_task::spawn(state_, notification_targets::openPushConversation(state_, *deferred),
                          "Opening a deferred notification");
    }
}

QCoro::Task<> ComposerState::send()
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    if (!state)
        co_return;
    Outgoing out;
    out.conversationId = conversationId();
    out.text = trimmedText();
    const QString &id = out.conversationId;
    // Silent refusals.
    if (id.isEmpty() || uploading_ || sending_ || archived() || (blocked() && !noteMode_))
        co_return;
    // Copies made before the first co_await, so what goes out is what was there when Send was
    // pressed.
    const std::optional<QJsonObject> editing = editingMessage_;
    const QJsonArray attachments = attachmentDrafts_.value(id);
    // An edit needs text unless a pending one goes again; a new message needs text or a file.
    if (editing ? (out.text.isEmpty() && !pendingEdit()) : (out.text.isEmpty() && attachments.isEmpty()))
        co_return;

    notifyTyping(false);
    out.generation = state->sessionGeneration();
    out.note = noteMode_;
    const std::optional<QJsonObject> pending = editing && editing->value(QLatin1String("pending_edit")).isObject()
        ? std::optional<QJsonObject>(editing->value(QLatin1String("pending_edit")).toObject())
        : std::nullopt;
    const QString joinedIds = attachmentIds(id);
    const std::optional<QJsonObject> translation = currentTranslation();
    const bool retry = isRetry(id, out.text, out.note, joinedIds);
    // Raised before the first co_await, so a second press of Send during the wait is refused
    // above.
    sending_ = true;
    Q_EMIT changed();

    // A new attempt, translated first when translation is on; a retry sends
    // what the last attempt would have sent.
    if (!retry && !pending) {
        const ReplyText reply = co_await translateReply(out, translation);
        if (!self)
            co_return;
        // The operator declined, or left the conversation or the session during translation.
        // Nothing has gone out, and the draft is still there.
        if (!reply.deliver || !sameSession(out.generation) || conversationId() != id) {
            finishSend(out.generation);
            co_return;
        }
        // Records the attempt before delivery, so that isRetry() can recognise it after a failure.
        // retryContent_ stays empty when nothing was translated.
        clientId_ = newID();
        retryConversation_ = id;
        retryText_ = out.text;
        retryNote_ = out.note;
        retryAttachments_ = joinedIds;
        retryContent_ = reply.translated;
        retryLanguage_ = reply.translated ? std::optional<QString>(reply.language) : std::nullopt;
    }
    if (!sameSession(out.generation)) {
        finishSend(out.generation);
        co_return;
    }

    // Delivery.
    if (pending) {
        // A pending edit goes again with the content and language it already holds, without
        // another translation.
        retryContent_ = conversation_fields::text(*pending, "content");
        const QJsonValue language = pending->value(QLatin1String("translated_language"));
        retryLanguage_ = language.isString() && !language.toString().isEmpty()
            ? std::optional<QString>(language.toString())
            : std::nullopt;
    }
    // The translation if there is one, else the operator's own text.
    out.content = retryContent_.value_or(out.text);
    out.language = retryLanguage_;

    MessageOutbox *outbox = InboxStores::of(*state) ? InboxStores::of(*state)->outbox() : nullptr;
    Delivered delivered;
    // An edit goes straight to the service even when there is an outbox. A new message is queued
    // in the outbox if the session has one and is posted directly otherwise.
    if (editing)
        delivered = co_await saveEdit(out, *editing);
    else if (outbox)
        delivered = co_await enqueueReply(out, attachments, outbox);
    else
        delivered = co_await postReply(out, attachments);
    const std::exception_ptr failure = delivered.failure;
    if (!self)
        co_return;
    // Once the session has changed, its draft is gone from the box, so the failure is not
    // reported.
    if (failure && sameSession(out.generation))
        co_await reportSendFailure(out, editing, failure);
    if (!self)
        co_return;
    finishSend(out.generation);
}

const composer_services::Services &ComposerState::services() const
{
    // Without a state the caller gets an empty set, in which each hook tests as missing; no caller
    // has to test the state for this.
    if (!state_) {
        static const composer_services::Services none;
        return none;
    }
    return composer_services::of(*state_);
}

// The generation tells a new sign-in from the one an operation began in, even when the state
// object is the same.
bool ComposerState::sameSession(quint64 generation) const
{
    return state_ && state_->attached() && state_->sessionGeneration() == generation;
}

// Decides what send() delivers. A result returned untouched means the original text, "translated"
// holds a reviewed translation, and "deliver" set to false stops the send. Notes, messages of
// files alone and conversations without a translation pass straight through.
QCoro::Task<ComposerState::ReplyText> ComposerState::translateReply(Outgoing out,
                                                                    std::optional<QJsonObject> translation)
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    const QString &id = out.conversationId;
    const QString &text = out.text;
    ReplyText result;
    if (!translation || out.note || text.isEmpty())
        co_return result;
    leaveInput();
    result.language = conversation_fields::text(*translation, "reply_language");
    // There is no language to translate into, so the operator decides whether the original goes.
    if (result.language.isEmpty()) {
        result.deliver = co_await confirmOriginal(i18n::t("Select a reply language"));
        co_return result;
    }
    std::optional<QJsonObject> reply;
    try {
        QJsonObject body;
        body.insert(QStringLiteral("content"), text);
        body.insert(QStringLiteral("language"), result.language);
        const QJsonValue value = co_await state->api()(conversation_fields::path(id, QStringLiteral("translation")),
                                                       QStringLiteral("POST"), body);
        reply = value.toObject();
    } catch (...) {
        // A failed request counts as a missing translation and not as a failed send, so the
        // operator can still choose the original.
        reply.reset();
    }
    if (!self)
        co_return result;
    const bool stillOpen = sameSession(out.generation) && conversationId() == id;
    if (!reply) {
        // The question is put only while the conversation is still open; otherwise the send stops
        // without a dialog.
        result.deliver = false;
        if (stillOpen)
            result.deliver = co_await confirmOriginal(i18n::t("Translation is unavailable"));
        co_return result;
    }
    if (!stillOpen) {
        result.deliver = false;
        co_return result;
    }
    // Only the part before the hyphen is compared with the detected source: for "pt-BR" that is
    // "pt". If the text also came back unchanged, there is nothing to review.
    if (conversation_fields::text(*reply, "content") == text
        && conversation_fields::text(*reply, "source") == result.language.section(u'-', 0, 0))
        co_return result; // Already in the customer's language.
    const auto review = services().reviewTranslation;
    std::optional<QString> reviewed;
    if (review)
        reviewed = co_await review(text, conversation_fields::text(*reply, "content"), result.language);
    // Closing the review, leaving it blank or having no review hook stops the send, so an
    // unreviewed translation is not delivered.
    if (reviewed && !reviewed->trimmed().isEmpty())
        result.translated = reviewed->trimmed();
    else
        result.deliver = false;
    co_return result;
}

// With a language set, "content" already holds the translation, and the operator's own text goes
// beside it; startMessageEdit() prefers that text when the message is edited. Without one the body
// stays as it is.
QJsonObject ComposerState::Outgoing::withTranslation(QJsonObject body) const
{
    if (language) {
        body.insert(QStringLiteral("original_content"), text);
        body.insert(QStringLiteral("translated_language"), *language);
    }
    return body;
}

QCoro::Task<ComposerState::Delivered> ComposerState::saveEdit(Outgoing out, QJsonObject editing)
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    const QString messageId = conversation_fields::text(editing, "id");
    const QJsonValue revision = editing.value(QLatin1String("edit_revision"));
    // The edit's body keeps its documented order: "revision", "content",
    // then the translation's two keys.
    ordered_json::Object body;
    // A message without a numeric "edit_revision" is sent as revision 0.
    body.insert(QStringLiteral("revision"), revision.isDouble() ? revision : QJsonValue(0));
    body.insert(QStringLiteral("content"), out.content);
    if (out.language) {
        body.insert(QStringLiteral("original_content"), out.text);
        body.insert(QStringLiteral("translated_language"), *out.language);
    }
    const QString path = conversation_fields::path(out.conversationId,
                                                   QStringLiteral("messages/") + api_transport::pathSegment(messageId));
    std::exception_ptr failure;
    try {
        co_await rest::callOrdered(state->apiSession(), path, QStringLiteral("PUT"), body);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return Delivered{failure};
    // The edit closes only after the request succeeded; a failure leaves its text in the box for
    // another Send. The failure is returned and not thrown, so send() can report it and then lower
    // sending_.
    if (!failure && sameSession(out.generation)) {
        cancelMessageEdit();
        co_await state->refresh();
    }
    co_return Delivered{failure};
}

QCoro::Task<ComposerState::Delivered> ComposerState::enqueueReply(Outgoing out, QJsonArray attachments,
                                                                  MessageOutbox *outbox)
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    const QString &id = out.conversationId;
    QJsonObject body;
    body.insert(QStringLiteral("content"), out.content);
    body.insert(QStringLiteral("internal"), out.note);
    body = out.withTranslation(body);
    std::exception_ptr failure;
    try {
        // clientId_ is not handed to the outbox; only postReply() sends it.
        co_await outbox->enqueue(attachments, body, id, kCustomerChats, state->operatorName(), state->userId());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return Delivered{failure};
    if (!failure && sameSession(out.generation)) {
        // The operator may have moved on during the wait. The box of another conversation must not
        // be emptied, while the sent drafts are dropped either way.
        if (conversationId() == id) {
            replaceValue(EditingValue());
            Q_EMIT jumpToLatest();
        }
        dropSentDrafts(id, out.note);
    }
    co_return Delivered{failure};
}

QCoro::Task<ComposerState::Delivered> ComposerState::postReply(Outgoing out, QJsonArray attachments)
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    const QString &id = out.conversationId;
    QJsonArray ids;
    for (const QJsonValue &record : attachments)
        ids.append(record.toObject().value(QLatin1String("id")));
    QJsonObject body;
    // A retry carries the same id as the failed attempt, because send() makes a new one only when
    // isRetry() is false.
    body.insert(QStringLiteral("client_id"), clientId_.value_or(QString()));
    body.insert(QStringLiteral("content"), out.content);
    body.insert(QStringLiteral("internal"), out.note);
    body.insert(QStringLiteral("attachments"), ids);
    body = out.withTranslation(body);
    QJsonObject message;
    std::exception_ptr failure;
    try {
        const QJsonValue reply = co_await state->api()(conversation_fields::path(id, QStringLiteral("messages")),
                                                       QStringLiteral("POST"), body);
        // Inside the try, so an answer that is refused here counts as a failure and the draft
        // stays.
        message = json::requireObject(reply, "message");
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return Delivered{failure};
    if (failure || !sameSession(out.generation))
        co_return Delivered{failure};
    if (open_) {
        // Recorded even if another conversation is open by now. If this one still is, the message
        // is merged into its thread, sorted into place, cached and shown, so it appears before the
        // refresh below has ended.
        open_->confirmedMessages().add(id, message);
        if (conversationId() == id) {
            QJsonArray thread = open_->confirmedMessages().merge(id, open_->thread(), false);
            thread_order::sortConversationTimeline(thread);
            open_->cacheThread(id, thread);
            open_->applyRefresh(id, thread, std::nullopt);
            state->setNotice(QString());
            replaceValue(EditingValue());
        }
    }
    // Dropped before the refresh is awaited, so reopening the conversation meanwhile does not
    // bring the sent text back.
    dropSentDrafts(id, out.note);
    co_await state->refresh();
    if (!self)
        co_return Delivered{failure};
    // Tested again, since the operator may have opened another conversation during the refresh.
    if (conversationId() == id)
        Q_EMIT jumpToLatest();
    co_return Delivered{failure};
}

QCoro::Task<> ComposerState::reportSendFailure(Outgoing out, std::optional<QJsonObject> editing,
                                               std::exception_ptr failure)
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    const QString notice = i18n::errorText(failureText(failure)) + QLatin1Char(' ')
        + i18n::t("Your draft is saved — press Send to retry.");
    if (editing) {
        // The refresh comes first: a successful one clears the notice.
        co_await state->refresh();
        if (!self)
            co_return;
        // The service may hold an edit of its own now: Save resubmits it.
        const QString editedId = conversation_fields::text(*editing, "id");
        // Applies only if the same message is still being edited. Taking over the refreshed row
        // makes pendingEdit() true, and the next send() then skips translation.
        if (editingMessage_ && conversation_fields::text(*editingMessage_, "id") == editedId && open_) {
            for (const QJsonValue &entry : open_->thread()) {
                const QJsonObject message = entry.toObject();
                if (conversation_fields::text(message, "id") == editedId
                    && message.value(QLatin1String("pending_edit")).isObject()) {
                    editingMessage_ = message;
                    Q_EMIT changed();
                    break;
                }
            }
        }
    }
    // Tested again because the session may have changed while the refresh was awaited.
    if (sameSession(out.generation))
        state->setComposedNotice(notice);
}

// ---- Attachments -----------------------------------------------------------------------------------

QCoro::Task<outbox_media_io::StagedMedia> ComposerState::stageMedia(upload_format::Services format, ChatFile file)
{
    // No co_await inside a conditional expression: GCC 12 miscompiles it.
    QByteArray bytes = file.bytes;
    if (!file.inMemory())
        bytes = co_await outbox_media_io::readChosenFile(file.path);
    co_return co_await outbox_media_io::stageMedia(std::move(format), file.name, bytes);
}

QCoro::Task<> ComposerState::attachFile(std::optional<ChatFile> file, std::optional<QString> conversationId)
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    // A file meant for a named conversation is dropped if another one is open now; without a name
    // it goes to the open one.
    if (!state || (conversationId && *conversationId != this->conversationId()))
        co_return;
    const auto row = conversation();
    const QString id = this->conversationId();
    if (!row || id.isEmpty() || uploading_ || sending_ || editing()
        || attachmentDrafts_.value(id).size() >= kMaxAttachments || archived())
        co_return;
    const quint64 generation = state->sessionGeneration();
    // A copy: the state may end while a file is staged or uploaded.
    const upload_format::Services format = upload_format::of(*state);

    bool started = false;
    std::exception_ptr failure;
    try {
        // With no file given the chooser opens. It may stay open for long, so the session, the
        // upload flag and the number of files are tested again after it.
        if (!file) {
            const QString channel = conversation_fields::text(*row, "channel_kind");
            const bool allowVoice = channel == u"whatsapp" || channel == u"messenger" || channel == u"instagram";
            const auto pick = services().pickChatAttachment;
            if (pick)
                file = co_await pick(allowVoice);
            if (!self || !sameSession(generation))
                co_return;
            // Another file may have started or filled the list meanwhile.
            if (!file || uploading_ || attachmentDrafts_.value(id).size() >= kMaxAttachments)
                co_return;
        }
        // Tested by the stated length, before a file on disk is read. The throw is caught below
        // and becomes the error shown for this conversation.
        if (file->length > kMaxFileBytes)
            throw QuorviaException(QStringLiteral("Files must be no larger than 20 MB"));
        uploading_ = true;
        uploadingFor_ = id;
        // Marks the upload flag as raised by this call. A failure before this point, in the
        // chooser or the size test, must not lower the flag of another upload.
        started = true;
        attachmentErrors_.remove(id);
        Q_EMIT changed();

        InboxStores *stores = InboxStores::of(*state);
        // With an outbox the file is only staged here and goes along with the queued message.
        // Without one it is uploaded now, and the message later names its id.
        if (stores && stores->outbox()) {
            const outbox_media_io::StagedMedia staged = co_await stageMedia(format, *file);
            const QString blob = conversation_fields::text(staged.record, "local_blob");
            // The session ended during staging. The record was not added to a draft, so the staged
            // blob has to be discarded here or nothing would refer to it.
            if (!self || !sameSession(generation)) {
                outbox_media_io::discardOutboxMedia(blob);
                co_return;
            }
            // Taken after the wait and used without another one, so no change to the map can
            // invalidate the reference in between.
            QJsonArray &drafts = attachmentDrafts_[id];
            if (drafts.size() >= kMaxAttachments) {
                outbox_media_io::discardOutboxMedia(blob);
            } else {
                drafts.append(staged.record);
                if (!staged.previewBytes.isEmpty())
                    previewBytes_.insert(conversation_fields::text(staged.record, "id"), staged.previewBytes);
                // Another set of files makes the next send a new attempt with a new id.
                clientId_.reset();
            }
        } else {
            QByteArray bytes = file->bytes;
            if (!file->inMemory())
                bytes = co_await outbox_media_io::readChosenFile(file->path);
            if (!self || !sameSession(generation))
                co_return;
            const QJsonObject record = co_await outbox_media_io::uploadNow(format, state->apiSession(), id, file->name,
                                                                           bytes, timings_.uploadTimeout);
            if (!self || !sameSession(generation))
                co_return;
            attachmentDrafts_[id].append(record);
            if (outbox_media_io::mediaKind(format, file->name) == u"photo")
                previewBytes_.insert(conversation_fields::text(record, "id"), bytes);
            clientId_.reset();
            attachmentErrors_.remove(id);
            state->setNotice(QString());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Stored under the conversation the file was meant for, even if another one is open now.
    if (failure && sameSession(generation))
        attachmentErrors_.insert(id, i18n::errorText(failureText(failure)));
    if (started) {
        uploading_ = false;
        uploadingFor_.reset();
    }
    Q_EMIT changed();
}

void ComposerState::removeAttachment(const QString &attachmentId)
{
    const QString id = conversationId();
    if (sending_ || id.isEmpty() || !attachmentDrafts_.contains(id))
        return;
    QJsonArray &drafts = attachmentDrafts_[id];
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        const QJsonObject record = drafts.at(i).toObject();
        if (conversation_fields::text(record, "id") != attachmentId)
            continue;
        const QJsonValue blob = record.value(QLatin1String("local_blob"));
        // A record without a "local_blob" string has no staged file to discard.
        if (blob.isString())
            outbox_media_io::discardOutboxMedia(blob.toString());
        drafts.removeAt(i);
        previewBytes_.remove(attachmentId);
        clientId_.reset();
        Q_EMIT changed();
        return;
    }
}

// ---- Reply templates ----------------------------------------------------------------------------------

ApiCall ComposerState::scopedReplyTemplateAPI()
{
    const QPointer<InboxState> state = state_;
    const quint64 generation = state ? state->sessionGeneration() : 0;
    const QString workspace = state ? state->orgId() : QString();
    // The session and workspace are fixed now and compared at each call. The work is in a separate
    // coroutine that takes them as parameters, because the lambda and its captures may be gone
    // while a request is still running.
    return [state, generation, workspace](QString path, QString method, std::optional<QJsonValue> body) {
        return scopedTemplateCall(state, generation, workspace, std::move(path), std::move(method), std::move(body));
    };
}

QCoro::Task<> ComposerState::chooseReplyTemplate()
{
    const QPointer self(this);
    const QPointer<InboxState> state = state_;
    if (!state)
        co_return;
    const auto row = conversation();
    if (!row || sending_ || archived() || (blocked() && !noteMode_))
        co_return;
    const quint64 generation = state->sessionGeneration();
    const QString id = conversationId();
    const QString workspace = state->orgId();
    // Kept because the picker takes the focus and the operator may change the text before a
    // template is chosen.
    const EditingValue before = value_;
    const std::optional<QString> shortcut = replyShortcut();
    notifyTyping(false);
    Q_EMIT focusReleased();

    // Also handed to resolveTemplateForReply, which may call it after the composer is gone; self
    // is therefore tested first.
    const auto stillCurrent = [self, state, generation, workspace, id] {
        return self && state && state->attached() && state->sessionGeneration() == generation
            && state->orgId() == workspace && self->conversationId() == id;
    };
    const composer_services::Services &services = this->services();
    try {
        std::optional<QJsonObject> chosen;
        if (services.showReplyTemplatePicker)
            chosen = co_await services.showReplyTemplatePicker(scopedReplyTemplateAPI(),
                                                               conversation_fields::text(*row, "project_id"),
                                                               shortcut.value_or(QString()));
        if (!self)
            co_return;
        // The conversation may have been archived or blocked while the picker was open, so the
        // conditions from the start are tested again.
        if (!chosen || !stillCurrent() || archived() || (blocked() && !noteMode_))
            co_return;
        std::optional<QString> text;
        if (services.resolveTemplateForReply)
            text = co_await services.resolveTemplateForReply(scopedReplyTemplateAPI(), *chosen, id, stillCurrent);
        if (!self)
            co_return;
        if (!text || !stillCurrent() || !services.insertReplyTemplate)
            co_return;
        // If the text is unchanged, the template goes to the caret as it was before the picker
        // opened. If it has changed, the old positions no longer fit, and the current value is
        // used.
        const EditingValue base = value_.text == before.text ? before : value_;
        // A shortcut found at the start is replaced by the template, so the typed "/hi" does not
        // stay in the reply. The limit is the channel's, or kMaxLength for a note.
        replaceValue(services.insertReplyTemplate(base, *text, shortcut.has_value(), replyTemplateLimit()));
        saveDraft();
        notifyTyping(true);
        Q_EMIT focusRequested();
    } catch (const FormatException &error) {
        // The message is an English key ("The reply is too long. ...") or
        // lines already translated ("Unknown variables: {{a}}").
        if (self && state && state->sessionGeneration() == generation)
            state->setComposedNotice(i18n::t(error.detail));
    } catch (const std::exception &error) {
        if (self && state && state->sessionGeneration() == generation)
            state->setNotice(QString::fromUtf8(error.what()));
    }
}

// ---- Session --------------------------------------------------------------------------------------------

void ComposerState::resetAll()
{
    typingTimer_.stop();
    typingConversation_.reset();
    typingSentAt_ = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    drafts_.clear();
    modeDrafts_.clear();
    noteModes_.clear();
    attachmentDrafts_.clear();
    attachmentErrors_.clear();
    previewBytes_.clear();
    editingMessage_.reset();
    draftBeforeEdit_.reset();
    clientId_.reset();
    // A send or an upload may still be waiting in the old session; when it resumes, the changed
    // generation keeps it from acting on the new one's drafts.
    sending_ = false;
    uploading_ = false;
    uploadingFor_.reset();
    noteMode_ = false;
    shownConversation_.clear();
    // Comes after the drafts and the edit are cleared, so a view that reacts to the signals
    // already finds the composer empty.
    replaceValue(EditingValue());
    Q_EMIT changed();
}

bool ComposerState::enterSession(const SessionEntry &)
{
    // Nothing typed or attached in an earlier session carries over into this one.
    resetAll();
    return false;
}

void ComposerState::sessionEnded(bool, bool)
{
    // Has to come first, since resetAll() forgets which conversation was told of typing and no
    // stop could be sent after it.
    notifyTyping(false);
    resetAll();
}

// Ends only the typing signal; unlike sessionEnded() it leaves the drafts and flags as they are.
void ComposerState::disposeSession()
{
    notifyTyping(false);
    typingTimer_.stop();
}
