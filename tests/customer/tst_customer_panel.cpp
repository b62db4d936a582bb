/*
 * Tests the customer side panel in two halves against a fake service. The first covers the
 * resizable frame: its width comes from a stored preference or a default, is held within limits,
 * and changes by key, accessibility action or mouse. The second covers the visitor details, from
 * reading user agent strings to choosing requests by channel, keeping the last record after a
 * failure, and laying out and filtering what is shown. The tests share the service, the API
 * session and the stored preferences, so the service and the panel widths are reset before each
 * test.
 */
#include "customer/state/visitor_details_state.h"
#include "customer/ui/customer_metrics.h"
#include "customer/ui/visitor_details.h"
#include "foundation/net/api_session.h"
#include "shell/context_panel.h"
#include "foundation/store/preferences.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "support/test_main.h"

// The customer side panel: its resizable frame and the visitor details.
class TestCustomerPanel : public QObject
{
    Q_OBJECT

private:
    // Declared before the session, so the service is destroyed after it.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    // Binds to the raw session pointer, so it can be used only after initTestCase() has created
    // the session, and what it returns must not outlive that.
    ApiCall api() { return rest::bind(session_.get()); }

    // The smallest row the details accept here. The channel kind is what the tests vary, since it
    // decides where the record is loaded from.
    static QJsonObject row(const QString &kind)
    {
        return {{QStringLiteral("id"), QStringLiteral("c1")},
                {QStringLiteral("channel_kind"), kind},
                {QStringLiteral("name"), QStringLiteral("Emma")}};
    }

    // Both record paths give the same answer, so a load from the wrong one would show the same
    // values; only the request counts tell them apart. The events answer always has one entry.
    void routeVisitor(const QJsonValue &record)
    {
        service_.route("GET", QStringLiteral("/api/v1/conversations/c1/visitor"), fake::Reply::json(200, record));
        service_.route("GET", QStringLiteral("/api/v1/conversations/c1/email"), fake::Reply::json(200, record));
        service_.route("GET", QStringLiteral("/api/v1/conversations/c1/project-events"),
                       fake::Reply::json(200,
                                         QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("e1")},
                                                                {QStringLiteral("title"), QStringLiteral("Paid")}}}));
    }

