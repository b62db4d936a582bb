#pragma once

// One attachment of a thread's message as the service (or the outbox) lists
// it: a photo, a voice note or a file. Read once with the message; the
// bubble, its attachment views and the attachment dialog take it. It keeps
// the object it was read from, so what is written back keeps every key.

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

struct ThreadAttachment
{
    QString id;       // "id" as text; "" when none
    QString kind;     // "photo", "voice", "file", ...
    QString name;     // "name"
    QString fileName; // "file_name", else "filename"
    QString mime;     // "mime"
    QString state;    // "ready", "failed", ... ("state")
    QString error;    // "error", e.g. "file_too_large"
    // Bytes and seconds as the service gives them; none when absent or not
    // a number.
    std::optional<double> size;
    std::optional<double> duration;
    // A reply's file still on this computer (the outbox's copy); it has one
    // until the outbox has uploaded it.
    bool local = false;
    QString localBlob;       // "local_blob"
    QString transcriptState; // "transcript_state"
    QString transcript;
    QJsonObject raw;

    // Throws FormatException when "id" is there but is neither a text nor
    // a number.
    static ThreadAttachment fromJson(const QJsonObject &json);
    QJsonObject toJson() const { return raw; }

    // The name shown: "name", "file_name" or "filename", else what it is
    // ("Photo", "Voice message", "File").
    QString shownName() const;

    friend bool operator==(const ThreadAttachment &a, const ThreadAttachment &b) { return a.raw == b.raw; }
    friend bool operator!=(const ThreadAttachment &a, const ThreadAttachment &b) { return !(a == b); }
};

Q_DECLARE_METATYPE(ThreadAttachment)
