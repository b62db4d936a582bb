/*
 * Sends REST calls through a session to a fake service and checks both ends: what arrived there
 * and what the caller got back. A typical test sets a route, makes a call, and inspects the
 * outcome, which holds either a value or a typed error. Calls of the session's unauthorized
 * callback are collected in a list, the third thing a test can look at. The lifetime tests start a
 * call without waiting, make sure the request has arrived, then change or destroy the session or
 * owner and collect the outcome last.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/json_util.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include "support/test_main.h"
#include <QtTest>

#include <memory>

// The service is started once for the whole class, while the session is built anew for each test.
// QtTest runs init and cleanup around each data row too, so rows do not see one another's requests
// or tokens.
class RestHelperTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    // Held by pointer so that a test can destroy it while a call is still under way.
    std::unique_ptr<ApiSession> session_;
    // A list tells no call, one call and repeated calls apart, which a single flag could not.
    QList<bool> unauthorized_; // the expired flag of every onUnauthorized call

    // Blocks until the call has ended and hands a failure back as part of the outcome instead of
    // throwing it, so a test can ask for its type. Leaving out the body sends none, which differs
    // from sending JSON null.
    TaskOutcome<QJsonValue> call(const QString &path, const QString &method = QStringLiteral("GET"),
                                 std::optional<QJsonValue> body = std::nullopt)
    {
        return outcomeOf(rest::call(session_.get(), path, method, std::move(body)));
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        // A failure here stops the run before any test, as none of them could work without the
        // service.
        QVERIFY(service_.start());
    }

    void init()
    {
        // transportFailuresPassThrough leaves the service refusing connections, so that has to be
        // undone before the next test.
        service_.resumeConnections();
        service_.clearRoutes();
        service_.clearLog();
        // The language belongs to the whole application, not to the session, so a new session
        // alone would not reset what the header test changed.
        i18n::appLanguage().set(QStringLiteral("en"));
        unauthorized_.clear();
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("T");
        // Tells replies to this session from those to a later one;
        // lateUnauthorizedLeavesANewSessionAlone raises it while a call is waiting.
        session_->sessionGeneration = 7;
        // The callback captures the test object, which outlives the session because cleanup
        // destroys the session after each test.
        session_->onUnauthorized = [this](bool expired) { unauthorized_.append(expired); };
    }

    // Also runs after a failed test, and does nothing when the test has already destroyed the
    // session.
    void cleanup() { session_.reset(); }

    void sendsTheSessionHeaders_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("language");
        QTest::newRow("token, pt-BR") << QStringLiteral("T") << QStringLiteral("pt-BR");
        // An empty token means that the Authorization header is left out entirely, not sent with
        // an empty value.
        QTest::newRow("no token, de") << QString() << QStringLiteral("de");
        QTest::newRow("token, ru") << QStringLiteral("abc.def-123") << QStringLiteral("ru");
    }

    void sendsTheSessionHeaders()
    {
        QFETCH(QString, token);
        QFETCH(QString, language);
        // Token and language are changed after init has built the session, so both must be read
        // when the call is made.
        session_->token = token;
        i18n::appLanguage().set(language);
        service_.route("GET", QStringLiteral("/api/v1/me"), fake::Reply::json(200, QJsonObject{{"id", 1}}));

        const auto outcome = call(QStringLiteral("/me"));
        QVERIFY(outcome.value);
        // Exactly one request: the call neither repeats itself nor sends anything ahead.
        QCOMPARE(service_.requests().size(), 1);
        const fake::Request &seen = service_.requests().first();
        QCOMPARE(seen.method, QByteArray("GET"));
        // The caller passes "/me"; the version prefix is put in front on the way out.
        QCOMPARE(seen.path, QStringLiteral("/api/v1/me"));
        QVERIFY(seen.body.isEmpty());

        // Listed in the order in which the headers must appear in the request, because the loop
        // below checks positions as well as values.
        QList<QPair<QByteArray, QByteArray>> expected;
        if (!token.isEmpty())
            expected.append({QByteArray("Authorization"), "Bearer " + token.toUtf8()});
        else
            QVERIFY(!seen.hasHeader("Authorization"));
        expected.append({QByteArray("Content-Type"), QByteArray("application/json")});
        expected.append({QByteArray("X-Quorvia-Client"), QByteArray("native")});
        expected.append({QByteArray("Accept-Language"), language.toUtf8()});
        // Starts below the first index, so a header found at position 0 still counts as later.
        qsizetype previous = -1;
        for (const auto &[name, value] : expected) {
            qsizetype at = -1;
            int occurrences = 0;
            // Goes through all headers without stopping at the first match, so that duplicates are
            // counted. Names are compared without regard to case, as HTTP requires.
            for (qsizetype i = 0; i < seen.headers.size(); ++i) {
                if (seen.headers[i].first.compare(name, Qt::CaseInsensitive) == 0) {
                    at = i;
                    ++occurrences;
                }
            }
            // Must come before the index is used: for a missing header the count is 0 and the
            // position is still -1.
            QCOMPARE(occurrences, 1);
            QCOMPARE(seen.headers[at].second, value);
            // Only the relative order counts. Positions 1, 3, 4 and 6 would pass, with other
            // headers in between; 1, 4, 3 would fail at the third.
            QVERIFY2(at > previous, name.constData());
            previous = at;
        }
    }

    void buildsTheAddressAndBody_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        // Undefined stands for "no body" in this column, since JSON null is itself a body that
        // could be sent.
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QByteArray>("sentMethod");
        QTest::addColumn<QByteArray>("sentBody");
        // The query already holds an encoded space. It has to arrive as written, neither decoded
        // nor encoded a second time.
        QTest::newRow("GET with query") << QStringLiteral("GET") << QStringLiteral("/conversations?folder=mine&q=a%20b")
                                        << QJsonValue(QJsonValue::Undefined) << QByteArray("GET") << QByteArray();
        QTest::newRow("no method is GET") << QString() << QStringLiteral("/conversations")
                                          << QJsonValue(QJsonValue::Undefined) << QByteArray("GET") << QByteArray();
        // QJsonObject keeps its keys sorted, so "n" is written before "text" although it was
        // inserted second. The text goes out as UTF-8 and without spaces between the parts.
        QTest::newRow("POST") << QStringLiteral("POST") << QStringLiteral("/conversations/c1/messages")
                              << QJsonValue(QJsonObject{{"text", QStringLiteral("привет é")}, {"n", 1}})
                              << QByteArray("POST") << QByteArray("{\"n\":1,\"text\":\"привет é\"}");
        QTest::newRow("PATCH") << QStringLiteral("PATCH") << QStringLiteral("/me/language")
                               << QJsonValue(QJsonObject{{"language", "de"}}) << QByteArray("PATCH")
                               << QByteArray("{\"language\":\"de\"}");
        // The body is sent with DELETE as well, and its top level may be an array.
        QTest::newRow("DELETE with a body")
            << QStringLiteral("DELETE") << QStringLiteral("/contacts") << QJsonValue(QJsonArray{"a", "b"})
            << QByteArray("DELETE") << QByteArray("[\"a\",\"b\"]");
        // QJsonDocument takes just an object or an array at the top, so a bare scalar needs its
        // own way to be written.
        QTest::newRow("POST of a scalar") << QStringLiteral("POST") << QStringLiteral("/flags") << QJsonValue(true)
                                          << QByteArray("POST") << QByteArray("true");
    }

    void buildsTheAddressAndBody()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QJsonValue, body);
        QFETCH(QByteArray, sentMethod);
        QFETCH(QByteArray, sentBody);
        // One route accepts any method and any path. A wrong method or address then shows up in
        // the comparisons below instead of as an error for an unknown route.
        service_.routePrefix("*", QStringLiteral("/"),
                             [](const fake::Request &) { return fake::Reply::json(200, QJsonObject{}); });

        std::optional<QJsonValue> maybeBody;
        // Turns the table's marker into an absent optional, so the GET rows really pass no body.
        if (!body.isUndefined())
            maybeBody = body;
        const auto outcome = outcomeOf(rest::call(session_.get(), path, method, maybeBody));
        QVERIFY(outcome.value);
        QCOMPARE(service_.requests().size(), 1);
        const fake::Request &seen = service_.requests().first();
        QCOMPARE(seen.method, sentMethod);
        // The raw path keeps the query and the percent signs, so a change in encoding would be
        // noticed here.
        QCOMPARE(seen.rawPath, QStringLiteral("/api/v1") + path);
        QCOMPARE(seen.body, sentBody);
        // Holds for the GET rows too: the header is sent even when there is no body for it to
        // describe.
        QCOMPARE(seen.header("Content-Type"), QByteArray("application/json"));
    }

    void returnsTheDecodedValue_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("object") << 200 << QByteArray("{\"id\":\"c1\"}") << QJsonValue(QJsonObject{{"id", "c1"}});
        QTest::newRow("array") << 200 << QByteArray("[1,2]") << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("true") << 200 << QByteArray("true") << QJsonValue(true);
        // A reply of null is a result. The outcome then holds a value that is JSON null, which is
        // not the same as holding no value.
        QTest::newRow("null") << 200 << QByteArray("null") << QJsonValue(QJsonValue::Null);
        // This row and the next use 201 and 202, so success is not tied to 200 alone.
        QTest::newRow("42") << 201 << QByteArray("42") << QJsonValue(42);
        QTest::newRow("\"ok\"") << 202 << QByteArray("\"ok\"") << QJsonValue(QStringLiteral("ok"));
    }

    void returnsTheDecodedValue()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QJsonValue, expected);
        service_.route("GET", QStringLiteral("/api/v1/x"), fake::Reply::raw(status, body, "application/json"));
        const auto outcome = call(QStringLiteral("/x"));
        QVERIFY(outcome.value);
        QCOMPARE(*outcome.value, expected);
    }

    // The message is error_key unless that is missing or null, then error under the same
    // condition, and failing both the text "null". For a key K and an error E it is K; with a null
    // key it is E.
    void errorStatusesCarryTheServersKey_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("key before text") << 500 << QByteArray("{\"error_key\":\"K\",\"error\":\"E\"}")
                                         << QStringLiteral("K");
        QTest::newRow("text only") << 500 << QByteArray("{\"error\":\"E\"}") << QStringLiteral("E");
        QTest::newRow("null key") << 422 << QByteArray("{\"error_key\":null,\"error\":\"E\"}") << QStringLiteral("E");
        QTest::newRow("neither") << 400 << QByteArray("{\"detail\":\"x\"}") << QStringLiteral("null");
        QTest::newRow("both null") << 409 << QByteArray("{\"error_key\":null,\"error\":null}")
                                   << QStringLiteral("null");
        // A key that is not a string is turned into text rather than skipped.
        QTest::newRow("numeric key") << 429 << QByteArray("{\"error_key\":42}") << QStringLiteral("42");
        // An empty string is not null, so it wins over the error text and the message ends up
        // empty.
        QTest::newRow("empty key is a key")
            << 403 << QByteArray("{\"error_key\":\"\",\"error\":\"E\"}") << QString(u""_qs);
        QTest::newRow("404") << 404 << QByteArray("{\"error\":\"Not found\"}") << QStringLiteral("Not found");
    }

    void errorStatusesCarryTheServersKey()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        service_.route("GET", QStringLiteral("/api/v1/x"), fake::Reply::raw(status, body, "application/json"));
        const auto outcome = call(QStringLiteral("/x"));
        const auto failure = outcome.errorAs<APIRequestException>();
        QVERIFY(failure);
        QCOMPARE(failure->statusCode, status);
        QCOMPARE(failure->message, message);
        // The text from what() is the message behind a fixed prefix, so key K reads "Exception:
        // K".
        QCOMPARE(QString::fromUtf8(failure->what()), QStringLiteral("Exception: ") + message);
        // No row uses 401, and no other error status here may end the session.
        QVERIFY(unauthorized_.isEmpty());
    }

    // The body is decoded before the status is looked at.
    void bodiesThatAreNotJsonAreFormatErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        // An empty body is not JSON, so even a 204, which by definition has none, ends as a format
        // error.
        QTest::newRow("204 empty") << 204 << QByteArray() << QByteArray();
        QTest::newRow("200 empty") << 200 << QByteArray() << QByteArray("application/json");
        QTest::newRow("200 html") << 200 << QByteArray("<html></html>") << QByteArray("text/html");
        // Since decoding comes first, the caller gets a format error and does not learn that the
        // status was 500.
        QTest::newRow("500 html") << 500 << QByteArray("<html>oops</html>") << QByteArray("text/html");
        QTest::newRow("502 plain text") << 502 << QByteArray("Bad Gateway") << QByteArray("text/plain");
        // The byte C3 opens a two-byte sequence, but 28 cannot continue one. The reply must be
        // refused, not repaired with a replacement character.
        QTest::newRow("200 broken utf-8") << 200 << QByteArray("\"\xC3\x28\"") << QByteArray("application/json");
        QTest::newRow("200 lone continuation byte")
            << 200 << QByteArray("\"a\x80\"") << QByteArray("application/json; charset=utf-8");
        // An error reply must be an object to be read for its key.
        QTest::newRow("500 array") << 500 << QByteArray("[\"K\"]") << QByteArray("application/json");
        // An array or null would be a good result with status 200, as returnsTheDecodedValue
        // shows. The error status is what turns such bodies into format errors.
        QTest::newRow("500 text") << 500 << QByteArray("\"oops\"") << QByteArray("application/json");
        QTest::newRow("400 null") << 400 << QByteArray("null") << QByteArray("application/json");
    }

    void bodiesThatAreNotJsonAreFormatErrors()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        service_.route("GET", QStringLiteral("/api/v1/x"), fake::Reply::raw(status, body, contentType));
        const auto outcome = call(QStringLiteral("/x"));
        // If this fails, the text says whether the call returned a value or ended with some other
        // error.
        QVERIFY2(outcome.errorAs<FormatException>(), outcome.value ? "a value" : "another failure");
    }

    // The rows spell the same letter, é, as the bytes C3 A9 in UTF-8 or E9 in Latin-1. A named
    // charset decides; without one, JSON is read as UTF-8 and other types as Latin-1.
    void readsTheBodyInItsCharset_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("json is utf-8") << QByteArray("application/json") << QByteArray("\"\xC3\xA9\"");
        QTest::newRow("json, upper case") << QByteArray("Application/JSON") << QByteArray("\"\xC3\xA9\"");
        QTest::newRow("json, utf-8 named")
            << QByteArray("application/json; charset=utf-8") << QByteArray("\"\xC3\xA9\"");
        // The quotes around the charset have to be removed before the name is compared.
        QTest::newRow("json, quoted charset")
            << QByteArray("application/json; charset=\"UTF-8\"") << QByteArray("\"\xC3\xA9\"");
        // The named charset wins over the JSON default. Read as UTF-8, a lone E9 would be
        // malformed and the call would fail.
        QTest::newRow("json, latin-1 named")
            << QByteArray("application/json; charset=ISO-8859-1") << QByteArray("\"\xE9\"");
        // No charset is named and the type is not JSON, so Latin-1 applies. The body is still
        // parsed as JSON, whatever its type says.
        QTest::newRow("other type is latin-1") << QByteArray("text/plain") << QByteArray("\"\xE9\"");
        QTest::newRow("other type, utf-8 named")
            << QByteArray("text/plain;charset=utf-8") << QByteArray("\"\xC3\xA9\"");
    }

    void readsTheBodyInItsCharset()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        service_.route("GET", QStringLiteral("/api/v1/x"), fake::Reply::raw(200, body, contentType));
        const auto outcome = call(QStringLiteral("/x"));
        QVERIFY(outcome.value);
        QCOMPARE(*outcome.value, QJsonValue(QStringLiteral("é")));
    }

    void unauthorizedEndsTheCurrentSession_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("formatError");
        QTest::newRow("401 with token") << QStringLiteral("T") << 401 << QByteArray("{\"error\":\"unauthorized\"}")
                                        << true << false;
        // Without a token there is no login to end, so the callback stays silent, yet the caller
        // still gets the 401 as an error.
        QTest::newRow("401 without token")
            << QString() << 401 << QByteArray("{\"error\":\"unauthorized\"}") << false << false;
        // The body is decoded before the status is examined, so a 401 without JSON fails on its
        // format and never gets as far as ending the session.
        QTest::newRow("401 with an empty body") << QStringLiteral("T") << 401 << QByteArray() << false << true;
        QTest::newRow("401 with html") << QStringLiteral("T") << 401 << QByteArray("<html>") << false << true;
        QTest::newRow("403 with token") << QStringLiteral("T") << 403 << QByteArray("{\"error\":\"forbidden\"}")
                                        << false << false;
    }

    void unauthorizedEndsTheCurrentSession()
    {
        QFETCH(QString, token);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ends);
        QFETCH(bool, formatError);
        session_->token = token;
        service_.route("GET", QStringLiteral("/api/v1/me"), fake::Reply::raw(status, body, "application/json"));

        const auto outcome = call(QStringLiteral("/me"));
        // Either exactly one call with the expired flag set, or none; a second notice for the same
        // reply would fail as well.
        QCOMPARE(unauthorized_, ends ? QList<bool>{true} : QList<bool>{});
        if (formatError) {
            QVERIFY(outcome.errorAs<FormatException>());
        } else {
            const auto failure = outcome.errorAs<APIRequestException>();
            QVERIFY(failure);
            QCOMPARE(failure->statusCode, status);
        }
    }

    // A reply to a request of an earlier session concerns that session only.
    void lateUnauthorizedLeavesANewSessionAlone()
    {
        // The 300 ms delay leaves time to change the session between the arrival of the request
        // and its reply.
        service_.route("GET", QStringLiteral("/api/v1/conversations"),
                       fake::Reply::json(401, QJsonObject{{"error", "unauthorized"}}, 300));
        auto pending = captureOutcome(rest::call(session_.get(), QStringLiteral("/conversations")));
        // The request must have gone out under the old session before anything changes, otherwise
        // the test would be about a call made by the new one.
        QVERIFY(service_.waitForRequests("GET", QStringLiteral("/api/v1/conversations")));
        // A workspace switch: the old session ends and a new one is entered.
        session_->sessionGeneration += 2;
        // The generation has just gone from 7 to 9, so it no longer equals the one the request was
        // sent under, and the 401 must not end this login.
        session_->token = QStringLiteral("T2");

        const auto outcome = QCoro::waitFor(pending);
        QVERIFY(unauthorized_.isEmpty());
        const auto failure = outcome.errorAs<APIRequestException>();
        QVERIFY(failure);
        // The notice alone is suppressed. The caller still learns that its request failed with
        // 401.
        QCOMPARE(failure->statusCode, 401);
    }

    void sessionMayGoWhileWaiting_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("401") << 401;
    }

    void sessionMayGoWhileWaiting()
    {
        QFETCH(int, status);
        // Both rows use the same body. With 200 the "error" member is ordinary data and is
        // returned; with 401 it makes the message of the exception.
        service_.route("GET", QStringLiteral("/api/v1/me"),
                       fake::Reply::json(status, QJsonObject{{"error", "E"}}, 200));
        auto pending = captureOutcome(rest::call(session_.get(), QStringLiteral("/me")));
        QVERIFY(service_.waitForRequests("GET", QStringLiteral("/api/v1/me")));
        // From here on the call may not touch the session. It has to finish from what it holds
        // itself, and notice on a 401 that there is no session left to notify.
        session_.reset();

        const auto outcome = QCoro::waitFor(pending);
        QVERIFY(unauthorized_.isEmpty());
        if (status == 200) {
            QVERIFY(outcome.value);
            QCOMPARE(*outcome.value, QJsonValue(QJsonObject{{"error", "E"}}));
        } else {
            QVERIFY(outcome.errorAs<APIRequestException>());
        }
    }

    // A call with an owner ends with it: at once, as a cancelled exchange,
    // and a 401 that never arrived ends no session.
    void ownerEndsTheCall_data()
    {
        // Chooses between the two ways to name an owner: as the last argument of the call, or once
        // when binding.
        QTest::addColumn<bool>("bound");
        QTest::newRow("call") << false;
        QTest::newRow("bound call") << true;
    }

    void ownerEndsTheCall()
    {
        QFETCH(bool, bound);
        // The reply is due after 3000 ms, far beyond the 1000 ms allowed below, so an early end
        // can only come from the owner's destruction.
        service_.route("GET", QStringLiteral("/api/v1/me"),
                       fake::Reply::json(401, QJsonObject{{"error", "unauthorized"}}, 3000));
        auto owner = std::make_unique<QObject>();
        // The callable made by bind is a temporary that is gone at the end of this statement,
        // while the call runs on; the call must not depend on it.
        auto pending = bound
            ? captureOutcome(
                rest::bind(session_.get(), owner.get())(QStringLiteral("/me"), QStringLiteral("GET"), std::nullopt))
            : captureOutcome(
                rest::call(session_.get(), QStringLiteral("/me"), QStringLiteral("GET"), std::nullopt, owner.get()));
        QVERIFY(service_.waitForRequests("GET", QStringLiteral("/api/v1/me")));
        // Started just before the owner goes, so it measures the reaction to that and not the time
        // taken to connect.
        QElapsedTimer elapsed;
        elapsed.start();
        owner.reset();

        const auto outcome = QCoro::waitFor(pending);
        QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
        const auto failure = outcome.errorAs<TransportException>();
        QVERIFY(failure);
        // Tells a call ended by its owner from one that failed on the network, as both arrive as
        // the same exception type.
        QVERIFY(failure->isCancelled());
        QVERIFY(unauthorized_.isEmpty());
    }

    void withoutASessionNothingIsSent()
    {
        // A null session is accepted and reported through the outcome, before any connection is
        // made.
        const auto outcome = outcomeOf(rest::call(nullptr, QStringLiteral("/me")));
        QVERIFY(outcome.errorAs<QuorviaException>());
        QVERIFY(service_.requests().isEmpty());
    }

    void transportFailuresPassThrough()
    {
        service_.refuseConnections();
        const auto outcome = call(QStringLiteral("/me"));
        const auto failure = outcome.errorAs<TransportException>();
        QVERIFY(failure);
        // A refused connection and a timeout share one type, so the flag is what tells them apart.
        QVERIFY(!failure->isTimeout());
        QVERIFY(unauthorized_.isEmpty());
    }

    // The bound call reads the session when called, not when bound.
    void boundCallFollowsTheSession()
    {
        service_.route("GET", QStringLiteral("/api/v1/me"), fake::Reply::json(200, QJsonObject{{"id", 1}}));
        const ApiCall api = rest::bind(session_.get());
        // Changed after binding. A token copied at bind time would still be "T" and fail the
        // header check below.
        session_->token = QStringLiteral("later");
        const auto outcome = outcomeOf(api(QStringLiteral("/me"), QStringLiteral("GET"), std::nullopt));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->toObject().value(QLatin1String("id")).toInt(), 1);
        QCOMPARE(service_.requests().size(), 1);
        QCOMPARE(service_.requests().first().header("Authorization"), QByteArray("Bearer later"));

        // The bound call outlives its session here. It has to notice that and fail with an
        // exception, so holding a bare pointer would not be enough.
        session_.reset();
        const auto afterwards = outcomeOf(api(QStringLiteral("/me"), QStringLiteral("GET"), std::nullopt));
        QVERIFY(afterwards.errorAs<QuorviaException>());
    }
};

QUORVIA_TEST_GUILESS_MAIN(RestHelperTest)
#include "tst_rest_helper.moc"
