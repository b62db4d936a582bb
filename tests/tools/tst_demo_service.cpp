/*
 * Runs the demo service program and checks its HTTP API, event socket and command line, and also
 * the request router by itself. Many checks go through call, which sends JSON to the process
 * started in initTestCase and returns the status with the parsed body. Qt Test runs the slots in
 * declaration order and several change the shared data, so a later check can see what an earlier
 * one left behind. Checks that need other options, or would disturb the rest, start a process of
 * their own with startService and reach it by its own address.
 */
#include "demo_router.h"
#include "support/test_env.h"

#include <QDateTime>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>
#include <QWebSocket>

// Runs the demo service program and talks to it as the console would.
class TstDemoService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    // The order matters here. The checks that count folders and look for untouched conversations
    // come before those that post, take, resolve and assign, so moving a slot can change what it
    // finds.
    void profileWithDemoToken();
    void accessRules_data();
    void accessRules();
    void signIn_data();
    void signIn();
    void signInSessionEndsAtSignOut();
    void accountRequests();
    void conversationList();
    void folders();
    void search_data();
    void search();
    void longThreadInOrderWithReadMarks();
    void conversationThread();
    void postingIsDeduplicatedByClientId();
    void attachmentsRoundTrip();
    void conversationActions();
    void replyTemplates();
    void everyRouteIsReached();
    void routerPrefersLiteralsAndRefusesTwins();
    void teamChatsTakeForwards();
    void workspaceSwitch();
    void realtimeSyncs();
    void customersTypeAndWrite();
    void helpCenterPublishesAndConnectsADomain();
    void fixedPortAndBadOptions();
    void translations_data();
    void translations();
    void media();
    void outagesRefuseThenRecover();

private:
    // The outcome of one request. Status 0 means that no HTTP answer arrived. The accessors return
    // an empty object or array when the body was of the other kind, so a wrong shape shows up as
    // missing values and does not crash the check.
    struct Answer
    {
        int status = 0;
        QJsonValue json;
        QJsonObject object() const { return json.toObject(); }
        QJsonArray array() const { return json.toArray(); }
    };

    // The default token is the demo operator's. Passing {} as the token sends the request without
    // an Authorization header, and leaving the body out sends an empty payload.
    Answer call(const QByteArray &method, const QString &path, const QJsonValue &body = {},
                const QString &token = QStringLiteral("demo-token")) const;
    Answer callAt(const QString &base, const QByteArray &method, const QString &path, const QJsonValue &body = {},
                  const QString &token = QStringLiteral("demo-token")) const;
    QString signInToken() const;
    QJsonObject row(const QString &id, const QString &token = QStringLiteral("demo-token")) const;
    static QString program();
    static bool startService(QProcess &process, const QString &portFile, const QStringList &extra);

    // Declared before the process, so the directory is removed after the process object has gone.
    QTemporaryDir dir_;
    QProcess service_;
    QString base_;
    quint16 port_ = 0;
};

namespace {

// The operator account the service knows from the start. The profile behind the fixed demo token
// must show the same address, so signing in and using that token are checked against one account.
const QString kEmail = QStringLiteral("demo@quorvia.io");
const QString kPassword = QStringLiteral("demo-operator");

// The exact text of a sync event. realtimeSyncs compares raw frames with it, so spacing counts
// there and not just the JSON value.
QString syncFrame()
{
    return QStringLiteral(R"({"type":"sync"})");
}

} // namespace

// Built from the environment at run time. With the variable unset the path would start at the
// root, and initTestCase stops on its existence check with the path as the message.
QString TstDemoService::program()
{
    return qEnvironmentVariable("QUORVIA_OUTPUT_DIR") + QStringLiteral("/quorvia-demo-service");
}

// Starts a service and returns true once it has written a port number above 0 to the file. The
// caller owns the process and has to end it. The extra options come after the common ones. Callers
// use a separate file name for each process, since several can run at the same time.
bool TstDemoService::startService(QProcess &process, const QString &portFile, const QStringList &extra)
{
    // A file left from an earlier start would satisfy the wait below at once and hand back an old
    // port.
    QFile::remove(portFile);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program(), QStringList{QStringLiteral("--port-file"), portFile, QStringLiteral("--quiet")} + extra);
    if (!process.waitForStarted(30000))
        return false;
    return QTest::qWaitFor(
        [&] {
            // Reopened at each try, because the service may create the file first and fill it a
            // moment later. Empty text converts to 0 and keeps the wait going.
            QFile file(portFile);
            return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toUInt() > 0;
        },
        30000);
}

// Starts the shared process. The sync interval of 300 ms is what realtimeSyncs counts on for its
// repeated events, so a longer value here would make its three-second wait fail.
void TstDemoService::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
    QVERIFY(dir_.isValid());
    const QString portFile = dir_.filePath(QStringLiteral("port"));
    // A still inbox: no customer writes or calls while the checks run.
    QVERIFY(
        startService(service_, portFile,
                     {QStringLiteral("--sync-interval"), QStringLiteral("300"), QStringLiteral("--activity-interval"),
                      QStringLiteral("0"), QStringLiteral("--call-interval"), QStringLiteral("0")}));
    QFile file(portFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The port is kept on its own as well, for the WebSocket addresses and for the check that a
    // second service cannot listen on it.
    port_ = quint16(file.readAll().trimmed().toUInt());
    base_ = QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

// Qt Test calls this even when initTestCase failed, so the process may not be running. A service
// that does not end within three seconds of the request is killed, which keeps it from outliving
// the tests.
void TstDemoService::cleanupTestCase()
{
    if (service_.state() != QProcess::NotRunning) {
        service_.terminate();
        if (!service_.waitForFinished(3000))
            service_.kill();
    }
}

TstDemoService::Answer TstDemoService::call(const QByteArray &method, const QString &path, const QJsonValue &body,
                                            const QString &token) const
{
    return callAt(base_, method, path, body, token);
}

// Makes an asynchronous request look synchronous: it sends, runs the event loop until the reply
// finishes or five seconds pass, and then decodes the body. With a manager per call, no cookie or
// kept-open connection carries over from one request to the next.
TstDemoService::Answer TstDemoService::callAt(const QString &base, const QByteArray &method, const QString &path,
                                              const QJsonValue &body, const QString &token) const
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(base + path));
    // A redirect would be reported with its own 3xx status and not followed, so the checks see
    // what the service itself answered.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // With an empty token the header is left out altogether, which is a different case from a
    // wrong token. accessRules tests both.
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QByteArray payload;
    // Only an object is encoded. The null value used by default, and by the "no body" row of
    // signIn_data, leaves the payload empty.
    if (body.isObject())
        payload = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    // The method is passed as data, so PATCH, for which the manager has no function of its own,
    // takes the same way as GET and POST.
    QNetworkReply *reply = nam.sendCustomRequest(request, method, payload);
    Answer answer;
    if (QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000)) {
        // A failed connection also finishes the reply, but without a status attribute, and toInt()
        // then gives 0. A timeout leaves the same 0, and outagesRefuseThenRecover uses it as the
        // sign of an outage.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes = reply->readAll();
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        // Text that is not JSON gives a null document, which ends up as an empty object here.
        // Checks on its fields then find nothing, while the status is still right.
        answer.json = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    } else {
        reply->abort();
    }
    // The reply is a child of the local manager. Deleting it here removes it from its parent
    // before the manager goes out of scope.
    delete reply;
    return answer;
}

// Opens a new session at each call and returns its token, or an empty string when the sign-in
// failed. Checks that change a session or sign out use this, so that the fixed demo token stays
// usable for the others.
QString TstDemoService::signInToken() const
{
    const Answer login = call("POST", QStringLiteral("/api/v1/auth/login"),
                              QJsonObject{{"email", kEmail}, {"password", kPassword}}, {});
    return login.object().value("token").toString();
}

// Asks the service for one conversation's present record. The result is a snapshot, so callers ask
// again after each change they want to see.
QJsonObject TstDemoService::row(const QString &id, const QString &token) const
{
    return call("GET", QStringLiteral("/api/v1/conversations/%1/source").arg(id), {}, token).object();
}

void TstDemoService::profileWithDemoToken()
{
    const Answer me = call("GET", QStringLiteral("/api/v1/me"));
    QCOMPARE(me.status, 200);
    const QJsonObject profile = me.object();
    QCOMPARE(profile.value("email").toString(), kEmail);
    QCOMPARE(profile.value("email_verified"), QJsonValue(true));
    QCOMPARE(profile.value("role").toString(), QStringLiteral("owner"));
    QCOMPARE(profile.value("language").toString(), QStringLiteral("en"));
    for (const char *key : {"user_id", "name", "company", "org_id"})
        QVERIFY2(!profile.value(QLatin1String(key)).toString().isEmpty(), key);
    // Comparing with QJsonValue(false) also catches a missing key, which is undefined and not
    // equal to false. toBool() would turn the missing key into false and pass.
    QCOMPARE(profile.value("platform_reviewer"), QJsonValue(false));
}

