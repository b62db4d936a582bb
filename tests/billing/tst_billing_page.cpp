// The billing page against the fake service: the order of its requests and
// the month query, the receipt refresh that runs only while a receipt is
// "pending" or "queued", the currency chosen by the interface language, the
// application's body, its request id kept across a failed send and renewed
// by a change, the checks in their order, and the withdrawal.
#include "support/test_main.h"
#include "billing/ui/billing_page.h"
#include "foundation/state/inbox_state.h"
#include "../foundation/signed_in_session.h"
#include "../inbox/inbox_test_util.h"
#include "support/signed_in_console.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Builds the reply to the record request. Its first project is archived, so a page that simply
// took the first entry would choose "p-old". "p2" has neither storage nor intakes, so the page
// also meets a project without those figures. The default receipt is an issued one, which starts
// no polling, so only the receipt test has to name another.
QJsonObject billingPageRecord(const QString &receipt = QStringLiteral("processed"),
                              const QString &month = QStringLiteral("2026-11"))
{
    return console_fixture::billing(
        QJsonArray{QJsonObject{{"id", "p-old"}, {"name", "Old"}, {"archived", true}},
                   QJsonObject{{"id", "p1"}, {"name", "Helio"}, {"storage_bytes", 1048576}, {"intakes", 1200}},
                   QJsonObject{{"id", "p2"}, {"name", "Docs"}}},
        receipt, month);
}

} // namespace

