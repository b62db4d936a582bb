#pragma once

// The contact records every contact view exchanges with the service, and the
// small pieces they share: reading list replies, failure messages, the list
// query, the strict due-date format, the request id of a new contact and the
// contact body of a save.

#include "reply_tools/state/contact.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace contacts {

// Field limits of the contact editor.
inline constexpr int kMaxName = 200;
inline constexpr int kMaxCompany = 300;
inline constexpr int kMaxNote = 6000;
inline constexpr int kMaxNextAction = 500;

// Reload period of the contacts page, the conversation card and the
// reminder button.
inline constexpr int kPollSeconds = 30;
// The wait after the last keystroke before a search is sent.
inline constexpr int kSearchDelayMs = 300;

// The number of due contact actions in the summary reply ("due", cut to a
// whole number, 0 at least); FormatException when it is no number.
int dueCount(const QJsonValue &reply);

// The message a contact view shows for a failure.
QString crmError(const std::exception &error);

// A form-encoded query component: everything but letters, digits and
// "-", ".", "_", "~" percent-encoded as UTF-8, a space as "+".
QString formComponent(const QString &value);

// The contacts page's list path: "/crm/contacts?" with project_id, q, view,
// stage and offset in that order; a key with an empty value stands alone,
// without "=".
QString listPath(const QString &projectId, const QString &search, const QString &view, const QString &stage,
                 int offset);

// The link picker's search path: both keys always with "=".
QString pickerPath(const QString &projectId, const QString &search);

// The due-date text "yyyy-MM-dd HH:mm" read strictly as a local date and
// time: exact separators, nothing after the minutes, a day that exists in
// its month, hours 0-23, minutes 0-59, and a time that exists on that day in
// the local time zone (none in a daylight-saving gap). Nothing otherwise.
std::optional<QDateTime> parseDue(const QString &text);
// An instant as the service wants it: UTC, milliseconds and "Z"
// ("2026-03-01T07:00:00.000Z").
QString utcIso(const QDateTime &time);
// The service's ISO text in local time as "yyyy-MM-dd HH:mm"; empty when it
// is no timestamp.
QString localDueText(const QString &iso);
// `days` calendar days after `today`, at 10:00, as "yyyy-MM-dd HH:mm".
QString laterText(const QDate &today, int days);
// Whether the service's ISO text is an instant before now.
bool isOverdue(const QString &iso, const QDateTime &now = QDateTime::currentDateTimeUtc());

// The "id" of a saved contact's reply; empty when it has none.
QString savedContactId(const QJsonValue &reply);
// The version a write about the contact carries: the contact's as the
// service gave it, null when it has none (or for a new contact).
QJsonValue versionOf(const std::optional<Contact> &contact);

// "contact-<microseconds since the epoch>-<random number below 2^32>".
QString newRequestId();

// What the editor's form holds when it saves.
struct ContactForm
{
    QString projectId;
    QString name;
    QString company;
    QString tags;
    QString note;
    int stage = 0;
    QString ownerId;
    QString nextAction;
    QString due;
    double version = 0;
    // Only for a new contact.
    QString requestId;
    QString conversationId;
};

// Why a form cannot be saved; none when it can.
enum class FormProblem { none, dueFormat, missing };
// complete: "Mark action done" (the next action and its date are dropped).
FormProblem check(const ContactForm &form, bool complete);

// The tags text split at ",", trimmed, empty entries dropped, in order.
QStringList splitTags(const QString &tags);

// The JSON body of a save for a form that check() accepts. creating adds
// request_id (and conversation_id when set). (The REST helper sends a
// QJsonObject, whose keys go out sorted; the service reads them by name.)
QJsonObject contactBody(const ContactForm &form, bool complete, bool creating);

} // namespace contacts
