/*
 * Turns the service's replies about grant applications into plain structs and checks a reviewer's
 * decision before it is sent. Parsing is strict about the enclosing objects and the application
 * id, and lenient about list entries, where a bad one is skipped. The grant_review functions work
 * on plain values: they give page counts and translated labels, and decide() returns either a
 * request body or an error key. Nothing here sends requests or keeps state between calls.
 */
#include "team/state/grant_review_page.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"

#include <QJsonArray>

#include <cmath>

namespace {

QString grantText(const QJsonObject &json, const char *key)
{
    return json::text(json.value(QLatin1String(key)));
}

// The id may arrive as text or as a number and is kept as text. The type is tested before the
// conversion, so a missing, null or boolean id is refused instead of becoming some text.
QString grantId(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("application id expected"));
    return json::text(id);
}

// A whole number typed in a limit field; none for anything else.
std::optional<qint64> grantWholeNumber(const QString &text)
{
    // Blanks around the number are accepted: " 15 " gives 15. Empty text, "1.5", "15 GB" and a
    // number too large for 64 bits all give none.
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

GrantListEntry GrantListEntry::fromJson(const QJsonObject &json)
{
    return {grantId(json), grantText(json, "project"), grantText(json, "workspace"), grantText(json, "status"),
            grantText(json, "email")};
}

GrantListPage GrantListPage::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json::requireObject(json, "application list");
    GrantListPage page;
    // A missing or non-array "items" reads as an empty array, so the page is then empty rather
    // than an error.
    for (const QJsonValue &item : object.value(QLatin1String("items")).toArray()) {
        if (!item.isObject())
            continue;
        try {
            page.items.append(GrantListEntry::fromJson(item.toObject()));
        } catch (const FormatException &) {
            // An entry without an id cannot be opened.
        }
    }
    // A missing or non-numeric total reads as 0. The upper bound of 1e9 keeps the conversion to
    // int in range and leaves room for the rounding in pageCount(). Skipped entries are not
    // subtracted, as this is the service's count over all pages.
    const double total = object.value(QLatin1String("total")).toDouble();
    page.total = std::isfinite(total) && total > 0 ? int(std::min(total, 1e9)) : 0;
    return page;
}

GrantDetail GrantDetail::fromJson(const QJsonValue &json)
{
    // Two levels are required: the reply itself and the "application" inside it. The audit list
    // and the review permission sit on the outer object, the other fields on the inner one.
    const QJsonObject object = json::requireObject(json, "application detail");
    const QJsonObject app = json::requireObject(object.value(QLatin1String("application")), "application");
    GrantDetail detail;
    GrantApplication &a = detail.application;
    a.id = grantId(app);
    a.project = grantText(app, "project");
    a.workspace = grantText(app, "workspace");
    a.status = grantText(app, "status");
    a.applicant = grantText(app, "applicant");
    a.email = grantText(app, "email");
    a.kind = grantText(app, "kind");
    for (const QJsonValue &link : app.value(QLatin1String("links")).toArray())
        a.links.append(json::text(link));
    a.description = grantText(app, "description");
    a.monetization = grantText(app, "monetization");
    a.operators = grantText(app, "operators");
    a.monthlyIntakes = grantText(app, "monthly_intakes");
    a.notification = grantText(app, "notification");
    a.applicantReceived = grantText(app, "applicant_received");
    a.applicantDecision = grantText(app, "applicant_decision");
    a.ownWorkspace = app.value(QLatin1String("own_workspace")).toBool();
    a.archived = app.value(QLatin1String("archived")).toBool();
    // Read from the reply, not from the application, although it is stored with the application's
    // fields.
    a.ownerOverride = object.value(QLatin1String("can_review_own")).toBool();
    for (const QJsonValue &item : object.value(QLatin1String("audit")).toArray()) {
        // Unlike list entries, an audit item that is no object is not skipped; it is read as an
        // empty object and keeps its row in the history.
        const QJsonObject entry = item.toObject();
        detail.audit.append({grantText(entry, "actor"), grantText(entry, "action"), grantText(entry, "created_at"),
                             grantText(entry, "reason")});
    }
    return detail;
}

