// The grant review against the fake service: the first list, paging, the
// limits and reason a decision must meet, the body of an approval, the
// own-workspace rule and an application opened from the start address.
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "team/ui/grant_review_page.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {

// total and count are independent: total is what the service claims to have, count is how many
// items this reply holds. grantList(26, 25) is therefore a full first page with one more
// application on a second. The ids run from "a1", which openApplication() relies on to find its
// button.
QJsonObject grantList(int total, int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("a%1").arg(i)},
                                 {"project", QStringLiteral("Project %1").arg(i)},
                                 {"workspace", "Acme"},
                                 {"status", "pending"},
                                 {"email", "x@acme.org"}});
    return QJsonObject{{"items", items}, {"total", total}};
}

// The two flags sit at different levels of the reply: own goes inside "application", while
// canReviewOwn stands beside it. With the defaults the application is pending and from another
// workspace, so the review controls are available. The audit list has exactly one entry, which
// decidedApplicationShowsNoControls() counts.
QJsonObject grantDetail(const QString &id, bool own = false, bool canReviewOwn = false,
                        const QString &status = QStringLiteral("pending"))
{
    return QJsonObject{{"application",
                        QJsonObject{{"id", id},
                                    {"project", "Open Maps"},
                                    {"workspace", "Acme"},
                                    {"status", status},
                                    {"applicant", "Ada"},
                                    {"email", "ada@acme.org"},
                                    {"kind", "nonprofit"},
                                    {"links", QJsonArray{"https://a.org", "https://b.org"}},
                                    {"operators", 4},
                                    {"monthly_intakes", 300},
                                    {"notification", "review"},
                                    {"own_workspace", own}}},
                       {"can_review_own", canReviewOwn},
                       {"audit",
                        QJsonArray{QJsonObject{{"actor", "rev@q.io"},
                                               {"action", "pending"},
                                               {"created_at", "2030-01-01T00:00:00Z"},
                                               {"reason", "Submitted"}}}}};
}

// Replaces the field's text for both kinds of QuorField. A single-line field gets real key events,
// so anything that reacts to typing runs; a multi-line field gets the text in one insertion.
void grantType(QuorField *field, const QString &text)
{
    if (field->lineEdit()) {
        // The limit fields come with suggested values, so without clearing, typing "16" would add
        // to the text already there.
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    } else {
        field->textEdit()->clear();
        field->textEdit()->insertPlainText(text);
    }
}

} // namespace

// The service and the session are shared by all the tests, and init() puts back a list of 25 items
// out of 26 before each test function and data row. Most tests open application a1 from that list
// through openApplication() and then act on the page's own buttons and fields.
class GrantReviewPageTest : public QObject
{
    Q_OBJECT

private:
    // Declared before session_, so it is destroyed after it and outlives the session that uses its
    // address.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    ApiCall api() { return rest::bind(session_.get()); }

    // An empty initial id opens the list; any other id opens that application straight away. The
    // call returns when loading has ended, even if it failed, so routes must be set beforehand and
    // a failure is read from the page afterwards.
    std::unique_ptr<GrantReviewPage> openPage(const QString &initial = {})
    {
        auto page = std::make_unique<GrantReviewPage>(api(), initial);
        page->resize(1000, 900);
        page->show();
        // The void lambda is needed because QTRY_VERIFY returns without a value on failure. A
        // timeout is recorded as a failure, but the page is still handed to the test.
        [&page] { QTRY_VERIFY(!page->isLoading()); }();
        return page;
    }

    // Opens the application as a reviewer would, by pressing its button in the list. The path and
    // the button name are fixed to a1, so detail should carry that id and the list reply has to
    // contain it.
    std::unique_ptr<GrantReviewPage> openApplication(const QJsonObject &detail)
    {
        service_.route("GET", "/api/v1/platform/grant-applications/a1", fake::Reply::json(200, detail));
        std::unique_ptr<GrantReviewPage> page = openPage();
        page->findChild<QuorButton *>("grant-view-a1")->press();
        // On a timeout the page's own error text becomes the failure message, which tells a
        // refused request from one that never finished.
        [&page] { QTRY_VERIFY2(page->application().has_value(), qPrintable(page->errorText())); }();
        return page;
    }

