/*
 * Registers the signed-in routes for the operator's profile, schedules, account deletion and
 * messenger links. The handlers share one ProfileData through a shared pointer captured by value,
 * so it lives as long as a handler does. Name, email and language live in DemoState instead, which
 * is captured by reference and must outlive the router. The profile and schedule edits check the
 * whole request before they store a field. A messenger is linked in a fixed order: link, then
 * status, then confirm.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <memory>

namespace demo {

namespace {

// What the account settings read and write, kept for the run.
struct ProfileData
{
    QString publicName; // the first word of the operator's name until changed
    // Kept as the JSON value the client sent, so it can be set back to null.
    QJsonValue translationLanguage = QJsonValue::Null;
    QJsonObject availability;
    QJsonObject workingHours;
    // Per messenger ("telegram", "max"): linked, enabled, name, pending link.
    struct Messenger
    {
        bool linked = false;
        bool enabled = false;
        QString displayName;
        // Empty while no link is open; the status request then reports "pending" as null.
        QString pendingId;
        QString pendingState; // "waiting", then "confirm" once the bot was started
    };
    QHash<QString, Messenger> messengers;
};

// Saturday and Sunday carry hours of their own in either case; the flag only decides whether they
// are enabled. With weekend false, "sat" is i = 5, so 5 < 5 || false gives false.
QJsonObject weekly(const QString &zone, bool weekend)
{
    static const char *days[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    QJsonObject hours;
    for (int i = 0; i < 7; ++i) {
        hours.insert(QLatin1String(days[i]),
                     QJsonObject{{QStringLiteral("enabled"), i < 5 || weekend},
                                 {QStringLiteral("start"), i < 5 ? "09:00" : "10:00"},
                                 {QStringLiteral("end"), i < 5 ? "18:00" : "16:00"}});
    }
    return QJsonObject{{QStringLiteral("timezone"), zone}, {QStringLiteral("hours"), hours}};
}

// Callers trim first, so a name of spaces arrives empty and is refused. The size counts UTF-16
// units, so a character outside the basic plane uses two of the 80.
bool acceptableName(const QString &name)
{
    if (name.isEmpty() || name.size() > 80)
        return false;
    for (const QChar c : name) {
        // Trimming only strips the ends, so a tab or newline in the middle of a name is caught
        // here.
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Looks at the shape only: a string "timezone" and an object "hours". A value that is not an
// object converts to an empty one, so the lookups still work and isObject refuses it.
bool plausibleSchedule(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return value.isObject() && object.value(QStringLiteral("timezone")).isString()
        && object.value(QStringLiteral("hours")).isObject();
}

} // namespace

// Call it once per router: Router::add throws on a method and pattern it already has.
void addProfileRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;
    auto data = std::make_shared<ProfileData>();
    data->availability = weekly(QStringLiteral("Europe/Moscow"), false);
    data->workingHours = weekly(QStringLiteral("Europe/Berlin"), true);
    // The values follow the field order: linked, enabled, name, then no pending link. "max" starts
    // with the defaults, so the demo shows one linked and one unlinked messenger.
    data->messengers.insert(QStringLiteral("telegram"), {true, true, QStringLiteral("@jordan_lee"), {}, {}});
    data->messengers.insert(QStringLiteral("max"), {});

    // Reads the stored values at each call, so the answer to an edit shows what was just saved.
    // Without a public name, "Ann Lee" gives "Ann"; an empty language is sent as null.
    const auto profileJson = [&state, data] {
        const Operator &me = state.data().me;
        return QJsonObject{{QStringLiteral("name"), me.name},
                           {QStringLiteral("public_name"),
                            data->publicName.isEmpty() ? me.name.section(QLatin1Char(' '), 0, 0) : data->publicName},
                           {QStringLiteral("email"), me.email},
                           {QStringLiteral("language"), me.language.isEmpty() ? QJsonValue() : QJsonValue(me.language)},
                           {QStringLiteral("translation_language"), data->translationLanguage}};
    };

    router.add("GET", QStringLiteral("/me/profile"), Access::SignedIn,
               [profileJson](const Call &) { return ok(profileJson()); });

    // Both names are required in each request, since a missing key reads as an empty string and is
    // refused. The other keys are optional, and leaving one out keeps its stored value.
    router.add("PATCH", QStringLiteral("/me/profile"), Access::SignedIn, [&state, data, profileJson](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const QString name = body.value(QStringLiteral("name")).toString().trimmed();
        const QString publicName = body.value(QStringLiteral("public_name")).toString().trimmed();
        if (!acceptableName(name) || !acceptableName(publicName))
            return fail(400, QStringLiteral("Names must contain 1 to 80 characters without control characters"));
        if (body.contains(QStringLiteral("availability"))
            && !plausibleSchedule(body.value(QStringLiteral("availability"))))
            return fail(400, QStringLiteral("Enter a valid time zone and times in HH:MM format"));
        // Nothing is written before this point, so a refused request leaves the profile as it was.
        state.data().me.name = name;
        data->publicName = publicName;
        // A null reads as an empty string here, which profileJson reports as null again, so
        // sending null clears the language.
        if (body.contains(QStringLiteral("language")))
            state.data().me.language = body.value(QStringLiteral("language")).toString();
        if (body.contains(QStringLiteral("translation_language")))
            data->translationLanguage = body.value(QStringLiteral("translation_language"));
        if (body.contains(QStringLiteral("availability")))
            data->availability = body.value(QStringLiteral("availability")).toObject();
        return ok(profileJson());
    });

    router.add("GET", QStringLiteral("/me/availability"), Access::SignedIn,
               [data](const Call &) { return ok(data->availability); });
    router.add("GET", QStringLiteral("/workspace/schedule"), Access::SignedIn,
               [data](const Call &) { return ok(data->workingHours); });
    router.add("PATCH", QStringLiteral("/workspace/schedule"), Access::SignedIn, [data](const Call &call) {
        const QJsonValue body = call.request.json();
        if (!plausibleSchedule(body))
            return fail(400, QStringLiteral("Enter a valid time zone and times in HH:MM format"));
        // The sent object replaces the old one and is not merged: sending only "mon" under "hours"
        // drops the other six days.
        data->workingHours = body.toObject();
        return ok(data->workingHours);
    });

    // Deleting the account: the demo checks what it is sent and says it is
    // done, but keeps the account so the demo can be signed into again.
    router.add("GET", QStringLiteral("/me/deletion"), Access::SignedIn, [&state](const Call &) {
        QJsonArray owned;
        for (const Workspace &w : state.data().workspaces) {
            if (w.role == QLatin1String("owner"))
                owned.append(QJsonObject{{QStringLiteral("id"), w.id}, {QStringLiteral("name"), w.name}});
        }
        return ok(QJsonObject{{QStringLiteral("email"), state.data().me.email}, {QStringLiteral("workspaces"), owned}});
    });
    router.add("DELETE", QStringLiteral("/me"), Access::SignedIn, [&state](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const Operator &me = state.data().me;
        // The email may differ in case and outer spaces, the password must match exactly. Both
        // mismatches give the same answer, so it does not tell which one was wrong.
        if (body.value(QStringLiteral("confirm_email")).toString().trimmed().compare(me.email, Qt::CaseInsensitive) != 0
            || body.value(QStringLiteral("password")).toString() != me.password)
            return fail(400, QStringLiteral("Enter your email and current password"));
        // The session is set here, because the router answers 401 itself rather than call a
        // signed-in handler without one.
        state.closeSession(call.session->token);
        return ok(QJsonObject{{QStringLiteral("deleted"), true}});
    });

    // The messenger alerts. A link waits for the bot's start; the next status
    // request finds the messenger account known and waiting for confirmation.
    for (const QString &kind : {QStringLiteral("telegram"), QStringLiteral("max")}) {
        const QString path = QStringLiteral("/me/") + kind;
        const QString linkBase = kind == QLatin1String("max") ? QStringLiteral("https://max.ru/quorvia_demo_bot?start=")
                                                              : QStringLiteral("https://t.me/quorvia_demo_bot?start=");
        // The kind is captured by value: the loop variable refers into a temporary list that is
        // gone when requests arrive.
        router.add("GET", path, Access::SignedIn, [data, kind](const Call &) {
            ProfileData::Messenger &m = data->messengers[kind];
            QJsonValue pending = QJsonValue::Null;
            if (!m.pendingId.isEmpty()) {
                pending = QJsonObject{{QStringLiteral("id"), m.pendingId},
                                      {QStringLiteral("state"), m.pendingState},
                                      {QStringLiteral("display_name"), QStringLiteral("@jordan_lee")}};
                // The answer was built above with the old state, so the first status request after
                // a link reports "waiting" and the second "confirm". Further requests leave it at
                // "confirm".
                m.pendingState = QStringLiteral("confirm");
            }
            return ok(QJsonObject{{QStringLiteral("available"), true},
                                  {QStringLiteral("linked"), m.linked},
                                  {QStringLiteral("enabled"), m.enabled},
                                  {QStringLiteral("display_name"), m.displayName},
                                  {QStringLiteral("pending"), pending}});
        });
        router.add("POST", path + QStringLiteral("/link"), Access::SignedIn, [data, kind, linkBase](const Call &) {
            ProfileData::Messenger &m = data->messengers[kind];
            // A new link overwrites the earlier id, which can then no longer be confirmed. Whether
            // the messenger is linked does not change until the confirmation.
            m.pendingId = QString::number(QRandomGenerator::global()->generate64(), 16);
            m.pendingState = QStringLiteral("waiting");
            return ok(
                QJsonObject{{QStringLiteral("url"), linkBase + m.pendingId}, {QStringLiteral("id"), m.pendingId}});
        });
        router.add("POST", path + QStringLiteral("/confirm"), Access::SignedIn, [data, kind](const Call &call) {
            ProfileData::Messenger &m = data->messengers[kind];
            const QString id = call.request.json().toObject().value(QStringLiteral("id")).toString();
            // An empty id is refused first, because it would equal pendingId while no link is
            // open. A confirmation sent before any status request also fails, since the state is
            // still "waiting".
            if (id.isEmpty() || id != m.pendingId || m.pendingState != QLatin1String("confirm"))
                return fail(400, QStringLiteral("The link has expired"));
            // Replacing the whole record also clears the pending link, so the same id cannot be
            // confirmed twice.
            m = ProfileData::Messenger{true, true, QStringLiteral("@jordan_lee"), {}, {}};
            return ok(QJsonObject{{QStringLiteral("ok"), true}});
        });
        router.add("DELETE", path, Access::SignedIn, [data, kind](const Call &) {
            // The reset drops an open link too, so it cannot be confirmed after the messenger was
            // removed.
            data->messengers[kind] = ProfileData::Messenger{};
            return ok(QJsonObject{{QStringLiteral("ok"), true}});
        });
    }
}

} // namespace demo
