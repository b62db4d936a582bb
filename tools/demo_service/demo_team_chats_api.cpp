// The team chats of the demo: a few direct and group chats with colleagues,
// their messages (paged with "before"), read marks, sending with a client
// id, attachments, the participants editor and forwards from conversations.
// A colleague answers now and then, a few seconds after the operator wrote.
#include "demo_api.h"
#include "demo_router.h"
#include "demo_state.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <memory>

namespace demo {

namespace {

// The operator's id in the team chats, whichever session is signed in. It is a plain C string, so
// it is converted wherever a QString is needed.
constexpr auto kDemoTeamSelf = "u-demo";
constexpr int kDemoTeamPage = 50;

// The row goes to the console as it stands, so it repeats things kept elsewhere: its "members" is
// the count of the id list, and its "preview" follows the latest message. Whoever changes the list
// must update the row as well.
struct DemoTeamChat
{
    QJsonObject row; // id, kind, name, preview, unread, members
    QStringList members;
    // Oldest first, with rising ids. Paging with "before" depends on this order.
    QList<QJsonObject> messages;
};

struct DemoTeamStore
{
    QList<DemoTeamChat> chats;
    QSet<QString> clientIds; // messages and forwards already taken
    // One counter serves all chats, so a message id is unique across them and rises in the order
    // of creation.
    qint64 nextId = 1000;
    int nextChat = 1;
};

// Built once at the first call and shared from then on, so the reference stays valid.
const QList<QPair<QString, QString>> &demoTeamPeople()
{
    static const QList<QPair<QString, QString>> people{{QString::fromLatin1(kDemoTeamSelf),
                                                        QStringLiteral("Alex Morgan")},
                                                       {QStringLiteral("u-maya"), QStringLiteral("Maya Lindqvist")},
                                                       {QStringLiteral("u-omar"), QStringLiteral("Omar Haddad")},
                                                       {QStringLiteral("u-lena"), QStringLiteral("Lena Petrova")},
                                                       {QStringLiteral("u-jonas"), QStringLiteral("Jonas Becker")}};
    return people;
}

// An id outside the list still gets a name, because chats can be created with any member ids the
// request gives.
QString demoTeamName(const QString &userId)
{
    for (const auto &[id, name] : demoTeamPeople()) {
        if (id == userId)
            return name;
    }
    return QStringLiteral("Colleague");
}

// The argument counts backwards, so 300 means five minutes ago. Times are UTC with milliseconds.
QString demoTeamNow(qint64 secondsAgo = 0)
{
    return QDateTime::currentDateTimeUtc().addSecs(-secondsAgo).toString(Qt::ISODateWithMs);
}

// Each call takes the next id, so the messages of one chat must be created in the order they are
// added. The attachments and source keys are present even when they hold nothing, which gives all
// messages the same shape.
QJsonObject demoTeamMessage(DemoTeamStore &store, const QString &sender, const QString &content, qint64 secondsAgo = 0)
{
    return QJsonObject{{QStringLiteral("id"), store.nextId++},
                       {QStringLiteral("sender_id"), sender},
                       {QStringLiteral("sender_name"), demoTeamName(sender)},
                       {QStringLiteral("content"), content},
                       {QStringLiteral("created_at"), demoTeamNow(secondsAgo)},
                       {QStringLiteral("attachments"), QJsonArray()},
                       {QStringLiteral("source"), QJsonValue::Null}};
}

// The one way messages enter a chat, as it keeps the preview in step. Pass true for unread when a
// colleague wrote, and false for the operator's own messages. A message without text leaves an
// empty preview.
void demoTeamAdd(DemoTeamChat &chat, const QJsonObject &message, bool unread)
{
    chat.messages.append(message);
    chat.row.insert(QStringLiteral("preview"), message.value(QStringLiteral("content")));
    if (unread)
        chat.row.insert(QStringLiteral("unread"), chat.row.value(QStringLiteral("unread")).toInt() + 1);
}

// The preview stays null until the first message is added, which tells a new chat from one whose
// last message has no text.
DemoTeamChat demoTeamChat(const QString &id, const QString &kind, const QString &name, const QStringList &members)
{
    DemoTeamChat chat;
    chat.row = QJsonObject{{QStringLiteral("id"), id},     {QStringLiteral("kind"), kind},
                           {QStringLiteral("name"), name}, {QStringLiteral("preview"), QJsonValue::Null},
                           {QStringLiteral("unread"), 0},  {QStringLiteral("members"), members.size()}};
    chat.members = members;
    return chat;
}

std::shared_ptr<DemoTeamStore> seedDemoTeam()
{
    auto store = std::make_shared<DemoTeamStore>();
    const QString self = QString::fromLatin1(kDemoTeamSelf);
    // The chats are built as local values and copied into the store at the end, so all seeding
    // must be done before that copy.
    DemoTeamChat leads = demoTeamChat(
        QStringLiteral("tc-leads"), QStringLiteral("group"), QStringLiteral("Support leads"),
        {self, QStringLiteral("u-maya"), QStringLiteral("u-omar"), QStringLiteral("u-lena")});
    // A long history, so "Load earlier messages" has something to fetch.
    for (int i = 0; i < 120; ++i) {
        // The senders take turns by remainder: the operator for 0, then u-maya, then u-omar.
        const QString sender = i % 3 == 0 ? self : (i % 3 == 1 ? QStringLiteral("u-maya") : QStringLiteral("u-omar"));
        // The notes lie ten minutes apart, from 120 * 600 seconds (20 hours) ago up to 10 minutes
        // ago. They take the ids 1000 to 1119, so both time and id rise through the chat.
        demoTeamAdd(leads,
                    demoTeamMessage(*store, sender, QStringLiteral("Shift note %1: queue is under control.").arg(i + 1),
                                    (120 - i) * 600),
                    false);
    }
    // Added after the loop and only 300 seconds old, so it is both the newest and the only unread
    // message here. With it the chat has 121 messages, read as pages of 50, 50 and 21.
    demoTeamAdd(
        leads,
        demoTeamMessage(*store, QStringLiteral("u-lena"),
                        QStringLiteral("Can someone pick up the refund questions today? See https://status.quorvia.io"),
                        300),
        true);
    DemoTeamChat billing = demoTeamChat(QStringLiteral("tc-billing"), QStringLiteral("group"),
                                        QStringLiteral("Billing escalations"),
                                        {self, QStringLiteral("u-omar"), QStringLiteral("u-jonas")});
    // This message is older than the ones above yet has a higher id. That does no harm, since
    // order matters only within one chat.
    demoTeamAdd(billing,
                demoTeamMessage(*store, QStringLiteral("u-jonas"), QStringLiteral("Invoice #4410 was charged twice."),
                                7200),
                false);
    DemoTeamChat maya = demoTeamChat(QStringLiteral("tc-maya"), QStringLiteral("direct"),
                                     QStringLiteral("Maya Lindqvist"), {self, QStringLiteral("u-maya")});
    demoTeamAdd(maya, demoTeamMessage(*store, QStringLiteral("u-maya"), QStringLiteral("Lunch at one?"), 1800), true);
    // Gets no message, so the list also has a chat with a null preview.
    DemoTeamChat omar = demoTeamChat(QStringLiteral("tc-omar"), QStringLiteral("direct"), QStringLiteral("Omar Haddad"),
                                     {self, QStringLiteral("u-omar")});
    store->chats = {leads, billing, maya, omar};
    return store;
}

// The pointer leads into the store's list and goes stale once a chat is added. Use it within one
// request and search again by id later.
DemoTeamChat *demoTeamFind(DemoTeamStore &store, const QString &id)
{
    for (DemoTeamChat &chat : store.chats) {
        if (chat.row.value(QStringLiteral("id")).toString() == id)
            return &chat;
    }
    return nullptr;
}

// A colleague of the chat answers a few seconds later, now and then.
void demoTeamMaybeAnswer(const std::shared_ptr<DemoTeamStore> &store, const QString &chatId)
{
    // One call in three stays without an answer.
    if (QRandomGenerator::global()->bounded(3) == 0)
        return;
    static const QStringList answers{QStringLiteral("On it."), QStringLiteral("Thanks, noted!"),
                                     QStringLiteral("Give me five minutes."), QStringLiteral("👍"),
                                     QStringLiteral("I will check with billing and come back.")};
    // A waiting timer must not keep the store alive, so it holds a weak pointer and does nothing
    // if the store is gone when it fires.
    const std::weak_ptr<DemoTeamStore> weak = store;
    // The delay is between 2000 and 5999 milliseconds. The answer list is static, so the lambda
    // can use it without capturing it.
    QTimer::singleShot(2000 + QRandomGenerator::global()->bounded(4000), [weak, chatId] {
        const std::shared_ptr<DemoTeamStore> alive = weak.lock();
        // Searched by id when the timer fires, because a chat created in the meantime moves the
        // entries of the list.
        DemoTeamChat *chat = alive ? demoTeamFind(*alive, chatId) : nullptr;
        if (!chat)
            return;
        // The members are read at this moment, so someone removed since the message was sent does
        // not answer. The list can be empty after an edit that leaves the operator alone, and
        // there would be nobody to pick.
        QStringList others = chat->members;
        others.removeAll(QString::fromLatin1(kDemoTeamSelf));
        if (others.isEmpty())
            return;
        const QString sender = others.at(QRandomGenerator::global()->bounded(int(others.size())));
        const QString text = answers.at(QRandomGenerator::global()->bounded(int(answers.size())));
        demoTeamAdd(*chat, demoTeamMessage(*alive, sender, text), true);
    });
}

// The one file of a multipart/form-data body: its name and bytes.
bool demoTeamFormFile(const fake::Request &request, QString *name, QByteArray *bytes)
{
    const QByteArray type = request.header("Content-Type");
    const int at = type.indexOf("boundary=");
    // Without a boundary the parts cannot be told apart. The outputs are written only on success.
    if (at < 0)
        return false;
    // The 9 skips the text "boundary=". A value in quotes loses its first and last character
    // below.
    QByteArray boundary = type.mid(at + 9).trimmed();
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    // In the body each boundary is preceded by two dashes that the header does not include.
    const QByteArray delimiter = "--" + boundary;
    qsizetype from = 0;
    while ((from = request.body.indexOf(delimiter, from)) >= 0) {
        from += delimiter.size();
        // A blank line ends the headers of a part. After the closing delimiter there is normally
        // none, so a form without a file ends here with false.
        const qsizetype headersEnd = request.body.indexOf("\r\n\r\n", from);
        if (headersEnd < 0)
            return false;
        const QByteArray headers = request.body.mid(from, headersEnd - from);
        static const QRegularExpression fileName(QStringLiteral("filename=\"([^\"]*)\""));
        const QRegularExpressionMatch match = fileName.match(QString::fromUtf8(headers));
        // The next delimiter marks the end of this part; a part that is never closed is not
        // accepted.
        const qsizetype next = request.body.indexOf(delimiter, headersEnd);
        // Plain form fields have no filename and are passed over. The content starts 4 bytes after
        // the header end, past the blank line, and stops 2 bytes before the next delimiter, whose
        // line break is not part of the file. With the header end at 100 and the next delimiter at
        // 111, that is 5 bytes from 104.
        if (match.hasMatch() && next > 0) {
            *name = match.captured(1);
            *bytes = request.body.mid(headersEnd + 4, next - headersEnd - 4 - 2);
            return true;
        }
    }
    return false;
}

QJsonArray demoTeamRows(const DemoTeamStore &store)
{
    QJsonArray rows;
    for (const DemoTeamChat &chat : store.chats)
        rows.append(chat.row);
    return rows;
}

} // namespace

void addTeamChatRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;
    // Handlers share this store by pointer but hold the state by reference, so the state must
    // outlive them.
    const std::shared_ptr<DemoTeamStore> store = seedDemoTeam();