    static QuorDialog *confirmation(QWidget *page)
    {
        QuorDialog *dialog = nullptr;
        // The search and assignment are repeated until the dialog turns up, and the extra
        // parentheses mark the assignment as intended. If it never appears, the result is null.
        // The caller does not own the dialog.
        [&] { QTRY_VERIFY((dialog = page->findChild<QuorDialog *>("grant-confirm"))); }();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // Titles, messages and status names are compared as English text, so the language must not
        // depend on the machine.
        i18n::appLanguage().set(QStringLiteral("en"));
        // Must come before baseUrl() is read below; if it fails, Qt Test skips the test functions.
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init()
    {
        service_.reset();
        service_.route("GET", "/api/v1/platform/grant-applications", fake::Reply::json(200, grantList(26, 25)));
    }

    // The first list is the pending one, page 1; 26 give "1 / 2" with
    // "Previous" disabled; 25 show no paging row; "Next" on the last page is
    // disabled.
    void paging_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("shown");
        // Both rows reply with 25 items; only the claimed total differs, so the paging row has to
        // depend on the total and not on the items received.
        QTest::newRow("25") << 25 << false;
        QTest::newRow("26") << 26 << true;
    }
    void paging()
    {
        QFETCH(int, total);
        QFETCH(bool, shown);
        service_.route("GET", "/api/v1/platform/grant-applications", fake::Reply::json(200, grantList(total, 25)));
        const std::unique_ptr<GrantReviewPage> page = openPage();
        // The whole query is compared, so the order of the parameters counts as well as their
        // values.
        QCOMPARE(service_.requests().at(0).query, QStringLiteral("status=pending&page=1"));
        QCOMPARE(page->items().size(), 25);
        QCOMPARE(page->pagingRow()->isVisible(), shown);
        if (!shown)
            return;
        QCOMPARE(page->pageLabel()->text(), QStringLiteral("1 / 2"));
        QVERIFY(!page->previousButton()->isEnabled());
        QVERIFY(page->nextButton()->isEnabled());
        page->nextButton()->press();
        QTRY_VERIFY(!page->isLoading());
        // The route answers every page with the same 25 items, so the query and the label are what
        // prove the move to page 2.
        QCOMPARE(service_.requests().last().query, QStringLiteral("status=pending&page=2"));
        QCOMPARE(page->pageLabel()->text(), QStringLiteral("2 / 2"));
        QVERIFY(page->previousButton()->isEnabled());
        QVERIFY(!page->nextButton()->isEnabled());
    }

    void filterAllStartsAtPageOne()
    {
        const std::unique_ptr<GrantReviewPage> page = openPage();
        // Moves to page 2 first; otherwise page 1 after the filter change would prove nothing, as
        // it is also where the page starts.
        page->nextButton()->press();
        QTRY_VERIFY(!page->isLoading());
        page->setStatusFilter(QStringLiteral("all"));
        QTRY_VERIFY(!page->isLoading());
        QCOMPARE(service_.requests().last().query, QStringLiteral("status=all&page=1"));
        QCOMPARE(page->page(), 1);
    }

