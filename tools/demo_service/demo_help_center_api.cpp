/*
 * Answers the help center and custom domain routes of a project from a hash in memory that the
 * handlers share. A handler first asks the common lookup for the project's record and gives 404
 * without one; it then checks the input, changes the record and sends it, or part of it, back as
 * JSON. Saving raises a revision number, and the next save or publish must name the current one. A
 * domain can be set only after a first save, and its set-up state follows from how often it has
 * been looked at since.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

namespace demo {

namespace {

// One project's help center and custom domain, kept for the run.
struct HelpCenterData
{
    QJsonValue definition = QJsonValue::Null; // null until the first save
    // Goes up by one with each save, so 0 means that nothing has been saved yet.
    qint64 revision = 0;
    // The revision that was current at the last publish, 0 while unpublished. It falls behind
    // "revision" when a draft is saved after publishing.
    qint64 publishedRevision = 0;
    bool live = false;
    // Copied from the definition on publishing; a slug changed in a draft shows up here only after
    // the next publish.
    QString publicSlug;

    QString hostname; // empty: no custom domain
    int checks = 0;   // each look moves the set-up on: DNS, then HTTPS, then ready
};

QJsonObject localized(const QString &en, const QString &ru = {})
{
    QJsonObject text{{"en", en}};
    // Without Russian text the key is left out instead of being sent empty: "Returning an item"
    // gives an object with "en" alone.
    if (!ru.isEmpty())
        text.insert("ru", ru);
    return text;
}

QJsonObject northwindDefinition()
{
    const QJsonArray topics{
        QJsonObject{
            {"id", "topic_orders"}, {"title", localized("Orders and delivery", "Заказы и доставка")}, {"icon", "book"}},
        QJsonObject{{"id", "topic_payment"}, {"title", localized("Payment", "Оплата")}, {"icon", "payment"}},
    };
    // An entry points to its topic by "section", which repeats an id from the list above. Changing
    // a topic's id means changing its entries as well.
    const QJsonArray entries{
        QJsonObject{{"id", "entry_track"},
                    {"section", "topic_orders"},
                    {"kind", "faq"},
                    {"title", localized("Where is my order?", "Где мой заказ?")},
                    {"body",
                     localized("Open https://northwind.example/orders and enter the order number from your "
                               "confirmation e-mail.",
                               "Откройте https://northwind.example/orders и введите номер заказа из письма.")}},
        QJsonObject{{"id", "entry_return"},
                    {"section", "topic_orders"},
                    {"kind", "article"},
                    {"title", localized("Returning an item")},
                    {"body",
                     localized("You can return any item within 30 days.\n\n1. Pack the item.\n2. Print the "
                               "label from your account.\n3. Drop it at any pick-up point.")}},
        QJsonObject{{"id", "entry_cards"},
                    {"section", "topic_payment"},
                    {"kind", "faq"},
                    {"title", localized("Which cards do you accept?")},
                    {"body", localized("Visa, Mastercard and American Express.")}},
        QJsonObject{{"id", "entry_gift"},
                    {"section", ""},
                    {"kind", "faq"},
                    {"title", localized("Do you sell gift cards?")},
                    {"body", localized("Yes, from 10 to 500 euros, delivered by e-mail.")}},
    };
    return QJsonObject{{"slug", "northwind"},
                       {"name", "Northwind Store"},
                       {"website", "https://northwind.example"},
                       {"logo", ""},
                       {"privacy", "https://northwind.example/privacy"},
                       {"greeting", localized("Hi! How can we help you today?", "Здравствуйте! Чем помочь?")},
                       {"color", "#15223D"},
                       {"background", "#F7F9FC"},
                       {"accent", "#0866FF"},
                       {"language", "en"},
                       {"chat", true},
                       {"title", localized("How can we help?", "Чем мы можем помочь?")},
                       {"description", localized("Answers about orders, delivery and payment.")},
                       {"sections", topics},
                       {"entries", entries}};
}

// A center that was never saved still has a full set of keys: a null definition, both revisions 0,
// "live" false and a null slug.
QJsonObject centerJson(const HelpCenterData &center)
{
    return QJsonObject{{"definition", center.definition},
                       {"revision", center.revision},
                       {"published_revision", center.publishedRevision},
                       {"live", center.live},
                       {"public_slug",
                        center.publicSlug.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(center.publicSlug)}};
}

// Two looks wait for DNS, two more set up HTTPS, then the domain is ready.
QJsonObject domainJson(const HelpCenterData &center)
{
    // An empty hostname decides this case whatever the counter says. "records" stays an array, so
    // a client can loop over it without a special case.
    if (center.hostname.isEmpty())
        return QJsonObject{{"configured", false}, {"ready", false}, {"state", "none"}, {"records", QJsonArray{}}};
    // Starts from the earliest state and lets the counter overwrite it. Setting a domain answers
    // with 0 checks and pending_dns; look 1 still gives pending_dns, looks 2 and 3 give
    // pending_tls, and look 4 gives active.
    QString stateName = QStringLiteral("pending_dns");
    QString error = QStringLiteral("ownership_missing");
    if (center.checks >= 2) {
        stateName = QStringLiteral("pending_tls");
        error.clear();
    }
    if (center.checks >= 4)
        stateName = QStringLiteral("active");
    QJsonObject domain{
        {"configured", true},
        {"ready", center.checks >= 4},
        {"state", stateName},
        {"hostname", center.hostname},
        {"records",
         QJsonArray{QJsonObject{{"type", "TXT"},
                                {"name", "_quorvia-verify." + center.hostname},
                                {"value", "quorvia-verify=7f3c9a21d4"}},
                    QJsonObject{{"type", "CNAME"}, {"name", center.hostname}, {"value", "centers.quorvia.io"}}}}};
    // Only the DNS stage carries an error. In the later stages the key is absent, not empty.
    if (!error.isEmpty())
        domain.insert("error", error);
    return domain;
}

} // namespace

void addHelpCenterRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;
    // The handlers run after this function has returned, so the hash cannot be a plain local. Each
    // handler holds a copy of the lookup below, and with it a share in this one hash. The state is
    // held by reference and has to outlive the router.
    auto centers = std::make_shared<QHash<QString, HelpCenterData>>();
    HelpCenterData northwind;
    northwind.definition = northwindDefinition();
    northwind.revision = 3;
    northwind.publishedRevision = 3;
    northwind.live = true;
    // The same slug as in the definition, which is how a real publish would have left the record.
    northwind.publicSlug = QStringLiteral("northwind");
    centers->insert(QStringLiteral("p-northwind"), northwind);

    // The caller's project's record, or none for a project of another workspace.
    const auto center = [&state, centers](const Call &call) -> HelpCenterData * {
        // A project of another workspace ends in the same 404 as one that does not exist, so the
        // reply does not tell them apart.
        const Project *project = state.project(call.param(0));
        if (!project || project->orgId != call.session->orgId)
            return nullptr;
        // operator[] adds a default record the first time a project is seen, which is why even a
        // plain GET works on a new project. A later insertion can move the records, so the pointer
        // is for use within the current call and must not be kept.
        return &(*centers)[project->id];
    };

    router.add("GET", QStringLiteral("/projects/{}/help-center"), Access::SignedIn, [center](const Call &call) {
        HelpCenterData *found = center(call);
        return found ? ok(centerJson(*found)) : fail(404, QStringLiteral("Project not found"));
    });
    router.add("PUT", QStringLiteral("/projects/{}/help-center"), Access::SignedIn, [center](const Call &call) {
        HelpCenterData *found = center(call);
        if (!found)
            return fail(404, QStringLiteral("Project not found"));
        const QJsonObject body = call.request.json().toObject();
        // Just the type is checked here. The content is stored as it comes, and a bad slug is
        // reported only on publishing.
        if (!body.value("definition").isObject())
            return fail(422, QStringLiteral("invalid_definition"));
        // Guards against overwriting someone else's save. A new project expects 0; Northwind
        // expects 3 and then moves to 4, so a second client still sending 3 gets the conflict. A
        // missing revision reads as -1, which no record ever has.
        if (body.value("revision").toInteger(-1) != found->revision)
            return fail(409, QStringLiteral("revision_conflict"));
        found->definition = body.value("definition");
        ++found->revision;
        return ok(QJsonObject{{"revision", found->revision}});
    });
    router.add("POST", QStringLiteral("/projects/{}/help-center/publish"), Access::SignedIn,
               [center](const Call &call) {
                   HelpCenterData *found = center(call);
                   if (!found)
                       return fail(404, QStringLiteral("Project not found"));
                   // The caller must have seen the latest save, or it would publish a draft it
                   // does not know.
                   if (call.request.json().toObject().value("revision").toInteger(-1) != found->revision)
                       return fail(409, QStringLiteral("revision_conflict"));
                   const QString slug = found->definition.toObject().value("slug").toString();
                   // \A and \z tie the pattern to the whole text; with $ a slug ending in a line
                   // break would pass. A center that was never saved has no slug and fails here
                   // too, as at least 3 characters are needed.
                   static const QRegularExpression slugPattern(QStringLiteral("\\A[a-z0-9-]{3,40}\\z"));
                   if (!slugPattern.match(slug).hasMatch())
                       return fail(422, QStringLiteral("invalid_slug"));
                   found->live = true;
                   // Notes the number only; no copy of the definition is made.
                   found->publishedRevision = found->revision;
                   found->publicSlug = slug;
                   return ok(QJsonObject{});
               });
    router.add("DELETE", QStringLiteral("/projects/{}/help-center/publish"), Access::SignedIn,
               [center](const Call &call) {
                   HelpCenterData *found = center(call);
                   if (!found)
                       return fail(404, QStringLiteral("Project not found"));
                   // The draft, its revision and the last public slug stay, so the center can be
                   // published again without another save.
                   found->live = false;
                   found->publishedRevision = 0;
                   return ok(QJsonObject{});
               });

    router.add("GET", QStringLiteral("/projects/{}/help-center/domain"), Access::SignedIn, [center](const Call &call) {
        HelpCenterData *found = center(call);
        if (!found)
            return fail(404, QStringLiteral("Project not found"));
        // The count goes up before the answer is built, so this look is already part of the state
        // it reports. Reading therefore changes the record, and polling alone brings the domain to
        // active.
        if (!found->hostname.isEmpty())
            ++found->checks;
        return ok(domainJson(*found));
    });
    router.add("PUT", QStringLiteral("/projects/{}/help-center/domain"), Access::SignedIn, [center](const Call &call) {
        HelpCenterData *found = center(call);
        if (!found)
            return fail(404, QStringLiteral("Project not found"));
        // Comes before the hostname is looked at: an unsaved center gets this conflict even when
        // the hostname is malformed.
        if (found->revision == 0)
            return fail(409, QStringLiteral("help_center_not_saved"));
        const QString hostname = call.request.json().toObject().value("hostname").toString().trimmed().toLower();
        // Takes two to six labels of 1 to 63 characters, matched after trimming and lower-casing.
        // " Help.Shop.example " is stored as "help.shop.example", while a single label such as
        // "localhost" is refused.
        static const QRegularExpression hostPattern(QStringLiteral("\\A[a-z0-9-]{1,63}(\\.[a-z0-9-]{1,63}){1,5}\\z"));
        if (!hostPattern.match(hostname).hasMatch())
            return fail(422, QStringLiteral("invalid_hostname"));
        found->hostname = hostname;
        // The set-up starts again from DNS, even if the same hostname is sent a second time.
        found->checks = 0;
        return ok(domainJson(*found));
    });
    router.add("POST", QStringLiteral("/projects/{}/help-center/domain/check"), Access::SignedIn,
               [center](const Call &call) {
                   HelpCenterData *found = center(call);
                   if (!found)
                       return fail(404, QStringLiteral("Project not found"));
                   // An explicit check counts just like a GET, so the two can be mixed on the way
                   // to the fourth look.
                   if (!found->hostname.isEmpty())
                       ++found->checks;
                   return ok(domainJson(*found));
               });
    router.add("DELETE", QStringLiteral("/projects/{}/help-center/domain"), Access::SignedIn,
               [center](const Call &call) {
                   HelpCenterData *found = center(call);
                   if (!found)
                       return fail(404, QStringLiteral("Project not found"));
                   // Cleared before the answer is built, so the reply already shows the state
                   // "none".
                   found->hostname.clear();
                   found->checks = 0;
                   return ok(domainJson(*found));
               });
}

} // namespace demo