void TstDemoService::accessRules_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    const QString demo = QStringLiteral("demo-token");
    // Turns plain literals into the column types that QFETCH expects. The types must match the
    // columns exactly, hence the explicit QByteArray and QString.
    const auto row = [](const char *name, const char *method, const char *path, const QString &token, int status,
                        const char *error) {
        QTest::newRow(name) << QByteArray(method) << QString::fromLatin1(path) << token << status
                            << QString::fromLatin1(error);
    };
    row("no token", "GET", "/api/v1/me", QString(), 401, "Unauthorized");
    row("wrong token", "GET", "/api/v1/conversations", QStringLiteral("nope"), 401, "Unauthorized");
    // From here on the rows carry a good token, so the refusal is about the path or the method. A
    // known path with the wrong method gets the same 404 as an unknown one, and "/api/v1/me/" is
    // not taken for "/api/v1/me".
    row("unknown endpoint", "GET", "/api/v1/unknown", demo, 404, "Not found");
    row("wrong method", "DELETE", "/api/v1/me/language", demo, 404, "Not found");
    row("outside the api", "GET", "/index.html", demo, 404, "Not found");
    row("trailing slash", "GET", "/api/v1/me/", demo, 404, "Not found");
    row("unknown conversation", "GET", "/api/v1/conversations/nope/messages", demo, 404, "Not found");
}

void TstDemoService::accessRules()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QString, token);
    QFETCH(int, status);
    QFETCH(QString, error);
    const Answer answer = call(method, path, {}, token);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.object().value("error").toString(), error);
}

// The address is trimmed and compared without regard to case, but the password must match exactly:
// one blank after the right password is enough for a 400.
void TstDemoService::signIn_data()
{
    QTest::addColumn<QJsonValue>("body");
    QTest::addColumn<int>("status");

    QTest::newRow("demo operator") << QJsonValue(QJsonObject{{"email", kEmail}, {"password", kPassword}}) << 200;
    QTest::newRow("e-mail in capitals with blanks")
        << QJsonValue(QJsonObject{{"email", "  DEMO@Quorvia.io "}, {"password", kPassword}}) << 200;
    QTest::newRow("wrong password") << QJsonValue(QJsonObject{{"email", kEmail}, {"password", "demo"}}) << 400;
    QTest::newRow("password with a blank")
        << QJsonValue(QJsonObject{{"email", kEmail}, {"password", kPassword + " "}}) << 400;
    QTest::newRow("unknown e-mail") << QJsonValue(QJsonObject{{"email", "x@quorvia.io"}, {"password", kPassword}})
                                    << 400;
    QTest::newRow("no body") << QJsonValue() << 400;
}

void TstDemoService::signIn()
{
    QFETCH(QJsonValue, body);
    QFETCH(int, status);
    // Sent without a token, since signing in is how a client gets one.
    const Answer login = call("POST", QStringLiteral("/api/v1/auth/login"), body, {});
    QCOMPARE(login.status, status);
    if (status != 200) {
        // The body is the same for a wrong password, an unknown address and no body at all, so the
        // answer does not tell which part was wrong.
        QCOMPARE(login.object(), QJsonObject({{"error", "Bad credentials"}}));
        return;
    }
    const QJsonObject reply = login.object();
    QVERIFY(!reply.value("token").toString().isEmpty());
    QCOMPARE(reply.value("email").toString(), kEmail);
    QCOMPARE(reply.value("role").toString(), QStringLiteral("owner"));
    QVERIFY(!reply.value("org_id").toString().isEmpty());
}

void TstDemoService::signInSessionEndsAtSignOut()
{
    const QString token = signInToken();
    QVERIFY(!token.isEmpty());
    QVERIFY(token != signInToken()); // every sign-in is a session of its own
    QCOMPARE(call("GET", QStringLiteral("/api/v1/me"), {}, token).status, 200);
    // The session to end is the one in the Authorization header; the body is empty. The same
    // profile request is made before and after, going from 200 to 401, so the sign-out is what
    // made the difference.
    const Answer logout = call("POST", QStringLiteral("/api/v1/auth/logout"), {}, token);
    QCOMPARE(logout.status, 200);
    QCOMPARE(logout.object(), QJsonObject());
    QCOMPARE(call("GET", QStringLiteral("/api/v1/me"), {}, token).status, 401);
    QCOMPARE(call("GET", QStringLiteral("/api/v1/me")).status, 200); // other sessions stay
}

// Asking for a new password works without a token, and an address of blanks counts as empty. The
// language changes run in a session of their own.
void TstDemoService::accountRequests()
{
    const Answer forgot = call("POST", QStringLiteral("/api/v1/auth/forgot-password"),
                               QJsonObject{{"email", "someone@example.com"}}, {});
    QCOMPARE(forgot.status, 200);
    QCOMPARE(call("POST", QStringLiteral("/api/v1/auth/forgot-password"), QJsonObject{{"email", "  "}}, {}).status,
             400);
    QCOMPARE(call("POST", QStringLiteral("/api/v1/auth/verification")).status, 200);

    const QString token = signInToken();
    const Answer language = call("PATCH", QStringLiteral("/api/v1/me/language"), QJsonObject{{"language", "pt-BR"}},
                                 token);
    QCOMPARE(language.status, 200);
    QCOMPARE(call("GET", QStringLiteral("/api/v1/me"), {}, token).object().value("language").toString(),
             QStringLiteral("pt-BR"));
    // The value has to look like a language code; text shaped like a path is refused and must not
    // be stored.
    QCOMPARE(call("PATCH", QStringLiteral("/api/v1/me/language"), QJsonObject{{"language", "../x"}}, token).status,
             400);
    // Puts back the language the profile started with, so later checks do not meet a changed
    // account.
    QCOMPARE(call("PATCH", QStringLiteral("/api/v1/me/language"), QJsonObject{{"language", "en"}}, token).status, 200);
}

// Checks the shape and order of the list as a client relies on it, and that the demo data is
// varied enough to fill the client's folders.
void TstDemoService::conversationList()
{
    const Answer list = call("GET", QStringLiteral("/api/v1/conversations"));
    QCOMPARE(list.status, 200);
    const QJsonArray rows = list.array();
    QVERIFY2(rows.size() >= 12, qPrintable(QString::number(rows.size())));

    QSet<QString> ids;
    QSet<QString> kinds;
    QSet<QString> projects;
    QSet<QString> folders;
    QDateTime previous;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        // toString() gives an empty string for a value of another type, so these fields must be
        // non-empty strings, the conversation id included. Message ids, by contrast, are numbers.
        for (const char *key : {"id", "name", "updated_at", "status", "channel_kind", "project", "project_id"})
            QVERIFY2(!row.value(QLatin1String(key)).toString().isEmpty(), key);
        for (const char *key : {"is_mine", "automation", "can_take", "blocked", "project_archived", "channel_enabled"})
            QVERIFY2(row.value(QLatin1String(key)).isBool(), key);
        QVERIFY(row.value("unread").isDouble());
        ids.insert(row.value("id").toString());
        kinds.insert(row.value("channel_kind").toString());
        projects.insert(row.value("project_id").toString());
        // A row counts for one folder at most, and resolved wins over the operator's own. An open
        // conversation held by a colleague or run by automation falls into none of them, so the
        // set can reach three names and no more.
        if (row.value("status") == QLatin1String("resolved"))
            folders.insert(QStringLiteral("resolved"));
        else if (row.value("is_mine").toBool())
            folders.insert(QStringLiteral("mine"));
        else if (row.value("agent_id").toString().isEmpty() && !row.value("automation").toBool())
            folders.insert(QStringLiteral("queue"));
        // Newest first.
        const QDateTime updated = QDateTime::fromString(row.value("updated_at").toString(), Qt::ISODateWithMs);
        // An unreadable time would make the comparison below meaningless, so it is ruled out
        // first.
        QVERIFY(updated.isValid());
        // The previous time is invalid for the first row, which therefore passes. Equal times are
        // allowed.
        QVERIFY(!previous.isValid() || updated <= previous);
        previous = updated;
    }
    // A set drops repeats, so equal sizes mean that no id is listed twice.
    QCOMPARE(ids.size(), rows.size());
    QCOMPARE(projects.size(), 2);
    for (const char *kind : {"website", "telegram", "email", "whatsapp", "sdk"})
        QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
    QCOMPARE(folders.size(), 3); // every folder has something to show

    const Answer unread = call("GET", QStringLiteral("/api/v1/conversations/unread"));
    QCOMPARE(unread.status, 200);
    QVERIFY(unread.object().value("mine").isDouble());
    QVERIFY(unread.object().value("queue").toInt() > 0);

    // Search: form-encoded query, matched in names and messages.
    const QJsonArray shoes = call("GET", QStringLiteral("/api/v1/conversations?q=trail+shoes")).array();
    QCOMPARE(shoes.size(), 1);
    QCOMPARE(shoes.first().toObject().value("name").toString(), QStringLiteral("Emma Schultz"));
    // The query above writes a space as a plus sign, this one as %20, with a non-ASCII letter in
    // UTF-8 escapes. No match is an empty array, not an error.
    QCOMPARE(call("GET", QStringLiteral("/api/v1/conversations?q=%C3%B6glich%20nothing")).array().size(), 0);
}