private Q_SLOTS:
    // The profile is isolated before anything touches preferences, and the service is started
    // before its base URL is read. The token is set by hand, so no sign-in takes place.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void cleanupTestCase() { Preferences::setShared(nullptr); }

    // Qt Test calls this before each test function and each data row. Without removing the widths,
    // a row that stores 1000 would leave it for the next row, which may expect the default.
    void init()
    {
        service_.reset();
        Preferences::shared().removePrefix(QStringLiteral("quorvia.customer-panel-width"));
        Preferences::shared().removePrefix(QStringLiteral("quorvia.copilot-panel-width"));
    }

    // ---- The frame ---------------------------------------------------------------

    void widths_data()
    {
        QTest::addColumn<bool>("copilot");
        QTest::addColumn<double>("stored"); // 0: nothing stored
        QTest::addColumn<double>("room");
        QTest::addColumn<double>("shown");
        QTest::newRow("customer default") << false << 0.0 << 1000.0 << 400.0;
        QTest::newRow("copilot default") << true << 0.0 << 1000.0 << 640.0;
        // Too large a stored width is cut to the panel's own limit, 640 for the customer and 760
        // for the copilot, although the room would allow 1000.
        QTest::newRow("customer stored 1000 shows its limit") << false << 1000.0 << 1000.0 << 640.0;
        QTest::newRow("copilot stored 1000 shows its limit") << true << 1000.0 << 1000.0 << 760.0;
        // Room beats the stored width: 640 is stored, but only 396 fit.
        QTest::newRow("narrow room") << false << 640.0 << 396.0 << 396.0;
        // The minimum beats the room: with 120 available the panel still takes 300 and does not
        // shrink further.
        QTest::newRow("never under 300") << true << 0.0 << 120.0 << 300.0;
        QTest::newRow("stored under 300") << false << 100.0 << 1000.0 << 300.0;
    }

    void widths()
    {
        QFETCH(bool, copilot);
        QFETCH(double, stored);
        QFETCH(double, room);
        QFETCH(double, shown);
        const QString key = copilot ? QStringLiteral("quorvia.copilot-panel-width")
                                    : QStringLiteral("quorvia.customer-panel-width");
        // The width is stored before the panel is built, so the panel starts with it. A 0 leaves
        // the key absent, which is what selects the default.
        if (stored > 0)
            Preferences::shared().setDouble(key, stored);
        ResizableCustomerPanel panel;
        panel.setMaxWidth(room);
        panel.setCopilot(copilot);
        QCOMPARE(panel.panelWidth(), shown);
        // The frame is 10 wider than the panel inside it, so a panel of 396 gives a frame of 406.
        QCOMPARE(panel.frameWidth(), int(shown) + 10);
    }

    void keysAndAccessibilityStep_data()
    {
        QTest::addColumn<bool>("copilot");
        QTest::newRow("customer") << false;
        QTest::newRow("copilot") << true;
    }

    void keysAndAccessibilityStep()
    {
        QFETCH(bool, copilot);
        const QString key = copilot ? QStringLiteral("quorvia.copilot-panel-width")
                                    : QStringLiteral("quorvia.customer-panel-width");
        const double start = copilot ? 640 : 400;
        ResizableCustomerPanel panel;
        // Plenty of room, so that the steps below are not cut short by the available width.
        panel.setMaxWidth(2000);
        panel.setCopilot(copilot);
        panel.show();
        QWidget *handle = panel.handle();
        handle->setFocus();
        // Left widens and Right narrows, by 20 a step, and the new width is stored with the key
        // press. The customer panel goes from 400 to 420 and, after two presses to the right, to
        // 380.
        QTest::keyClick(handle, Qt::Key_Left);
        QCOMPARE(panel.panelWidth(), start + 20);
        QCOMPARE(Preferences::shared().getDouble(key), std::optional<double>(start + 20));
        QTest::keyClick(handle, Qt::Key_Right);
        QTest::keyClick(handle, Qt::Key_Right);
        QCOMPARE(panel.panelWidth(), start - 20);

        QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(handle);
        QVERIFY(slider);
        QCOMPARE(slider->role(), QAccessible::Slider);
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Customer information"));
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), int(start - 20));
        QVERIFY(slider->actionInterface());
        // The accessibility actions use the same step as the keys: two increases take 380 to 420,
        // and one decrease returns to the starting 400, which is stored as well.
        slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(panel.panelWidth(), start + 20);
        slider->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(panel.panelWidth(), start);
        QCOMPARE(Preferences::shared().getDouble(key), std::optional<double>(start));
        QCOMPARE(slider->text(QAccessible::Value), QString::number(int(start)));

        // A double click goes back to the default; a drag to the left widens
        // and stores when it ends.
        panel.resizeTo(500, true);
        QTest::mouseDClick(handle, Qt::LeftButton);
        QCOMPARE(panel.panelWidth(), start);
        const QPoint centre = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, centre);
        // The move event is built by hand so that it carries the left button as held down, along
        // with matching local and global positions. It lies 40 to the left of the press, so 400
        // becomes 440.
        QMouseEvent move(QEvent::MouseMove, QPointF(centre - QPoint(40, 0)),
                         handle->mapToGlobal(QPointF(centre - QPoint(40, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QCOMPARE(panel.panelWidth(), start + 40);
        QCOMPARE(Preferences::shared().getDouble(key), std::optional<double>(start)); // not during the drag
        // Released where the move ended, so the release adds no distance. Only now does the stored
        // value go from 400 to 440.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, centre - QPoint(40, 0));
        QCOMPARE(Preferences::shared().getDouble(key), std::optional<double>(start + 40));
    }

    // ---- Derived values ------------------------------------------------------------

    void userAgents_data()
    {
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("os");
        // This string names Chrome and Safari as well, so the more specific Edg mark has to win
        // over both.
        QTest::newRow("Edge on Windows")
            << "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 "
               "Safari/537.36 Edg/124.0"
            << "Edge"
            << "Windows";
        // Android strings also contain Linux, and Chrome strings also contain Safari; the narrower
        // name counts in both cases.
        QTest::newRow("Chrome on Android")
            << "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/124.0 Mobile Safari/537.36"
            << "Chrome"
            << "Android";
        // The text "like Mac OS X" must not turn an iPad into macOS.
        QTest::newRow("Safari on iPad") << "Mozilla/5.0 (iPad; CPU OS 17_4 like Mac OS X) Version/17.4 Safari/605.1.15"
                                        << "Safari"
                                        << "iOS";
        // Opera has the same trap as Edge: the OPR mark comes after the Chrome and Safari ones but
        // decides the name.
        QTest::newRow("Opera on macOS") << "Mozilla/5.0 (Macintosh) Chrome/124.0 Safari/537.36 OPR/109.0"
                                        << "Opera"
                                        << "macOS";
        // Firefox on iOS calls itself FxiOS and never Firefox, and it names Safari too.
        QTest::newRow("Firefox on iOS") << "Mozilla/5.0 (iPhone) FxiOS/125.0 Safari/605.1.15"
                                        << "Firefox"
                                        << "iOS";
        QTest::newRow("Firefox on Linux") << "Mozilla/5.0 (X11; Linux x86_64; rv:125.0) Firefox/125.0"
                                          << "Firefox"
                                          << "Linux";
        // An unknown agent gives empty names, not a guess.
        QTest::newRow("nothing known") << "curl/8.5"
                                       << ""
                                       << "";
    }

    void userAgents()
    {
        QFETCH(QString, agent);
        QFETCH(QString, browser);
        QFETCH(QString, os);
        QCOMPARE(VisitorDetailsState::browserName(agent), browser);
        QCOMPARE(VisitorDetailsState::osName(agent), os);
    }

    // ---- Loading -----------------------------------------------------------------

    void requestsByChannel_data()
    {
        // The record comes from the e-mail path for e-mail and from the visitor path otherwise.
        // Events are requested when the record names a customer, and for the api channel even
        // without one.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("recordPath");
        QTest::addColumn<bool>("events");
        QTest::newRow("email") << "email" << false << "email" << false;
        QTest::newRow("email with a customer") << "email" << true << "email" << true;
        QTest::newRow("api without a customer") << "api" << false << "visitor" << true;
        QTest::newRow("website") << "website" << false << "visitor" << false;
        QTest::newRow("website with a customer") << "website" << true << "visitor" << true;
    }

    void requestsByChannel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, customer);
        QFETCH(QString, recordPath);
        QFETCH(bool, events);
        QJsonObject record{{QStringLiteral("page_url"), QStringLiteral("https://shop.example/a")}};
        // The customer is known only from the loaded record, so the events request for a website
        // can follow only after that reply.
        if (customer)
            record.insert(QStringLiteral("customer"), QJsonObject{{QStringLiteral("id"), 7}});
        routeVisitor(record);
        VisitorDetailsState state(api(), row(kind));
        // The state starts loading on construction. Loading has to cover the events request too,
        // since the counts are read straight afterwards.
        QTRY_VERIFY(!state.loading());
        QVERIFY(!state.failed());
        const QString other = recordPath == QLatin1String("email") ? QStringLiteral("visitor")
                                                                   : QStringLiteral("email");
        // Exactly one request goes to the right record path and none to the other.
        QCOMPARE(service_.count("GET", QStringLiteral("/api/v1/conversations/c1/") + recordPath), 1);
        QCOMPARE(service_.count("GET", QStringLiteral("/api/v1/conversations/c1/") + other), 0);
        QCOMPARE(service_.count("GET", QStringLiteral("/api/v1/conversations/c1/project-events")), events ? 1 : 0);
        QCOMPARE(state.events().size(), events ? 1 : 0);
    }

    void failedReloadKeepsTheLastRecord()
    {
        routeVisitor(QJsonObject{{QStringLiteral("page_url"), QStringLiteral("https://shop.example/a")}});
        // The details own the state, so the pointer taken from them is valid only while they
        // exist.
        VisitorDetails details({QString(), false, api(), {}, row(QStringLiteral("website")), {}, {}});
        VisitorDetailsState *state = details.state();
        QTRY_VERIFY(!state->loading());
        // At 15 seconds the poller adds no request during the test, which the exact count below
        // relies on.
        QCOMPARE(state->poller().interval(), std::chrono::milliseconds(15000));
        service_.route("GET", QStringLiteral("/api/v1/conversations/c1/visitor"),
                       fake::Reply::json(500, QJsonObject{{QStringLiteral("error"), QStringLiteral("down")}}));
        // Two triggers at once send one request.
        QCoro::Task<> first = state->load();
        // The second call comes while the first is still under way and must join it. The total is
        // therefore 2: the initial load and one shared reload.
        QCoro::Task<> second = state->load();
        QTRY_VERIFY(state->failed());
        QCOMPARE(service_.count("GET", QStringLiteral("/api/v1/conversations/c1/visitor")), 2);
        QCOMPARE(state->value(QStringLiteral("page_url")), QStringLiteral("https://shop.example/a"));
        // The retry control appears beside the old data and does not replace it: the page from the
        // last good record is still there.
        QTRY_VERIFY(details.findChild<QWidget *>(QStringLiteral("visitorDetailsRetry")));
        QVERIFY(details.findChild<QWidget *>(QStringLiteral("visitorPage")));
    }

    // On a page of its own in a wide window (an e-mail conversation's
    // "Customer"), the details stay a readable column in the middle instead
    // of spreading labels and values over the window's width.
    void detailsKeepAReadableWidth()
    {
        routeVisitor(QJsonObject{{QStringLiteral("name"), QStringLiteral("Ann")},
                                 {QStringLiteral("email"), QStringLiteral("ann@example.com")}});
        VisitorDetails details({QString(), true, api(), {}, row(QStringLiteral("email")), {}, {}});
        // Far wider than the content limit, so a column that stretched with the window would fail.
        details.resize(1920, 900);
        details.show();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        QTRY_VERIFY(!details.state()->loading());
        auto *content = details.findChild<QWidget *>(QStringLiteral("visitorDetailsContent"));
        QVERIFY(content);
        // The content has no width until the first layout pass, and a width of 0 would satisfy the
        // limit below without proving anything.
        QTRY_VERIFY(content->width() > 0);
        QVERIFY(content->width() <= CustomerMetrics::kContentMaxWidth);
        const int left = content->mapTo(&details, QPoint(0, 0)).x();
        const int right = details.width() - (left + content->width());
        // The margins may differ by the scroll bar, which takes room on one side only, and by 1
        // for rounding. With a content width of 600 and a bar of 16, the left margin is 652 and
        // the right one 668, a difference of 16 against an allowed 17.
        QVERIFY2(qAbs(left - right) <= 1 + details.findChild<QScrollArea *>()->verticalScrollBar()->width(),
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(left).arg(right)));
    }

    void pageAddresses_data()
    {
        // Only http and https addresses with a host are shown, without their scheme. Others, such
        // as a javascript address or one with an empty host, read as not available.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("https") << "https://shop.example/cart"
                               << "shop.example/cart";
        QTest::newRow("http") << "http://shop.example/"
                              << "shop.example/";
        QTest::newRow("ftp") << "ftp://files.example/a"
                             << "Not available";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "Not available";
        QTest::newRow("no host") << "https:///path"
                                 << "Not available";
    }

    void pageAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        routeVisitor(
            QJsonObject{{QStringLiteral("page_url"), address}, {QStringLiteral("page_title"), QStringLiteral("Cart")}});
        VisitorDetails details({QString(), false, api(), {}, row(QStringLiteral("website")), {}, {}});
        QTRY_VERIFY(!details.state()->loading());
        auto *page = details.findChild<QWidget *>(QStringLiteral("visitorPage"));
        QVERIFY(page);
        // The page is a button in one case and a plain label in the other, so the text is read
        // from whichever was made.
        if (auto *button = qobject_cast<QuorButton *>(page))
            QCOMPARE(button->labelWidget()->text(), shown);
        else
            QCOMPARE(qobject_cast<QuorLabel *>(page)->text(), shown);
        // The title depends on the address: although the record has one in each row, it is left
        // out when the page is not available.
        QCOMPARE(bool(details.findChild<QWidget *>(QStringLiteral("visitorPageTitle"))),
                 shown != QLatin1String("Not available"));
    }
};

QUORVIA_TEST_MAIN(TestCustomerPanel)
#include "tst_customer_panel.moc"