    router.add("GET", QStringLiteral("/team-chats"), Access::SignedIn,
               [store](const Call &) { return ok(demoTeamRows(*store)); });
    router.add("GET", QStringLiteral("/team-chats/people"), Access::SignedIn, [](const Call &) {
        QJsonArray people;
        for (const auto &[id, name] : demoTeamPeople())
            people.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}});
        // The operator is among the people too, and user_id tells the console which entry that is.
        return ok(QJsonObject{{QStringLiteral("user_id"), QString::fromLatin1(kDemoTeamSelf)},
                              {QStringLiteral("people"), people}});
    });
    router.add("POST", QStringLiteral("/team-chats"), Access::SignedIn, [store](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        // Any kind other than "group" is treated as direct, including a missing one.
        const bool group = body.value(QStringLiteral("kind")).toString() == u"group";
        // The operator goes first and repeated ids are dropped: u-maya, u-demo, u-maya becomes
        // u-demo, u-maya. The comparison of direct chats below depends on this order.
        QStringList members{QString::fromLatin1(kDemoTeamSelf)};
        for (const QJsonValue &id : body.value(QStringLiteral("members")).toArray()) {
            if (!members.contains(id.toString()))
                members.append(id.toString());
        }
        // One member means that only the operator is left, because the request named nobody else.
        if (members.size() < 2)
            return fail(400, QStringLiteral("Choose chat participants"));
        QString name = body.value(QStringLiteral("name")).toString().trimmed();
        if (group && name.isEmpty())
            return fail(400, QStringLiteral("Enter a chat name"));
        // A direct chat takes its colleague's name, whatever name was sent. If one with the same
        // members exists, its id is returned with 200 instead of 201, so choosing u-maya opens the
        // seeded tc-maya.
        if (!group) {
            name = demoTeamName(members.at(1));
            for (const DemoTeamChat &chat : std::as_const(store->chats)) {
                if (chat.row.value(QStringLiteral("kind")).toString() == u"direct" && chat.members == members)
                    return ok(QJsonObject{{QStringLiteral("id"), chat.row.value(QStringLiteral("id"))}}, 200);
            }
        }
        const QString id = QStringLiteral("tc-new-%1").arg(store->nextChat++);
        // New chats go to the front and the list is shown in this order. Adding one makes pointers
        // from demoTeamFind stale.
        store->chats.prepend(
            demoTeamChat(id, group ? QStringLiteral("group") : QStringLiteral("direct"), name, members));
        return ok(QJsonObject{{QStringLiteral("id"), id}}, 201);
    });
    router.add("GET", QStringLiteral("/team-chats/{}/members"), Access::SignedIn, [store](const Call &call) {
        DemoTeamChat *chat = demoTeamFind(*store, call.param(0));
        if (!chat)
            return fail(404, QStringLiteral("Team chat not found"));
        const bool group = chat->row.value(QStringLiteral("kind")).toString() == u"group";
        QJsonArray rows;
        for (const QString &id : std::as_const(chat->members)) {
            // Only the operator can manage, and only in a group, in line with the edit route,
            // which refuses direct chats.
            rows.append(QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("can_manage"), group && id == QLatin1String(kDemoTeamSelf)}});
        }
        return ok(rows);
    });
    router.add("PATCH", QStringLiteral("/team-chats/{}/members"), Access::SignedIn, [store](const Call &call) {
        DemoTeamChat *chat = demoTeamFind(*store, call.param(0));
        if (!chat)
            return fail(404, QStringLiteral("Team chat not found"));
        if (chat->row.value(QStringLiteral("kind")).toString() != u"group")
            return fail(403, QStringLiteral("Only the chat creator or administrator can edit participants"));
        const QJsonObject body = call.request.json().toObject();
        const QString name = body.value(QStringLiteral("name")).toString().trimmed();
        if (name.isEmpty())
            return fail(400, QStringLiteral("Enter a chat name"));
        QStringList members;
        for (const QJsonValue &id : body.value(QStringLiteral("members")).toArray())
            members.append(id.toString());
        // The operator is put back when the request leaves them out, so an edit cannot remove them
        // from the chat.
        if (!members.contains(QLatin1String(kDemoTeamSelf)))
            members.prepend(QString::fromLatin1(kDemoTeamSelf));
        // The id list and the count in the row change together, after all checks have passed.
        // Messages of removed members stay in the history.
        chat->members = members;
        chat->row.insert(QStringLiteral("name"), name);
        chat->row.insert(QStringLiteral("members"), members.size());
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    router.add("GET", QStringLiteral("/team-chats/{}/messages"), Access::SignedIn, [store](const Call &call) {
        DemoTeamChat *chat = demoTeamFind(*store, call.param(0));
        if (!chat)
            return fail(404, QStringLiteral("Team chat not found"));
        const QString before = call.query(QStringLiteral("before"));
        // Without "before" the page ends at the newest message.
        qsizetype end = chat->messages.size();
        if (!before.isEmpty()) {
            // Text that is not a number becomes 0. No message has a lower id, so the page is then
            // empty.
            const qint64 limit = before.toLongLong();
            // Counts the messages with a lower id, so the named message itself is left out. In
            // tc-leads as seeded, the first page holds ids 1071 to 1120; before=1071 then gives an
            // end of 71 and the ids 1021 to 1070.
            end = 0;
            while (end < chat->messages.size()
                   && chat->messages.at(end).value(QStringLiteral("id")).toInteger() < limit)
                ++end;
        }
        QJsonArray page;
        // The start is held at 0 when fewer than a full page remain. The page itself stays oldest
        // first.
        for (qsizetype i = std::max<qsizetype>(0, end - kDemoTeamPage); i < end; ++i)
            page.append(chat->messages.at(i));
        return ok(page);
    });
    router.add("POST", QStringLiteral("/team-chats/{}/read"), Access::SignedIn, [store](const Call &call) {
        DemoTeamChat *chat = demoTeamFind(*store, call.param(0));
        if (!chat)
            return fail(404, QStringLiteral("Team chat not found"));
        chat->row.insert(QStringLiteral("unread"), 0);
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    router.add("POST", QStringLiteral("/team-chats/{}/messages"), Access::SignedIn, [store, &state](const Call &call) {
        DemoTeamChat *chat = demoTeamFind(*store, call.param(0));
        if (!chat)
            return fail(404, QStringLiteral("Team chat not found"));
        const QJsonObject body = call.request.json().toObject();
        const QString clientId = body.value(QStringLiteral("client_id")).toString();
        // The same client id again is the same message.
        for (const QJsonObject &message : std::as_const(chat->messages)) {
            if (!clientId.isEmpty() && message.value(QStringLiteral("client_id")).toString() == clientId)
                return ok(message, 200);
        }
        QJsonArray attachments;
        // Ids that the state does not know are skipped without an error. The record is copied into
        // the message, so later changes to the stored record do not reach it by themselves.
        for (const QJsonValue &id : body.value(QStringLiteral("attachments")).toArray()) {
            if (const StoredAttachment *stored = state.attachment(id.toString()))
                attachments.append(stored->record);
        }
        const QString content = body.value(QStringLiteral("content")).toString();
        // Spaces alone are no message, but an attachment without text is. Trimming serves only
        // this test; the text is stored as typed. The check comes before the message is built, so
        // a refused one takes no id.
        if (content.trimmed().isEmpty() && attachments.isEmpty())
            return fail(400, QStringLiteral("Invalid request"));
        QJsonObject message = demoTeamMessage(*store, QString::fromLatin1(kDemoTeamSelf), content);
        // The client id and attachments must be set before the message is added, because the chat
        // stores a copy. Without the client id in that copy, a repeated send would not be
        // recognised.
        message.insert(QStringLiteral("client_id"), clientId);
        message.insert(QStringLiteral("attachments"), attachments);
        demoTeamAdd(*chat, message, false);
        demoTeamMaybeAnswer(store, call.param(0));
        return ok(message, 201);
    });
    router.add(
        "POST", QStringLiteral("/team-chats/{}/attachments"), Access::SignedIn, [store, &state](const Call &call) {
            if (!demoTeamFind(*store, call.param(0)))
                return fail(404, QStringLiteral("Team chat not found"));
            QString name;
            QByteArray bytes;
            if (!demoTeamFormFile(call.request, &name, &bytes) || name.isEmpty())
                return fail(400, QStringLiteral("Could not upload attachment"));
            // The limit is 20 * 1024 * 1024 bytes, and a file of exactly that size still passes.
            if (bytes.size() > 20'971'520)
                return fail(413, QStringLiteral("Files must be no larger than 20 MB"));
            // The type is judged by the file name alone, without looking at the bytes. An unknown
            // extension gives a general type and so the kind "file".
            const QString mime = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
            const QString kind = mime.startsWith(u"image/") ? QStringLiteral("photo") : QStringLiteral("file");
            // The file goes to the shared state, not into the chat. It shows up there only when a
            // later message lists its id.
            const QString id = state.storeAttachment(QJsonObject{{QStringLiteral("kind"), kind},
                                                                 {QStringLiteral("name"), name},
                                                                 {QStringLiteral("mime"), mime},
                                                                 {QStringLiteral("size"), bytes.size()},
                                                                 {QStringLiteral("state"), QStringLiteral("ready")}},
                                                     bytes);
            // The record is read back from the state, so the reply shows what was stored there
            // under the new id.
            return ok(state.attachment(id)->record, 201);
        });
    router.add("DELETE", QStringLiteral("/team-chats/{}/attachments/{}"), Access::SignedIn, [](const Call &) {
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    router.add("POST", QStringLiteral("/team-chats/{}/forward"), Access::SignedIn, [store](const Call &call) {
        DemoTeamChat *chat = demoTeamFind(*store, call.param(0));
        if (!chat)
            return fail(404, QStringLiteral("Not found"));
        const QJsonObject body = call.request.json().toObject();
        const QString clientId = body.value(QStringLiteral("client_id")).toString();
        const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
        // The comment may be empty but must be sent as a string; leaving it out is refused.
        if (clientId.isEmpty() || messages.isEmpty() || !body.value(QStringLiteral("comment")).isString())
            return fail(400, QStringLiteral("Invalid request"));
        // The same client id again is the same forward: taken once.
        if (!store->clientIds.contains(clientId)) {
            // Unlike the client ids of sent messages, these are remembered for all chats together,
            // so a repeat aimed at another chat adds nothing either.
            store->clientIds.insert(clientId);
            for (const QJsonValue &id : messages) {
                // Each forwarded id becomes a message of its own with no text; what was forwarded
                // is described in its source.
                QJsonObject message = demoTeamMessage(*store, QString::fromLatin1(kDemoTeamSelf), QString());
                // The source is sample data: only its content and message_id depend on the
                // request. For an id 42 the content reads "Forwarded message 42".
                message.insert(QStringLiteral("source"),
                               QJsonObject{{QStringLiteral("name"), QStringLiteral("Customer conversation")},
                                           {QStringLiteral("project"), QStringLiteral("Web shop")},
                                           {QStringLiteral("channel"), QStringLiteral("Website")},
                                           {QStringLiteral("author"), QStringLiteral("customer")},
                                           {QStringLiteral("content"),
                                            QStringLiteral("Forwarded message %1").arg(id.toVariant().toString())},
                                           {QStringLiteral("conversation_id"), QStringLiteral("c-1")},
                                           {QStringLiteral("message_id"), id},
                                           {QStringLiteral("org_id"), QStringLiteral("org-demo")}});
                demoTeamAdd(*chat, message, false);
            }
            const QString comment = body.value(QStringLiteral("comment")).toString();
            // The forwarded messages have just left the preview empty. A comment is added after
            // them, so it reads last and fills the preview; without one, the count is put there
            // instead.
            if (!comment.isEmpty())
                demoTeamAdd(*chat, demoTeamMessage(*store, QString::fromLatin1(kDemoTeamSelf), comment), false);
            else
                chat->row.insert(QStringLiteral("preview"),
                                 QStringLiteral("Forwarded %1 messages").arg(messages.size()));
        }
        // A repeated forward gets the same reply as the first, so a client can send it again after
        // losing the answer.
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
}

} // namespace demo