// Works out the folders and their unread counts from the list itself, then compares them with the
// counts the service reports. The two must follow the same rules, or the numbers a client shows
// would not fit the rows beneath them.
void TstDemoService::folders()
{
    const QJsonArray rows = call("GET", QStringLiteral("/api/v1/conversations")).array();
    QVERIFY2(rows.size() >= 40, qPrintable(QString::number(rows.size())));

    // The console's folder rules.
    int mine = 0, queue = 0, resolved = 0, mineUnread = 0, queueUnread = 0;
    QSet<QString> kinds;
    QSet<QString> tags;
    QSet<QString> days; // "today", "yesterday", "this year", "last year"
    QStringList avatars;
    QString absoluteAvatar;
    const QDate today = QDate::currentDate();
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        const bool open = row.value("status") == QLatin1String("open");
        const bool unread = row.value("unread").toInt() > 0;
        if (open && row.value("is_mine").toBool()) {
            ++mine;
            // Counts conversations, not messages: one with four unread messages adds 1.
            mineUnread += unread ? 1 : 0;
            QCOMPARE(row.value("agent_name").toString(), QStringLiteral("Jordan Lee"));
        }
        // A missing can_take compares unequal to false and so does not keep a row out of the
        // queue. Automated conversations and those with an agent are left out.
        if (open && !row.value("automation").toBool() && row.value("can_take") != QJsonValue(false)
            && row.value("agent_id").toString().isEmpty()) {
            ++queue;
            queueUnread += unread ? 1 : 0;
        }
        if (row.value("status") == QLatin1String("resolved"))
            ++resolved;
        else
            QCOMPARE(row.value("status").toString(), QStringLiteral("open"));
        // The service must derive can_take from exactly these three facts. An open conversation
        // with no agent but a blocked customer gives false, for example, and so stays out of the
        // queue above.
        QCOMPARE(row.value("can_take").toBool(),
                 open && !row.value("blocked").toBool() && row.value("agent_id").toString().isEmpty());
        kinds.insert(row.value("channel_kind").toString());
        // Collects traits that should occur somewhere in the data. There are four possible tags,
        // so a size of four further down means that each was seen at least once.
        if (!row.value("operator_group").toString().isEmpty())
            tags.insert(QStringLiteral("group"));
        if (row.value("automation").toBool())
            tags.insert(QStringLiteral("automation"));
        if (row.value("blocked").toBool())
            tags.insert(QStringLiteral("blocked"));
        if (!row.value("is_mine").toBool() && !row.value("agent_name").toString().isEmpty())
            tags.insert(QStringLiteral("colleague"));

        // The time is converted to local time before its date is taken, because today is a local
        // date as well. Near midnight a UTC date could be a day off.
        const QDate day =
            QDateTime::fromString(row.value("updated_at").toString(), Qt::ISODateWithMs).toLocalTime().date();
        // Yesterday is tested before the year. On 1 January, a message from 31 December therefore
        // counts as "yesterday" and not as "last year".
        if (day == today)
            days.insert(QStringLiteral("today"));
        else if (day == today.addDays(-1))
            days.insert(QStringLiteral("yesterday"));
        else if (day.year() == today.year())
            days.insert(QStringLiteral("this year"));
        else if (day.year() == today.year() - 1)
            days.insert(QStringLiteral("last year"));

        const QString avatar = row.value("avatar_url").toString();
        // A path on the service itself is a picture it can serve and is fetched below. Another
        // non-empty value is an outside address and is only looked at.
        if (avatar.startsWith(QLatin1String("/api/v1/conversations/")))
            avatars.append(avatar);
        else if (!avatar.isEmpty())
            absoluteAvatar = avatar;
    }
    // On failure the message gives the three counts in the order mine, queue, resolved.
    QVERIFY2(mine >= 5 && queue >= 5 && resolved >= 5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(mine).arg(queue).arg(resolved)));
    const QStringList allKinds{"website",          "telegram",  "whatsapp", "email", "vk",
                               "instagram",        "messenger", "sdk",      "api",   "web_app",
                               "telegram_miniapp", "avito",     "max",      "wwchat"};
    for (const QString &kind : allKinds)
        QVERIFY2(kinds.contains(kind), qPrintable(kind));
    // The tags are group, automation, blocked and colleague.
    QCOMPARE(tags.size(), 4);
    QVERIFY(days.contains(QStringLiteral("today")));
    QVERIFY(days.contains(QStringLiteral("yesterday")));
    QVERIFY(days.contains(QStringLiteral("last year")));
    // Early in January the year has hardly any days besides today and yesterday. On 2 January
    // there are none left, and on 3 January just one, so the check starts on the fourth day.
    if (today.dayOfYear() > 3)
        QVERIFY(days.contains(QStringLiteral("this year")));

    // The chip counts are the folders' conversations with unread messages.
    const QJsonObject counts = call("GET", QStringLiteral("/api/v1/conversations/unread")).object();
    QCOMPARE(counts.value("mine").toInt(), mineUnread);
    QCOMPARE(counts.value("queue").toInt(), queueUnread);
    QVERIFY(mineUnread > 0 && queueUnread > 0);

    // Avatars load without a token, as pictures; outside addresses stay as they are.
    QVERIFY(avatars.size() >= 3);
    QVERIFY(absoluteAvatar.startsWith(QLatin1String("https://")));
    QNetworkAccessManager nam;
    // Fetched directly and not with call, which would read the body as JSON and lose the picture's
    // bytes.
    QNetworkReply *picture = nam.get(QNetworkRequest(QUrl(base_ + avatars.first())));
    QVERIFY(QTest::qWaitFor([picture] { return picture->isFinished(); }, 5000));
    QCOMPARE(picture->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(picture->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("image/png"));
    // These are the eight bytes that begin a PNG file, so the body must be a picture and not
    // merely be labelled as one.
    QVERIFY(picture->readAll().startsWith("\x89PNG\r\n\x1a\n"));
    delete picture;
    // A conversation without a picture gives 404 and not 401, although no token was sent: the
    // avatar path does not ask for one.
    QCOMPARE(call("GET", QStringLiteral("/api/v1/conversations/1002/avatar"), {}, {}).status, 404);
}

void TstDemoService::media()
{
    // A thread with photos, a PDF and voice notes, each served by its access
    // link without a token.
    const QJsonArray thread = call("GET", QStringLiteral("/api/v1/conversations/1007/messages")).array();
    // Keyed by the name followed directly by the kind, so "voice.wav" of kind "voice" is found as
    // "voice.wavvoice". With equal keys the later attachment replaces the earlier one.
    QHash<QString, QJsonObject> byName;
    QStringList kinds;
    for (const QJsonValue &message : thread) {
        for (const QJsonValue &a : message.toObject().value("attachments").toArray()) {
            kinds.append(a.toObject().value("kind").toString());
            // kinds.last() is the kind appended one line above, so these two statements must keep
            // their order.
            byName.insert(a.toObject().value("name").toString() + kinds.last(), a.toObject());
        }
    }
    // Compared as a list, so the attachments must also come in this order through the thread.
    QCOMPARE(kinds, (QStringList{"photo", "photo", "photo", "file", "voice", "voice"}));
    // Takes two steps: the token buys the access address, and that address is then fetched without
    // a token. The longer wait leaves time for larger files. After a timeout it returns the bytes
    // that have arrived, and the checks on the content fail.
    const auto fetch = [this](const QJsonObject &record) {
        const QString id = record.value("id").toString();
        const QString preview =
            call("GET", QStringLiteral("/api/v1/attachments/%1/access").arg(id)).object().value("preview").toString();
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(base_ + preview)));
        (void)QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000);
        const QByteArray bytes = reply->readAll();
        delete reply;
        return bytes;
    };
    QVERIFY(fetch(byName.value("trail-shoes.pngphoto")).startsWith("\x89PNG\r\n\x1a\n"));
    const QByteArray pdf = fetch(byName.value("delivery-note.pdffile"));
    // Looking at both ends shows that the document came through whole and was not cut off on the
    // way.
    QVERIFY(pdf.startsWith("%PDF-1.4") && pdf.endsWith("%%EOF\n"));
    const QByteArray wav = fetch(byName.value("voice.wavvoice"));
    // A WAV file starts with "RIFF" and a four-byte size, so the form name "WAVE" stands at offset
    // 4 + 4 = 8.
    QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");

    // Transcription of the note whose transcript is unavailable.
    QString pending;
    // The id is looked up by state and not written down, so the check does not depend on how the
    // service numbers its attachments.
    for (const QJsonValue &message : thread) {
        for (const QJsonValue &a : message.toObject().value("attachments").toArray()) {
            if (a.toObject().value("transcript_state") == QLatin1String("unavailable"))
                pending = a.toObject().value("id").toString();
        }
    }
    QVERIFY(!pending.isEmpty());
    // The request is answered with 202, accepted, and the thread is then read once without
    // waiting. The transcript therefore has to be done by the very next request.
    QCOMPARE(call("POST", QStringLiteral("/api/v1/attachments/%1/transcribe").arg(pending)).status, 202);
    // Starts as false, so the check also fails if the attachment is no longer in the thread.
    bool done = false;
    for (const QJsonValue &message : call("GET", QStringLiteral("/api/v1/conversations/1007/messages")).array()) {
        for (const QJsonValue &a : message.toObject().value("attachments").toArray()) {
            if (a.toObject().value("id") == pending)
                done = a.toObject().value("transcript_state") == QLatin1String("done");
        }
    }
    QVERIFY(done);
}

