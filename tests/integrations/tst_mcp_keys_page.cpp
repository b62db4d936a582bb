// The agent keys page against the fake service: what it loads, the owner's
// form, creating a key that is shown once and revoking after confirming.
#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "integrations/ui/mcp_keys_page.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Matches the label as resolved in the current language and skips hidden buttons, so a button in a
// closed panel is not found. The first match in child order wins, and a null result means that no
// such button is on screen.
QuorButton *mcpButton(QWidget *root, const QString &label)
{
    const QList<QuorButton *> buttons = root->findChildren<QuorButton *>();
    for (QuorButton *button : buttons)
        if (button->label().resolve() == label && button->isVisible())
            return button;
    return nullptr;
}

// Unlike mcpButton this does not filter by visibility: ticks scrolled away or hidden count too, so
// the size is the full number of ticks under root.
QStringList mcpChecks(QWidget *root)
{
    QStringList labels;
    const QList<QuorCheck *> checks = root->findChildren<QuorCheck *>();
    for (const QuorCheck *check : checks)
        labels.append(check->label().resolve());
    return labels;
}

} // namespace

// The tests share one fake service and one session, and each test builds its own page. Every test
// begins with route(), which clears the service and installs the good replies, then overrides
// single routes where it needs another answer; a later route for the same method and path takes
// the place of the earlier one.
class McpKeysPageTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    // Declared after service_, so it is destroyed first, while the service it points at still
    // exists.
    std::unique_ptr<ApiSession> session_;
    QString profile_;

    // Returns a shown page whose first load has ended. It cannot serve a reply that hangs, because
    // loading() would stay true until the wait times out.
    std::unique_ptr<McpKeysPage> makePage()
    {
        auto page = std::make_unique<McpKeysPage>(rest::bind(session_.get()), [] {});
        page->resize(1000, 800);
        page->show();
        // QTRY_VERIFY leaves with a bare return on failure, which would not compile in a function
        // that returns a value; the lambda gives it a void scope. After a timeout the failure is
        // recorded, but the page is still returned.
        [&page] { QTRY_VERIFY(!page->loading()); }();
        return page;
    }

    void route(const QString &role)
    {
        // Also drops the requests recorded so far; permissions() counts exactly two requests in
        // each of its rows and depends on this.
        service_.reset();
        service_.route(
            "GET", "/api/v1/me/mcp-keys",
            fake::Reply::json(200,
                              QJsonObject{{"role", role},
                                          {"items", QJsonArray{}},
                                          {"projects", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}}}}}));
        service_.route("GET", "/api/v1/me/mcp-audit", fake::Reply::json(200, QJsonObject{{"items", QJsonArray{}}}));
    }

