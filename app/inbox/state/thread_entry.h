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
    // What every entry is looked at for (its key and its side) is read once
    // (the author's few values shared by all entries); the rest is read from
    // `raw` when asked, so a long thread costs little more than its JSON.
    QString id;                  // "id" as text; "" while only the outbox knows it
    QString clientId;            // "client_id" as text
    QString author;              // "customer", "operator", "system", ...
    bool inOutbox = false;       // it has a "local_status": the outbox's entry
    bool hasAttachments = false; // it has an "attachments" list, maybe empty
    QList<ThreadAttachment> attachments;
    QJsonObject raw;

    QString createdAt() const { return text("created_at"); } // ISO-8601, as given
    QString authorName() const { return text("author_name"); }
    QString senderName() const { return text("sender_name"); }
    bool internal() const { return flag("internal"); } // an internal note
    QString content() const { return text("content"); }
    bool edited() const { return has("edited_at"); }
    bool canEdit() const { return flag("can_edit"); }
    // Delivery as the service reports it, and the outbox's own state of an
    // entry not sent yet ("" for none).
    QString delivery() const { return text("delivery"); }
    QString deliveryError() const { return text("delivery_error"); }
    QString localStatus() const { return text("local_status"); }
    QString localError() const { return text("local_error"); }
    QString pageUrl() const { return text("page_url"); } // the page a website customer wrote from
    // A system event: what happened, why, and who did it.
    QString kind() const { return text("kind"); }
    QString reason() const { return text("reason"); }
    QString actorName() const { return text("actor_name"); }
    // A translated message: the received translation (with its source
    // language) or the sent translation (with the original and its
    // language).
    bool hasTranslation() const { return has("translation"); }
    QString translation() const { return text("translation"); }
    QString translationSource() const { return text("translation_source"); }
    bool hasOriginal() const { return has("original_content"); }
    QString originalContent() const { return text("original_content"); }
    QString translatedLanguage() const { return text("translated_language"); }

    // Throws FormatException when a field has the wrong shape: "author" not
    // a text, "content" neither a text nor null, "id" neither a text nor a
    // number, "attachments" not a list of objects.
    static ThreadEntry fromJson(const QJsonObject &json);
    // An entry of no one with only this text: what a typical message
    // measures.
    static ThreadEntry ofText(const QString &content);
    QJsonObject toJson() const { return raw; }

    bool isSystem() const { return author == u"system"; }
    // Operators' messages stand on the right.
    bool isOutgoing() const { return author == u"operator"; }
    // The id, else the outbox's client id: what the views key it by.
    QString key() const { return id.isEmpty() ? clientId : id; }

    friend bool operator==(const ThreadEntry &a, const ThreadEntry &b) { return a.raw == b.raw; }
    friend bool operator!=(const ThreadEntry &a, const ThreadEntry &b) { return !(a == b); }

private:
    QString text(const char *key) const { return raw.value(QLatin1String(key)).toString(); }
    bool flag(const char *key) const { return raw.value(QLatin1String(key)).toBool(false); }
    bool has(const char *key) const { return raw.contains(QLatin1String(key)); }
};

Q_DECLARE_METATYPE(ThreadEntry)

namespace thread_entries {

// The entries of a thread. `known` are the entries read before: those equal
// to the new ones at the start are kept as they are, so a thread that grows
// at its end reads only its new entries. An entry of the wrong shape is
// left out (and logged).
QList<ThreadEntry> read(const QJsonArray &thread, const QList<ThreadEntry> &known = {});

} // namespace thread_entries
