#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "settings/ui/account_settings.h"
#include "shell/console_shell.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

#include <memory>

namespace {

// Every text a widget shows or announces, by widget and kind.
using Texts = QHash<QPair<const QWidget *, QString>, QString>;

Texts textsOf(const QWidget *root)
{
    Texts texts;
    const auto keep = [&texts](const QWidget *widget, const char *kind, const QString &text) {
        if (!text.isEmpty())
            texts.insert({widget, QString::fromLatin1(kind)}, text);
    };
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (const auto *label = qobject_cast<const QuorLabel *>(widget))
            keep(widget, "text", label->text());
        if (const auto *line = qobject_cast<const QLineEdit *>(widget))
            keep(widget, "placeholder", line->placeholderText());
        keep(widget, "accessible name", widget->accessibleName());
        keep(widget, "tool tip", widget->toolTip());
    }
    return texts;
}

} // namespace

// The account settings inside the signed-in console: switching the interface
// language there changes every text in place, and deleting the account ends
// the session.
class TestAccountInConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(preferencesDir_.isValid());
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
        QuorviaStyle::instance().install();
        QVERIFY(service_.start());
        testenv::serveRegionsFrom(service_.baseUrl());
        service_.route("GET", "/api/v1/me/profile",
                       fake::Reply::json(200,
                                         QJsonObject{{"name", "Dana Smith"},
                                                     {"public_name", "Dana"},
                                                     {"email", "dana@example.com"},
                                                     {"language", "en"}}));
        service_.route("GET", "/api/v1/me/telegram",
                       fake::Reply::json(200, QJsonObject{{"available", true}, {"linked", false}}));
    }

    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void everyTextFollows()
    {
        i18n::appLanguage().set(QStringLiteral("en"));
        InboxState state;
        ShellState shell(&state);
        PageStack stack;
        AccountSettings *page = openConsole(state, shell, stack);
        QVERIFY(page);

        const Texts english = textsOf(&stack);
        i18n::appLanguage().set(QStringLiteral("de"));
        const Texts german = textsOf(&stack);
        QStringList stale;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString translated = i18n::t(it.value());
            if (translated == it.value())
                continue; // not a key, or the same word in German
            const QString now = german.value(it.key());
            if (now == it.value())
                stale.append(QStringLiteral("%1 %2 (%3): %4")
                                 .arg(QString::fromLatin1(it.key().first->metaObject()->className()),
                                      it.key().first->objectName(), it.key().second, it.value()));
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
        i18n::appLanguage().set(QStringLiteral("en"));
        state.dispose();
    }

    void deletingTheAccountEndsTheSession()
    {
        service_.route("GET", "/api/v1/me/deletion",
                       fake::Reply::json(200, QJsonObject{{"email", "Dana@Example.com"}}));
        service_.route("DELETE", "/api/v1/me", fake::Reply::json(200, QJsonObject{{"deleted", true}}));
        Preferences::shared().setString(QStringLiteral("quorvia.language"), QStringLiteral("en"));
        InboxState state;
        ShellState shell(&state);
        PageStack stack;
        AccountSettings *page = openConsole(state, shell, stack);
        QVERIFY(page);
        QSignalSpy messages(&state, &InboxState::message);
        page->findChild<QuorButton *>("accountDelete")->press();
        QTRY_VERIFY(page->inDeletionReview());
        QTRY_VERIFY(!page->isBusy());
        page->confirmEmailField()->setText(QStringLiteral("dana@example.com"));
        page->passwordField()->setText(QStringLiteral("secret"));
        page->findChild<QuorButton *>("accountDeletePermanently")->press();
        QTRY_VERIFY(!state.signedIn());
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Your account has been deleted."));
        QVERIFY(!Preferences::shared().contains(QStringLiteral("quorvia.language")));
        QTRY_VERIFY(!shell.showAccount());
        state.dispose();
    }

private:
    // The console at its full width showing the account settings, loaded.
    static AccountSettings *openConsole(InboxState &state, ShellState &shell, PageStack &stack)
    {
        QCoro::waitFor(state.enter(QJsonObject{{"user_id", 7},
                                               {"email", "dana@example.com"},
                                               {"name", "Dana Smith"},
                                               {"company", "Acme"},
                                               {"role", "owner"},
                                               {"org_id", "org-1"},
                                               {"email_verified", true},
                                               {"language", "en"},
                                               {"token", "token"}}));
        if (!state.signedIn())
            return nullptr;
        auto *console = new ConsoleShell(&state, &shell);
        stack.setRoot(console);
        stack.resize(1300, 900);
        stack.show();
        shell.showAccountSettings();
        AccountSettings *page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = stack.findChild<AccountSettings *>()) && page->isVisible(); }))
            return nullptr;
        if (!QTest::qWaitFor([&] { return page->isLoaded() && !page->isBusy(); }))
            return nullptr;
        return page;
    }

    QTemporaryDir preferencesDir_;
    fake::Service service_;
};

QUORVIA_TEST_MAIN(TestAccountInConsole)
#include "tst_account_in_console.moc"
