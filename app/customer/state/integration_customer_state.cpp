/*
 * Keeps the latest integration record of one conversation, sends operator actions and announces
 * changes through changed(). The coroutines hold a QPointer to this object and test it after each
 * wait, because the object may be destroyed while a reply is on its way. Loading and acting have
 * separate flags, so a poll can run during an action, and an action ends by loading the record
 * again. Failures end up as text in error_.
 */
#include "customer/state/integration_customer_state.h"

#include "customer/state/visitor_details_state.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/request_id.h"
#include "foundation/i18n/i18n.h"
#include "foundation/i18n/locale_format.h"
#include "foundation/net/api_transport.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"

#include <QDateTime>
#include <QPointer>

IntegrationCustomerState::IntegrationCustomerState(ApiCall api, QString conversationId, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
{
    quiet_task::spawn(this, load(), "Loading the integration card");
}

bool IntegrationCustomerState::available() const
{
    return record_.available;
}

bool IntegrationCustomerState::enabled() const
{
    return record_.enabled;
}

// A call made while another load runs returns at once, without waiting for that one. After a
// failure the previous record stays and only the error text changes, so a lost connection does not
// empty the card.
QCoro::Task<> IntegrationCustomerState::load()
{
    if (busy_)
        co_return;
    busy_ = true;
    const QPointer<IntegrationCustomerState> self(this);
    // The copy lives in the coroutine frame and so outlasts this object if it is destroyed during
    // the wait.
    const ApiCall call = api_;
    const QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId_)
        + QStringLiteral("/integration");
    try {
        const QJsonValue reply = co_await call(path, QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        record_ = IntegrationRecord::fromJson(json::requireObject(reply, "integration record"));
        error_.clear();
    } catch (...) {
        if (!self)
            co_return;
        error_ = i18n::t("Could not load application data");
    }
    busy_ = false;
    // Cleared after a failure too: it marks the wait for the first outcome, while busy_ marks each
    // load.
    loading_ = false;
    Q_EMIT changed();
}

bool IntegrationCustomerState::actionEnabled(const IntegrationRecord::Action &action) const
{
    if (acting_ || !enabled())
        return false;
    // An action with a confirmation context needs a filled revision: 0 or "r1" will do, while an
    // absent, null or empty one keeps it disabled.
    if (action.hasContext && !action.hasRevision())
        return false;
    // A request still pending, or with an unknown outcome, blocks its own action only; requests in
    // other states do not block.
    for (const IntegrationRecord::Request &request : record_.requests) {
        if (request.actionId == action.id
            && (request.state == QLatin1String("pending") || request.state == QLatin1String("unknown")))
            return false;
    }
    return true;
}

// The action is taken by value, because a poll may replace record_ and its actions while the
// request is on its way.
QCoro::Task<> IntegrationCustomerState::runAction(IntegrationRecord::Action action)
{
    if (acting_)
        co_return;
    const QPointer<IntegrationCustomerState> self(this);
    // Set before the first wait, so a second call made meanwhile returns at once.
    acting_ = true;
    error_.clear();
    Q_EMIT changed();
    const QString actionId = action.id;
    // If an earlier try failed, its id is still stored and is sent again; otherwise a new one is
    // made and stored before sending.
    QString requestId = requestIds_.value(actionId);
    if (requestId.isEmpty()) {
        requestId = request_id::hex(kRequestIdDigits);
        requestIds_.insert(actionId, requestId);
    }
    QJsonObject body{{QStringLiteral("request_id"), requestId}, {QStringLiteral("confirmed"), true}};
    const QJsonValue &revision = action.revision;
    // An absent or null revision is left out of the body; any other value goes back with the JSON
    // type it came in.
    if (!revision.isUndefined() && !revision.isNull())
        body.insert(QStringLiteral("confirmation_revision"), revision);
    const QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId_)
        + QStringLiteral("/integration/actions/") + api_transport::pathSegment(actionId);
    const ApiCall call = api_;
    try {
        const QJsonValue reply = co_await call(path, QStringLiteral("POST"), QJsonValue(body));
        if (!self)
            co_return;
        // Reached only when the call did not throw, so the next run of this action gets a new id.
        requestIds_.remove(actionId);
        const QJsonObject answer = reply.toObject();
        const QJsonValue newId = answer.value(QStringLiteral("id"));
        if (!newId.isUndefined() && !newId.isNull()) {
            // Shows the request first among the results and disables its action before the reload
            // brings the application's own list. If a poll is already loading, load() below
            // returns at once and this entry stays until a new record arrives.
            record_.requests.prepend({actionId, QStringLiteral("pending"), QString()});
            Q_EMIT changed();
        }
        const QJsonValue url = answer.value(QStringLiteral("url"));
        if (!url.isUndefined() && !url.isNull())
            open(VisitorDetailsState::displayText(url));
        co_await load();
        if (!self)
            co_return;
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        error_ = i18n::withoutExceptionPrefix(QString::fromUtf8(failure.what()));
    }
    acting_ = false;
    Q_EMIT changed();
}