// Each row pairs a query in its encoded form with the names it must find. Matching ignores case
// and covers names as well as previews. Letters outside ASCII travel as UTF-8 escapes, two for
// each accented or Cyrillic letter here.
void TstDemoService::search_data()
{
    QTest::addColumn<QString>("query"); // as the console encodes it
    QTest::addColumn<QStringList>("names");

    QTest::newRow("name, any case, plus for space") << QStringLiteral("yUKI+sato") << QStringList{"Yuki Sato"};
    QTest::newRow("accented name") << QStringLiteral("Gonz%C3%A1lez") << QStringList{"Maria González"};
    QTest::newRow("cyrillic name") << QStringLiteral("%D0%BA%D0%BE%D0%B2%D0%B0%D0%BB%D1%8C%D1%87%D1%83%D0%BA")
                                   << QStringList{"Ольга Ковальчук"};
    // The ampersand arrives as %26 and belongs to the search text. The service must split the
    // query into parameters before it decodes them, or the search would end at that sign.
    QTest::newRow("markup in a name") << QStringLiteral("Tom+%26+Jerry%27s+%3CBakery%3E")
                                      << QStringList{"Tom & Jerry's <Bakery>"};
    QTest::newRow("markup in a preview") << QStringLiteral("%3Cb%3Enot+bold%3C%2Fb%3E")
                                         << QStringList{"Tom & Jerry's <Bakery>"};
    QTest::newRow("preview") << QStringLiteral("promo+code+SPRING25") << QStringList{"Website visitor"};
    QTest::newRow("nothing") << QStringLiteral("zzqx+nothing") << QStringList{};
}

void TstDemoService::search()
{
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    // The query is appended as it stands because the rows already hold it encoded.
    const Answer found = call("GET", QStringLiteral("/api/v1/conversations?q=") + query);
    QCOMPARE(found.status, 200);
    QStringList got;
    for (const QJsonValue &row : found.array())
        got.append(row.toObject().value("name").toString());
    // The full list is compared, so an extra hit fails just like a missing one.
    QCOMPARE(got, names);
    // Texts come back exactly as written, markup included.
    if (query.startsWith(QLatin1String("%3Cb%3E")))
        QVERIFY(found.array().first().toObject().value("preview").toString().contains(
            QLatin1String("<b>not bold</b> & &amp;")));
}

void TstDemoService::longThreadInOrderWithReadMarks()
{
    const QJsonArray found = call("GET", QStringLiteral("/api/v1/conversations?q=maria+gonz")).array();
    QCOMPARE(found.size(), 1);
    const QJsonObject listed = found.first().toObject();
    const QString id = listed.value("id").toString();
    // Four messages are unread at the start; the read marks at the end of this check count down
    // from here.
    QCOMPARE(listed.value("unread").toInt(), 4);

    const QJsonArray messages = call("GET", QStringLiteral("/api/v1/conversations/%1/messages").arg(id)).array();
    QCOMPARE(messages.size(), 600);
    QDateTime previousTime;
    // Starting at 0 makes the first message pass the comparison, provided ids are positive.
    qint64 previousId = 0;
    int sameSecond = 0;
    QSet<QString> authors;
    for (const QJsonValue &value : messages) {
        const QJsonObject m = value.toObject();
        const QDateTime at = QDateTime::fromString(m.value("created_at").toString(), Qt::ISODateWithMs);
        QVERIFY(at.isValid());
        // JSON numbers are read as doubles, which hold whole numbers exactly up to 2 to the power
        // of 53, so the cast loses nothing for ids below that.
        const qint64 messageId = qint64(m.value("id").toDouble());
        // Oldest first; messages of the same moment by their id.
        QVERIFY(!previousTime.isValid() || at >= previousTime);
        QVERIFY(messageId > previousId);
        // Counts neighbours with the same time. The check after the loop needs at least one such
        // pair, since without it the ordering by id would go untested.
        sameSecond += at == previousTime ? 1 : 0;
        // An internal note is put in a group of its own, whatever author it names.
        authors.insert(m.value("internal").toBool() ? QStringLiteral("note") : m.value("author").toString());
        previousTime = at;
        previousId = messageId;
    }
    QVERIFY(sameSecond > 0);
    QCOMPARE(authors, QSet<QString>({"visitor", "operator", "note"}));
    // After the loop previousTime holds the time of the last message, and the list must show that
    // same time for the conversation.
    QCOMPARE(QDateTime::fromString(listed.value("updated_at").toString(), Qt::ISODateWithMs), previousTime);
    const QDateTime first = QDateTime::fromString(messages.first().toObject().value("created_at").toString(),
                                                  Qt::ISODateWithMs);
    QVERIFY(first.daysTo(previousTime) > 30);

    // The state's events fall inside the thread: assigned, resolved (once by
    // itself) and reopened by the customer's next message.
    QSet<QString> kinds;
    bool automatic = false;
    for (const QJsonValue &value :
         call("GET", QStringLiteral("/api/v1/conversations/%1/state").arg(id)).object().value("events").toArray()) {
        const QJsonObject e = value.toObject();
        const QDateTime at = QDateTime::fromString(e.value("created_at").toString(), Qt::ISODateWithMs);
        // The bounds are the times of the first and last message, both included.
        QVERIFY(at >= first && at <= previousTime);
        QVERIFY(!e.value("actor_name").toString().isEmpty());
        kinds.insert(e.value("kind").toString());
        // Stays true once a closing without an operator has been found, whichever event it was.
        automatic = automatic || e.value("reason") == QLatin1String("auto_close");
    }
    QCOMPARE(kinds, QSet<QString>({"assigned", "resolved", "reopened"}));
    QVERIFY(automatic);

    // Read up to the third-last message: the last two stay unread.
    const int mineBefore = call("GET", QStringLiteral("/api/v1/conversations/unread")).object().value("mine").toInt();
    const QString read = QStringLiteral("/api/v1/conversations/%1/read").arg(id);
    // Of 600 messages, index 597 is the third from the end. The mark includes the message it
    // names, so those at 598 and 599 remain and unread goes from 4 to 2.
    QCOMPARE(call("POST", read, QJsonObject{{"id", messages.at(597).toObject().value("id")}}).status, 200);
    QCOMPARE(row(id).value("unread").toInt(), 2);
    // The count is of conversations, so this one still adds 1 while two messages are unread. It
    // drops by one only after the mark has reached the last message.
    QCOMPARE(call("GET", QStringLiteral("/api/v1/conversations/unread")).object().value("mine").toInt(), mineBefore);
    QCOMPARE(call("POST", read, QJsonObject{{"id", messages.last().toObject().value("id")}}).status, 200);
    QCOMPARE(row(id).value("unread").toInt(), 0);
    QCOMPARE(call("GET", QStringLiteral("/api/v1/conversations/unread")).object().value("mine").toInt(),
             mineBefore - 1);
}

void TstDemoService::conversationThread()
{
    // Takes whichever conversation tops the list, so what follows must hold without knowledge of
    // its content.
    const QString id =
        call("GET", QStringLiteral("/api/v1/conversations")).array().first().toObject().value("id").toString();
    const Answer messages = call("GET", QStringLiteral("/api/v1/conversations/%1/messages").arg(id));
    QCOMPARE(messages.status, 200);
    QVERIFY(!messages.array().isEmpty());
    for (const QJsonValue &value : messages.array()) {
        const QJsonObject m = value.toObject();
        QVERIFY(m.value("id").isDouble());
        QVERIFY(!m.value("author").toString().isEmpty());
        QVERIFY(m.value("content").isString());
        QVERIFY(QDateTime::fromString(m.value("created_at").toString(), Qt::ISODateWithMs).isValid());
    }

    const Answer state = call("GET", QStringLiteral("/api/v1/conversations/%1/state").arg(id));
    QCOMPARE(state.status, 200);
    QVERIFY(state.object().value("events").isArray());
    // toObject() turns a missing step into an empty object, so a gap anywhere along this path ends
    // as a value that is not a boolean, and the check fails without a crash.
    QVERIFY(state.object().value("support").toObject().value("auto_close").toObject().value("hold").isBool());
    QCOMPARE(call("GET", QStringLiteral("/api/v1/conversations/%1/scenario").arg(id)).status, 200);
}

void TstDemoService::teamChatsTakeForwards()
{
    const Answer chats = call("GET", QStringLiteral("/api/v1/team-chats"));
    QCOMPARE(chats.status, 200);
    QVERIFY(chats.array().size() >= 2);
    QSet<QString> kinds;
    for (const QJsonValue &chat : chats.array())
        kinds.insert(chat.toObject().value("kind").toString());
    QCOMPARE(kinds, (QSet<QString>{"direct", "group"}));
    const QString id = chats.array().at(0).toObject().value("id").toString();
    const QString path = QStringLiteral("/api/v1/team-chats/%1/forward").arg(id);

    const QJsonObject body{{"client_id", "forward-1"}, {"messages", QJsonArray{1, 2}}, {"comment", "Look"}};
    QCOMPARE(call("POST", path, body).status, 200);
    // The same client id again, as a client would send it after losing the first answer. The
    // repeat must be accepted like the first and not refused as a duplicate.
    QCOMPARE(call("POST", path, body).status, 200);
    const QJsonObject chat = call("GET", QStringLiteral("/api/v1/team-chats")).array().at(0).toObject();
    QCOMPARE(chat.value("preview").toString(), QStringLiteral("Look"));

    // With no messages and an empty comment there is nothing to forward, so the request is
    // refused.
    QCOMPARE(
        call("POST", path, QJsonObject{{"client_id", "forward-2"}, {"messages", QJsonArray()}, {"comment", ""}}).status,
        400);
    // The body was accepted above, so the 404 is about the unknown chat.
    QCOMPARE(call("POST", QStringLiteral("/api/v1/team-chats/nope/forward"), body).status, 404);
    QCOMPARE(call("GET", QStringLiteral("/api/v1/team-chats"), {}, {}).status, 401);
}