private Q_SLOTS:
    // Runs once before the tests. The language is fixed to English because most tests find buttons
    // by their English text, and the service has to be started before its base URL is read.
    void initTestCase()
    {
        profile_ = testenv::isolateProfile();
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Until keys are read the page says what it is doing or why it has none:
    // a failed load never reads "No MCP keys yet".
    void loadStates_data()
    {
        QTest::addColumn<QString>("situation");
        // PageLoad is stored as int, so the enum needs no registration as a meta type for the data
        // table.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("loading") << "hang" << int(PageLoad::loading) << "Loading…";
        QTest::newRow("empty") << "empty" << int(PageLoad::ready) << QString();
        QTest::newRow("failed") << "500" << int(PageLoad::failed) << "Could not load MCP settings";
        // A 200 reply whose body is an array instead of an object must count as a failure, with
        // the same text as a 500, and not as an empty list.
        QTest::newRow("reply of another shape") << "shape" << int(PageLoad::failed) << "Could not load MCP settings";
        QTest::newRow("offline") << "offline" << int(PageLoad::offline)
                                 << "The service cannot be reached. Check your connection and try again.";
    }
    void loadStates()
    {
        QFETCH(QString, situation);
        QFETCH(int, state);
        QFETCH(QString, text);
        route("operator");
        if (situation == "hang")
            service_.route("GET", "/api/v1/me/mcp-keys", fake::Reply::hang());
        else if (situation == "500")
            service_.route("GET", "/api/v1/me/mcp-keys", fake::Reply::json(500, QJsonObject{}));
        else if (situation == "shape")
            service_.route("GET", "/api/v1/me/mcp-keys", fake::Reply::json(200, QJsonArray{}));
        else if (situation == "offline")
            service_.refuseConnections();
        // Built by hand because makePage() waits for the load to end, which the "hang" row never
        // reaches.
        auto page = std::make_unique<McpKeysPage>(rest::bind(session_.get()), [] {});
        page->resize(1000, 800);
        page->show();
        // For a hanging reply the arrival of the request is the signal: it proves that the loading
        // state is seen during a real request and not merely before one is sent.
        if (situation == "hang")
            QTRY_VERIFY(!service_.requests("GET", "/api/v1/me/mcp-keys").isEmpty());
        else
            QTRY_VERIFY(!page->loading());
        // Called in every row, after the first load has settled, so that the retry below and the
        // later tests can connect again.
        service_.resumeConnections();
        QCOMPARE(int(page->pageState()->state()), state);
        QCOMPARE(page->pageState()->text(), text);
        bool saysNoKeys = false;
        for (QuorLabel *label : page->findChildren<QuorLabel *>())
            saysNoKeys = saysNoKeys || (label->isVisibleTo(page.get()) && label->text() == "No MCP keys yet");
        // Checked both ways: the text must show for the empty list and must be absent in the other
        // four rows.
        QCOMPARE(saysNoKeys, situation == "empty");
        if (state == int(PageLoad::failed) || state == int(PageLoad::offline)) {
            // Puts the good replies back first, so the same page recovers through its retry button
            // without being rebuilt.
            route("operator");
            page->pageState()->retryButton()->press();
            QTRY_COMPARE(int(page->pageState()->state()), int(PageLoad::ready));
            QVERIFY(mcpButton(page.get(), "Create key"));
        }
    }

    // Nothing is cut: in Russian at 900 px the revoke button, the dates and
    // the permissions read whole; Escape closes the new-key panel.
    void nothingCutAndEscapeCloses()
    {
        route("operator");
        service_.route(
            "GET", "/api/v1/me/mcp-keys",
            fake::Reply::json(200,
                              QJsonObject{{"role", "operator"},
                                          {"items",
                                           QJsonArray{QJsonObject{{"id", "k1"},
                                                                  {"name", "Bot"},
                                                                  {"suffix", "ab12"},
                                                                  {"scopes", QJsonArray{"conversations:read"}},
                                                                  {"last_used_at", "2026-12-18T09:30:00Z"},
                                                                  {"expires_at", "2026-12-18T09:30:00Z"},
                                                                  {"revoked_at", QJsonValue::Null}}}}}));
        // Set before the page is built; from here buttons are looked up through i18n::t, since
        // English labels would no longer match.
        i18n::appLanguage().set(QStringLiteral("ru"));
        auto page = std::make_unique<McpKeysPage>(rest::bind(session_.get()), [] {});
        page->resize(900, 800);
        page->show();
        QTRY_VERIFY(!page->loading());
        QTRY_VERIFY(mcpButton(page.get(), i18n::t("Revoke key")));
        QuorButton *revoke = mcpButton(page.get(), i18n::t("Revoke key"));
        // Polled because the layout may not have given the button its final width yet.
        QTRY_VERIFY(revoke->width() >= revoke->sizeHint().width());
        for (QuorLabel *label : page->findChildren<QuorLabel *>()) {
            // Labels that may take several lines can wrap, so only visible single-line ones are
            // measured.
            if (!label->isVisibleTo(page.get()) || label->maxLines() != 1 || label->text().isEmpty())
                continue;
            // One pixel of slack absorbs rounding: a text 120 wide passes in a 119 wide label and
            // fails in 118.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width() + 1,
                     qPrintable(label->text()));
        }
        mcpButton(page.get(), i18n::t("Create key"))->click();
        QTRY_VERIFY(page->editorOpen());
        QTest::keyClick(page.get(), Qt::Key_Escape);
        QVERIFY(!page->editorOpen());
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    // The keys, then the activity; a non-owner is offered four permissions,
    // an owner five, the five ":manage" ones and the destructive one.
    void permissions_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("permissions");
        QTest::newRow("operator") << "operator" << 4;
        // 5 + 5 + 1 = 11 permissions; with the two other ticks the editor must hold 13, against 2
        // + 4 = 6 for an operator.
        QTest::newRow("owner") << "owner" << 11;
    }
    void permissions()
    {
        QFETCH(QString, role);
        QFETCH(int, permissions);
        route(role);
        auto page = makePage();
        QCOMPARE(service_.requests().size(), 2);
        QCOMPARE(service_.requests().at(0).path, "/api/v1/me/mcp-keys");
        QCOMPARE(service_.requests().at(1).path, "/api/v1/me/mcp-audit");
        mcpButton(page.get(), "Create key")->click();
        QWidget *editor = page->findChild<QWidget *>("mcp-editor");
        QVERIFY(editor);
        // The project tick, "All projects available to me" and the scopes.
        QCOMPARE(mcpChecks(editor).size(), 2 + permissions);
        QCOMPARE(bool(mcpButton(editor, "Migration and setup")), role == "owner");
    }

    // "Migration and setup" chooses the five ":manage" scopes, all projects
    // and 7 days; the key is shown once, "Create key" waits for "I saved the
    // key", and the key is written nowhere under the profile.
    void createKey()
    {
        route("owner");
        service_.route("POST", "/api/v1/me/mcp-keys",
                       fake::Reply::json(200, QJsonObject{{"api_key", "qv_mcp_SECRET42"}}));
        auto page = makePage();
        mcpButton(page.get(), "Create key")->click();
        QWidget *editor = page->findChild<QWidget *>("mcp-editor");
        mcpButton(editor, "Migration and setup")->click();
        // List equality includes the order, so the scopes must come in exactly this sequence.
        QCOMPARE(page->chosenScopes(),
                 (QStringList{"projects:manage", "routing:manage", "automation:manage", "integrations:manage",
                              "settings:manage"}));
        QVERIFY(page->allProjects());
        QCOMPARE(page->lifetime(), 7);
        QVERIFY(page->findChild<QWidget *>("mcp-example"));
        QuorField *name = page->findChild<QuorField *>("mcp-key-name");
        QuorButton *create = page->findChild<QuorButton *>("mcp-create");
        // The preset has already filled in scopes, projects and lifetime, so the empty name is
        // what still holds the button back.
        QVERIFY(!create->hasAction());
        name->lineEdit()->setFocus();
        // The outer spaces are deliberate: the request body below must carry the trimmed "Setup
        // agent".
        QTest::keyClicks(name->lineEdit(), " Setup agent ");
        QVERIFY(create->hasAction());
        create->click();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/me/mcp-keys"));
        const QJsonObject body = service_.requests("POST", "/api/v1/me/mcp-keys").first().json().toObject();
        QCOMPARE(body.value("name").toString(), "Setup agent");
        QCOMPARE(body.value("all_projects").toBool(), true);
        QCOMPARE(body.value("expires_in_days").toInt(), 7);
        QTextEdit *key = nullptr;
        // The field appears only after the reply, so the lookup is repeated and each try stores
        // its result in key.
        QTRY_VERIFY((key = page->findChild<QTextEdit *>("mcp-new-key-text")));
        QCOMPARE(key->toPlainText(), "qv_mcp_SECRET42");
        QVERIFY(mcpButton(page.get(), "Copy key"));
        // Once the request is over, the missing action on the next line can only be due to the
        // unsaved key, not to a busy page.
        QTRY_VERIFY(!page->busy());
        QVERIFY(!page->findChild<QuorButton *>("mcp-open-editor")->hasAction());
        mcpButton(page.get(), "I saved the key")->click();
        QVERIFY(!page->holdsNewKey());
        QVERIFY(page->findChild<QuorButton *>("mcp-open-editor")->hasAction());
        // Destroyed before the scan, so anything the page writes while closing is searched too.
        page.reset();
        QDirIterator files(profile_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("SECRET42"), qPrintable(file.fileName()));
        }
    }

    // Revoking asks first; "Cancel" sends nothing.
    void revoke()
    {
        route("operator");
        service_.route("GET", "/api/v1/me/mcp-keys",
                       fake::Reply::json(200,
                                         QJsonObject{{"role", "operator"},
                                                     {"items",
                                                      QJsonArray{QJsonObject{{"id", "k/1"},
                                                                             {"name", "Bot"},
                                                                             {"suffix", "ab12"},
                                                                             {"revoked_at", QJsonValue::Null}}}}}));
        service_.route("DELETE", "/api/v1/me/mcp-keys/k/1", fake::Reply::json(200, QJsonObject{}));
        auto page = makePage();
        // Cancel goes first. Both passes share one request log, so a DELETE sent by Cancel would
        // make the final count 2 instead of 1.
        for (const bool confirm : {false, true}) {
            mcpButton(page.get(), "Revoke key")->click();
            QuorDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = page->findChild<QuorDialog *>("mcp-revoke-dialog")) && dialog->isVisible());
            // Searched inside the dialog, because the page behind it has its own "Revoke key"
            // button.
            mcpButton(dialog, confirm ? "Revoke key" : "Cancel")->click();
            // The old dialog must be gone before the next pass, or its lookup could find this one
            // again.
            QTRY_VERIFY(!page->findChild<QuorDialog *>("mcp-revoke-dialog"));
        }
        QVERIFY(service_.waitForRequests("DELETE", "/api/v1/me/mcp-keys/k/1"));
        QCOMPARE(service_.count("DELETE", "/api/v1/me/mcp-keys/k/1"), 1);
        QTRY_VERIFY(!page->busy());
    }
};

QUORVIA_TEST_MAIN(McpKeysPageTest)
#include "tst_mcp_keys_page.moc"
