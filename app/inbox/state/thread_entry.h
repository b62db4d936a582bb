#pragma once

// One entry of a conversation's thread as the service (or the chat cache,
// or the outbox) gives it: a message of the customer or an operator, an
// internal note, or a system event ("author" "system": assigned, resolved,
// ...). Read once where the thread is loaded; the thread's list, its bubbles
// and the message actions take it. It keeps the object it was read from,
// so the cache and the outbox write every key back as it was.

#include "inbox/state/thread_attachment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

struct ThreadEntry
{
    QString id;       // "id" as text; "" while only the outbox knows it
    QString clientId; // "client_id" as text
    QString author;   // "customer", "operator", "system", ...
    QString authorName;
    QString senderName;
    bool internal = false; // an internal note
    QString content;
    QString createdAt;   // ISO-8601, as given
    bool edited = false; // it has an "edited_at"
    bool canEdit = false;
    // Delivery as the service reports it, and the outbox's own state of an
    // entry not sent yet ("" for none).
    QString delivery;
    QString deliveryError;
    bool inOutbox = false; // it has a "local_status": the outbox's entry
    QString localStatus;
    QString localError;
    QString pageUrl; // the page a website customer wrote from
    // A system event: what happened, why, and who did it.
    QString kind;
    QString reason;
    QString actorName;
    // A translated message: the received translation (with its source
    // language) or the sent translation (with the original and its
    // language).
    bool hasTranslation = false;
    QString translation;
    QString translationSource;
    bool hasOriginal = false;
    QString originalContent;
    QString translatedLanguage;
    bool hasAttachments = false; // it has an "attachments" list, maybe empty
    QList<ThreadAttachment> attachments;
    QJsonObject raw;

    // Throws FormatException when a field has the wrong shape: "author" not
    // a text, "content" neither a text nor null, "id" neither a text nor a
    // number, "attachments" not a list of objects.
    static ThreadEntry fromJson(const QJsonObject &json);
    QJsonObject toJson() const { return raw; }

    bool isSystem() const { return author == u"system"; }
    // Operators' messages stand on the right.
    bool isOutgoing() const { return author == u"operator"; }
    // The id, else the outbox's client id: what the views key it by.
    QString key() const { return id.isEmpty() ? clientId : id; }

    friend bool operator==(const ThreadEntry &a, const ThreadEntry &b) { return a.raw == b.raw; }
    friend bool operator!=(const ThreadEntry &a, const ThreadEntry &b) { return !(a == b); }
};

Q_DECLARE_METATYPE(ThreadEntry)

namespace thread_entries {

// The entries of a thread. `known` are the entries read before: those equal
// to the new ones at the start are kept as they are, so a thread that grows
// at its end reads only its new entries. An entry of the wrong shape is
// left out (and logged).
QList<ThreadEntry> read(const QJsonArray &thread, const QList<ThreadEntry> &known = {});

} // namespace thread_entries
