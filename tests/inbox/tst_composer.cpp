/*
 * Drives the reply composer through the real session wiring against a fake HTTP and WebSocket
 * service, and checks what reaches the wire, the outbox and the stored drafts. A test sets its
 * answers first, opens a conversation, types and awaits send(), then reads the recorded requests
 * or the composer's state. The confirm and review dialogs are replaced by coroutines that log
 * their question and return a preset answer. One signed-in session and its fake service serve the
 * whole run, while the app state, shell and dialog record are rebuilt for each test. Because the
 * service outlives a test, socket and frame counts are compared with baselines taken before
 * sign-in.
 */
#include "support/test_main.h"
#include "foundation/base/json_util.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_services.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/message_outbox.h"
#include "inbox/state/outbox_media_io.h"
#include "inbox_test_util.h"
#include "../foundation/signed_in_session.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Matched as a substring of the notices seen, so the banner may hold more text than this sentence.
const QString kDraftSaved = QStringLiteral("Your draft is saved — press Send to retry.");

// Builds both the route registered on the fake service and the path looked up in its request log,
// so the two cannot drift apart. For example, path("c1", "messages/7") gives
// /api/v1/conversations/c1/messages/7.
QString path(const QString &id, const QString &leaf)
{
    return QStringLiteral("/api/v1/conversations/") + id + QLatin1Char('/') + leaf;
}

// Conversation row as handed to choose(). The channel matters to the template tests, where it
// decides how long a reply may be.
QJsonObject row(const QString &id, const QString &channel = QStringLiteral("website"))
{
    return QJsonObject{{"id", id}, {"name", "Ann"}, {"channel_kind", channel}, {"project_id", "p1"}};
}

// What the test's dialogs were asked and answer.
struct Dialogs
{
    // Titles in the order asked. An empty list proves that no confirmation was opened.
    QStringList confirmTitles;
    bool confirmAnswer = true;
    QStringList reviewed;                // the translations offered for review
    // An empty optional means the review was dismissed, which differs from an answer holding an
    // empty string.
    std::optional<QString> reviewAnswer; // none: "Back to reply"
};

// A free coroutine that takes the shared pointer by value: parameters are copied into the
// coroutine frame, so the record stays alive until the answer is returned. A capturing lambda
// coroutine would read its captures through the lambda object, which may be gone by then.
QCoro::Task<bool> answerConfirm(std::shared_ptr<Dialogs> dialogs, QString title)
{
    dialogs->confirmTitles.append(title);
    co_return dialogs->confirmAnswer;
}

// Works like answerConfirm(), but logs the proposed translation, so a test can count how often a
// review was opened.
QCoro::Task<std::optional<QString>> answerReview(std::shared_ptr<Dialogs> dialogs, QString translation)
{
    dialogs->reviewed.append(translation);
    co_return dialogs->reviewAnswer;
}

} // namespace

