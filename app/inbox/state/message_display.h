#pragma once

// What one entry of a conversation's thread shows, decided without
// painting: the caption of a system event, whether a message continues the
// bubble above it, its time line, its delivery state and text, whether its
// text is shown beside its attachments, the width a bubble may take, and
// the texts of a translated or e-mail message.

#include "inbox/state/thread_entry.h"

#include <QString>

#include <functional>
#include <optional>

class InboxState;

namespace message_display {

bool isSystem(const ThreadEntry &entry);
// Operators' messages stand on the right.
bool isOutgoing(const ThreadEntry &entry);
bool isNote(const ThreadEntry &entry);
// An operator's notice that the conversation was closed automatically
// (its "client_id" begins with "auto-close:").
bool isClosureNotice(const ThreadEntry &entry);
// The entry's "local_status" (set only on unsent outbox entries); "" when none.
QString localStatus(const ThreadEntry &entry);
// Why the outbox could not send the entry: its "local_error" when its local
// status is "failed"; "" otherwise.
QString localFailure(const ThreadEntry &entry);

// The one-line caption of a system event, in the interface language,
// without its date.
QString systemCaption(const ThreadEntry &event);
// The caption with " · " and the event's date, as the thread shows it.
QString systemLine(const ThreadEntry &event);

// Whether `current` continues the bubble of `previous`: same author, both
// notes or neither, same author name, the previous not a system event, less
// than five whole minutes later (and not a second or more earlier), on the
// same day.
bool consecutiveChatMessages(const std::optional<ThreadEntry> &previous, const ThreadEntry &current);

// The time line: "Edited · " for an edited message, then the time of day.
QString timeText(const ThreadEntry &entry);

// The delivery text of an outgoing message by the conversation's channel
// kind ("whatsapp", "email", "vk", ...), in the interface language.
QString deliveryLabel(const QString &channelKind, const QString &delivery, const QString &deliveryError);

// The state that picks a message's status icon ("" for none), the status
// text (its tooltip, shown in red when failed; "" for none) and whether
// delivery failed or is unconfirmed.
struct Delivery
{
    QString state;
    QString text;
    bool failed = false;
};
Delivery deliveryOf(const ThreadEntry &entry, const QString &channelKind);

// Whether the text is shown beside a message's attachments (how many): not
// for an empty text, nor for a bare placeholder ("Photo", "Файл", ...) of an
// attachment.
bool showChatText(const QString &text, qsizetype attachments);

// The widest a bubble may be in a list of `available` pixels: 720 from 780
// up, else 92 %.
int bubbleWidthLimit(int available);

// The "Sent from {page}" caption of a website customer's message, or "" when
// it has no page address.
QString pageCaption(const ThreadEntry &entry);

// The text a translated message shows: the translation or, switched, the
// original; and its caption ("Translated · Deutsch", "Sent translation").
struct Translated
{
    QString original;
    QString translation;
    QString caption;
};
// An e-mail body cut where its quoted part or signature begins; the quote
// is "" when there is none.
struct EmailText
{
    QString body;
    QString quote;
};

// What the thread's texts use of later subsystems; the shell gives them to
// each session's state (console_wiring::wireSession).
struct Services
{
    // The language's own name for a code ("de" -> "Deutsch"), from the
    // translation code. Empty: the code itself.
    std::function<QString(const QString &code)> languageName;
    // Where an e-mail body's quote or signature begins, by the e-mail code.
    // Empty: a built-in rule for the usual quote lines.
    std::function<EmailText(const QString &text)> splitEmail;
};
// Gives a session's state its services (replacing any before).
void install(InboxState &state, Services services);
// The state's services; empty ones when none were installed or without a
// state.
const Services &of(const InboxState *state);

// Nothing for a message without translation data.
std::optional<Translated> translatedOf(const ThreadEntry &entry, const Services &services = {});
EmailText splitEmail(const QString &text, const Services &services = {});

} // namespace message_display