    // Refused limits or reasons show their message and send nothing.
    void refusedDecisions_data()
    {
        // The limits are strings because the rows give what is typed, including text such as "1.5"
        // that is no whole number.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("agents");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        const QString limits = QStringLiteral("Enter valid grant limits");
        const QString reasonMessage = QStringLiteral("Choose a decision and enter a reason of 3–2000 characters");
        // Each limit row spoils one value of the set 15, 3 and 300, which approvalSendsTheLimits()
        // shows to be accepted, so the message can only come from that value. 16 agents is one
        // more than that test sends.
        QTest::newRow("agents 16") << "approve"
                                   << "16"
                                   << "3"
                                   << "300"
                                   << "Looks good" << limits;
        QTest::newRow("storage 0") << "approve"
                                   << "15"
                                   << "0"
                                   << "300"
                                   << "Looks good" << limits;
        QTest::newRow("storage 1025") << "approve"
                                      << "15"
                                      << "1025"
                                      << "300"
                                      << "Looks good" << limits;
        QTest::newRow("credits 1000001") << "approve"
                                         << "15"
                                         << "3"
                                         << "1000001"
                                         << "Looks good" << limits;
        // A fraction is refused and not rounded or cut to 1.
        QTest::newRow("agents not a number") << "approve"
                                             << "1.5"
                                             << "3"
                                             << "300"
                                             << "Looks good" << limits;
        // Four characters with the blanks, but two once trimmed, which is below the minimum of 3.
        QTest::newRow("two letters") << "reject"
                                     << "15"
                                     << "3"
                                     << "300"
                                     << " ok " << reasonMessage;
        // Each emoji takes two UTF-16 units, so QString::size() gives 4 here and a check on it
        // would let this reason pass. Counted as code points there are 2, too few.
        QTest::newRow("two emoji") << "approve"
                                   << "15"
                                   << "3"
                                   << "300" << QStringLiteral("😀😀") << reasonMessage;
    }
    void refusedDecisions()
    {
        QFETCH(QString, action);
        QFETCH(QString, agents);
        QFETCH(QString, storage);
        QFETCH(QString, credits);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        const std::unique_ptr<GrantReviewPage> page = openApplication(grantDetail("a1"));
        grantType(page->agentsField(), agents);
        grantType(page->storageField(), storage);
        grantType(page->creditsField(), credits);
        page->reasonField()->setText(reason);
        (action == u"approve" ? page->approveButton() : page->rejectButton())->press();
        QTRY_COMPARE(page->errorText(), message);
        // A refusal takes the place of the confirmation, so the dialog must not exist by the time
        // the message shows.
        QVERIFY(!page->findChild<QuorDialog *>("grant-confirm"));
        QCOMPARE(service_.count("POST", "/api/v1/platform/grant-applications/a1/decision"), 0);
        // The refused value stays in the field for the reviewer to correct.
        QCOMPARE(page->agentsField()->text(), agents);
    }