// All tests share one signed-in state, and each opens its own page on it, so what a test types or
// ticks ends with its page. Replies and the request log belong to the shared service and are set
// again in init().
class BillingPageTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;
    // Declared after session_, so it is destroyed first, while the session that made it still
    // exists.
    std::unique_ptr<InboxState> state_;
    fake::Service &service() { return session_.service(); }

    // Returns a page whose first load has ended, so a test may read its figures and the whole
    // request log at once. Replies for that load have to be routed before this call.
    std::unique_ptr<BillingPage> openPage()
    {
        auto page = std::make_unique<BillingPage>(state_->api());
        page->resize(1200, 900);
        // QTRY_VERIFY returns without a value when it fails, which a function returning a pointer
        // can't do, so it stands in a lambda. A page that never finishes loading marks the test as
        // failed, yet openPage() still hands the page back.
        [&page] { QTRY_VERIFY(!page->loading()); }();
        return page;
    }

    // Fills what the checks ask for and leaves the two counts as the page set them. The statements
    // are ticked by a click, which toggles, so both must be unticked before; a second call on the
    // same page would untick them. The blanks around the link show that the page trims it: the
    // body is compared without them.
    void fillForm(BillingPage &page)
    {
        page.linkFields().first()->setText(QStringLiteral(" https://helio.example "));
        page.descriptionField()->setText(QStringLiteral("A help desk for small shops"));
        page.monetizationField()->setText(QStringLiteral("Not yet"));
        page.eligibleCheck()->click();
        page.changesCheck()->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        QVERIFY(session_.start());
        state_ = session_.makeState();
        QVERIFY(SignedInSession::enter(*state_));
    }

    // Runs before each test and each data row. The expected texts are English and one test
    // switches to Russian, so the language is set back. The GET replies are restored because tests
    // replace them with errors or other records; a test that posts routes its own reply.
    void init()
    {
        i18n::appLanguage().set(QStringLiteral("en"));
        service().clearLog();
        service().route("GET", "/api/v1/billing", fake::Reply::json(200, billingPageRecord()));
        service().route("GET", "/api/v1/billing/applications", fake::Reply::json(200, QJsonArray{}));
    }

    // The record first, then the applications; the first request has no
    // month, every later one the month that the reply named.
    void requestOrderAndMonth()
    {
        auto page = openPage();
        // The raw path includes the query, so this one comparison proves both the order and that
        // the first request has no month.
        QList<QString> order;
        for (const fake::Request &request : service().requests())
            order.append(request.rawPath);
        QCOMPARE(order, (QList<QString>{"/api/v1/billing", "/api/v1/billing/applications"}));
        QCOMPARE(page->month(), QStringLiteral("2026-11"));
        QCOMPARE(page->projectId(), QStringLiteral("p1")); // the archived one is passed over
        // Cleared so that first() below is the record request of this load and not of the one in
        // openPage().
        service().clearLog();
        inboxtest::await(page->load());
        QCOMPARE(service().requests().first().rawPath, QStringLiteral("/api/v1/billing?month=2026-11"));
        service().clearLog();
        page->chooseMonth(QStringLiteral("2026-09"));
        // The applications are asked for last in a load, so once that request is logged the record
        // request is there too. The service still replies with 2026-11, so 2026-09 in the path can
        // only come from the choice.
        QTRY_VERIFY(service().count("GET", "/api/v1/billing/applications") == 1);
        QCOMPARE(service().requests().first().rawPath, QStringLiteral("/api/v1/billing?month=2026-09"));
    }

    // "pending" and "queued" share one text and keep the refresh running. The other three stop it,
    // including "review", where the receipt isn't issued but waiting won't change the line's text.
    void receiptPolling_data()
    {
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<bool>("polling");
        QTest::addColumn<QString>("text");
        QTest::newRow("pending") << "pending" << true << "Receipt is being prepared";
        QTest::newRow("queued") << "queued" << true << "Receipt is being prepared";
        QTest::newRow("processed") << "processed" << false << "Receipt issued";
        QTest::newRow("provider") << "provider" << false << "Receipt from Paddle";
        QTest::newRow("review") << "review" << false << "Receipt needs attention";
    }

    void receiptPolling()
    {
        QFETCH(QString, receipt);
        QFETCH(bool, polling);
        QFETCH(QString, text);
        // Routed before the page opens, because the first load decides whether polling starts.
        service().route("GET", "/api/v1/billing", fake::Reply::json(200, billingPageRecord(receipt)));
        auto page = openPage();
        QCOMPARE(page->receiptPolling(), polling);
        auto *line = page->body()->findChild<QuorLabel *>(QStringLiteral("billingReceipt"));
        QVERIFY(line);
        QCOMPARE(line->text(), text);
        // A refresh that brings the issued receipt ends the polling; a failed one changes nothing.
        service().route("GET", "/api/v1/billing", fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        inboxtest::await(page->refreshReceipt());
        QCOMPARE(page->receiptPolling(), polling);
        // The refresh fails without a banner, unlike load(), which reports its error in
        // failedReloadKeepsFigures.
        QVERIFY(page->error().isEmpty());
        service().route("GET", "/api/v1/billing",
                        fake::Reply::json(200, billingPageRecord(QStringLiteral("processed"))));
        inboxtest::await(page->refreshReceipt());
        // For the rows that never polled, this shows that a refresh doesn't start the polling
        // either.
        QVERIFY(!page->receiptPolling());
    }

    // Roubles in Russian, dollars otherwise, kept when the language changes;
    // the sign stands where English writes it.
    void currencyFollowsStartLanguage()
    {
        // The language has to be set before the page opens, since the currency is picked then. The
        // same page still has RUB after the switch to English, while a page opened afterwards
        // starts with USD.
        i18n::appLanguage().set(QStringLiteral("ru"));
        auto page = openPage();
        QCOMPARE(page->currency(), QStringLiteral("RUB"));
        i18n::appLanguage().set(QStringLiteral("en"));
        QCOMPARE(page->currency(), QStringLiteral("RUB"));
        auto english = openPage();
        QCOMPARE(english->currency(), QStringLiteral("USD"));
        QVERIFY(english->texts().contains(QStringLiteral("Additional agent: $5/month")));
        english->setCurrency(QStringLiteral("RUB"));
        english->setYearly(true);
        QVERIFY(english->texts().contains(QStringLiteral("Additional agent: ₽390/month")));
        // With yearly billing the price is given per month and the year's sum beside it: 84.15 ×
        // 12 = 1,009.80. Both have two decimals, while whole amounts such as 390 and 9,900 have
        // none.
        QVERIFY(english->texts().contains(QStringLiteral("₽84.15")));
        QVERIFY(english->texts().contains(QStringLiteral("Billed yearly: ₽1,009.80")));
        // The filter finds lines containing the words, so a payment shown twice would give 2. Only
        // the start of the line is compared, up to the dot.
        const QStringList payment = english->texts().filter(QStringLiteral("Last payment"));
        QCOMPARE(payment.size(), 1);
        QVERIFY2(payment.first().startsWith(QStringLiteral("Last payment ₽9,900 · ")), qPrintable(payment.first()));
    }

    // The period switch changes the prices of the plans it shows in place:
    // pressed by click or by key, the keyboard stays on the switch, the page
    // stays scrolled where it was and the cards are the same ones.
    void periodSwitchUpdatesInPlace_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("click") << true;
        QTest::newRow("key") << false;
    }

    void periodSwitchUpdatesInPlace()
    {
        QFETCH(bool, byClick);
        auto page = openPage();
        // At a height of 420 the content is taller than the view, so there is a scroll position to
        // lose.
        page->resize(1000, 420);
        page->show();
        page->activateWindow();
        // QApplication::focusWidget() names a widget only in an active window, so the focus checks
        // below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        // Several widgets may have the same name, and findChild would return the first even if
        // hidden. This takes the first visible one, or null if there is none.
        const auto shown = [&page](const QString &name) -> QWidget * {
            for (QWidget *widget : page->findChildren<QWidget *>(name))
                if (widget->isVisible())
                    return widget;
            return nullptr;
        };
        auto *scroll = page->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QTRY_VERIFY(shown(QStringLiteral("billingYearly")));
        // A QPointer turns null when its widget is deleted. A page that built new cards would thus
        // fail the last check in the loop instead of leaving a dangling pointer.
        const QPointer<QWidget> price = shown(QStringLiteral("billingPlanPrice"));
        QVERIFY(price);
        const QPointer<QWidget> body = page->body();
        // Scrolled down to the switch, which stays in view.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 100);
        // The switch's top within the scrolled content, less 20 pixels, so that it lands just
        // below the upper edge of the view: a switch at y = 300 gives 280. The position is taken
        // against the content widget, so it doesn't depend on how far the page is scrolled.
        const int offset = shown(QStringLiteral("billingYearly"))->mapTo(scroll->widget(), QPoint()).y() - 20;
        QVERIFY(offset > 0);
        scroll->verticalScrollBar()->setValue(offset);
        // Read back because the scroll bar limits the value to its maximum: an offset of 500 with
        // a maximum of 400 gives 400.
        const int scrolled = scroll->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        // The two lists go together by index: the first round presses "billingYearly" and expects
        // $16.15, which is 19 × 0.85, and the second goes back to monthly and $19. The order
        // matters, because each press has to change the period.
        const QStringList prices{QStringLiteral("$16.15"), QStringLiteral("$19")};
        const QStringList names{QStringLiteral("billingYearly"), QStringLiteral("billingMonthly")};
        for (int i = 0; i < names.size(); ++i) {
            // Guarded: a page that built its body again would delete it.
            const QPointer<QuorButton> button = qobject_cast<QuorButton *>(shown(names.at(i)));
            QVERIFY(button);
            if (byClick) {
                // A click has to bring the focus to the button by itself. The key path sets it
                // first, as for someone who reached the button by keyboard, and then only has to
                // keep it.
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            } else {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
            }
            QCOMPARE(page->yearly(), i == 0);
            // The pointer is tested first because the button may be gone by now. The wait leaves
            // time for focus changes that come through the event loop.
            QTRY_VERIFY(button && QApplication::focusWidget() == button.data());
            QVERIFY(button->isSelected());
            QVERIFY(page->texts().contains(prices.at(i)));
            QCOMPARE(scroll->verticalScrollBar()->value(), scrolled);
            // The same body widget as before the press, so the prices changed inside it and no new
            // body took its place.
            QCOMPARE(page->body(), body.data());
            QVERIFY(price && price->isVisible());
        }
        // Nothing moved it afterwards either.
        QCoreApplication::processEvents();
        QCOMPARE(scroll->verticalScrollBar()->value(), scrolled);
        QCOMPARE(QApplication::focusWidget()->objectName(), names.last());
    }

    // The checks stop at the first failure, in their order, and send nothing.
    void validationOrder()
    {
        auto page = openPage();
        page->setTab(BillingPage::programmeTab);
        // One message for each submit below. After each failure only the field it named is put
        // right, so the next submit must stop at the next check.
        const QStringList expected{"Add a website, bot or app link.",
                                   "About the project: Enter 10–4000 characters.",
                                   "Monetization plans: Enter 3–2000 characters.",
                                   "Enter 1–10,000 agents.",
                                   "Enter 0–10,000,000 requests per month.",
                                   "Confirm both programme statements."};
        // The page fills in valid counts, so both are spoiled here; otherwise their checks would
        // pass unseen. With everything wrong from the start, the sequence of messages proves the
        // order of the checks.
        page->operatorsField()->setText(QStringLiteral("0"));
        page->intakesField()->setText(QString());
        QStringList seen;
        // submit() is called directly: the button is disabled while the statements are unticked,
        // so a click would never reach the checks.
        inboxtest::await(page->submit());
        seen.append(page->formError());
        page->linkFields().first()->setText(QStringLiteral("https://helio.example"));
        inboxtest::await(page->submit());
        seen.append(page->formError());
        // 27 characters, above the minimum of 10. "Not yet" below has 7, above its minimum of 3.
        page->descriptionField()->setText(QStringLiteral("A help desk for small shops"));
        inboxtest::await(page->submit());
        seen.append(page->formError());
        page->monetizationField()->setText(QStringLiteral("Not yet"));
        inboxtest::await(page->submit());
        seen.append(page->formError());
        page->operatorsField()->setText(QStringLiteral("3"));
        inboxtest::await(page->submit());
        seen.append(page->formError());
        // Zero is allowed for requests, whose range starts at 0, but not for agents, whose range
        // starts at 1. Only the statements are left to fail after this.
        page->intakesField()->setText(QStringLiteral("0"));
        inboxtest::await(page->submit());
        seen.append(page->formError());
        QCOMPARE(seen, expected);
        QCOMPARE(service().count("POST", "/api/v1/billing/applications"), 0);
        QVERIFY(!page->submitButton()->isEnabled()); // both statements unticked
    }

    // The body as sent; a failed send keeps the request id for the same
    // body; a change gives a new one; success empties the texts but keeps
    // the number of link fields and the counts.
    void applicationRequestId()
    {
        auto page = openPage();
        page->setTab(BillingPage::programmeTab);
        // The second link field stays empty. It must not appear in the sent links, which hold one
        // entry, yet the field itself must still be there after the successful send.
        page->addLinkButton()->click();
        QCOMPARE(page->linkFields().size(), 2);
        fillForm(*page);
        QVERIFY(page->submitButton()->isEnabled());
        // The refusal names its text in "error_key", and the page shows that text. The form has to
        // stay filled, or the next submit would not send the same body.
        service().route("POST", "/api/v1/billing/applications",
                        fake::Reply::json(429, QJsonObject{{"error_key", "Too many applications. Try again later."}}));
        inboxtest::await(page->submit());
        QCOMPARE(page->error(), QStringLiteral("Too many applications. Try again later."));
        const QJsonObject first = service().requests("POST", "/api/v1/billing/applications").last().json().toObject();
        const QString id = first.value("request_id").toString();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{24}$")).match(id).hasMatch());
        // The id is checked by its form and then taken out, so the rest can be compared as a
        // whole: a missing, extra or wrongly typed field fails. The 2 and 100 are the counts the
        // page filled in, sent as numbers.
        QJsonObject withoutId = first;
        withoutId.remove("request_id");
        QCOMPARE(withoutId,
                 (QJsonObject{{"project_id", "p1"},
                              {"kind", "startup"},
                              {"links", QJsonArray{"https://helio.example"}},
                              {"description", "A help desk for small shops"},
                              {"monetization", "Not yet"},
                              {"operators", 2},
                              {"monthly_intakes", 100},
                              {"confirm_eligible", true},
                              {"confirm_changes", true}}));
        // Sent again with nothing changed, so the id must be the same. A service that had already
        // taken the first send could then recognise the second as a repeat.
        inboxtest::await(page->submit());
        QCOMPARE(
            service().requests("POST", "/api/v1/billing/applications").last().json().toObject().value("request_id"),
            QJsonValue(id));
        page->monetizationField()->setText(QStringLiteral("Not yet, maybe"));
        inboxtest::await(page->submit());
        const QString renewed = service()
                                    .requests("POST", "/api/v1/billing/applications")
                                    .last()
                                    .json()
                                    .toObject()
                                    .value("request_id")
                                    .toString();
        QVERIFY(renewed != id);
        QCOMPARE(renewed.size(), 24);

        // From here the send succeeds. The log is cleared so that the count below covers only the
        // reload that follows the send and not the first load.
        service().route("POST", "/api/v1/billing/applications", fake::Reply::json(200, QJsonObject{{"id", "a1"}}));
        service().clearLog();
        inboxtest::await(page->submit());
        QCOMPARE(service().count("GET", "/api/v1/billing"), 1); // reloaded
        QCOMPARE(page->linkFields().size(), 2);
        QVERIFY(page->linkFields().first()->text().isEmpty());
        QVERIFY(page->descriptionField()->text().isEmpty());
        QCOMPARE(page->operatorsField()->text(), QStringLiteral("2"));
        // The statements are unticked along with the emptied texts, so the next application has to
        // be confirmed anew.
        QVERIFY(!page->eligibleCheck()->value());
        QVERIFY(!page->changesCheck()->value());
    }

    // Changing the kind unticks only the eligibility statement; choosing a
    // project unticks both; five link fields at most.
    void formChoices()
    {
        auto page = openPage();
        page->setTab(BillingPage::programmeTab);
        page->eligibleCheck()->click();
        page->changesCheck()->click();
        page->chooseKind(QStringLiteral("nonprofit"));
        // The eligibility statement is worded for the chosen kind, so a tick given to the old
        // wording can't stand for the new one.
        QVERIFY(!page->eligibleCheck()->value());
        QVERIFY(page->changesCheck()->value());
        QCOMPARE(page->eligibleCheck()->label().source(), QStringLiteral("This project has no commercial activity."));
        // Ticked again so that both statements are on when the project changes; otherwise the
        // first check below would hold without any effect of chooseProject().
        page->eligibleCheck()->click();
        page->chooseProject(QStringLiteral("p2"));
        QVERIFY(!page->eligibleCheck()->value());
        QVERIFY(!page->changesCheck()->value());
        // The page starts with one link field, so four presses reach five. The other two rounds
        // find the button hidden and skip it.
        for (int i = 0; i < 6; ++i) {
            // The page is never shown in this test, so isVisible() would be false for everything
            // in it. isVisibleTo() tells whether the button would be seen if the page were.
            if (page->addLinkButton()->isVisibleTo(page.get()))
                page->addLinkButton()->click();
        }
        QCOMPARE(page->linkFields().size(), 5);
        QVERIFY(!page->addLinkButton()->isVisibleTo(page.get()));
    }

    // A pending application hides the form; withdrawing posts without a
    // body and reloads; history lines name kind and status.
    void pendingAndWithdraw()
    {
        // Routed before the page opens, so the first load brings both applications. The id "a 1"
        // has a space, so the withdrawal is found only if the page writes it into the path in a
        // form the service reads back as the same id.
        service().route("GET", "/api/v1/billing/applications",
                        fake::Reply::json(200,
                                          QJsonArray{QJsonObject{{"id", "a 1"},
                                                                 {"project_id", "p1"},
                                                                 {"kind", "startup"},
                                                                 {"status", "pending"},
                                                                 {"created_at", "2026-11-20T10:00:00Z"},
                                                                 {"description", "Our help desk"}},
                                                     QJsonObject{{"id", "a0"},
                                                                 {"project_id", "p1"},
                                                                 {"kind", "nonprofit"},
                                                                 {"status", "rejected"},
                                                                 {"created_at", "2026-10-01T10:00:00Z"},
                                                                 {"decision_reason", "Sales found"}}}));
        auto page = openPage();
        page->setTab(BillingPage::programmeTab);
        QVERIFY(!page->submitButton()->isVisibleTo(page.get()));
        const QStringList texts = page->texts();
        QVERIFY(texts.contains(QStringLiteral("Our help desk")));
        // Only the start of each history line is compared, with the kind and status in words;
        // filter() returns an empty list when no line contains it.
        QVERIFY(!texts.filter(QStringLiteral("Startup · Awaiting review · ")).isEmpty());
        QVERIFY(!texts.filter(QStringLiteral("Nonprofit · Rejected · ")).isEmpty());
        QVERIFY(texts.contains(QStringLiteral("Sales found")));
        service().route("POST", "/api/v1/billing/applications/a 1/withdraw", fake::Reply::json(200, QJsonObject{}));
        service().clearLog();
        auto *withdraw = page->body()->findChild<QuorButton *>(QStringLiteral("billingWithdraw"));
        QVERIFY(withdraw);
        withdraw->click();
        // The click returns before the withdrawal is done. The count shows that the list was
        // fetched again, and busy() that the page has finished.
        QTRY_VERIFY(!page->busy() && service().count("GET", "/api/v1/billing/applications") == 1);
        const QList<fake::Request> posted = service().requests("POST", "/api/v1/billing/applications/a 1/withdraw");
        QCOMPARE(posted.size(), 1);
        QVERIFY(posted.first().body.isEmpty());
        // Another project without applications shows the form again.
        page->chooseProject(QStringLiteral("p2"));
        // The service still lists the pending application of "p1" after the reload, so the form is
        // back only because "p2" has none.
        QVERIFY(page->submitButton()->isVisibleTo(page.get()));
    }

    // A failed reload keeps the previous figures under the banner.
    void failedReloadKeepsFigures()
    {
        auto page = openPage();
        // Replaced only after the page has opened with a good record, so there are figures to keep
        // when the next load fails.
        service().route("GET", "/api/v1/billing",
                        fake::Reply::json(500, QJsonObject{{"error_key", "Could not load billing"}}));
        inboxtest::await(page->load());
        QCOMPARE(page->error(), QStringLiteral("Could not load billing"));
        QVERIFY(page->body());
        QVERIFY(page->record().has_value());
    }
};

QUORVIA_TEST_MAIN(BillingPageTest)
#include "tst_billing_page.moc"