// Fixture for the composer tests. Qt Test calls init() before and cleanup() after each test
// function, and again for each data row, so rows share no app state.
class ComposerTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;
    std::unique_ptr<InboxState> state_;
    // Built with a raw pointer to state_, so it must go first. Its place after state_ gives that
    // order on destruction, and cleanup() follows the same order by hand.
    std::unique_ptr<ShellState> shell_;
    std::shared_ptr<Dialogs> dialogs_;
    // Read when the state route is requested, not when it is registered, so a test has to set it
    // before open().
    QJsonValue translation_ = QJsonValue::Null;
    // Numbers the messages the fake service accepts: the first one posted gets id 1001, the next
    // 1002.
    int posted_ = 0;
    // Sockets and frames the service had counted before this test signed in. Waits add to these
    // baselines, so connections of earlier tests cannot satisfy them.
    int socketsBefore_ = 0;
    int framesBefore_ = 0;

    fake::Service &service() { return session_.service(); }
    ComposerState &composer() { return *ComposerState::of(*state_); }
    OpenConversation &conversation() { return *OpenConversation::of(*state_); }
    // Returned as a pointer because there may be no outbox: init() insists on one after sign-in,
    // and cleanup() checks before clearing it.
    MessageOutbox *outbox() { return InboxStores::of(*state_)->outbox(); }

    // Registers the answers that opening a conversation and posting to it need. Translation,
    // attachment and edit routes are left to the tests that use them.
    void routeConversation(const QString &id, const QJsonArray &messages = {})
    {
        service().route("GET", path(id, "messages"), fake::Reply::json(200, messages));
        service().route("GET", path(id, "state"), [this](const fake::Request &) {
            return fake::Reply::json(
                200,
                QJsonObject{{"events", QJsonArray{}}, {"translation", translation_}, {"rating", QJsonValue::Null}});
        });
        service().route("GET", path(id, "scenario"), fake::Reply::json(200, QJsonObject{}));
        service().route("POST", path(id, "read"), fake::Reply::json(200, QJsonObject{}));
        // Echoes the posted body and adds the fields a stored message has, so the client gets back
        // its own client_id along with a server id.
        service().route("POST", path(id, "messages"), [this](const fake::Request &request) {
            QJsonObject message = request.json().toObject();
            message.insert("id", 1000 + ++posted_);
            message.insert("author", "operator");
            message.insert("created_at", "2030-01-01T00:00:00Z");
            return fake::Reply::json(200, message);
        });
    }

    // Routes are registered before choose(), which is awaited so that the composer already belongs
    // to this conversation on return. The same id may be opened again, as the draft test does with
    // c1.
    void open(const QString &id, const QString &channel = QStringLiteral("website"))
    {
        routeConversation(id);
        inboxtest::await(conversation().choose(row(id, channel)));
        QCOMPARE(composer().conversationId(), id);
    }

    // Replaces the whole text and puts the cursor at its end, as if the user had just typed it. It
    // does not append to what was there.
    void type(const QString &text) { composer().setValue(EditingValue::atEnd(text)); }

    // Contents of the message posts in the order the service logged them, so one comparison covers
    // order, loss and duplicates.
    QStringList postedContents(const QString &id)
    {
        QStringList contents;
        for (const fake::Request &request : service().requests("POST", path(id, "messages")))
            contents.append(request.json().toObject().value("content").toString());
        return contents;
    }

    // Brings the realtime connection up: waits for the socket, then for its first frame, and only
    // then pushes a message that lets the state turn live. It suits the first connection of a test
    // only, since after a reconnect the baseline plus one is already reached.
    void makeLive()
    {
        // This session's socket is up once its token frame arrived.
        QVERIFY(service().waitForSockets(socketsBefore_ + 1));
        QVERIFY(service().waitForFrames(framesBefore_ + 1));
        service().pushText(QStringLiteral("{\"type\":\"sync\"}"));
        QTRY_VERIFY_WITH_TIMEOUT(state_->live(), 5000);
    }

    // Typing frames received from index from onwards. Callers take that index from the frame count
    // just before the action they check, which leaves out the token frame and earlier typing.
    QStringList typingFrames(int from)
    {
        QStringList frames;
        const QList<QString> all = service().framesReceived();
        for (int i = from; i < all.size(); ++i) {
            if (all.at(i).contains(QLatin1String("\"typing\"")))
                frames.append(all.at(i));
        }
        return frames;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the session starts, so that nothing is set up outside the isolated
        // environment.
        inboxtest::isolate();
        QVERIFY(session_.start());
        service().route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
    }

    // Order matters here: the session is wired first so its real services exist, then the dialogs
    // are swapped in, and the shell is built on top. Token and baselines are set before sign-in,
    // since sign-in is what opens the socket to be counted.
    void init()
    {
        dialogs_ = std::make_shared<Dialogs>();
        translation_ = QJsonValue::Null;
        posted_ = 0;
        state_ = session_.makeState();
        console_wiring::wireSession(*state_);
        // The real template helpers; the dialogs answer as the test says.
        composer_services::Services services = composer_services::of(*state_);
        // The lambdas hold this local copy rather than reading the member through this, so a
        // dialog answered late writes to its own test's record and not to the next one's.
        const std::shared_ptr<Dialogs> dialogs = dialogs_;
        services.confirmOriginal = [dialogs](QString title) { return answerConfirm(dialogs, title); };
        services.reviewTranslation = [dialogs](QString, QString translation, QString) {
            return answerReview(dialogs, translation);
        };
        composer_services::install(*state_, services);
        shell_ = std::make_unique<ShellState>(state_.get());
        console_wiring::wireShell(*state_, *shell_);
        // The outbox sends only for a session with a token.
        state_->setApiBaseAndToken(state_->apiBase(), QStringLiteral("T1"));
        socketsBefore_ = service().socketsAccepted();
        framesBefore_ = int(service().framesReceived().size());
        QVERIFY(SignedInSession::enter(*state_));
        state_->didChangeAppLifecycleState(Qt::ApplicationActive);
        QVERIFY(outbox());
    }

    void cleanup()
    {
        // Nothing queued here reaches the next test's session.
        if (outbox())
            inboxtest::await(outbox()->clear());
        // Connections are resumed only after the outbox is empty. In the other order, replies left
        // over from a test that refused connections could go out now.
        service().resumeConnections();
        service().reset();
        shell_.reset();
        state_.reset();
        // Set again after reset() because initTestCase(), which registers the list route, runs
        // only once for the whole class.
        service().route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        service().route("GET", "/api/v1/me", fake::Reply::json(200, SignedInSession::profile()));
        service().route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
    }

    void repliesTypedWhileTheServiceIsDownGoOutOnceInOrderWhenItReturns()
    {
        makeLive();
        open("c1");
        // Refused before the open sockets are cut, so that the client cannot reconnect in between
        // and stay live.
        service().refuseConnections();
        service().abortSockets();
        QTRY_VERIFY_WITH_TIMEOUT(!state_->live(), 5000);

        type(QStringLiteral("  first  "));
        // The send completes even though the service is down: it hands the reply to the outbox and
        // empties the field. The spaces around "first" are typed on purpose, as the posted content
        // must come out trimmed.
        inboxtest::await(composer().send());
        QCOMPARE(composer().value().text, QString());
        type(QStringLiteral("second"));
        inboxtest::await(composer().send());
        // Both wait in the outbox and show in the thread as queued.
        QCOMPARE(outbox()->pendingCount(), 2);
        // Queued together with an error means the first delivery was tried, failed and went back
        // into the queue. Without the error check, an item not yet tried would pass as well.
        QTRY_VERIFY2_WITH_TIMEOUT(outbox()->items().first().value("status").toString() == "queued"
                                      && outbox()->items().first().contains("error"),
                                  QJsonDocument(outbox()->items().first()).toJson().constData(), 5000);
        QCOMPARE(conversation().thread().size(), 2);
        QCOMPARE(conversation().thread().last().toObject().value("local_status").toString(), QStringLiteral("queued"));
        QCOMPARE(service().count("POST", path("c1", "messages")), 0);
        QVERIFY(composer().drafts().value("c1").isEmpty());

        // The service returns: the realtime connection comes back and the
        // outbox goes at once, without waiting out its back-off.
        service().resumeConnections();
        // makeLive() used up the first socket after the baseline, so the reconnect is the second
        // one.
        QVERIFY(service().waitForSockets(socketsBefore_ + 2, 10000));
        service().pushText(QStringLiteral("{\"type\":\"sync\"}"));
        QVERIFY(service().waitForRequests("POST", path("c1", "messages"), 2, 3000));
        // Leaves time for a repeated post to arrive. The list comparison that follows would then
        // see three or more entries instead of two.
        QTest::qWait(300);
        QCOMPARE(postedContents("c1"), (QStringList{"first", "second"}));
        const QJsonObject body = service().requests("POST", path("c1", "messages")).first().json().toObject();
        QCOMPARE(body.value("internal"), QJsonValue(false));
        QVERIFY(!body.contains("original_content"));
        QVERIFY(!body.value("client_id").toString().isEmpty());
    }

    // Each row pairs a reply language and the translator's answer with what the user picks, then
    // gives the dialogs expected and what is queued. Rows in which no review may open still carry
    // "x" as its answer, so a review opened by mistake would show up in the count and in the
    // posted text.
    void translationChoices_data()
    {
        QTest::addColumn<QString>("replyLanguage");
        QTest::addColumn<int>("translationStatus");
        QTest::addColumn<QJsonObject>("translationReply");
        QTest::addColumn<bool>("confirmAnswer");
        QTest::addColumn<std::optional<QString>>("reviewAnswer");
        QTest::addColumn<QString>("confirmTitle");
        QTest::addColumn<int>("reviews");
        QTest::addColumn<QString>("queuedContent");  // "" = nothing queued
        QTest::addColumn<QString>("queuedLanguage"); // "" = untranslated

        const QJsonObject german{{"content", "Hallo"}, {"source", "en"}};
        // The reviewer's text wins over the proposed "Hallo" and is trimmed: " Hallo! " is sent as
        // "Hallo!".
        QTest::newRow("reviewed translation")
            << "de" << 200 << german << true << std::optional<QString>(" Hallo! ") << "" << 1 << "Hallo!"
            << "de";
        QTest::newRow("review dismissed") << "de" << 200 << german << true << std::optional<QString>() << "" << 1 << ""
                                          << "";
        // The reply language pt-BR and the detected source pt count as the same language, so the
        // original goes out with no review and no translation fields.
        QTest::newRow("already the customer's language")
            << "pt-BR" << 200 << QJsonObject{{"content", "Hello"}, {"source", "pt"}} << true
            << std::optional<QString>("x") << "" << 0 << "Hello"
            << "";
        QTest::newRow("no reply language, send original")
            << "" << 200 << german << true << std::optional<QString>("x") << "Select a reply language" << 0 << "Hello"
            << "";
        QTest::newRow("no reply language, back to reply")
            << "" << 200 << german << false << std::optional<QString>("x") << "Select a reply language" << 0 << ""
            << "";
        // With a 503 the user is asked whether to send the original. Agreeing queues "Hello"
        // untranslated.
        QTest::newRow("translation fails, send original")
            << "de" << 503 << QJsonObject{{"error", "down"}} << true << std::optional<QString>("x")
            << "Translation is unavailable" << 0 << "Hello"
            << "";
    }

    void translationChoices()
    {
        QFETCH(QString, replyLanguage);
        QFETCH(int, translationStatus);
        QFETCH(QJsonObject, translationReply);
        QFETCH(bool, confirmAnswer);
        QFETCH(std::optional<QString>, reviewAnswer);
        QFETCH(QString, confirmTitle);
        QFETCH(int, reviews);
        QFETCH(QString, queuedContent);
        QFETCH(QString, queuedLanguage);

        // Set before open(), because the state route hands it out while the conversation loads.
        translation_ = QJsonObject{{"reply_language", replyLanguage}, {"manual_language", ""}};
        dialogs_->confirmAnswer = confirmAnswer;
        dialogs_->reviewAnswer = reviewAnswer;
        open("c1");
        service().route("POST", path("c1", "translation"), fake::Reply::json(translationStatus, translationReply));
        type(QStringLiteral("Hello"));
        inboxtest::await(composer().send());

        QCOMPARE(dialogs_->confirmTitles, confirmTitle.isEmpty() ? QStringList() : QStringList{confirmTitle});
        QCOMPARE(dialogs_->reviewed.size(), reviews);
        QVERIFY(!composer().sending());
        const int translations = service().count("POST", path("c1", "translation"));
        // Without a reply language there is nothing to translate into, so the user is asked before
        // any request is made. Otherwise exactly one translation request is expected, even when it
        // fails.
        QCOMPARE(translations, replyLanguage.isEmpty() ? 0 : 1);
        if (translations) {
            QCOMPARE(service().requests("POST", path("c1", "translation")).first().json(),
                     QJsonValue(QJsonObject{{"content", "Hello"}, {"language", replyLanguage}}));
        }
        if (queuedContent.isEmpty()) {
            QCOMPARE(outbox()->items().size(), 0);
            QCOMPARE(composer().value().text, QStringLiteral("Hello"));
            QCOMPARE(composer().drafts().value("c1"), QStringLiteral("Hello")); // saved before asking
            // A post would come from the outbox after send() has returned, so its absence is
            // checked only after a short wait.
            QTest::qWait(100);
            QCOMPARE(service().count("POST", path("c1", "messages")), 0);
            return;
        }
        QCOMPARE(composer().value().text, QString());
        QVERIFY(service().waitForRequests("POST", path("c1", "messages")));
        const QJsonObject body = service().requests("POST", path("c1", "messages")).first().json().toObject();
        QCOMPARE(body.value("content").toString(), queuedContent);
        // The original text and the language travel only with a translated reply. Their absence
        // marks a message sent as typed.
        QCOMPARE(body.contains("original_content"), !queuedLanguage.isEmpty());
        if (!queuedLanguage.isEmpty()) {
            QCOMPARE(body.value("original_content").toString(), QStringLiteral("Hello"));
            QCOMPARE(body.value("translated_language").toString(), queuedLanguage);
        }
    }

    void failedEditIsRetriedWithTheSameTranslationAndThenRestoresTheDraft()
    {
        translation_ = QJsonObject{{"reply_language", "de"}};
        dialogs_->reviewAnswer = QStringLiteral("Hallo");
        open("c1");
        service().route("POST", path("c1", "translation"),
                        fake::Reply::json(200, QJsonObject{{"content", "Hallo"}, {"source", "en"}}));
        // The queued 500 is used up by the first PUT, and the second one falls through to the
        // standing 200 route below.
        service().queue("PUT", path("c1", "messages/7"), fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        service().route("PUT", path("c1", "messages/7"), fake::Reply::json(200, QJsonObject{{"id", 7}}));

        type(QStringLiteral("my draft"));
        // Starting the edit puts "my draft" aside and loads the message's text. The draft comes
        // back only once the edit has succeeded, not after the failed attempt.
        composer().startMessageEdit(
            QJsonObject{{"id", 7}, {"content", "Hi"}, {"internal", false}, {"can_edit", true}, {"edit_revision", 3}});
        QVERIFY(composer().editing());
        QCOMPARE(composer().value().text, QStringLiteral("Hi"));
        type(QStringLiteral("Hello"));

        // The failure is told in the notice banner. Any list refresh that
        // succeeds afterwards (the session's own, still running) clears the
        // banner again, so what was shown is read as it was shown.
        QStringList notices;
        // Records each change of the notice text once. The connection is cut right after the
        // awaited send, as the lambda refers to a local list.
        const QMetaObject::Connection watch = connect(state_.get(), &InboxState::changed, this, [&notices, this] {
            if (notices.isEmpty() || notices.last() != state_->noticeText())
                notices.append(state_->noticeText());
        });
        inboxtest::await(composer().send());
        disconnect(watch);
        QVERIFY(composer().editing());
        QVERIFY2(!notices.filter(kDraftSaved).isEmpty(), qPrintable(notices.join(u'|')));
        QCOMPARE(composer().value().text, QStringLiteral("Hello"));

        inboxtest::await(composer().send());
        QVERIFY(!composer().editing());
        QCOMPARE(composer().value().text, QStringLiteral("my draft"));
        // One translation and one review for both attempts.
        QCOMPARE(service().count("POST", path("c1", "translation")), 1);
        QCOMPARE(dialogs_->reviewed.size(), 1);
        const QList<fake::Request> puts = service().requests("PUT", path("c1", "messages/7"));
        QCOMPARE(puts.size(), 2);
        // Comparing JSON objects ignores the order of keys, so this checks the values only; the
        // raw body is compared separately below.
        const QJsonValue expected(QJsonObject{
            {"revision", 3}, {"content", "Hallo"}, {"original_content", "Hello"}, {"translated_language", "de"}});
        QCOMPARE(puts.at(0).json(), expected);
        QCOMPARE(puts.at(1).json(), expected);
        // In the documented order, not sorted by key.
        QCOMPARE(puts.at(0).body,
                 QByteArray("{\"revision\":3,\"content\":\"Hallo\",\"original_content\":\"Hello\",\"translated_"
                            "language\":\"de\"}"));
        // Edits are sent directly with PUT and never pass through the outbox, so a failed one
        // leaves nothing there to be retried on its own.
        QCOMPARE(outbox()->items().size(), 0);
    }

    // Covers a message with and without edit_revision; the missing one is sent as revision 0. The
    // quotes in the text check that the body is still escaped properly.
    void editBodyKeepsItsDocumentedOrder_data()
    {
        QTest::addColumn<int>("revision"); // -1: the message has none
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("with a revision") << 5 << QByteArray("{\"revision\":5,\"content\":\"Fixed \\\"it\\\"\"}");
        QTest::newRow("without a revision") << -1 << QByteArray("{\"revision\":0,\"content\":\"Fixed \\\"it\\\"\"}");
    }

    void editBodyKeepsItsDocumentedOrder()
    {
        QFETCH(int, revision);
        QFETCH(QByteArray, body);
        open("c1");
        service().route("PUT", path("c1", "messages/9"), fake::Reply::json(200, QJsonObject{{"id", 9}}));
        QJsonObject message{{"id", 9}, {"content", "Fixd"}, {"internal", false}, {"can_edit", true}};
        // For -1 the key is left out altogether, which is the case the second row is about.
        if (revision >= 0)
            message.insert("edit_revision", revision);
        composer().startMessageEdit(message);
        type(QStringLiteral("Fixed \"it\""));

        inboxtest::await(composer().send());
        QVERIFY(!composer().editing());
        const QList<fake::Request> puts = service().requests("PUT", path("c1", "messages/9"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().body, body);
    }

    // Drafts are kept per conversation and per mode, under keys such as "c1:true" for the note and
    // "c1:false" for the reply. The mode itself is remembered too, so coming back to c1 lands in
    // its note.
    void eachConversationAndModeKeepsItsOwnDraft()
    {
        open("c1");
        type(QStringLiteral("reply one"));
        composer().switchReplyMode(true);
        QVERIFY(composer().noteMode());
        QCOMPARE(composer().value().text, QString());
        type(QStringLiteral("note one"));

        open("c2");
        QVERIFY(!composer().noteMode());
        QCOMPARE(composer().value().text, QString());
        type(QStringLiteral("reply two"));

        open("c1"); // left in note mode
        QVERIFY(composer().noteMode());
        QCOMPARE(composer().value().text, QStringLiteral("note one"));
        composer().switchReplyMode(false);
        QCOMPARE(composer().value().text, QStringLiteral("reply one"));
        // The cursor stands at the end of the restored text: "reply one" has nine characters.
        QCOMPARE(composer().value().selectionStart, 9);

        // A note is sent as internal and only its own draft goes.
        composer().switchReplyMode(true);
        // Keeps the note in the outbox, where its body can be inspected, instead of letting it be
        // delivered at once.
        service().refuseConnections();
        inboxtest::await(composer().send());
        QCOMPARE(outbox()->items().last().value("body").toObject().value("internal"), QJsonValue(true));
        QVERIFY(!composer().modeDrafts().contains("c1:true"));
        QCOMPARE(composer().modeDrafts().value("c1:false"), QStringLiteral("reply one"));
        composer().switchReplyMode(false);
        QCOMPARE(composer().value().text, QStringLiteral("reply one"));

        // Signing out forgets every draft.
        service().resumeConnections();
        QCoro::waitFor(state_->logout());
        QVERIFY(!state_->signedIn());
        QVERIFY2(composer().drafts().isEmpty(), qPrintable(QStringList(composer().drafts().keys()).join(',')));
        QVERIFY(composer().modeDrafts().isEmpty());
        QCOMPARE(composer().value().text, QString());
    }

    void typingFramesAreThrottledAndStopAfterTheLastKey()
    {
        // Shortened before any key is typed, so that throttling and stopping both happen within
        // the test. The 90 seconds lie far beyond its length.
        composer().setTimings({200ms, 250ms, 90000ms});
        makeLive();
        open("c1");
        const int mark = service().framesReceived().size();

        QElapsedTimer clock;
        clock.start();
        QString text;
        // A key every 20 ms for half a second gives up to 25 changes, of which only two or three
        // may turn into active frames. The range allows for a slow machine.
        while (clock.elapsed() < 500) {
            text += QLatin1Char('a');
            type(text);
            QTest::qWait(20);
        }
        // The stop frame comes from a timer after the last key, so it is waited for. Only then are
        // the frames collected, which makes it the last of them.
        QTRY_COMPARE_WITH_TIMEOUT(typingFrames(mark).filter("\"active\":false").size(), 1, 2000);
        const QStringList frames = typingFrames(mark);
        const int active = int(frames.filter("\"active\":true").size());
        QVERIFY2(active >= 2 && active <= 3, qPrintable(frames.join('\n')));
        QCOMPARE(frames.first(),
                 QStringLiteral("{\"type\":\"typing\",\"conversation_id\":\"c1\",\"active\":true,\"internal\":false}"));
        QVERIFY(frames.last().contains("\"active\":false"));

        // Notes never say that the operator types.
        const int noteMark = service().framesReceived().size();
        composer().switchReplyMode(true);
        type(QStringLiteral("internal"));
        // Longer than both short timings set above, so a frame that was merely delayed would have
        // arrived by now.
        QTest::qWait(400);
        QCOMPARE(typingFrames(noteMark), QStringList());
    }

    void attachmentsKeepTheirLimitsAndUploadBeforeTheirMessage()
    {
        open("c1");
        service().route("POST", path("c1", "attachments"), [](const fake::Request &request) {
            // Static so that the count outlives a single call: each upload gets its own id, att-1,
            // att-2 and so on.
            static int next = 0;
            Q_UNUSED(request);
            return fake::Reply::json(200, QJsonObject{{"id", QStringLiteral("att-%1").arg(++next)}, {"kind", "file"}});
        });

        // 20 MB exactly is accepted; one byte more is refused before reading.
        QTemporaryDir dir;
        const QString big = dir.filePath("big.bin");
        QFile file(big);
        // Resizing gives the file its exact size without the test having to write 20 MB of
        // content.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(ComposerState::kMaxFileBytes));
        file.close();
        inboxtest::await(composer().attachFile(ChatFile::fromPath(big)));
        QCOMPARE(composer().pendingAttachments().size(), 1);
        QCOMPARE(composer().pendingAttachments().first().toObject().value("size").toInteger(),
                 ComposerState::kMaxFileBytes);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(ComposerState::kMaxFileBytes + 1));
        file.close();
        inboxtest::await(composer().attachFile(ChatFile::fromPath(big)));
        QCOMPARE(composer().pendingAttachments().size(), 1);
        QCOMPARE(composer().attachmentError(), QStringLiteral("Files must be no larger than 20 MB"));
        composer().removeAttachment(composer().pendingAttachments().first().toObject().value("id").toString());
        QCOMPARE(composer().pendingAttachments().size(), 0);

        // Ten files on three: seven join, the rest is dropped silently.
        for (int i = 0; i < 3; ++i)
            inboxtest::await(composer().attachFile(ChatFile::fromBytes(QStringLiteral("f%1.txt").arg(i), "x")));
        // Three files are already staged, so p0 to p6 fill the ten places and p7 to p9 are
        // dropped. No error is set, and the earlier size error is gone as well. The last staged
        // file is therefore p6.png, whose preview bytes are "png".
        for (int i = 0; i < 10; ++i)
            inboxtest::await(composer().attachFile(ChatFile::fromBytes(QStringLiteral("p%1.png").arg(i), "png")));
        QCOMPARE(composer().pendingAttachments().size(), 10);
        QCOMPARE(composer().attachmentError(), QString());
        QCOMPARE(composer().previewBytes(composer().pendingAttachments().last().toObject().value("id").toString()),
                 QByteArray("png"));

        // A reply of attachments alone is sent; uploads come first.
        inboxtest::await(composer().send());
        QVERIFY(composer().pendingAttachments().isEmpty());
        QVERIFY(service().waitForRequests("POST", path("c1", "messages"), 1, 10000));
        const QList<fake::Request> &log = service().requests();
        int uploads = 0;
        // Counts uploads only up to the first message post. An upload made after it would be
        // missed, and the count would fall below ten.
        for (const fake::Request &request : log) {
            if (request.path == path("c1", "attachments"))
                ++uploads;
            if (request.method == "POST" && request.path == path("c1", "messages"))
                break;
        }
        QCOMPARE(uploads, 10);
        QCOMPARE(service()
                     .requests("POST", path("c1", "messages"))
                     .first()
                     .json()
                     .toObject()
                     .value("attachments")
                     .toArray()
                     .size(),
                 10);
    }

    void aForgottenConversationTakesItsDraftsAndStagedFilesAlong()
    {
        open("c1");
        type(QStringLiteral("draft"));
        inboxtest::await(composer().attachFile(ChatFile::fromBytes(QStringLiteral("a.txt"), "bytes")));
        // Staged bytes are written to disk when the file is attached, not when the reply is sent.
        // The file must exist here, or its absence at the end would prove nothing.
        const QString blob = composer().pendingAttachments().first().toObject().value("local_blob").toString();
        QVERIFY(QFile::exists(outbox_media_io::filePath(blob)));
        composer().saveDraft();

        conversation().forgetConversation("c1");
        QVERIFY(!composer().drafts().contains("c1"));
        QVERIFY(!composer().attachmentDrafts().contains("c1"));
        QVERIFY(!QFile::exists(outbox_media_io::filePath(blob)));
    }

    // The limit applies to the whole reply, and "Hi " takes three characters: on avito 3 + 997 =
    // 1000 fits, while 998 makes 1001 and is refused. With 3998 the total is 4001, too long for
    // max but fine for telegram. Notes are not held to the channel's limit.
    void templatesReplaceTheShortcutWithinTheChannelsLimit_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("note");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("inserted");
        QTest::newRow("website reply") << "website" << false << 1200 << true;
        QTest::newRow("avito reply, 1000 in all") << "avito" << false << 997 << true;
        QTest::newRow("avito reply, too long") << "avito" << false << 998 << false;
        QTest::newRow("avito note") << "avito" << true << 1200 << true;
        QTest::newRow("max reply") << "max" << false << 3998 << false;
        QTest::newRow("telegram reply") << "telegram" << false << 3998 << true;
    }

    void templatesReplaceTheShortcutWithinTheChannelsLimit()
    {
        QFETCH(QString, channel);
        QFETCH(bool, note);
        QFETCH(int, length);
        QFETCH(bool, inserted);

        const QString content(length, QLatin1Char('t'));
        composer_services::Services services = composer_services::of(*state_);
        // Shared with the picker stub, which stays installed in the state's services after this
        // function's locals are gone.
        auto searched = std::make_shared<QString>();
        services.showReplyTemplatePicker = [searched, content](ApiCall, QString, QString initial) {
            *searched = initial;
            // The inner lambda captures nothing and takes the text as a parameter, which the
            // coroutine keeps in its own frame. The lambda object is a temporary and does not
            // outlive this statement. The resolver stub below follows the same pattern.
            return [](QString text) -> QCoro::Task<std::optional<QJsonObject>> {
                co_return QJsonObject{{"id", "t1"}, {"revision", 1}, {"content", text}};
            }(content);
        };
        services.resolveTemplateForReply = [](ApiCall, QJsonObject chosen, QString, std::function<bool()>) {
            return [](QString text) -> QCoro::Task<std::optional<QString>> {
                co_return text;
            }(chosen.value("content").toString());
        };
        composer_services::install(*state_, services);

        open("c1", channel);
        // Switched before typing, as each mode has its own text and a later switch would take "Hi
        // /greet" out of the field.
        composer().switchReplyMode(note);
        type(QStringLiteral("Hi /greet"));
        QCOMPARE(composer().replyShortcut(), std::optional<QString>(QStringLiteral("/greet")));
        inboxtest::await(composer().chooseReplyTemplate());
        QCOMPARE(*searched, QStringLiteral("/greet"));
        if (inserted) {
            // Only the shortcut "/greet" is replaced; the text before it stays and the cursor ends
            // up behind the template. When the template is refused, the shortcut stays too and
            // nothing is inserted.
            QCOMPARE(composer().value().text, QStringLiteral("Hi ") + content);
            QCOMPARE(composer().value().selectionStart, 3 + length);
            QCOMPARE(composer().drafts().value("c1"), composer().value().text);
        } else {
            QCOMPARE(composer().value().text, QStringLiteral("Hi /greet"));
            QCOMPARE(state_->noticeText(),
                     QStringLiteral("The reply is too long. Shorten the draft before inserting a template."));
        }
    }

    void templateCallsAreBoundToTheirWorkspace()
    {
        open("c1");
        service().route("GET", "/api/v1/reply-templates", fake::Reply::json(200, QJsonArray{}));
        // The callback belongs to the workspace current at this moment and adds its id to the
        // query, whether or not the path already has one.
        const ApiCall call = composer().scopedReplyTemplateAPI();
        inboxtest::await(call(QStringLiteral("/reply-templates?project_id=p1"), QStringLiteral("GET"), std::nullopt));
        inboxtest::await(call(QStringLiteral("/reply-templates"), QStringLiteral("GET"), std::nullopt));
        const QList<fake::Request> requests = service().requests("GET", "/api/v1/reply-templates");
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).query, QStringLiteral("project_id=p1&workspace_id=org-1"));
        QCOMPARE(requests.at(1).query, QStringLiteral("workspace_id=org-1"));

        // Another workspace: the old callback refuses without a request.
        QJsonObject other = SignedInSession::profile();
        other.insert("org_id", "org-2");
        // Enters the second workspace without signing out, so the old callback is still held while
        // the workspace beneath it has changed.
        QCoro::waitFor(state_->enter(other));
        QVERIFY(inboxtest::failureOf(call(QStringLiteral("/reply-templates"), QStringLiteral("GET"), std::nullopt))
                    .contains(QLatin1String("Workspace changed. Reopen reply templates.")));
        // Still the two requests from before, so the refusal came before anything was sent.
        QCOMPARE(service().requests("GET", "/api/v1/reply-templates").size(), 2);
    }
};

// The class with Q_OBJECT is defined in this source file rather than a header, so the generated
// moc code has to be included after it, at the very end.
QUORVIA_TEST_MAIN(ComposerTest)
#include "tst_composer.moc"