    // The reason counts code points: an emoji outside the basic plane is
    // one; 2000 of them pass, 2001 letters do not.
    void reasonLengthInCodePoints_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("accepted");
        // Ends up with 2000 code points but 4000 UTF-16 units, so a limit applied to
        // QString::size() would wrongly refuse it.
        QString emoji2000;
        for (int i = 0; i < 2000; ++i)
            emoji2000 += QStringLiteral("😀");
        QTest::newRow("three emoji") << QStringLiteral("😀😀😀") << true;
        QTest::newRow("two emoji") << QStringLiteral("😀😀") << false;
        QTest::newRow("2000 emoji") << emoji2000 << true;
        QTest::newRow("2001 letters") << QString(2001, QLatin1Char('x')) << false;
        // Six characters as typed, two after trimming.
        QTest::newRow("blanks around two letters") << QStringLiteral("  ok  ") << false;
    }
    void reasonLengthInCodePoints()
    {
        QFETCH(QString, reason);
        QFETCH(bool, accepted);
        // Calls the rule directly, without a page. "reject" is used because it checks no limits:
        // the three empty limit arguments then cause no error, and the result depends on the
        // reason alone.
        const grant_review::Decision decision = grant_review::decide(QStringLiteral("reject"), reason, {}, {}, {});
        QCOMPARE(decision.error.isEmpty(), accepted);
    }

    // Storage 3 GB goes out as 3072 MiB; three emoji are a valid reason; the
    // reload opens the application again.
    void approvalSendsTheLimits()
    {
        service_.route("POST", "/api/v1/platform/grant-applications/a1/decision",
                       fake::Reply::json(200, QJsonObject{{"ok", true}}));
        const std::unique_ptr<GrantReviewPage> page = openApplication(grantDetail("a1"));
        // The field is filled with 3 when the application opens and counts in GB; the request
        // counts in MiB, so 3 × 1024 = 3072 is expected below.
        QCOMPARE(page->storageField()->text(), QStringLiteral("3"));
        page->reasonField()->setText(QStringLiteral(" 😀😀😀 "));
        page->approveButton()->press();
        // Pressing "Approve" only opens the confirmation; the request goes out after its "Yes"
        // button.
        QuorDialog *dialog = confirmation(page.get());
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Approve application?"));
        // The texts are gathered first and then searched, so the test does not depend on the order
        // or number of labels in the dialog. The limits line still shows storage in GB.
        QStringList texts;
        for (const QuorLabel *label : dialog->body()->findChildren<QuorLabel *>())
            texts.append(label->text());
        QVERIFY(texts.contains(QStringLiteral("12 months")));
        QVERIFY(texts.contains(QStringLiteral("Agents: 15 · Storage (GB): 3 · Monthly AI credits: 300")));
        dialog->findChild<QuorButton *>("grant-confirm-yes")->press();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/platform/grant-applications/a1/decision"));
        // Comparing the whole object also catches extra keys, and limits sent as strings instead
        // of numbers. The reason arrives without the blanks typed around it.
        QCOMPARE(service_.requests("POST", "/api/v1/platform/grant-applications/a1/decision").at(0).json().toObject(),
                 (QJsonObject{{"action", "approve"},
                              {"reason", QStringLiteral("😀😀😀")},
                              {"operators", 15},
                              {"storage_mib", 3072},
                              {"ai_credits", 300}}));
        QTRY_VERIFY(!page->isBusy());
        // One GET came from opening the application and the second from the reload after the
        // decision.
        QTRY_COMPARE(service_.count("GET", "/api/v1/platform/grant-applications/a1"), 2);
        QVERIFY(page->application().has_value());
        // The reload leaves the reason empty, so the text of one decision is not carried into the
        // next.
        QVERIFY(page->reasonField()->text().isEmpty());
    }

    // A rejection checks no limits and sends none.
    void rejectionSendsNoLimits()
    {
        service_.route("POST", "/api/v1/platform/grant-applications/a1/decision",
                       fake::Reply::json(200, QJsonObject{{"ok", true}}));
        const std::unique_ptr<GrantReviewPage> page = openApplication(grantDetail("a1"));
        // 99 agents would stop an approval, since 16 is already refused. The rejection going
        // through shows that the limits are not looked at.
        grantType(page->agentsField(), QStringLiteral("99"));
        page->reasonField()->setText(QStringLiteral("Not eligible"));
        page->rejectButton()->press();
        confirmation(page.get())->findChild<QuorButton *>("grant-confirm-yes")->press();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/platform/grant-applications/a1/decision"));
        // Full equality proves that "operators", "storage_mib" and "ai_credits" are left out, not
        // sent as zero or null.
        QCOMPARE(service_.requests("POST", "/api/v1/platform/grant-applications/a1/decision").at(0).json().toObject(),
                 (QJsonObject{{"action", "reject"}, {"reason", "Not eligible"}}));
    }

    // Cancelling the confirmation sends nothing.
    void cancelledConfirmationSendsNothing()
    {
        const std::unique_ptr<GrantReviewPage> page = openApplication(grantDetail("a1"));
        // The reason has to be valid, or the page would refuse it and never show the confirmation
        // that is to be cancelled.
        page->reasonField()->setText(QStringLiteral("Not eligible"));
        page->rejectButton()->press();
        QuorDialog *dialog = confirmation(page.get());
        dialog->findChild<QuorButton *>("grant-confirm-cancel")->press();
        // Waits because the dialog may leave the page's children only after further events have
        // been processed.
        QTRY_VERIFY(!page->findChild<QuorDialog *>("grant-confirm"));
        QCOMPARE(service_.count("POST", "/api/v1/platform/grant-applications/a1/decision"), 0);
        // A page still busy after "Cancel" would keep the reviewer from deciding again.
        QVERIFY(!page->isBusy());
    }

    void ownWorkspace_data()
    {
        QTest::addColumn<bool>("canReviewOwn");
        QTest::newRow("cannot review own") << false;
        QTest::newRow("may review own") << true;
    }
    void ownWorkspace()
    {
        QFETCH(bool, canReviewOwn);
        // The application belongs to the reviewer's own workspace in both rows; only the
        // permission changes.
        const std::unique_ptr<GrantReviewPage> page = openApplication(grantDetail("a1", true, canReviewOwn));
        // Exactly one of the two is visible: the controls with the permission, the explanatory
        // note without it.
        QCOMPARE(page->reviewControls()->isVisible(), canReviewOwn);
        QCOMPARE(page->reviewNote()->isVisible(), !canReviewOwn);
        if (!canReviewOwn)
            QCOMPARE(page->reviewNote()->text(),
                     QStringLiteral("You cannot review an application from your own workspace"));
    }

    void decidedApplicationShowsNoControls()
    {
        // The status alone hides the controls here, because own is false. The note stays hidden
        // too, as it concerns only the reviewer's own workspace.
        const std::unique_ptr<GrantReviewPage> page = openApplication(grantDetail("a1", false, false, "approved"));
        QVERIFY(!page->reviewControls()->isVisible());
        QVERIFY(!page->reviewNote()->isVisible());
        QCOMPARE(page->detailCard()->titleLabel()->text(), QStringLiteral("Open Maps · Approved"));
        // One label for the one audit entry in the reply: the history stays visible after the
        // decision.
        QCOMPARE(page->findChildren<QLabel *>("grant-audit").size(), 1);
    }

    // The start address's application opens at once, loaded with the first
    // pending page, which shows after "Back" without a reload.
    void startAddressOpensTheApplication()
    {
        service_.route("GET", "/api/v1/platform/grant-applications/a7", fake::Reply::json(200, grantDetail("a7")));
        const std::unique_ptr<GrantReviewPage> page = openPage(QStringLiteral("a7"));
        // Checked without further waiting, so isLoading() has to cover the application's request
        // as well as the list's.
        QVERIFY(page->application().has_value());
        QCOMPARE(page->application()->id, QStringLiteral("a7"));
        // Counts the list request before "Back"; the same count at the end shows that going back
        // used the list already loaded.
        QCOMPARE(service_.count("GET", "/api/v1/platform/grant-applications"), 1);
        QCOMPARE(service_.requests("GET", "/api/v1/platform/grant-applications").at(0).query,
                 QStringLiteral("status=pending&page=1"));
        QVERIFY(!page->applicationList()->isVisible());
        QVERIFY(page->backButton()->isVisible());
        // The checks that follow do not wait either: "Back" has to drop the application and show
        // the list at once.
        page->backButton()->press();
        QVERIFY(!page->application().has_value());
        QVERIFY(page->applicationList()->isVisible());
        QCOMPARE(page->items().size(), 25);
        QCOMPARE(service_.count("GET", "/api/v1/platform/grant-applications"), 1);
    }

    void failedListShowsTheError()
    {
        service_.route("GET", "/api/v1/platform/grant-applications",
                       fake::Reply::json(403, QJsonObject{{"error", "Forbidden"}}));
        const std::unique_ptr<GrantReviewPage> page = openPage();
        // Only the presence of a message is required, not its wording; the last check then demands
        // that the page state shows the same text.
        QVERIFY(!page->errorText().isEmpty());
        QVERIFY(page->items().isEmpty());
        QCOMPARE(page->pageState()->state(), PageLoad::failed);
        QCOMPARE(page->pageState()->text(), page->errorText());
    }
};

QUORVIA_TEST_MAIN(GrantReviewPageTest)
#include "tst_grant_review_page.moc"