// Posts one message twice under one client id, as a client does when it cannot tell whether the
// first attempt arrived. The second answer must carry the id of the first, and the thread must
// hold a single copy.
void TstDemoService::postingIsDeduplicatedByClientId()
{
    const QString path = QStringLiteral("/api/v1/conversations/1001/messages");
    const QJsonObject body{{"client_id", "c0ffee0000000000000000aa"},
                           {"content", "  Yes, send me the new address. "},
                           {"internal", false},
                           {"attachments", QJsonArray()}};
    const Answer first = call("POST", path, body);
    // Both 200 and 201 are accepted, for the first post and for the repeat, so the check does not
    // fix which of them the service uses.
    QVERIFY2(first.status == 200 || first.status == 201, qPrintable(QString::number(first.status)));
    const QJsonObject posted = first.object();
    // The blanks at both ends of the sent text are gone in the stored message, and further down in
    // the conversation's preview too.
    QCOMPARE(posted.value("content").toString(), QStringLiteral("Yes, send me the new address."));
    QCOMPARE(posted.value("author").toString(), QStringLiteral("operator"));
    QCOMPARE(posted.value("client_id").toString(), body.value("client_id").toString());

    const Answer again = call("POST", path, body);
    QVERIFY(again.status == 200 || again.status == 201);
    QCOMPARE(again.object().value("id"), posted.value("id"));

    int copies = 0;
    for (const QJsonValue &m : call("GET", path).array())
        copies += m.toObject().value("client_id") == body.value("client_id") ? 1 : 0;
    QCOMPARE(copies, 1);
    QCOMPARE(row("1001").value("preview").toString(), QStringLiteral("Yes, send me the new address."));

    // Text made of blanks is empty after trimming, and without an attachment nothing is left to
    // send.
    QCOMPARE(call("POST", path, QJsonObject{{"client_id", "e1"}, {"content", "   "}}).status, 400);
    // The text alone would do, but the attachment id is unknown. The post is refused as a whole
    // and not sent without the attachment.
    QCOMPARE(call("POST", path, QJsonObject{{"content", "x"}, {"attachments", QJsonArray{"missing"}}}).status, 400);
    // A blocked customer gets no replies, notes still work.
    QCOMPARE(call("POST", QStringLiteral("/api/v1/conversations/1012/messages"), QJsonObject{{"content", "hi"}}).status,
             403);
    QVERIFY(call("POST", QStringLiteral("/api/v1/conversations/1012/messages"),
                 QJsonObject{{"content", "spam"}, {"internal", true}})
                .status
            < 300);
}

// Follows one file through its life: upload, posting by id, asking for an access address, and
// download. The bytes that come back must equal those sent.
void TstDemoService::attachmentsRoundTrip()
{
    // The upload the outbox sends: multipart with "kind" and "file".
    const QByteArray bytes("%PDF-1.4 demo invoice");
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(base_ + QStringLiteral("/api/v1/conversations/1003/attachments")));
    request.setRawHeader("Authorization", "Bearer demo-token");
    // The form has to live until the upload is done, and post() does not take ownership of it. It
    // is therefore made on the heap and given to the reply as its parent below, so deleting the
    // reply frees both.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart kind;
    kind.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"kind\""));
    kind.setBody("file");
    QHttpPart file;
    // The name contains a blank and must come back unchanged, which needs the quotes around it in
    // the header.
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"invoice 47990.pdf\""));
    // The type sent is a general one, although the content is a PDF. The kind expected in the
    // record is the one named in the form's first part.
    file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    file.setBody(bytes);
    form->append(kind);
    form->append(file);
    QNetworkReply *reply = nam.post(request, form);
    form->setParent(reply);
    QVERIFY(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    const QJsonObject record = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    const QString id = record.value("id").toString();
    QVERIFY(!id.isEmpty());
    QCOMPARE(record.value("name").toString(), QStringLiteral("invoice 47990.pdf"));
    QCOMPARE(record.value("kind").toString(), QStringLiteral("file"));
    // The size is that of the file part alone, 21 bytes here, without the multipart framing around
    // it.
    QCOMPARE(record.value("size").toInt(), bytes.size());

    // Empty text is accepted here because an attachment comes with it;
    // postingIsDeduplicatedByClientId shows that blanks alone are refused.
    const Answer posted = call(
        "POST", QStringLiteral("/api/v1/conversations/1003/messages"),
        QJsonObject{{"client_id", "with-file"}, {"content", ""}, {"attachments", QJsonArray{id}}});
    QVERIFY(posted.status < 300);
    QCOMPARE(posted.object().value("attachments").toArray().first().toObject().value("id").toString(), id);

    // The access address works without the token, and only with its key.
    const QString preview =
        call("GET", QStringLiteral("/api/v1/attachments/%1/access").arg(id)).object().value("preview").toString();
    QVERIFY(preview.startsWith(QLatin1Char('/')));
    QNetworkReply *download = nam.get(QNetworkRequest(QUrl(base_ + preview)));
    QVERIFY(QTest::qWaitFor([download] { return download->isFinished(); }, 5000));
    QCOMPARE(download->readAll(), bytes);
    delete download;
    // path() drops the query from the working address, so the wrong key replaces the right one and
    // is not added to it. The answer is 404, the same as for something that does not exist.
    QCOMPARE(call("GET", QUrl(base_ + preview).path() + QStringLiteral("?key=wrong"), {}, {}).status, 404);
}

// The templates of a project (scoped by "workspace_id" as the console
// sends it), one loaded whole, and their variables filled from a
// conversation.
void TstDemoService::replyTemplates()
{
    // Begins with an ampersand, so it can be added only to an address that already has a query.
    const QString scope = QStringLiteral("&workspace_id=org-demo");
    const QJsonArray northwind =
        call("GET", "/api/v1/reply-templates?project_id=p-northwind&supports_variables=1" + scope).array();
    QStringList ids;
    for (const QJsonValue &t : northwind)
        ids.append(t.toObject().value("id").toString());
    QVERIFY(ids.contains("t-greet"));
    QVERIFY(ids.contains("t-refund"));
    QVERIFY(!ids.contains("t-troubleshoot")); // Helio Cloud only
    QVERIFY(!ids.contains("b-greet"));        // another workspace's

    const Answer greet = call("GET",
                              "/api/v1/reply-templates/t-greet?project_id=p-northwind&supports_variables=1" + scope);
    QCOMPARE(greet.status, 200);
    QCOMPARE(greet.object().value("shortcut").toString(), QStringLiteral("/greet"));
    // The id exists, as the next request shows, but under the other project. Within this one it is
    // answered as unknown.
    QCOMPARE(call("GET", "/api/v1/reply-templates/t-troubleshoot?project_id=p-northwind" + scope).status, 404);
    const Answer guide = call("GET", "/api/v1/reply-templates/t-troubleshoot?project_id=p-helio" + scope);
    QVERIFY(guide.object().value("content").toString().size() > 1000);

    // One address resolves both stored templates and loose text. The answer says whether the text
    // is ready to send and, if it is not, lists the variables without a value.
    const QString resolve = QStringLiteral("/api/v1/conversations/1001/reply-template?workspace_id=org-demo");
    QJsonObject reply = call("POST", resolve,
                             QJsonObject{{"template_id", "t-welcome"}, {"revision", 1}, {"selection_id", ""}})
                            .object();
    QCOMPARE(reply.value("ready"), QJsonValue(true));
    // The names of the customer, the operator and the project come from the conversation and the
    // session; the request named just the template.
    QCOMPARE(reply.value("content").toString(),
             QStringLiteral("Hello Emma Schultz, I'm Jordan Lee from Northwind Store. Happy to help!"));

    reply =
        call("POST", resolve, QJsonObject{{"template_id", "t-order"}, {"revision", 1}, {"selection_id", ""}}).object();
    QCOMPARE(reply.value("ready"), QJsonValue(false));
    // "unknown" means that the service has no such variable value to look up, so the operator has
    // to fill it in. The list names the key, which lets a client point at the gap.
    QCOMPARE(reply.value("missing").toArray(),
             QJsonArray({QJsonObject{{"key", "order_number"}, {"reason", "unknown"}}}));

    reply =
        call("POST", resolve, QJsonObject{{"content", "Write to {{customer_email}}"}, {"selection_id", ""}}).object();
    // The variable itself is known, but this customer has no e-mail, and the reason differs from
    // the one above.
    QCOMPARE(reply.value("missing").toArray().at(0).toObject().value("reason").toString(), QStringLiteral("no_value"));
    QCOMPARE(call("POST", "/api/v1/conversations/nope/reply-template", QJsonObject{{"template_id", "t-greet"}}).status,
             404);

    // The page's project list, and the customer panel's subscription link
    // from the same resolution.
    const Answer projects = call("GET", "/api/v1/reply-templates/projects?workspace_id=org-demo");
    QCOMPARE(projects.status, 200);
    // The whole object is compared, so a project entry must have these two fields and no others.
    QVERIFY(projects.array().contains(QJsonObject{{"id", "p-northwind"}, {"name", "Northwind Store"}}));
    reply = call("POST", resolve, QJsonObject{{"content", "{{subscription_url}}"}, {"selection_id", ""}}).object();
    QCOMPARE(reply.value("ready"), QJsonValue(true));
    QCOMPARE(reply.value("content").toString(), QStringLiteral("https://billing.helio.example/s/sub-team-1001"));
    QCOMPARE(reply.value("selection_id").toString(), QStringLiteral("sub-team"));
    // The customer has two subscriptions. With an empty selection the service picks one, names it
    // in selection_id and still lists both, so that a client can offer the choice. The next
    // request names the other and gets its link.
    QCOMPARE(reply.value("choices").toArray().size(), 2);
    reply =
        call("POST", resolve, QJsonObject{{"content", "{{subscription_url}}"}, {"selection_id", "sub-addon"}}).object();
    QCOMPARE(reply.value("content").toString(), QStringLiteral("https://billing.helio.example/s/sub-addon-1001"));
}