namespace grant_review {

int pageCount(int total)
{
    // Rounds up by adding one less than the page size: 25 gives 49 / 25 = 1 and 26 gives 50 / 25 =
    // 2. A total of 0 still gives one page, so there is a page to show for an empty list.
    return std::max(1, (total + kPageSize - 1) / kPageSize);
}

QString statusLabel(const QString &status)
{
    if (status == QLatin1String("pending"))
        return i18n::t("Awaiting review");
    if (status == QLatin1String("approved"))
        return i18n::t("Approved");
    if (status == QLatin1String("rejected"))
        return i18n::t("Rejected");
    if (status == QLatin1String("withdrawn"))
        return i18n::t("Withdrawn");
    if (status == QLatin1String("all"))
        return i18n::t("All");
    // A status unknown here is looked up by its own text, so a new one from the service stays
    // visible.
    return i18n::t(status);
}

QString deliveryLabel(const QString &state)
{
    if (state == QLatin1String("sent"))
        return i18n::t("Sent");
    if (state == QLatin1String("queued"))
        return i18n::t("Queued");
    if (state == QLatin1String("review"))
        return i18n::t("Delivery needs review");
    // Unlike statusLabel(), an unknown or empty state does not show through; it reads as not
    // queued.
    return i18n::t("Not queued");
}

Decision decide(const QString &action, const QString &reason, const QString &agents, const QString &storageGb,
                const QString &credits)
{
    Decision decision;
    // Length is judged after trimming, so "ok " counts as 2 and is refused. The trimmed text is
    // also the one that is sent.
    const QString trimmed = reason.trimmed();
    // Code points: a character outside the basic plane counts once.
    const qsizetype points = trimmed.toUcs4().size();
    if (points < kMinReason || points > kMaxReason) {
        decision.error = QString::fromUtf8(i18n::key("Choose a decision and enter a reason of 3–2000 characters"));
        return decision;
    }
    decision.body = {{QStringLiteral("action"), action}, {QStringLiteral("reason"), trimmed}};
    decision.reason = trimmed;
    // A rejection is complete at this point. The limit fields are not read, so leftover or invalid
    // text in them cannot block it, and the three numbers stay 0.
    if (action != QLatin1String("approve"))
        return decision;
    const std::optional<qint64> a = grantWholeNumber(agents);
    const std::optional<qint64> s = grantWholeNumber(storageGb);
    const std::optional<qint64> c = grantWholeNumber(credits);
    // The tests for missing numbers come first, because the comparisons after them dereference the
    // values. Agents and storage start at 1, while 0 credits is a valid grant.
    if (!a || !s || !c || *a < 1 || *a > kMaxAgents || *s < 1 || *s > kMaxStorageGb || *c < 0 || *c > kMaxCredits) {
        // The body already holds action and reason, so it is emptied to keep the rule that a
        // decision with an error carries no body.
        decision.body = {};
        decision.error = QString::fromUtf8(i18n::key("Enter valid grant limits"));
        return decision;
    }
    // The range check was made on the 64-bit values, so these conversions to int lose nothing.
    decision.agents = int(*a);
    decision.storageGb = int(*s);
    decision.credits = int(*c);
    decision.body.insert(QStringLiteral("operators"), decision.agents);
    // Typed in GB and sent in MiB: 20 becomes 20480. The largest allowed value, 1024, becomes
    // 1048576, which fits an int.
    decision.body.insert(QStringLiteral("storage_mib"), decision.storageGb * 1024);
    decision.body.insert(QStringLiteral("ai_credits"), decision.credits);
    return decision;
}

} // namespace grant_review
