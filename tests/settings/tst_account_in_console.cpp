/*
 * Runs the signed-in console with its account settings page against a fake service. One case
 * collects the texts on several console pages in English, saves German on the settings page,
 * collects them again and compares widget by widget, then switches the appearance. The other
 * deletes the account and checks that the session, the stored language and the open account page
 * are gone. Both start from openConsole(), share the session and its routes, and dispose of their
 * state before leaving.
 */
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "settings/ui/account_settings.h"
#include "shell/console_shell.h"
#include "foundation/signed_in_session.h"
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

// Collects label texts, placeholders, accessible names and tool tips of the descendants not hidden
// within the root. Keying by widget pointer and kind lets two snapshots be matched entry by entry,
// provided the widgets live on between them.
Texts textsOf(const QWidget *root)
{
    Texts texts;
    const auto keep = [&texts](const QWidget *widget, const char *kind, const QString &text) {
        // Empty texts are left out, so a later lookup that gives an empty string means the entry
        // was not there.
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
        QVERIFY(session_.start());
        // Set to zero so that style changes take effect without a transition to wait for.
        QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
        QuorviaStyle::instance().install();
        session_.service().route("GET", "/api/v1/me/profile",
                                 fake::Reply::json(200,
                                                   QJsonObject{{"name", "Dana Smith"},
                                                               {"public_name", "Dana"},
                                                               {"email", "dana@example.com"},
                                                               {"language", "en"}}));
        session_.service().route("GET", "/api/v1/me/telegram",
                                 fake::Reply::json(200, QJsonObject{{"available", true}, {"linked", false}}));
    }

    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void everyTextFollows()
    {
        i18n::appLanguage().set(QStringLiteral("en"));
        const std::unique_ptr<InboxState> owned = session_.makeState();
        InboxState &state = *owned;
        // The order of these locals matters: they are destroyed in reverse, so the console's
        // widgets go before the shell, and the shell before the state it points to.
        ShellState shell(&state);
        PageStack stack;
        AccountSettings *page = openConsole(state, shell, stack);
        QVERIFY(page);

        // The other pages the console keeps while the settings are open.
        const QList<std::function<void()>> others{
            [&shell] { shell.openContacts(); },
            [&shell] { shell.openSection(QStringLiteral("analytics")); },
            [&shell] { shell.openTeamChats(); },
        };
        // Snapshots from several pages are merged. A widget seen more than once, such as the
        // shell's navigation, keeps its latest text.
        Texts english;
        for (const auto &open : others) {
            open();
            QCoreApplication::processEvents();
            english.insert(textsOf(&stack));
        }
        shell.showAccountSettings();
        // The page is looked up again because visiting other sections may have replaced it, so the
        // earlier pointer must not be relied on.
        QTRY_VERIFY((page = stack.findChild<AccountSettings *>()) && page->isVisible());
        QTRY_VERIFY(page->isLoaded() && !page->isBusy());
        english.insert(textsOf(&stack));
        // The operator chooses German on the page and saves.
        session_.service().route("PATCH", "/api/v1/me/profile", fake::Reply::json(200, QJsonObject{}));
        // Choosing the language is not enough: the interface switches after the save has gone
        // through, which the wait below covers.
        page->changeLanguage(QStringLiteral("de"));
        page->findChild<QuorButton *>("accountSave")->press();
        QTRY_COMPARE(i18n::appLanguage().value(), QStringLiteral("de"));
        QTRY_VERIFY(!page->isBusy());
        Texts german = textsOf(&stack);
        // The same pages are visited again so that the German snapshot covers the same widgets as
        // the English one.
        for (const auto &open : others) {
            open();
            QCoreApplication::processEvents();
            german.insert(textsOf(&stack));
        }
        shell.showAccountSettings();
        QTRY_VERIFY((page = stack.findChild<AccountSettings *>()) && page->isVisible());
        QTRY_VERIFY(page->isLoaded() && !page->isBusy());
        QStringList stale;
        int checked = 0;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // The language is German by now, so this looks up the translation the English text
            // should have given way to.
            const QString translated = i18n::t(it.value());
            if (translated == it.value())
                continue; // not a key, or the same word in German
            // Counts the texts that really have a different translation. Without a lower bound on
            // it, the case could pass by comparing nothing.
            ++checked;
            const QString now = german.value(it.key());
            // A widget that is hidden or gone gives an empty text here and is not counted as
            // stale. The pointer in the key is followed only when the same entry was found again.
            if (now == it.value())
                stale.append(QStringLiteral("%1 %2 (%3): %4")
                                 .arg(QString::fromLatin1(it.key().first->metaObject()->className()),
                                      it.key().first->objectName(), it.key().second, it.value()));
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
        // The shell's navigation and the whole page were looked at.
        QVERIFY2(checked > 40, qPrintable(QString::number(checked)));

        // The appearance applies at once and is kept on the device.
        page->findChild<QuorButton *>("appearance-dark")->press();
        QTRY_COMPARE(quorvia_theme::quorviaAppearance().mode(), AppearanceMode::dark);
        QTRY_COMPARE(Preferences::shared().getString(QStringLiteral("quorvia.appearance")),
                     std::optional<QString>(QStringLiteral("dark")));
        QVERIFY(page->findChild<QuorButton *>("appearance-dark")->isSelected());
        // Returns to the system's appearance, and the language goes back to English below, as both
        // outlive this case.
        page->findChild<QuorButton *>("appearance-system")->press();
        QTRY_COMPARE(quorvia_theme::quorviaAppearance().mode(), AppearanceMode::system);
        i18n::appLanguage().set(QStringLiteral("en"));
        state.dispose();
    }

    void deletingTheAccountEndsTheSession()
    {
        // The capitals differ from the address typed below, so the confirmation has to ignore
        // case.
        session_.service().route("GET", "/api/v1/me/deletion",
                                 fake::Reply::json(200, QJsonObject{{"email", "Dana@Example.com"}}));
        session_.service().route("DELETE", "/api/v1/me", fake::Reply::json(200, QJsonObject{{"deleted", true}}));
        // Stored so that there is something to remove: the case later checks that deletion clears
        // this preference.
        Preferences::shared().setString(QStringLiteral("quorvia.language"), QStringLiteral("en"));
        const std::unique_ptr<InboxState> owned = session_.makeState();
        InboxState &state = *owned;
        ShellState shell(&state);
        PageStack stack;
        AccountSettings *page = openConsole(state, shell, stack);
        QVERIFY(page);
        // Must be listening before the deletion starts, or the message could be missed.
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
        // Failing to sign in or to load the page gives null, so callers check the result before
        // using it.
        if (!SignedInSession::enter(state))
            return nullptr;
        auto *console = new ConsoleShell(&state, &shell);
        stack.setRoot(console);
        stack.resize(1300, 900);
        stack.show();
        shell.showAccountSettings();
        AccountSettings *page = nullptr;
        // The condition also assigns the page, which may not exist yet on the first tries. Once
        // the wait succeeds the pointer is set, and the next wait can use it without a null check.
        if (!QTest::qWaitFor([&] { return (page = stack.findChild<AccountSettings *>()) && page->isVisible(); }))
            return nullptr;
        if (!QTest::qWaitFor([&] { return page->isLoaded() && !page->isBusy(); }))
            return nullptr;
        return page;
    }

    // Shared by both cases, so the profile routes set in initTestCase() serve each of them, while
    // makeState() gives each its own state.
    SignedInSession session_;
};

QUORVIA_TEST_MAIN(TestAccountInConsole)
#include "tst_account_in_console.moc"