// Every route the demo adds answers its own requests: a literal segment
// wins over "{}" whatever the order the routes were added in, and no route
// is added twice (the program refuses to start then).
void TstDemoService::everyRouteIsReached()
{
    QProcess lister;
    // With this option the program prints its routes and ends, so its exit can be waited for and
    // no port is needed.
    lister.start(program(), {QStringLiteral("--list-routes")});
    QVERIFY(lister.waitForFinished(10000));
    const QString listed = QString::fromUtf8(lister.readAllStandardOutput());
    QVERIFY2(lister.exitStatus() == QProcess::NormalExit && lister.exitCode() == 0,
             lister.readAllStandardError().constData());
    const QStringList routes = listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(routes.contains(QStringLiteral("GET /reply-templates/projects")));
    QVERIFY(routes.contains(QStringLiteral("GET /reply-templates/{}")));
    QVERIFY(routes.contains(QStringLiteral("POST /conversations/{}/reply-template")));
    // A set drops repeats, so equal sizes mean that the list has no route twice.
    QCOMPARE(QSet<QString>(routes.begin(), routes.end()).size(), routes.size());

    // A service of its own: some routes change what the others answer.
    QProcess walked;
    const QString portFile = dir_.filePath(QStringLiteral("walk-port"));
    QVERIFY(startService(walked, portFile, {QStringLiteral("--activity-interval"), QStringLiteral("0")}));
    QFile file(portFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(file.readAll().trimmed().toUInt());
    QNetworkAccessManager nam;
    for (const QString &route : routes) {
        // A line holds the method, a blank and the pattern. "GET /reply-templates/{}" splits into
        // "GET" and "/reply-templates/{}".
        const QByteArray method = route.section(QLatin1Char(' '), 0, 0).toLatin1();
        QString path = route.section(QLatin1Char(' '), 1);
        // The placeholder becomes an ordinary word, so "/reply-templates/{}" is requested as
        // "/reply-templates/route-probe". No literal segment should have that name, or the wrong
        // route would answer.
        path.replace(QStringLiteral("{}"), QStringLiteral("route-probe"));
        QNetworkRequest request(QUrl(base + QStringLiteral("/api/v1") + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer demo-token");
        // The body is an empty JSON object, which has nothing to do with the placeholder in the
        // patterns.
        QNetworkReply *reply = nam.sendCustomRequest(request, method, QByteArrayLiteral("{}"));
        QVERIFY2(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000), qPrintable(route));
        // The service names the route that took the request in this header. The status is left out
        // of the check, because a made-up id may well be refused by the right route.
        const QString answered = QString::fromUtf8(reply->rawHeader("X-Demo-Route"));
        delete reply;
        // If a placeholder route took the request for "/reply-templates/projects", its own pattern
        // would stand here and the comparison would fail.
        QCOMPARE(answered, route);
    }
    walked.terminate();
    QVERIFY(walked.waitForFinished(3000));
}

// The router on its own: the literal segment wins in either order of
// adding, and a method and pattern added again are refused.
void TstDemoService::routerPrefersLiteralsAndRefusesTwins()
{
    // Empty data is enough, since the handlers below do not look at it. The state is declared
    // outside the loop and so outlives both routers built on it.
    const demo::DemoState state{demo::Data{}};
    for (const bool literalFirst : {false, true}) {
        demo::Router router(state);
        // Makes a handler that answers with its own name followed by the first placeholder's
        // value, so the body shows both which route ran and what it was given.
        const auto named = [](const char *name) {
            return [name](const demo::Call &call) { return demo::ok(QString::fromLatin1(name) + call.param(0)); };
        };
        // Adding is wrapped so that it can happen before or after the placeholder route, depending
        // on the round.
        const auto addLiteral = [&] { router.add("GET", "/things/list", demo::Router::Access::Public, named("list")); };
        if (literalFirst)
            addLiteral();
        router.add("GET", "/things/{}", demo::Router::Access::Public, named("one:"));
        if (!literalFirst)
            addLiteral();
        const auto answer = [&router](const QString &path) {
            // The request is built by hand and given to the router directly, with no socket
            // involved. Its path has the "/api/v1" prefix, which the patterns are added without.
            fake::Request request;
            request.method = "GET";
            request.path = path;
            return router.answer(request);
        };
        // The text is sent as a JSON string, hence the quotes. Nothing follows "list", since a
        // pattern without a placeholder has no first value.
        QCOMPARE(answer("/api/v1/things/list").body, QByteArray("\"list\""));
        QCOMPARE(answer("/api/v1/things/t1").body, QByteArray("\"one:t1\""));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 router.add("GET", "/things/{}", demo::Router::Access::Public, named("again")));
        // The same pattern under another method is a route of its own and is accepted.
        router.add("POST", "/things/{}", demo::Router::Access::Public, named("post"));
        // The routes are listed in the order they were added, and the refused twin has left no
        // trace. The order of the list therefore differs between the rounds, while the answers
        // above do not.
        QCOMPARE(router.routes(),
                 literalFirst ? (QStringList{"GET /things/list", "GET /things/{}", "POST /things/{}"})
                              : (QStringList{"GET /things/{}", "GET /things/list", "POST /things/{}"}));
    }
}

// Takes one waiting conversation through its life: taken, read, resolved, reopened and handed to a
// colleague. Each step builds on the one before, so they cannot be reordered.
void TstDemoService::conversationActions()
{
    const QString me = call("GET", QStringLiteral("/api/v1/me")).object().value("user_id").toString();
    // Ivan Petrov waits in the queue.
    QJsonObject ivan = row("1002");
    // The steps below need a conversation that nobody holds yet, so this fails early if an earlier
    // check has taken it.
    QVERIFY(ivan.value("agent_id").toString().isEmpty());
    QCOMPARE(ivan.value("can_take"), QJsonValue(true));

    QCOMPARE(call("POST", QStringLiteral("/api/v1/conversations/1002/take")).status, 200);
    ivan = row("1002");
    QCOMPARE(ivan.value("agent_id").toString(), me);
    QCOMPARE(ivan.value("is_mine"), QJsonValue(true));
    QCOMPARE(ivan.value("can_take"), QJsonValue(false));

    // The id is a large number that was not read from the thread. The service accepts it and
    // leaves nothing unread.
    QCOMPARE(call("POST", QStringLiteral("/api/v1/conversations/1002/read"), QJsonObject{{"id", 999999}}).status, 200);
    QCOMPARE(row("1002").value("unread").toInt(), 0);

    QCOMPARE(call("PATCH", QStringLiteral("/api/v1/conversations/1002"), QJsonObject{{"status", "resolved"}}).status,
             200);
    QCOMPARE(row("1002").value("status").toString(), QStringLiteral("resolved"));
    QCOMPARE(call("PATCH", QStringLiteral("/api/v1/conversations/1002"), QJsonObject{{"status", "open"}}).status, 200);
    QCOMPARE(row("1002").value("status").toString(), QStringLiteral("open"));
    QCOMPARE(call("PATCH", QStringLiteral("/api/v1/conversations/1002"), QJsonObject{{"status", "gone"}}).status, 400);

    const QJsonArray events =
        call("GET", QStringLiteral("/api/v1/conversations/1002/state")).object().value("events").toArray();
    QStringList kinds;
    for (const QJsonValue &e : events)
        kinds.append(e.toObject().value("kind").toString());
    // Taking, resolving and reopening add one event each. The read mark and the refused status
    // "gone" add none, which the exact list would show.
    QCOMPARE(kinds, QStringList({"joined", "resolved", "reopened"}));

    const QJsonArray team =
        call("GET", QStringLiteral("/api/v1/team?project_id=p-northwind")).object().value("members").toArray();
    QVERIFY(team.size() >= 2);
    QCOMPARE(
        call("POST", QStringLiteral("/api/v1/conversations/1002/assign"), QJsonObject{{"user_id", "u-priya"}}).status,
        200);
    // The request gave an id, and the record shows the name that belongs to it.
    QCOMPARE(row("1002").value("agent_name").toString(), QStringLiteral("Priya Nair"));
    QCOMPARE(
        call("POST", QStringLiteral("/api/v1/conversations/1002/assign"), QJsonObject{{"user_id", "u-nobody"}}).status,
        400);
    // The colleague holds the conversation now, so taking it is a conflict, where the same request
    // succeeded while it was free.
    QCOMPARE(call("POST", QStringLiteral("/api/v1/conversations/1002/take")).status, 409);
}

void TstDemoService::workspaceSwitch()
{
    // A session of its own, so that the switch does not move the demo token to another workspace.
    const QString token = signInToken();
    const QJsonArray workspaces = call("GET", QStringLiteral("/api/v1/workspaces"), {}, token).array();
    QCOMPARE(workspaces.size(), 2);
    const QString current = call("GET", QStringLiteral("/api/v1/me"), {}, token).object().value("org_id").toString();
    QString other;
    for (const QJsonValue &w : workspaces) {
        QVERIFY(!w.toObject().value("name").toString().isEmpty());
        // There are two workspaces, so the one that is not current is the target, whichever place
        // it has in the list.
        if (w.toObject().value("id").toString() != current)
            other = w.toObject().value("id").toString();
    }
    QVERIFY(!other.isEmpty());

    const Answer switched = call("POST", QStringLiteral("/api/v1/auth/workspace"), QJsonObject{{"org_id", other}},
                                 token);
    QCOMPARE(switched.status, 200);
    // The switch gives out a new token, and the requests below use it to look into the other
    // workspace.
    const QString otherToken = switched.object().value("token").toString();
    QVERIFY(!otherToken.isEmpty());
    QCOMPARE(switched.object().value("org_id").toString(), other);

    // Each workspace sees only its own conversations.
    const QJsonArray rows = call("GET", QStringLiteral("/api/v1/conversations"), {}, otherToken).array();
    QVERIFY(!rows.isEmpty());
    for (const QJsonValue &r : rows)
        QVERIFY(r.toObject().value("id").toString() != QLatin1String("1001"));
    // The conversation exists in the first workspace, but here the answer is the same 404 as for
    // an unknown id.
    QCOMPARE(call("GET", QStringLiteral("/api/v1/conversations/1001/messages"), {}, otherToken).status, 404);
    // Sent with the token from before the switch. The 403 is about the workspace; a token that was
    // no longer valid would get 401.
    QCOMPARE(
        call("POST", QStringLiteral("/api/v1/auth/workspace"), QJsonObject{{"org_id", "org-elsewhere"}}, token).status,
        403);
}

void TstDemoService::realtimeSyncs()
{
    // The token travels as the first frame and not in the address, so it is sent once the
    // connection stands. It is copied into the inner lambda, which runs after this function has
    // returned.
    const auto open = [this](QWebSocket &socket, const QString &token) {
        QObject::connect(&socket, &QWebSocket::connected, &socket, [&socket, token] {
            socket.sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{"token", token}}).toJson()));
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/events").arg(port_)));
    };

    QWebSocket stranger;
    QStringList strangerFrames;
    connect(&stranger, &QWebSocket::textMessageReceived, this, [&](const QString &f) { strangerFrames.append(f); });
    // Opened before the console, so it is connected while the events below go out and had the
    // chance to receive them.
    open(stranger, QStringLiteral("not-a-token"));

    QWebSocket console;
    QStringList frames;
    connect(&console, &QWebSocket::textMessageReceived, this, [&](const QString &f) { frames.append(f); });
    open(console, QStringLiteral("demo-token"));

    // The first event follows the token frame at once.
    QVERIFY(QTest::qWaitFor([&] { return !frames.isEmpty(); }, 3000));
    // Parsed here for a clear difference on failure; the loop further down compares the raw text.
    QCOMPARE(QJsonDocument::fromJson(frames.first().toUtf8()).object(), QJsonObject({{"type", "sync"}}));

    // Then one every interval (300 ms here).
    QVERIFY(QTest::qWaitFor([&] { return frames.size() >= 3; }, 3000));

    // And one after a posted reply.
    const qsizetype before = frames.size();
    // A reply by the operator is a change that the operator's own console has to hear of too.
    QVERIFY(call("POST", QStringLiteral("/api/v1/conversations/1003/messages"),
                 QJsonObject{{"client_id", "sync-test"}, {"content", "Thanks Olivia!"}})
                .status
            < 300);
    QVERIFY(QTest::qWaitFor([&] { return frames.size() > before; }, 1000));
    for (const QString &frame : std::as_const(frames))
        QCOMPARE(frame, syncFrame());

    // An unknown token does not end the connection: the socket stays open and simply receives
    // nothing.
    QVERIFY(stranger.state() == QAbstractSocket::ConnectedState);
    QVERIFY(strangerFrames.isEmpty());
}

