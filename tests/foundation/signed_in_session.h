#pragma once

// A real session for the console's shell tests: the fake service stands in
// for the API, preferences and the secure store live in a temporary folder
// and memory, and a session is entered from a profile (no token, so nothing
// is stored).

#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/store/preferences.h"
#include "foundation/state/current_region.h"
#include "foundation/store/secure_store.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class SignedInSession
{
public:
    // Call in initTestCase() after testenv::isolateProfile().
    bool start()
    {
        if (!service_.start() || !preferencesDir_.isValid())
            return false;
        testenv::serveRegionsFrom(service_.baseUrl());
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        SecureStore::setShared(makeMemorySecureStore());
        CurrentRegion::instance().set(QuorviaRegion::global());
        i18n::appLanguage().set(QStringLiteral("en"));
        service_.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, profile()));
        return true;
    }

    // A state past its start-up, not signed in.
    std::unique_ptr<InboxState> makeState()
    {
        auto state = std::make_unique<InboxState>();
        state->initState();
        InboxState *started = state.get();
        [started] { QTRY_VERIFY_WITH_TIMEOUT(!started->starting(), 5000); }();
        return state;
    }

    // Dana's profile with the role and reviewer flag given.
    static QJsonObject profile(const QString &role = QStringLiteral("owner"), bool reviewer = false)
    {
        return QJsonObject{
            {"user_id", 42},          {"email", "dana@example.com"},
            {"name", "Dana"},         {"company", "Acme"},
            {"role", role},           {"org_id", "org-1"},
            {"email_verified", true}, {"platform_reviewer", reviewer},
            {"language", "en"},
        };
    }

    // Enters a session for that profile; true when signed in afterwards.
    static bool enter(InboxState &state, const QString &role = QStringLiteral("owner"), bool reviewer = false)
    {
        QCoro::waitFor(state.enter(profile(role, reviewer)));
        return state.signedIn();
    }

    fake::Service &service() { return service_; }

private:
    fake::Service service_;
    QTemporaryDir preferencesDir_;
};