// Strict parsing refuses malformed text instead of repairing it. QUrl gives the scheme in lower
// case, so "HTTPS" passes as well.
std::optional<QUrl> IntegrationCustomerState::httpsAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// Addresses from action replies and attachments also come through here and meet the same https
// test. An exception from the opener counts as a link that did not open.
void IntegrationCustomerState::open(const QString &address)
{
    const std::optional<QUrl> url = httpsAddress(address);
    if (!url)
        return;
    bool opened = false;
    try {
        opened = url_opener::open(*url);
    } catch (...) {
        opened = false;
    }
    if (!opened) {
        error_ = i18n::t("Could not open link");
        Q_EMIT changed();
    }
}

QCoro::Task<> IntegrationCustomerState::attachment(QString attachmentId)
{
    const QPointer<IntegrationCustomerState> self(this);
    const ApiCall call = api_;
    try {
        const QJsonValue reply = co_await call(
            QStringLiteral("/attachments/") + api_transport::pathSegment(attachmentId) + QStringLiteral("/access"),
            QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        const QString download = json::text(reply.toObject().value(QStringLiteral("download")));
        if (download.isEmpty())
            co_return;
        // The closing slash makes a relative address extend the API path: with a base ending in
        // "/api/", "files/1" gives "/api/files/1", while without it "api" would be replaced. An
        // address with its own scheme is taken as it is, and open() then checks the result.
        const QUrl base(region::current().api() + QLatin1Char('/'));
        open(base.resolved(QUrl(download)).toString());
    } catch (...) {
        if (!self)
            co_return;
        error_ = i18n::t("Attachment is unavailable");
        Q_EMIT changed();
    }
}

// Follows the order of the record and stops at kShownResults, so seven requests give five lines. A
// request whose action is no longer offered shows the action id as its label.
QList<IntegrationCustomerState::ResultLine> IntegrationCustomerState::resultLines() const
{
    QList<ResultLine> lines;
    for (const IntegrationRecord::Request &request : record_.requests) {
        if (lines.size() == kShownResults)
            break;
        QString label = request.actionId;
        for (const IntegrationRecord::Action &action : record_.actions) {
            if (action.id == request.actionId) {
                label = action.label;
                break;
            }
        }
        const QString &state = request.state;
        lines.append({label + QStringLiteral(" · ") + (state.isEmpty() ? QStringLiteral("—") : i18n::t(state)),
                      request.message});
    }
    return lines;
}

QString IntegrationCustomerState::display(const QJsonValue &value, const QString &type)
{
    // Tested before the type, so a null boolean shows the dash and not "No".
    if (value.isNull())
        return QStringLiteral("—");
    // Only a real JSON true reads "Yes"; the text "true" or the number 1 reads "No".
    if (type == QLatin1String("boolean"))
        return i18n::t(value.isBool() && value.toBool() ? i18n::key("Yes") : i18n::key("No"));
    QString text = VisitorDetailsState::displayText(value);
    if (type == QLatin1String("date")) {
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        // The day is taken as written, with no change to local time, so a late evening time in UTC
        // keeps its day. Text that is no date is shown unchanged below.
        const QDate date = parsed.isValid() ? parsed.date() : QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            return text;
        // The numeric date of the interface language, with the whole year.
        return locale_format::date(date, locale_format::Skeleton::yMd);
    }
    return text;
}
