/*
 * Holds the free functions behind the contact views: query paths, conversion between local due
 * text and UTC, and the checking and packing of an editor's form. contactBody() expects a form
 * that check() accepted; both trim the fields they share and read the date through parseDue(), so
 * they agree on what counts as filled in. localDueText() goes the other way and writes the layout
 * that parseDue() reads.
 */
#include "reply_tools/state/contacts_api.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace contacts {

int dueCount(const QJsonValue &reply)
{
    const QJsonValue due = reply.toObject().value(QLatin1String("due"));
    if (!due.isDouble())
        throw FormatException(QStringLiteral("due count expected"));
    // Cutting comes before the clamp, so 2.9 gives 2 and 0.5 gives 0. The upper limit is applied
    // while the value is still a double, since converting one beyond the range of int is
    // undefined.
    const double count = std::trunc(due.toDouble());
    return count <= 0 ? 0 : int(std::min<double>(count, std::numeric_limits<int>::max()));
}

QString crmError(const std::exception &error)
{
    return i18n::errorText(error);
}

QString formComponent(const QString &value)
{
    // toPercentEncoding leaves exactly the unreserved characters alone; a
    // space is then written as "+".
    QByteArray encoded = QUrl::toPercentEncoding(value);
    // A plus sign in the value is already "%2B" at this point, so the two stay distinct: "a+b c"
    // becomes "a%2Bb+c".
    encoded.replace("%20", "+");
    return QString::fromLatin1(encoded);
}

namespace {

// Extends query in place, with "&" once it holds something. alwaysEquals matters for an empty
// value alone: "q" when false, "q=" when true.
void addPair(QString &query, const QString &key, const QString &value, bool alwaysEquals)
{
    if (!query.isEmpty())
        query += QLatin1Char('&');
    query += formComponent(key);
    if (alwaysEquals || !value.isEmpty())
        query += QLatin1Char('=') + formComponent(value);
}

} // namespace

QString listPath(const QString &projectId, const QString &search, const QString &view, const QString &stage, int offset)
{
    QString query;
    addPair(query, QStringLiteral("project_id"), projectId, false);
    addPair(query, QStringLiteral("q"), search, false);
    addPair(query, QStringLiteral("view"), view, false);
    addPair(query, QStringLiteral("stage"), stage, false);
    addPair(query, QStringLiteral("offset"), QString::number(offset), false);
    // Project "7" with view "all", offset 0 and the rest empty gives
    // "project_id=7&q&view=all&stage&offset=0".
    return QStringLiteral("/crm/contacts?") + query;
}

QString pickerPath(const QString &projectId, const QString &search)
{
    QString query;
    addPair(query, QStringLiteral("project_id"), projectId, true);
    addPair(query, QStringLiteral("q"), search, true);
    return QStringLiteral("/crm/contacts?") + query;
}

std::optional<QDateTime> parseDue(const QString &text)
{
    // The pattern settles only the layout: "2026-13-40 99:99" matches and is turned down by the
    // range checks below.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2})")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    if (!date.isValid() || !QTime::isValid(hour, minute, 0))
        return std::nullopt;
    const QTime time(hour, minute);
    // Local time through the C library's zone rules (TZ included): a time in
    // a daylight-saving gap gives an invalid or moved value.
    const QDateTime local(date, time);
    // Comparing with the input catches a time that was moved. Where clocks jump from 02:00 to
    // 03:00, 02:30 comes back invalid or as another time, and both give nothing.
    if (!local.isValid() || local.date() != date || local.time() != time)
        return std::nullopt;
    return local;
}

QString utcIso(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString localDueText(const QString &iso)
{
    // Text with "Z" or an offset keeps its zone; text without one is taken as local time.
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!time.isValid())
        return {};
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString laterText(const QDate &today, int days)
{
    return QDateTime(today.addDays(days), QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

bool isOverdue(const QString &iso, const QDateTime &now)
{
    const QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    // The comparison is between instants, so the zones may differ. Unreadable text is not overdue,
    // nor is a time equal to now.
    return time.isValid() && time < now;
}

QString savedContactId(const QJsonValue &reply)
{
    return json::text(reply.toObject().value(QLatin1String("id")));
}

QJsonValue versionOf(const std::optional<Contact> &contact)
{
    // Undefined must not pass through: a QJsonObject drops a key that is given an undefined value,
    // so the version would vanish from the body.
    if (!contact || contact->version.isUndefined())
        return QJsonValue(QJsonValue::Null);
    return contact->version;
}

QString newRequestId()
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // The random part separates ids made in the same microsecond.
    const quint32 random = QRandomGenerator::system()->generate();
    return QStringLiteral("contact-%1-%2").arg(qint64(micros)).arg(random);
}

FormProblem check(const ContactForm &form, bool complete)
{
    // Only a next action that is kept calls for a due date and an owner. The date is tested first,
    // so a form with a bad date and no name reports dueFormat.
    const bool action = !complete && !form.nextAction.trimmed().isEmpty();
    if (action && !parseDue(form.due.trimmed()))
        return FormProblem::dueFormat;
    if (form.name.trimmed().isEmpty() || (action && form.ownerId.isEmpty()))
        return FormProblem::missing;
    return FormProblem::none;
}

QStringList splitTags(const QString &tags)
{
    QStringList kept;
    const QStringList pieces = tags.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        const QString tag = piece.trimmed();
        // " vip, ,new," gives "vip" and "new"; repeated tags stay.
        if (!tag.isEmpty())
            kept.append(tag);
    }
    return kept;
}

QJsonObject contactBody(const ContactForm &form, bool complete, bool creating)
{
    const QString nextAction = complete ? QString() : form.nextAction.trimmed();
    // Stays null without a next action, even if the form still holds a date. Otherwise 08:00 in a
    // zone one hour ahead of UTC goes out as 07:00Z.
    QJsonValue due = QJsonValue::Null;
    if (!nextAction.isEmpty()) {
        if (const std::optional<QDateTime> when = parseDue(form.due.trimmed()))
            due = utcIso(*when);
    }
    QJsonObject body{
        {QStringLiteral("project_id"), form.projectId},
        {QStringLiteral("name"), form.name.trimmed()},
        {QStringLiteral("company"), form.company.trimmed()},
        {QStringLiteral("tags"), QJsonArray::fromStringList(splitTags(form.tags))},
        {QStringLiteral("note"), form.note.trimmed()},
        {QStringLiteral("stage"), form.stage},
        {QStringLiteral("owner_id"), form.ownerId},
        {QStringLiteral("next_action"), nextAction},
        {QStringLiteral("due_at"), due},
        {QStringLiteral("version"), form.version},
    };
    if (creating) {
        body.insert(QStringLiteral("request_id"), form.requestId);
        if (!form.conversationId.isEmpty())
            body.insert(QStringLiteral("conversation_id"), form.conversationId);
    }
    return body;
}

} // namespace contacts