// Follows one message by a made-up customer from the first typed letters to the stored text, on a
// service where customers are active. A second console in another workspace listens along to show
// that typing stays within its own workspace.
void TstDemoService::customersTypeAndWrite()
{
    // A lively service of its own: one activity step is 50 ms, syncs only on changes.
    QProcess lively;
    const QString portFile = dir_.filePath(QStringLiteral("lively-port"));
    // The sync interval is ten minutes, far longer than the waits below, so a sync after the first
    // one stands for a change.
    QVERIFY(startService(lively, portFile,
                         {QStringLiteral("--activity-interval"), QStringLiteral("50"),
                          QStringLiteral("--sync-interval"), QStringLiteral("600000")}));
    QFile file(portFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const quint16 port = quint16(file.readAll().trimmed().toUInt());
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);

    // Uses the port of this process; port_ belongs to the shared one.
    const auto open = [port](QWebSocket &socket, const QString &token) {
        QObject::connect(&socket, &QWebSocket::connected, &socket, [&socket, token] {
            socket.sendTextMessage(QString::fromUtf8(QJsonDocument(QJsonObject{{"token", token}}).toJson()));
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/events").arg(port)));
    };
    QList<QJsonObject> events;
    QWebSocket console;
    connect(&console, &QWebSocket::textMessageReceived, this,
            [&](const QString &f) { events.append(QJsonDocument::fromJson(f.toUtf8()).object()); });
    open(console, QStringLiteral("demo-token"));

    // A console signed in to the other workspace hears nobody typing here.
    const QString signedIn = callAt(base, "POST", QStringLiteral("/api/v1/auth/login"),
                                    QJsonObject{{"email", kEmail}, {"password", kPassword}}, {})
                                 .object()
                                 .value("token")
                                 .toString();
    // Signing in lands in the first workspace, so a second request swaps that token for one of the
    // other workspace.
    const QString elsewhere = callAt(base, "POST", QStringLiteral("/api/v1/auth/workspace"),
                                     QJsonObject{{"org_id", "org-brightline"}}, signedIn)
                                  .object()
                                  .value("token")
                                  .toString();
    QVERIFY(!elsewhere.isEmpty());
    QList<QJsonObject> otherEvents;
    QWebSocket other;
    connect(&other, &QWebSocket::textMessageReceived, this,
            [&](const QString &f) { otherEvents.append(QJsonDocument::fromJson(f.toUtf8()).object()); });
    open(other, elsewhere);

    // Wait for one whole message: typing with a draft, the stop, then a sync.
    QString conversation;
    QString draft;
    // Goes through the events from the start each time it is polled. The events typing "He",
    // typing "Hello", stopped and sync, all for one conversation, leave "Hello" as the draft and
    // return true at the sync. A sync that comes before the stop, such as the one sent on
    // connecting, is passed over.
    const auto seen = [&] {
        bool stopped = false;
        for (const QJsonObject &e : std::as_const(events)) {
            if (e.value("type") == QLatin1String("typing") && e.value("active") == QJsonValue(true)
                && !e.value("draft").toString().isEmpty()) {
                conversation = e.value("conversation_id").toString();
                draft = e.value("draft").toString();
                // New typing starts the search afresh. If another customer begins before the sync,
                // that conversation is followed instead, so the draft and the conversation belong
                // together.
                stopped = false;
            } else if (!conversation.isEmpty() && e.value("type") == QLatin1String("typing")
                       && e.value("conversation_id").toString() == conversation
                       && e.value("active") == QJsonValue(false)) {
                stopped = true;
            } else if (stopped && e.value("type") == QLatin1String("sync")) {
                return true;
            }
        }
        return false;
    };
    QVERIFY(QTest::qWaitFor(seen, 8000));

    // Covers everything received so far, including typing in conversations other than the one
    // followed.
    for (const QJsonObject &e : std::as_const(events)) {
        QVERIFY(e.value("type") == QLatin1String("sync") || e.value("type") == QLatin1String("typing"));
        if (e.value("type") == QLatin1String("typing")) {
            QCOMPARE(e.value("author").toString(), QStringLiteral("visitor"));
            QVERIFY(!e.value("source_id").toString().isEmpty());
            QVERIFY(e.value("active").isBool());
        }
    }
    QVERIFY(!otherEvents.isEmpty()); // its first sync
    for (const QJsonObject &e : std::as_const(otherEvents))
        QCOMPARE(e.value("type").toString(), QStringLiteral("sync"));

    // The message arrived: it ends the thread, finishes the draft, tops the
    // list and is unread.
    const QJsonArray thread =
        callAt(base, "GET", QStringLiteral("/api/v1/conversations/%1/messages").arg(conversation)).array();
    // The read mark further down names the message before the last, so there must be at least two.
    QVERIFY(thread.size() >= 2);
    const QJsonObject last = thread.last().toObject();
    QCOMPARE(last.value("author").toString(), QStringLiteral("visitor"));
    // The draft is what had been typed at the last event, so the finished text has to begin with
    // it but may be longer.
    QVERIFY2(last.value("content").toString().startsWith(draft), qPrintable(draft));
    const QJsonObject top = callAt(base, "GET", QStringLiteral("/api/v1/conversations")).array().first().toObject();
    QCOMPARE(top.value("id").toString(), conversation);
    QCOMPARE(top.value("updated_at"), last.value("created_at"));
    QCOMPARE(top.value("preview"), last.value("content"));
    const QString read = QStringLiteral("/api/v1/conversations/%1/read").arg(conversation);
    // Reads up to the message before the new one, which must then be the single unread message.
    QCOMPARE(
        callAt(base, "POST", read, QJsonObject{{"id", thread.at(thread.size() - 2).toObject().value("id")}}).status,
        200);
    QCOMPARE(callAt(base, "GET", QStringLiteral("/api/v1/conversations/%1/source").arg(conversation))
                 .object()
                 .value("unread")
                 .toInt(),
             1);

    lively.terminate();
    QVERIFY(lively.waitForFinished(3000));
}

void TstDemoService::fixedPortAndBadOptions()
{
    // Port 0 lets the system choose a free port. The inner block closes the probe again, so that
    // the service can listen on that number.
    quint16 freePort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        freePort = probe.serverPort();
    }
    QProcess fixed;
    const QString portFile = dir_.filePath(QStringLiteral("fixed-port"));
    QVERIFY(startService(fixed, portFile, {QStringLiteral("--port"), QString::number(freePort)}));
    QFile file(portFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must give the port that was asked for, not one the service chose for itself.
    QCOMPARE(file.readAll().trimmed().toUInt(), uint(freePort));
    fixed.terminate();
    QVERIFY(fixed.waitForFinished(3000));

    // A port already taken: the program says so and ends.
    QProcess taken;
    // The reverse of startService: here the error output is kept, so that the message can be read
    // below.
    taken.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // port_ is in use by the shared service, which makes listening fail.
    taken.start(program(), {QStringLiteral("--quiet"), QStringLiteral("--port"), QString::number(port_)});
    QVERIFY(taken.waitForFinished(5000));
    QCOMPARE(taken.exitCode(), 1);
    QVERIFY(taken.readAllStandardError().contains("cannot listen"));

    // The bad values are a port above 65535, negative intervals, words where numbers belong, and
    // outages that lack the second number, start with 0 or have a letter in them. The exit code is
    // 2 for these, and 1 for the port in use above.
    for (const QStringList &options :
         {QStringList{"--port", "70000"}, QStringList{"--activity-interval", "-1"}, QStringList{"--seed", "many"},
          QStringList{"--call-interval", "-1"}, QStringList{"--call-interval", "soon"}, QStringList{"--outage", "30"},
          QStringList{"--outage", "0:5"}, QStringList{"--outage", "30:x"}}) {
        // A new process for each set of options, so no exit code is left over from the one before.
        QProcess bad;
        bad.start(program(), options);
        QVERIFY(bad.waitForFinished(5000));
        QCOMPARE(bad.exitCode(), 2);
    }
}

// The last two rows ask for the language the text is already in, so it must come back unchanged
// with that language still named as the source.
void TstDemoService::translations_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("source");
    QTest::newRow("English into Spanish") << "Hello, we will check your order today."
                                          << "es" << true << "en";
    QTest::newRow("English into Brazilian Portuguese") << "Thank you!"
                                                       << "pt-BR" << true << "en";
    QTest::newRow("English into English") << "Hello there"
                                          << "en" << false << "en";
    QTest::newRow("Russian stays") << "Здравствуйте, спасибо"
                                   << "ru" << false << "ru";
}

void TstDemoService::translations()
{
    QFETCH(QString, content);
    QFETCH(QString, language);
    QFETCH(bool, translated);
    QFETCH(QString, source);
    const Answer answer = call("POST", QStringLiteral("/api/v1/conversations/1001/translation"),
                               QJsonObject{{"content", content}, {"language", language}});
    QCOMPARE(answer.status, 200);
    const QString text = answer.object().value("content").toString();
    QVERIFY(!text.isEmpty());
    // Checks both directions at once: a translated text must differ from the original, and an
    // untranslated one must equal it.
    QCOMPARE(text != content, translated);
    QCOMPARE(answer.object().value("source").toString(), source);

    // The reply language can be chosen and set back to automatic.
    const Answer chosen = call("PATCH", QStringLiteral("/api/v1/conversations/1001/translation"),
                               QJsonObject{{"language", language}});
    QCOMPARE(chosen.status, 200);
    QCOMPARE(chosen.object().value("manual_language").toString(), language);
    QCOMPARE(
        call("PATCH", QStringLiteral("/api/v1/conversations/1001/translation"), QJsonObject{{"language", ""}}).status,
        200);
}

void TstDemoService::outagesRefuseThenRecover()
{
    QProcess flaky;
    const QString portFile = dir_.filePath(QStringLiteral("flaky-port"));
    // Waiting for the start is not upset by the outages, because startService looks at the port
    // file and sends no request.
    QVERIFY(startService(flaky, portFile,
                         {QStringLiteral("--outage"), QStringLiteral("1:1"), QStringLiteral("--activity-interval"),
                          QStringLiteral("0")}));
    QFile file(portFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(file.readAll().trimmed().toUInt());

    // Down for a second every second: a request fails (no HTTP status at
    // all), and a later one is answered again.
    QVERIFY(QTest::qWaitFor([&] { return callAt(base, "GET", QStringLiteral("/api/v1/me")).status == 0; }, 15000));
    // The order of the two waits matters. A 200 by itself could come from before the first outage;
    // after a failed request it shows that the service came back.
    QVERIFY(QTest::qWaitFor([&] { return callAt(base, "GET", QStringLiteral("/api/v1/me")).status == 200; }, 15000));
    flaky.terminate();
    QVERIFY(flaky.waitForFinished(3000));
}

// Takes a project's help center from nothing to saved, published and offline again, then through
// setting up a domain. The revision number ties the steps together, so each request depends on the
// answers before it.
void TstDemoService::helpCenterPublishesAndConnectsADomain()
{
    // Northwind's help center is published; Helio's was never saved.
    const QString northwind = QStringLiteral("/api/v1/projects/p-northwind/help-center");
    QJsonObject published = call("GET", northwind).object();
    QCOMPARE(published.value("live"), QJsonValue(true));
    QVERIFY(!published.value("definition").toObject().value("entries").toArray().isEmpty());
    const QString helio = QStringLiteral("/api/v1/projects/p-helio/help-center");
    QJsonObject fresh = call("GET", helio).object();
    // A project that was never saved still answers, with a null definition and revision 0, and
    // that 0 is what its first save has to send.
    QVERIFY(fresh.value("definition").isNull());
    QCOMPARE(fresh.value("revision").toInt(), 0);
    // Refused as long as nothing has been saved; the same address takes a domain further down.
    QCOMPARE(call("PUT", helio + "/domain", QJsonObject{{"hostname", "help.helio.example"}}).status, 409);

    QJsonObject definition{{"slug", "helio"}, {"name", "Helio Cloud"}};
    // A save must name the revision it is based on. The stored one is 0, so 5 is a conflict, while
    // 0 is accepted and makes it 1. This keeps one editor from overwriting changes another has
    // saved meanwhile.
    QCOMPARE(call("PUT", helio, QJsonObject{{"definition", definition}, {"revision", 5}}).status, 409);
    const Answer saved = call("PUT", helio, QJsonObject{{"definition", definition}, {"revision", 0}});
    QCOMPARE(saved.status, 200);
    QCOMPARE(saved.object().value("revision").toInt(), 1);
    // Publishing names the saved revision, and published_revision below must show that same
    // number.
    QCOMPARE(call("POST", helio + "/publish", QJsonObject{{"revision", 1}}).status, 200);
    fresh = call("GET", helio).object();
    QCOMPARE(fresh.value("public_slug").toString(), QStringLiteral("helio"));
    QCOMPARE(fresh.value("published_revision").toInt(), 1);
    // Takes the site offline. The domain is set up after this, so the site need not be live for
    // that.
    QCOMPARE(call("DELETE", helio + "/publish").status, 200);
    QCOMPARE(call("GET", helio).object().value("live"), QJsonValue(false));

    // The custom domain waits for DNS, sets up HTTPS, then is ready.
    QJsonObject domain = call("PUT", helio + "/domain", QJsonObject{{"hostname", " Help.Helio.example "}}).object();
    // The blanks around the name are removed and its capitals lowered before it is stored.
    QCOMPARE(domain.value("hostname").toString(), QStringLiteral("help.helio.example"));
    QCOMPARE(domain.value("state").toString(), QStringLiteral("pending_dns"));
    QCOMPARE(domain.value("records").toArray().size(), 2);
    // The looks follow each other without a pause, so the domain must be ready within four
    // requests. The limit keeps a state that does not move on from looping for ever.
    for (int look = 0; look < 4 && !domain.value("ready").toBool(); ++look)
        domain = call("GET", helio + "/domain").object();
    QCOMPARE(domain.value("ready"), QJsonValue(true));
    domain = call("DELETE", helio + "/domain").object();
    // Removing the domain answers with its new state, so no further request is needed to see that
    // it is gone.
    QCOMPARE(domain.value("configured"), QJsonValue(false));
    // Another workspace's project is not reachable.
    QCOMPARE(call("GET", QStringLiteral("/api/v1/projects/p-brightline/help-center")).status, 404);
}

QUORVIA_TEST_GUILESS_MAIN(TstDemoService)
#include "tst_demo_service.moc"
