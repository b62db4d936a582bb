/*
 * Builds the starting data of the demo in memory: the team, a set of hand-written conversations, a
 * table of many short ones and one thread of 600 messages. Times are counted back from the moment
 * passed in, so the inbox looks recent whenever it is built. Seeder appends conversations,
 * messages and events to the shared Data and keeps ids and last-activity times in step, while Dice
 * supplies the drawn times and choices. The team has to be filled in first, because Seeder looks
 * up author names there. The order of the remaining steps matters as well, since message ids
 * follow creation order and a drawn value depends on the draws before it.
 */
#include "demo_data.h"

#include <QRandomGenerator>

namespace demo {

namespace {

// These are seconds, to go with QDateTime::addSecs().
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
// As a 64-bit constant it keeps sums like 3 * kDay + 2 * kHour, 266400 seconds, in 64-bit
// arithmetic.
constexpr qint64 kDay = 24 * kHour;

// Builds conversations and their messages with times counted back from now.
// A reference that open() or reply() returns is valid until the next open().
class Seeder
{
public:
    // Keeps a reference to the data, which must outlive the seeder, and its own copy of the moment
    // the times are counted from.
    Seeder(Data &data, QDateTime now) : data_(data), now_(std::move(now)) {}

    // Adds a conversation with its identity and channel; status, agent, unread count and the like
    // are set by the caller through the returned reference. Ids are not checked for duplicates, so
    // the callers have to choose different ones.
    Conversation &open(const QString &id, const QString &orgId, const QString &projectId, const QString &name,
                       const QString &channelKind, const QString &channel)
    {
        Conversation c;
        c.id = id;
        c.orgId = orgId;
        c.projectId = projectId;
        c.name = name;
        c.channelKind = channelKind;
        c.channel = channel;
        data_.conversations.append(c);
        // Refers to the element in the list and not to the local c, so what the caller sets
        // afterwards ends up in the data.
        return data_.conversations.last();
    }

    const QDateTime &now() const { return now_; }

    // Finds a conversation that was opened earlier, for changes after its reference has expired.
    Conversation &conversation(const QString &id)
    {
        for (Conversation &c : data_.conversations) {
            if (c.id == id)
                return c;
        }
        // The id must exist. Reaching this point is undefined behaviour, not an error that can be
        // handled.
        Q_UNREACHABLE();
    }

    // Takes an age, so a larger number means an earlier message.
    void visitor(Conversation &c, qint64 secondsAgo, const QString &text, const QString &pageUrl = {})
    {
        visitorAt(c, now_.addSecs(-secondsAgo), text, pageUrl);
    }

    // Adds a message from the customer. The unread count is left alone; callers set it by hand to
    // match the closing messages they write.
    void visitorAt(Conversation &c, const QDateTime &at, const QString &text, const QString &pageUrl = {})
    {
        Message m = base(at, text);
        m.author = QStringLiteral("visitor");
        // Copied from the conversation at this moment, so changing its name later does not reach
        // messages already added.
        m.authorName = c.name;
        m.pageUrl = pageUrl;
        add(c, std::move(m));
    }

    // A reply of a team member; outside channels report how far it got.
    Message &reply(Conversation &c, qint64 secondsAgo, const QString &userId, const QString &text,
                   const QString &delivery = {})
    {
        // An empty delivery, the default, is used for channels that report none.
        return replyAt(c, now_.addSecs(-secondsAgo), userId, text, delivery);
    }

    // Adds a message by a team member and returns the stored one, so that the caller can go on to
    // add a translation or mark it as internal.
    Message &replyAt(Conversation &c, const QDateTime &at, const QString &userId, const QString &text,
                     const QString &delivery = {})
    {
        Message m = base(at, text);
        m.author = QStringLiteral("operator");
        m.senderId = userId;
        // Looked up in the members already seeded; an id that is missing there leaves the name
        // empty.
        m.authorName = memberName(userId);
        m.delivery = delivery;
        // Built from the message's own id, so message 7 gets "seed-7" and no two seeded replies
        // share one.
        m.clientId = QStringLiteral("seed-%1").arg(m.id);
        return add(c, std::move(m));
    }

    // The relative form of noteAt(), with the age counted in seconds.
    void note(Conversation &c, qint64 secondsAgo, const QString &userId, const QString &text)
    {
        noteAt(c, now_.addSecs(-secondsAgo), userId, text);
    }

    // A note is a team reply with the internal flag, and so has the same author data and client
    // id, but no delivery.
    void noteAt(Conversation &c, const QDateTime &at, const QString &userId, const QString &text)
    {
        // Has to be a reference: with a copy the flag below would be set on a message that is then
        // thrown away.
        Message &m = replyAt(c, at, userId, text);
        m.internal = true;
    }

    // The assistant of a bot scenario answers on behalf of the team.
    void assistant(Conversation &c, qint64 secondsAgo, const QString &text)
    {
        // Counted back from now like the other relative forms, so hand-written scripts can mix
        // them freely.
        assistantAt(c, now_.addSecs(-secondsAgo), text);
    }

    // The message has the author kind of a team member but gets no sender id and no client id; the
    // fixed name shows that no person wrote it.
    void assistantAt(Conversation &c, const QDateTime &at, const QString &text)
    {
        Message m = base(at, text);
        m.author = QStringLiteral("operator");
        m.authorName = QStringLiteral("Assistant");
        add(c, std::move(m));
    }

    // The relative form leaves out the reason; eventAt() takes one.
    void event(Conversation &c, qint64 secondsAgo, const QString &kind, const QString &actorId)
    {
        eventAt(c, now_.addSecs(-secondsAgo), kind, actorId);
    }

    // Events go to a list of their own, in the order of the calls and without sorting. Unlike a
    // message, an event does not move the conversation's last-activity time.
    void eventAt(Conversation &c, const QDateTime &at, const QString &kind, const QString &actorId,
                 const QString &reason = {})
    {
        // The fields are filled by position, and the reason comes before the actor's name here
        // although it is the last parameter. The name is stored as text, so the actor must be
        // known by now.
        c.events.append(Event{kind, reason, memberName(actorId), at});
    }

    // Searches the members by user id and gives an empty string when nobody matches.
    QString memberName(const QString &userId) const
    {
        for (const Member &member : data_.members) {
            if (member.userId == userId)
                return member.name;
        }
        return {};
    }

private:
    // The part shared by the message kinds. It takes the next id, so calling the helpers in time
    // order also makes the ids rise with time.
    Message base(const QDateTime &at, const QString &text)
    {
        Message m;
        // Uses the current value and then advances it; the counter lives in Data, so ids go on
        // across conversations.
        m.id = data_.nextMessageId++;
        m.content = text;
        m.createdAt = at;
        return m;
    }

    // Stores a message and keeps the conversation's last activity at its newest message.
    Message &add(Conversation &c, Message m)
    {
        // The time moves forward and not back: after messages 25 and then 40 minutes old, it stays
        // at 25 minutes ago. An invalid time means that there was no message yet.
        if (!c.updatedAt.isValid() || m.createdAt > c.updatedAt)
            c.updatedAt = m.createdAt;
        // The creation time is read above because the message is moved away here.
        c.messages.append(std::move(m));
        // Points into the message list, which may be moved when the conversation gets another
        // message; the callers use the reference at once and then drop it.
        return c.messages.last();
    }

    Data &data_;
    // In UTC, since seedData() converts it before handing it over.
    QDateTime now_;
};

// Fills in who and what the conversations refer to. The ids are plain strings with nothing to
// check them, so an agent, project or workspace named further below has to be spelled as it is
// here.
void seedTeam(Data &d)
{
    // The signed-in operator carries the same user id as the first member, which ties messages and
    // assignments by "u-jordan" to this account.
    d.me = Operator{QStringLiteral("u-jordan"),   QString::fromUtf16(kDemoEmail), QString::fromUtf16(kDemoPassword),
                    QStringLiteral("Jordan Lee"), QStringLiteral("en"),           true};

    // Jordan is owner of the first workspace and operator in the second, so both roles can be seen
    // with one sign-in.
    d.workspaces = {
        {QStringLiteral("org-demo"), QStringLiteral("Quorvia Demo"), QStringLiteral("owner")},
        {QStringLiteral("org-brightline"), QStringLiteral("Brightline Labs"), QStringLiteral("operator")},
    };
    // The middle value is the id of the workspace the project belongs to.
    d.projects = {
        {QStringLiteral("p-northwind"), QStringLiteral("org-demo"), QStringLiteral("Northwind Store")},
        {QStringLiteral("p-helio"), QStringLiteral("org-demo"), QStringLiteral("Helio Cloud")},
        {QStringLiteral("p-brightline"), QStringLiteral("org-brightline"), QStringLiteral("Brightline App")},
    };
    // The two projects of the demo workspace, shared by the two members who work on both.
    const QStringList both{QStringLiteral("p-northwind"), QStringLiteral("p-helio")};
    // The two lists at the end of a member are workspaces and then projects, and the projects
    // named belong to those workspaces. Marco has p-helio alone, while Jordan has all three
    // projects.
    d.members = {
        {QStringLiteral("u-jordan"),
         QStringLiteral("Jordan Lee"),
         QString::fromUtf16(kDemoEmail),
         QStringLiteral("owner"),
         {QStringLiteral("org-demo"), QStringLiteral("org-brightline")},
         both + QStringList{QStringLiteral("p-brightline")}},
        {QStringLiteral("u-priya"),
         QStringLiteral("Priya Nair"),
         QStringLiteral("priya@quorvia.io"),
         QStringLiteral("operator"),
         {QStringLiteral("org-demo")},
         both},
        {QStringLiteral("u-marco"),
         QStringLiteral("Marco Rossi"),
         QStringLiteral("marco@quorvia.io"),
         QStringLiteral("operator"),
         {QStringLiteral("org-demo")},
         {QStringLiteral("p-helio")}},
        {QStringLiteral("u-sam"),
         QStringLiteral("Sam Carter"),
         QStringLiteral("sam@brightline.example"),
         QStringLiteral("owner"),
         {QStringLiteral("org-brightline")},
         {QStringLiteral("p-brightline")}},
    };
}

// Hand-written conversations of the shop project. Each block is finished before the next open(),
// which may move the list and leave the earlier reference dangling.
void seedNorthwind(Seeder &s)
{
    const QString org = QStringLiteral("org-demo");
    const QString project = QStringLiteral("p-northwind");

    // A thread with nearly everything in it: a page address, an event, replies, an internal note
    // and unread messages at the end.
    Conversation &emma = s.open(QStringLiteral("1001"), org, project, QStringLiteral("Emma Schultz"),
                                QStringLiteral("website"), QStringLiteral("Website chat"));
    emma.agentId = QStringLiteral("u-jordan");
    s.visitor(emma, 38 * kMinute,
              QStringLiteral("Hi! I ordered a pair of trail shoes last week (order #48213) and the tracking page "
                             "still says \"processing\"."),
              QStringLiteral("https://northwind.example/orders/48213"));
    // Written in its place in the script for reading; events are kept apart from messages and
    // carry their own time.
    s.event(emma, 36 * kMinute, QStringLiteral("joined"), QStringLiteral("u-jordan"));
    s.reply(emma, 35 * kMinute, QStringLiteral("u-jordan"),
            QStringLiteral("Hi Emma, thanks for reaching out! Let me check that order for you."));
    s.note(emma, 33 * kMinute, QStringLiteral("u-jordan"),
           QStringLiteral("Warehouse says the parcel left yesterday; the carrier scan is missing."));
    s.reply(emma, 30 * kMinute, QStringLiteral("u-jordan"),
            QStringLiteral("The parcel left our warehouse yesterday evening. The carrier hasn't scanned it yet, "
                           "which is why it still shows as processing."));
    s.visitor(emma, 5 * kMinute, QStringLiteral("Oh great, thank you! Will I get the tracking number by email?"));
    s.visitor(emma, 4 * kMinute, QStringLiteral("Also, can I still change the delivery address?"));
    // Matches the two messages after Jordan's last reply. Nothing counts them, so adding a closing
    // message means changing this number as well.
    emma.unread = 2;

    // No agent is set, so this conversation waits unassigned.
    Conversation &ivan = s.open(QStringLiteral("1002"), org, project, QStringLiteral("Ivan Petrov"),
                                QStringLiteral("telegram"), QStringLiteral("Telegram · @northwind_help_bot"));
    // The customer's language as a code, matching the Russian text of the messages.
    ivan.customerLanguage = QStringLiteral("ru");
    s.visitor(ivan, 14 * kMinute, QStringLiteral("Здравствуйте! Вы доставляете в Казахстан?"));
    s.visitor(ivan, 12 * kMinute, QStringLiteral("Если да, сколько стоит доставка в Алматы?"));
    ivan.unread = 2;

    // An e-mail thread: besides the channel it needs the subject, sender and recipient, which
    // open() does not set.
    Conversation &olivia = s.open(QStringLiteral("1003"), org, project, QStringLiteral("Olivia Brown"),
                                  QStringLiteral("email"), QStringLiteral("support@northwind.example"));
    olivia.agentId = QStringLiteral("u-jordan");
    olivia.emailSubject = QStringLiteral("Invoice for order #47990");
    olivia.emailSender = QStringLiteral("olivia.brown@example.com");
    olivia.emailRecipient = QStringLiteral("support@northwind.example");
    s.visitor(olivia, 3 * kHour,
              QStringLiteral("Hello,\n\nCould you send me an invoice with our company details for order #47990? "
                             "Company: Brown & Partners Ltd, VAT GB123456789.\n\nBest regards,\nOlivia Brown"));
    // Outside channels report how far a reply got, so a delivery state is passed here and not in
    // the website chat above.
    s.reply(olivia, 1 * kHour, QStringLiteral("u-jordan"),
            QStringLiteral("Hello Olivia,\n\nOf course. The invoice with your company details is attached to this "
                           "email. Let me know if anything needs to be changed.\n\nKind regards,\nJordan"),
            QStringLiteral("delivered"));
    // Ends with the quoted text of the earlier reply, as mail programs add it, which gives the
    // console a quote to deal with.
    s.visitor(olivia, 40 * kMinute,
              QStringLiteral("Thank you, Jordan, that is exactly what we needed.\n\nOlivia\n\n"
                             "On Tue, Jordan <support@northwind.example> wrote:\n"
                             "> Hello Olivia,\n>\n> Of course. The invoice with your company details is attached "
                             "to this email.\n> Let me know if anything needs to be changed."));

    // A conversation led by the assistant, with no agent and with a group set.
    Conversation &bot = s.open(QStringLiteral("1006"), org, project, QStringLiteral("Website visitor"),
                               QStringLiteral("website"), QStringLiteral("Website chat"));
    bot.automation = true;
    bot.operatorGroup = QStringLiteral("Sales");
    // The state of the running scenario as the JSON a client gets to see. The answers mix value
    // types on purpose of variety: two are strings and the order number is a JSON number, so a
    // reader has to cope with both.
    bot.scenario = QJsonObject{
        {QStringLiteral("id"), QStringLiteral("run-1006")},
        {QStringLiteral("status"), QStringLiteral("running")},
        {QStringLiteral("topic"), QStringLiteral("Product availability")},
        {QStringLiteral("name"), QStringLiteral("Website assistant")},
        {QStringLiteral("version"), 4},
        {QStringLiteral("prompt"), QStringLiteral("Waiting for the customer to choose a colour")},
        {QStringLiteral("answers"),
         QJsonArray{QJsonObject{{QStringLiteral("label"), QStringLiteral("What are you looking for?")},
                                {QStringLiteral("value"), QStringLiteral("Summit jacket, size M")}},
                    QJsonObject{{QStringLiteral("label"), QStringLiteral("Product page")},
                                {QStringLiteral("value"), QStringLiteral("https://northwind.example/jackets/summit")}},
                    QJsonObject{{QStringLiteral("label"), QStringLiteral("Order number, if any")},
                                {QStringLiteral("value"), 47990}}}}};
    s.visitor(bot, 3 * kMinute, QStringLiteral("Do you have the Summit jacket in size M?"),
              QStringLiteral("https://northwind.example/jackets/summit"));
    // 3 * 60 - 20 = 160 seconds ago, which is twenty seconds after the question asked 180 seconds
    // ago.
    s.assistant(bot, 3 * kMinute - 20,
                QStringLiteral("Hi! I'm the Northwind assistant. The Summit jacket in size M is in stock in blue "
                               "and black. Would you like a link to the product page?"));
    s.visitor(bot, 2 * kMinute, QStringLiteral("Black please. Is there a discount for members?"));
    bot.unread = 1;

    // A finished conversation with a rating.
    Conversation &sofia = s.open(QStringLiteral("1007"), org, project, QStringLiteral("Sofia Rossi"),
                                 QStringLiteral("instagram"), QStringLiteral("Instagram · @northwind.store"));
    sofia.agentId = QStringLiteral("u-jordan");
    sofia.status = QStringLiteral("resolved");
    // Stored as an object, which is what ratings() takes as the sign of a rated conversation; the
    // score of 1 is counted as positive.
    sofia.rating = QJsonObject{{QStringLiteral("score"), 1},
                               {QStringLiteral("comment"), QStringLiteral("Quick and friendly, thanks!")}};
    s.visitor(sofia, 26 * kHour, QStringLiteral("Hi! Is the spring collection already online?"));
    // An age of 26 hours less 12 minutes puts the answer twelve minutes after the question, and
    // the thanks follow eighteen minutes later at 25 and a half hours.
    s.reply(sofia, 26 * kHour - 12 * kMinute, QStringLiteral("u-jordan"),
            QStringLiteral("Yes! It went live this morning: https://northwind.example/spring"), QStringLiteral("read"));
    s.visitor(sofia, 25 * kHour + 30 * kMinute, QStringLiteral("Perfect, thank you!"));
    // The event is half an hour newer than the last message, but the last activity stays at the
    // message.
    s.event(sofia, 25 * kHour, QStringLiteral("resolved"), QStringLiteral("u-jordan"));

    // Blocked and resolved together; the flag and the status are separate fields and both are set
    // by hand.
    Conversation &spam = s.open(QStringLiteral("1012"), org, project, QStringLiteral("Crypto Deals"),
                                QStringLiteral("telegram"), QStringLiteral("Telegram · @northwind_help_bot"));
    spam.status = QStringLiteral("resolved");
    spam.blocked = true;
    s.visitor(spam, 2 * kDay, QStringLiteral("Earn 500% in 3 days!!! Join now: https://deals.example/join"));
    // Thirty seconds after the first message, and well before the block, which comes five minutes
    // after it.
    s.visitor(spam, 2 * kDay - 30, QStringLiteral("Limited offer, only today!!!"));
    s.event(spam, 2 * kDay - 5 * kMinute, QStringLiteral("blocked"), QStringLiteral("u-priya"));
}

// Hand-written conversations of the second project in the same workspace, written under the same
// rule of one open conversation at a time.
void seedHelio(Seeder &s)
{
    const QString org = QStringLiteral("org-demo");
    const QString project = QStringLiteral("p-helio");

    // The team wrote last here, so no unread count is set.
    Conversation &lucas = s.open(QStringLiteral("1004"), org, project, QStringLiteral("Lucas Martin"),
                                 QStringLiteral("whatsapp"), QStringLiteral("WhatsApp · +1 555 0134"));
    lucas.agentId = QStringLiteral("u-priya");
    s.visitor(lucas, 55 * kMinute, QStringLiteral("Our dashboard has been showing a 502 error since this morning."));
    s.event(lucas, 50 * kMinute, QStringLiteral("assigned"), QStringLiteral("u-priya"));
    s.reply(lucas, 48 * kMinute, QStringLiteral("u-priya"),
            QStringLiteral("Sorry about that, Lucas! Which project is affected?"), QStringLiteral("read"));
    s.visitor(lucas, 40 * kMinute,
              QStringLiteral("It's helio-prod-eu. The API itself works, only the dashboard fails."));
    s.reply(lucas, 25 * kMinute, QStringLiteral("u-priya"),
            QStringLiteral("Thanks! Our engineers are rolling out a fix now. I'll update you in about 30 minutes."),
            QStringLiteral("read"));

    // Three customer messages a minute apart with no answer, hence the count of three below. The
    // sdk channel is also one of the two for which projectEvents() has entries.
    Conversation &aiko = s.open(QStringLiteral("1005"), org, project, QStringLiteral("Aiko Tanaka"),
                                QStringLiteral("sdk"), QStringLiteral("Helio mobile app"));
    s.visitor(aiko, 9 * kMinute, QStringLiteral("Hi, the app signs me out every time I switch to another app."));
    s.visitor(aiko, 8 * kMinute, QStringLiteral("I'm on iOS 17.4 with Helio 3.2.0."));
    s.visitor(aiko, 7 * kMinute, QStringLiteral("Is there a workaround until it's fixed?"));
    aiko.unread = 3;

    Conversation &noah = s.open(QStringLiteral("1008"), org, project, QStringLiteral("Noah Wilson"),
                                QStringLiteral("messenger"), QStringLiteral("Facebook Messenger · Helio Cloud"));
    noah.agentId = QStringLiteral("u-marco");
    noah.status = QStringLiteral("resolved");
    // A score of 0 makes this the negative counterpart to the rating above: for this project,
    // seeded ratings give positive 0 and negative 1 - 0 = 1.
    noah.rating = QJsonObject{{QStringLiteral("score"), 0},
                              {QStringLiteral("comment"), QStringLiteral("Took a while to get an answer.")}};
    s.visitor(noah, 3 * kDay + 2 * kHour, QStringLiteral("How do I rotate my API key?"));
    // The question is 3 days and 2 hours old and this answer 3 days and 10 minutes, a wait of 1
    // hour 50 minutes that fits the comment in the rating.
    s.reply(noah, 3 * kDay + 10 * kMinute, QStringLiteral("u-marco"),
            QStringLiteral("Open Settings, then API keys, and press \"Rotate\". The old key stays valid for 24 hours."),
            QStringLiteral("delivered"));
    s.event(noah, 3 * kDay, QStringLiteral("resolved"), QStringLiteral("u-marco"));

    Conversation &dmitry = s.open(QStringLiteral("1009"), org, project, QStringLiteral("Dmitry Sokolov"),
                                  QStringLiteral("vk"), QStringLiteral("VK · Helio Cloud"));
    dmitry.agentId = QStringLiteral("u-marco");
    dmitry.operatorGroup = QStringLiteral("Billing");
    dmitry.customerLanguage = QStringLiteral("ru");
    s.visitor(dmitry, 2 * kHour + 10 * kMinute, QStringLiteral("Добрый день! Не проходит оплата картой."));
    // Kept as a reference to fill in the translation right after; another message in this
    // conversation could move it.
    Message &answer = s.reply(dmitry, 2 * kHour, QStringLiteral("u-marco"),
                              QStringLiteral(
                                  "Здравствуйте! Подскажите, пожалуйста, какая ошибка появляется при оплате?"),
                              QStringLiteral("delivered"));
    // The content holds the text the customer received, in the language of the conversation, and
    // this field what the operator typed.
    answer.originalContent = QStringLiteral("Hello! Could you tell me which error you see when paying?");
    // The same code as the customer language set above.
    answer.translatedLanguage = QStringLiteral("ru");

    // Another e-mail thread, unassigned and unanswered.
    Conversation &chen = s.open(QStringLiteral("1010"), org, project, QStringLiteral("Chen Wei"),
                                QStringLiteral("email"), QStringLiteral("support@helio.example"));
    chen.emailSubject = QStringLiteral("Audit log export for a compliance review");
    chen.emailSender = QStringLiteral("chen.wei@example.org");
    chen.emailRecipient = QStringLiteral("support@helio.example");
    // The line of two dashes and a space is the usual mark before a mail signature, so the body
    // has a part that can be told from the message itself.
    s.visitor(chen, 5 * kHour,
              QStringLiteral("Hi team,\n\nWe need a full export of our audit logs for the last 12 months for a "
                             "compliance review. Is that possible through the API, or would you prepare it?\n\n"
                             "Thanks,\nChen\n-- \nChen Wei\nCompliance lead, Helio Labs\n+1 555 0142"));
    chen.unread = 1;

    // Belongs to the api channel, the kind for which integration() reports an application, so the
    // actions can be tried out here.
    Conversation &hannah = s.open(QStringLiteral("1011"), org, project, QStringLiteral("Hannah Becker"),
                                  QStringLiteral("api"), QStringLiteral("Helio partner portal"));
    hannah.agentId = QStringLiteral("u-jordan");
    hannah.customerLanguage = QStringLiteral("de");
    s.visitor(hannah, 45 * kMinute,
              QStringLiteral("Guten Tag, wir möchten unser Team-Abo auf 25 Plätze erweitern. Geht das mitten im "
                             "Abrechnungszeitraum?"));
    // A translated reply like the one above, with German as the target.
    Message &seats = s.reply(hannah, 40 * kMinute, QStringLiteral("u-jordan"),
                             QStringLiteral("Guten Tag! Ja, das geht jederzeit. Die zusätzlichen Plätze werden "
                                            "anteilig berechnet."));
    seats.originalContent = QStringLiteral(
        "Hello! Yes, you can do that at any time. The extra seats are billed pro rata.");
    seats.translatedLanguage = QStringLiteral("de");
}

// The second workspace, small and with ids starting at 2001. It gives the filters by workspace
// something to keep apart: these conversations must not turn up in the first one.
void seedBrightline(Seeder &s)
{
    const QString org = QStringLiteral("org-brightline");
    const QString project = QStringLiteral("p-brightline");

    Conversation &grace = s.open(QStringLiteral("2001"), org, project, QStringLiteral("Grace Kim"),
                                 QStringLiteral("website"), QStringLiteral("Website chat"));
    // The only message, so the unread count of one covers it.
    s.visitor(grace, 30 * kMinute, QStringLiteral("Hi! Is there a student discount for Brightline Pro?"));
    grace.unread = 1;

    Conversation &tom = s.open(QStringLiteral("2002"), org, project, QStringLiteral("Tom Fischer"),
                               QStringLiteral("web_app"), QStringLiteral("Brightline web app"));
    // Sam is a member of this workspace; the agents of the first one other than Jordan are not.
    tom.agentId = QStringLiteral("u-sam");
    s.visitor(tom, 3 * kHour + 5 * kMinute, QStringLiteral("The \"Export to PDF\" button does nothing in Safari."));
    s.reply(tom, 3 * kHour, QStringLiteral("u-sam"),
            QStringLiteral("Thanks Tom, we can reproduce it and a fix is on the way."));
}

// ---------------------------------------------------------------------------
// The busy part of the inbox: conversations across every channel and folder,
// with times spread from minutes ago to last year, and one long thread.

enum class When { Today, Yesterday, ThisYear, LastYear };

// One conversation of the crowd. Each line starts with who writes it:
// "v:" the customer, "o:" the assigned operator (Jordan when nobody is),
// "n:" an internal note of that operator, "a:" the assistant.
struct Crowd
{
    // The rows of crowdList() fill these fields by position. A new field belongs at the end with a
    // default, as subject has; put anywhere else, it would shift the values in the rows.
    QString id;
    QString project; // "p-northwind" or "p-helio"
    QString name;
    QString kind;
    QString channel;
    QString language; // the customer's, for translation; "" = none offered
    QString agent;    // user id; "" = nobody assigned
    QString group;
    // Picks the day; the time within it is drawn in lastMessageTime().
    When when = When::Today;
    // Written by hand in the row and copied as it is, without being compared with the lines.
    int unread = 0;
    // Four flags in a row, in the order automation, resolved, blocked, avatar. A row with false,
    // true, true, false is therefore resolved and blocked and has no avatar; swapping two values
    // compiles just as well.
    bool automation = false;
    bool resolved = false;
    bool blocked = false;
    bool avatar = false;
    // Oldest first. The first two characters of a line are the mark and the colon and are cut off;
    // an empty list stands for a conversation without messages.
    QStringList lines;
    QString subject = {}; // e-mail conversations
};

// Draws times and numbers from the seed; every draw is in a fixed order, so
// the same seed and now give the same workspace.
class Dice
{
public:
    // A given seed starts the generator at the same point each time, which is what repeatable data
    // rests on.
    explicit Dice(quint32 seed) : rng_(seed) {}

    // In [low, high].
    qint64 between(qint64 low, qint64 high)
    {
        // bounded(n) gives 0 to n - 1, so the 1 is added to include the upper end: between(3, 12)
        // draws from 0 to 9 and returns 3 to 12. An empty or single-value range returns low
        // without a draw, so it does not advance the generator. The span has to fit in 32 bits.
        return high <= low ? low : low + qint64(rng_.bounded(quint32(high - low + 1)));
    }
    // Draws 0 to 99 and compares: chance(5) holds for 0 to 4, five cases in a hundred. It takes a
    // draw whatever the percentage.
    bool chance(int percent) { return int(rng_.bounded(100u)) < percent; }
    template<typename List>
    const auto &pick(const List &list)
    {
        // The list must not be empty. The result refers to an element of the list, so the list has
        // to live longer than the use of it.
        return list.at(qsizetype(rng_.bounded(quint32(list.size()))));
    }

private:
    QRandomGenerator rng_;
};

// The time of a conversation's last message, in the given day of the
// operator's calendar (local time).
QDateTime lastMessageTime(When when, const QDateTime &now, Dice &dice)
{
    // The day is decided in local time, as an operator sees it, while the results go back to UTC.
    // The data thus depends on the machine's time zone as well as on the seed.
    const QDateTime local = now.toLocalTime();
    const QDate today = local.date();
    // A time between 8:00 and 21:00 local on the given day, since 13 hours is the most that is
    // added.
    const auto atDay = [&](const QDate &day) {
        return QDateTime(day, QTime(8, 0)).addSecs(dice.between(0, 13 * kHour)).toUTC();
    };
    switch (when) {
    case When::Today: {
        // Minutes to hours ago, but after midnight even just after it.
        const qint64 sinceMidnight = local.time().msecsSinceStartOfDay() / 1000;
        // At most five hours back, and at least a minute after midnight so that the message still
        // falls on today. At 15:00 the limit is five hours; at 2:00 it is 7200 - 60 = 7140
        // seconds.
        const qint64 limit = qMin<qint64>(5 * kHour, sinceMidnight - 60);
        // In the first two minutes of the day the limit drops below a minute, and half of the
        // elapsed time is used instead: at 100 seconds past midnight the message is 0 to 50
        // seconds old. Otherwise it is between 30 seconds and the limit.
        return now.addSecs(-(limit < 60 ? dice.between(0, sinceMidnight / 2) : dice.between(30, limit)));
    }
    case When::Yesterday:
        return atDay(today.addDays(-1));
    case When::ThisYear: {
        // From 1 to 366. On day 100 the draw goes from 2 to 99 days back, that is from day 98 down
        // to 1 January. On the first three days of a year it is two days back without a draw,
        // which on 1 and 2 January lands in the year before.
        const int dayOfYear = today.dayOfYear();
        // Before yesterday but still this year, when the year is old enough.
        return atDay(today.addDays(-(dayOfYear > 3 ? dice.between(2, dayOfYear - 1) : 2)));
    }
    case When::LastYear: {
        // The start of the year before; the draw below adds 0 to 364 days, or 365 in a leap year,
        // so it stays within that year.
        const QDate first(today.year() - 1, 1, 1);
        return atDay(first.addDays(dice.between(0, first.daysInYear() - 1)));
    }
    }
    // Each value of When returns above; this line gives the function a result on the path the
    // compiler still sees.
    return now;
}

// The table behind the crowd, built anew on each call. It holds text and choices alone; times and
// avatar seeds are drawn later.
QList<Crowd> crowdList()
{
    // Short names keep the rows readable; they stand for the two projects of the demo workspace.
    const QString N = QStringLiteral("p-northwind");
    const QString H = QStringLiteral("p-helio");
    const QString jordan = QStringLiteral("u-jordan");
    const QString priya = QStringLiteral("u-priya");
    const QString marco = QStringLiteral("u-marco");
    // Turns UTF-16 literals into a string list, so the rows can hold any script and an empty list
    // can be written as {}.
    const auto L = [](std::initializer_list<const char16_t *> lines) {
        QStringList out;
        for (const char16_t *line : lines)
            out.append(QString::fromUtf16(line));
        return out;
    };
    // The same conversion for a single text.
    const auto S = [](const char16_t *text) { return QString::fromUtf16(text); };

    // seedCrowd() draws in the order of these rows, so adding, removing or moving one changes the
    // drawn times of the rows after it and of the long thread. The ids run from 1013 to 1043
    // without 1040, which seedLongThread() uses. An empty {} for language, agent or group means
    // none. The subject closes the e-mail rows and is left out elsewhere. Row 1032 has no lines,
    // for a conversation that was opened and never written in.
    return {
        {S(u"1013"),
         N,
         S(u"Mariana Souza"),
         S(u"whatsapp"),
         S(u"WhatsApp · +55 11 5550 1234"),
         S(u"pt"),
         {},
         {},
         When::Today,
         2,
         false,
         false,
         false,
         true,
         L({u"v:Olá! Vocês enviam para o Brasil?", u"v:Quanto tempo demora a entrega para São Paulo?"})},
        {S(u"1014"),
         N,
         S(u"Ahmed Hassan"),
         S(u"website"),
         S(u"Website chat"),
         S(u"ar"),
         jordan,
         {},
         When::Today,
         1,
         false,
         false,
         false,
         true,
         L({u"v:مرحبا، طلبت حذاء مقاس 43", u"o:Hello Ahmed! How can I help with your order?",
            u"v:هل يمكنني تغيير المقاس بعد الطلب؟"})},
        {S(u"1015"),
         H,
         S(u"李娜"),
         S(u"wwchat"),
         S(u"WWChat · Helio Cloud"),
         S(u"zh"),
         {},
         {},
         When::Today,
         1,
         false,
         false,
         false,
         false,
         L({u"v:你好，我们的 API 调用一直返回 429 错误，请问每分钟的限额是多少？"})},
        {S(u"1016"),
         N,
         S(u"Yuki Sato"),
         S(u"telegram_miniapp"),
         S(u"Telegram · Northwind mini app"),
         S(u"ja"),
         jordan,
         {},
         When::Yesterday,
         0,
         false,
         false,
         false,
         false,
         L({u"v:注文をキャンセルしたいです。注文番号は 48377 です。",
            u"o:Hello Yuki! I've cancelled order 48377; the refund reaches your card in 3–5 days.",
            u"v:ありがとうございます！"})},
        {S(u"1017"),
         N,
         S(u"Алексей Смирнов"),
         S(u"avito"),
         S(u"Avito · Northwind Store"),
         S(u"ru"),
         {},
         {},
         When::Today,
         1,
         false,
         false,
         false,
         false,
         L({u"v:Здравствуйте, кроссовки Ridge ещё в наличии? Могу забрать сегодня?"})},
        {S(u"1018"), H, S(u"Ольга Ковальчук"), S(u"max"), S(u"MAX · Helio Cloud"), S(u"uk"), marco, S(u"Billing"),
         When::Today, 0, false, false, false, true,
         L({u"v:Добрий день! Чи можна отримати рахунок-фактуру за травень?",
            u"o:Добрий день, Ольго! Рахунок уже надіслано на вашу пошту."})},
        {S(u"1019"),
         N,
         S(u"Pierre Dubois"),
         S(u"email"),
         S(u"support@northwind.example"),
         S(u"fr"),
         {},
         {},
         When::ThisYear,
         1,
         false,
         false,
         false,
         false,
         L({u"v:Bonjour,\n\nJe souhaite retourner la veste Summit (commande #47211), elle est trop grande. "
            u"Comment dois-je procéder ?\n\nCordialement,\nPierre Dubois"}),
         S(u"Retour de la commande #47211")},
        {S(u"1020"),
         N,
         S(u"Giulia Bianchi"),
         S(u"instagram"),
         S(u"Instagram · @northwind.store"),
         S(u"it"),
         priya,
         {},
         When::Yesterday,
         0,
         false,
         true,
         false,
         true,
         L({u"v:Ciao! Avete la giacca Summit in rosso?",
            u"o:Ciao Giulia! Sì, la trovi qui: https://northwind.example/jackets/summit?color=red",
            u"v:Grazie mille!"})},
        {S(u"1021"),
         H,
         S(u"Carlos Ramírez"),
         S(u"web_app"),
         S(u"Helio web app"),
         S(u"es"),
         jordan,
         {},
         When::ThisYear,
         0,
         false,
         false,
         false,
         false,
         L({u"v:Hola, no puedo exportar los informes a CSV desde el panel.",
            u"n:Known issue HEL-2291, fix ships in 3.2.1.",
            u"o:¡Hola Carlos! Es un error conocido; la corrección llega en la versión 3.2.1. Mientras tanto, "
            u"puedes usar la exportación por API."})},
        {S(u"1022"),
         H,
         S(u"Priyanka Sharma"),
         S(u"sdk"),
         S(u"Helio mobile app"),
         S(u"hi"),
         {},
         {},
         When::Yesterday,
         2,
         false,
         false,
         false,
         false,
         L({u"v:नमस्ते! ऐप में लॉगिन नहीं हो रहा है।", u"v:पासवर्ड रीसेट का ईमेल भी नहीं आया।"})},
        {S(u"1023"),
         N,
         S(u"Mehmet Yılmaz"),
         S(u"whatsapp"),
         S(u"WhatsApp · +90 212 555 0188"),
         S(u"tr"),
         priya,
         {},
         When::Yesterday,
         0,
         false,
         false,
         false,
         false,
         L({u"v:Merhaba, siparişim ne zaman kargoya verilecek?",
            u"o:Merhaba Mehmet! Siparişiniz yarın kargoya verilecek."})},
        {S(u"1024"),
         H,
         S(u"Tom & Jerry's <Bakery>"),
         S(u"website"),
         S(u"Website chat"),
         {},
         {},
         {},
         When::Today,
         1,
         false,
         false,
         false,
         false,
         L({u"v:Hi! Our invoice shows <b>not bold</b> & &amp; instead of formatted text. Is that a bug?"})},
        {S(u"1025"),
         N,
         S(u"Website visitor"),
         S(u"website"),
         S(u"Website chat"),
         {},
         {},
         S(u"Sales"),
         When::Today,
         1,
         true,
         false,
         false,
         false,
         L({u"v:What is your return policy for sale items?",
            u"a:Sale items can be returned within 14 days in their original packaging. Shall I start a return?",
            u"v:Yes please, order 48412."})},
        {S(u"1026"),
         H,
         S(u"Visitor"),
         S(u"telegram"),
         S(u"Telegram · @helio_cloud_bot"),
         {},
         {},
         S(u"Support"),
         When::Yesterday,
         0,
         true,
         false,
         false,
         false,
         L({u"v:/start", u"a:Hi! I'm the Helio assistant. Ask me anything about your cloud projects.",
            u"v:How do I add a teammate?"})},
        {S(u"1027"),
         N,
         S(u"Jan Kowalski"),
         S(u"messenger"),
         S(u"Facebook Messenger · Northwind Store"),
         S(u"pl"),
         jordan,
         {},
         When::ThisYear,
         0,
         false,
         true,
         false,
         false,
         L({u"v:Dzień dobry, czy mogę zapłacić przy odbiorze?",
            u"o:Dzień dobry! Tak, płatność przy odbiorze jest dostępna.", u"v:Dziękuję!"})},
        {S(u"1028"),
         H,
         S(u"Sarah O'Connor"),
         S(u"email"),
         S(u"support@helio.example"),
         {},
         jordan,
         S(u"Enterprise"),
         When::Yesterday,
         0,
         false,
         false,
         false,
         true,
         L({u"v:Hi,\n\nWe'd like to set up SAML SSO with Okta for 40 users & need the metadata URL. "
            u"Also: does the <NameID> have to be the e-mail address?\n\nThanks,\nSarah",
            u"o:Hi Sarah,\n\nThe metadata lives at https://helio.example/sso/metadata.xml and yes, NameID must be "
            u"the e-mail address.\n\nBest,\nJordan"}),
         S(u"SSO setup for the Dublin office")},
        {S(u"1029"),
         N,
         S(u"Lena Hoffmann"),
         S(u"vk"),
         S(u"VK · Northwind Store"),
         S(u"de"),
         priya,
         {},
         When::LastYear,
         0,
         false,
         true,
         false,
         false,
         L({u"v:Hallo! Habt ihr Gutscheine für Weihnachten?", u"o:Hallo Lena! Ja, im Shop unter Geschenkkarten.",
            u"v:Super, danke!"})},
        {S(u"1030"),
         H,
         S(u"Kwame Mensah"),
         S(u"api"),
         S(u"Helio partner portal"),
         {},
         priya,
         S(u"Billing"),
         When::ThisYear,
         0,
         false,
         false,
         false,
         false,
         L({u"v:Can we switch our partner account to yearly billing?",
            u"o:Sure, Kwame! I've asked finance; you'll get the new contract by Friday."})},
        {S(u"1031"),
         N,
         S(u"Emily Clarke"),
         S(u"website"),
         S(u"Website chat"),
         {},
         jordan,
         {},
         When::LastYear,
         0,
         false,
         true,
         false,
         false,
         L({u"v:Do you ship to Ireland before Christmas?",
            u"o:Hi Emily! Orders placed before December 18 arrive in time.", u"v:Brilliant, ordering now 🎄"})},
        {S(u"1032"),
         H,
         S(u"Sven Larsen"),
         S(u"telegram"),
         S(u"Telegram · @helio_cloud_bot"),
         {},
         {},
         {},
         When::ThisYear,
         0,
         false,
         false,
         false,
         false,
         {}},
        {S(u"1033"),
         N,
         S(u"Nguyễn Văn An"),
         S(u"max"),
         S(u"MAX · Northwind"),
         S(u"vi"),
         jordan,
         {},
         When::Today,
         3,
         false,
         false,
         false,
         true,
         L({u"v:Xin chào!", u"v:Tôi muốn đổi địa chỉ giao hàng.", u"v:Đơn hàng số 48501."})},
        {S(u"1034"),
         H,
         S(u"Free Followers"),
         S(u"instagram"),
         S(u"Instagram · @helio.cloud"),
         {},
         {},
         {},
         When::ThisYear,
         0,
         false,
         true,
         true,
         false,
         L({u"v:🔥 Get 10k followers FREE 🔥 click https://followers.example/free"})},
        {S(u"1035"),
         N,
         S(u"Zoë Müller 🌿"),
         S(u"wwchat"),
         S(u"WWChat · Northwind"),
         S(u"de"),
         {},
         {},
         When::Yesterday,
         1,
         false,
         false,
         false,
         false,
         L({u"v:Hallo! Gibt es die Trailrunner auch in Größe 38½?"})},
        {S(u"1036"), H, S(u"Mohammed Al-Rashid"), S(u"telegram_miniapp"), S(u"Telegram · Helio mini app"), S(u"ar"),
         marco, S(u"Enterprise"), When::LastYear, 0, false, true, false, false,
         L({u"v:مرحبا، كيف أرفع حد التخزين؟",
            u"o:Hello Mohammed! Storage limits can be raised under Plan → Add-ons."})},
        {S(u"1037"),
         N,
         S(u"Ana Silva"),
         S(u"avito"),
         S(u"Avito · Northwind Store"),
         {},
         jordan,
         {},
         When::ThisYear,
         0,
         false,
         false,
         false,
         false,
         L({u"v:Is the price negotiable for two pairs?", u"o:Hi Ana! For two pairs we can offer 10 % off."})},
        {S(u"1038"),
         H,
         S(u"Oliver Bennett"),
         S(u"web_app"),
         S(u"Helio web app"),
         {},
         {},
         {},
         When::ThisYear,
         0,
         false,
         false,
         false,
         false,
         L({u"v:Where can I find the changelog for the last release?"})},
        {S(u"1039"),
         N,
         S(u"Website visitor"),
         S(u"website"),
         S(u"Website chat"),
         {},
         {},
         {},
         When::Today,
         2,
         false,
         false,
         false,
         false,
         L({u"v:Hi, anyone there?",
            u"v:My promo code SPRING25 says \"expired\" but the banner says it's valid "
            u"until Sunday."})},
        {S(u"1041"),
         H,
         S(u"Isabelle Laurent"),
         S(u"sdk"),
         S(u"Helio mobile app"),
         S(u"fr"),
         marco,
         {},
         When::Yesterday,
         0,
         false,
         false,
         false,
         true,
         L({u"v:Bonjour, les notifications push n'arrivent plus depuis la mise à jour.",
            u"o:Bonjour Isabelle ! Pouvez-vous vérifier que les notifications sont activées dans Réglages ?"})},
        {S(u"1042"),
         N,
         S(u"Daniel Cohen"),
         S(u"email"),
         S(u"support@northwind.example"),
         {},
         jordan,
         {},
         When::LastYear,
         0,
         false,
         true,
         false,
         false,
         L({u"v:Hello,\n\nPlease close my account and delete my data.\n\nDaniel",
            u"o:Hello Daniel,\n\nYour account has been closed and your data deleted.\n\nJordan"}),
         S(u"Account deletion request")},
        {S(u"1043"),
         H,
         S(u"Martina Novak"),
         S(u"vk"),
         S(u"VK · Helio Cloud"),
         {},
         {},
         S(u"Support"),
         When::Today,
         0,
         true,
         false,
         false,
         false,
         L({u"v:How much does the Team plan cost?",
            u"a:The Team plan is $29 per seat and month, billed yearly. Would you like to talk to sales?"})},
    };
}

// Turns the rows into conversations. For a row the draws come in a fixed order, the avatar seed if
// there is one, then the last message's time, then the gaps between lines; changing that order
// changes the whole result.
void seedCrowd(Seeder &s, Dice &dice)
{
    // Stands in as the author when a row has no agent.
    const QString me = QStringLiteral("u-jordan");
    for (const Crowd &entry : crowdList()) {
        // The reference is used until the end of this round and given up at the next open().
        Conversation &c = s.open(entry.id, QStringLiteral("org-demo"), entry.project, entry.name, entry.kind,
                                 entry.channel);
        c.customerLanguage = entry.language;
        c.agentId = entry.agent;
        c.operatorGroup = entry.group;
        c.automation = entry.automation;
        c.blocked = entry.blocked;
        // Taken from the row, because adding customer messages does not change it.
        c.unread = entry.unread;
        // Without the flag there is no draw and the field keeps its default. The range begins at
        // 1, so a drawn seed is never 0.
        if (entry.avatar)
            c.avatarSeed = quint32(dice.between(1, 0x7fffffff));
        // For e-mail rows the channel is the mailbox itself and serves as the recipient too. The
        // sender is made from the first word of the name in lower case, so "Pierre Dubois" writes
        // as "pierre".
        if (entry.kind == QLatin1String("email")) {
            c.emailSubject = entry.subject;
            c.emailSender = QStringLiteral("%1@example.com").arg(entry.name.section(QLatin1Char(' '), 0, 0).toLower());
            c.emailRecipient = entry.channel;
        }

        // The lines end at the drawn time, a few minutes apart.
        const QDateTime last = lastMessageTime(entry.when, s.now(), dice);
        // One gap fewer than there are lines, each of 40 seconds to 12 minutes. Starting at 1
        // gives no gaps for a row with one line or none.
        QList<qint64> gaps;
        for (qsizetype i = 1; i < entry.lines.size(); ++i)
            gaps.append(dice.between(40, 12 * kMinute));
        // Goes back by the sum of the gaps, so that adding them one by one below brings the last
        // line exactly to the drawn time. With gaps of 100 and 300 the lines stand 400, 300 and 0
        // seconds before it. It is the last line that is held to the chosen day; earlier ones can
        // fall before midnight.
        QDateTime at = last;
        for (const qint64 gap : std::as_const(gaps))
            at = at.addSecs(-gap);
        // Used for replies, for notes and for the closing event.
        const QString author = entry.agent.isEmpty() ? me : entry.agent;
        // The four kinds named here count as the team's own channels and get no delivery state;
        // replies on the others are marked as delivered.
        const bool outside = entry.kind != QLatin1String("website") && entry.kind != QLatin1String("sdk")
            && entry.kind != QLatin1String("api") && entry.kind != QLatin1String("web_app");
        for (qsizetype i = 0; i < entry.lines.size(); ++i) {
            const QString line = entry.lines[i];
            // Cuts off the mark and its colon, so "v:Hi" leaves "Hi".
            const QString text = line.mid(2);
            // Reads the first character, so a line in the table must not be empty.
            switch (line.front().unicode()) {
            case 'v':
                s.visitorAt(c, at, text);
                break;
            case 'o':
                s.replyAt(c, at, author, text, outside ? QStringLiteral("delivered") : QString());
                break;
            case 'n':
                s.noteAt(c, at, author, text);
                break;
            // Takes "a:" lines and also any mark not listed above, so a mistyped letter shows up
            // as a message of the assistant.
            default:
                s.assistantAt(c, at, text);
                break;
            }
            // The last line has no gap after it.
            if (i < gaps.size())
                at = at.addSecs(gaps[i]);
        }
        // The last activity is otherwise set by adding messages. Without this a conversation with
        // no lines would have no valid time to be sorted by.
        if (entry.lines.isEmpty())
            c.updatedAt = last;
        // The check for lines protects first(), which needs a message. Thirty seconds is less than
        // the smallest gap of 40, so the assignment stands between the first and the second line.
        if (!entry.agent.isEmpty() && !entry.lines.isEmpty())
            s.eventAt(c, c.messages.first().createdAt.addSecs(30), QStringLiteral("assigned"), entry.agent);
        // Recorded under Priya, whoever the agent is, a minute after the last message.
        if (entry.blocked)
            s.eventAt(c, last.addSecs(60), QStringLiteral("blocked"), QStringLiteral("u-priya"));
        // The status is set in either case, but a blocked conversation keeps the block as its
        // closing event and gets no second one, as row 1034 shows.
        if (entry.resolved) {
            c.status = QStringLiteral("resolved");
            if (!entry.blocked)
                s.eventAt(c, last.addSecs(90), QStringLiteral("resolved"), author);
        }
    }

    // One customer shows an avatar from elsewhere, which the console never loads.
    s.conversation(QStringLiteral("1035")).avatarUrl = QStringLiteral("https://cdn.example/avatars/zoe.png");
}

// Puts the order number into a text that has a place for it: "#%1" with 51001 gives "#51001". The
// check comes first because QString::arg() prints a warning when there is no place marker, and
// several of the texts have none. A percent sign followed by a space is no marker.
QString withOrder(const QString &pattern, int order)
{
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(order) : pattern;
}

// A wholesale partner who has written for months: several hundred messages
// in short sessions a day or two apart, with the conversation resolved and
// reopened along the way.
void seedLongThread(Seeder &s, Dice &dice)
{
    // The thread is written by one agent, so replies, notes and events all carry this id.
    const QString jordan = QStringLiteral("u-jordan");
    // Uses the id the table leaves free. No other conversation is opened before the end of this
    // function, so the reference holds throughout.
    Conversation &c = s.open(QStringLiteral("1040"), QStringLiteral("org-demo"), QStringLiteral("p-northwind"),
                             QStringLiteral("Maria González"), QStringLiteral("telegram"),
                             QStringLiteral("Telegram · @northwind_help_bot"));
    c.agentId = jordan;
    c.operatorGroup = QStringLiteral("Wholesale");
    c.customerLanguage = QStringLiteral("es");
    // The first draw of the thread, straight after those of the crowd.
    c.avatarSeed = quint32(dice.between(1, 0x7fffffff));

    // Texts are picked by index, so the number and order of entries affect the result for a given
    // seed. Those with %1 get the order number of the session they fall in.
    const QStringList customer{
        QStringLiteral("Hola Jordan, ¿podéis confirmar el pedido mayorista #%1?"),
        QStringLiteral("Necesitamos 40 pares más de la talla 42 para el pedido #%1."),
        QStringLiteral("¿Cuándo llega el próximo envío a Valencia?"),
        QStringLiteral("Perfecto, gracias."),
        QStringLiteral("La factura del pedido #%1 tiene un error en el IVA."),
        QStringLiteral("¿Hay descuento por volumen a partir de 200 unidades?"),
        QStringLiteral("Os mando la lista actualizada esta tarde."),
        QStringLiteral("Los clientes preguntan por el modelo Summit en verde."),
        QStringLiteral("Recibido, todo correcto 👍"),
        QStringLiteral("¿Podemos cambiar la dirección de entrega a nuestro almacén nuevo?"),
    };
    const QStringList operatorLines{
        QStringLiteral("¡Hola María! Lo compruebo ahora mismo."),
        QStringLiteral("El pedido #%1 sale mañana desde Zaragoza."),
        QStringLiteral("Sí, a partir de 200 unidades aplicamos un 12 % de descuento."),
        QStringLiteral("He corregido la factura del pedido #%1; te llega por correo en unos minutos."),
        QStringLiteral("Anotado, actualizo la dirección para los próximos envíos."),
        QStringLiteral("Gracias a ti, ¡buena semana!"),
        QStringLiteral("El Summit en verde vuelve a estar disponible en marzo."),
    };
    const QStringList notes{
        QStringLiteral("Check the Zaragoza stock before confirming."),
        QStringLiteral("María prefers deliveries before 10:00."),
        QStringLiteral("Finance approved the 12 % volume discount."),
    };

    // Offsets in seconds from the first message; shifted to end two hours ago.
    struct Line
    {
        // Does not fall from one line to the next, and two neighbours can share the same value.
        qint64 offset;
        char who; // 'v', 'o' or 'n'
        QString text;
    };
    // An event of the thread, timed on the same scale as the lines and collected apart from them.
    struct Mark
    {
        qint64 offset;
        QString kind;
        // Empty except for a conversation that closed by itself, which has "auto_close".
        QString reason;
    };
    // The total includes the closing lines, so the sessions make up 600 - 4 = 596 messages.
    constexpr int kMessages = 600;
    constexpr int kClosingVisitorLines = 4; // unread at the end
    QList<Line> lines;
    QList<Mark> marks;
    // The running clock of the thread, moved on after each line and between sessions.
    qint64 t = 0;
    int session = 0;
    // Raised before use, so the first session speaks of order 51001.
    int order = 51000;
    bool resolved = false;
    // Each round writes one session. The count is capped inside, so the loop ends at exactly 596
    // lines.
    while (lines.size() < kMessages - kClosingVisitorLines) {
        if (resolved) {
            // The customer's next message reopens it, at the same second.
            marks.append(Mark{t, QStringLiteral("reopened"), {}});
            // Cleared at once so that one closing is followed by one reopening.
            resolved = false;
        }
        ++order;
        // Three to twelve lines, cut to what is still missing: at 594 lines a draw of 12 becomes
        // 2. The draw takes place first either way.
        const qint64 count = qMin<qint64>(dice.between(3, 12), kMessages - kClosingVisitorLines - lines.size());
        // A session opens with the customer, which is also what makes the reopening above fit.
        char who = 'v';
        for (qint64 i = 0; i < count; ++i) {
            // The lists have different lengths, yet each pick takes one draw, whoever speaks.
            const QString &pattern = who == 'v' ? dice.pick(customer)
                : who == 'o'                    ? dice.pick(operatorLines)
                                                : dice.pick(notes);
            // Stored before the clock moves on, so the line has the time at which it is said.
            lines.append(Line{t, who, withOrder(pattern, order)});
            // Now and then an answer in the same second, ordered by its id.
            t += dice.chance(5) ? 0 : dice.between(20, 6 * kMinute);
            // Chooses who speaks next: 0 to 44 the customer, 45 to 94 the operator, 95 to 99 a
            // note, or 45, 50 and 5 in a hundred. It is drawn after the last line of a session
            // too, where the result goes unused.
            const qint64 roll = dice.between(0, 99);
            who = roll < 45 ? 'v' : roll < 95 ? 'o' : 'n';
        }
        // Within a minute of the first message. The draw happens after the first session's lines,
        // and moving it would change those that follow.
        if (session == 0)
            marks.append(Mark{dice.between(1, 60), QStringLiteral("assigned"), {}});
        ++session;
        // Every eleventh session ends resolved, and every second of these by itself: session 11
        // has no reason, session 22 has "auto_close". The mark lies an hour after the session.
        if (session % 11 == 0) {
            marks.append(Mark{t + kHour, QStringLiteral("resolved"),
                              session % 22 == 0 ? QStringLiteral("auto_close") : QString()});
            resolved = true;
        }
        // The next session starts at least 20 hours later, so it comes after the closing mark.
        t += dice.between(20 * kHour, 3 * kDay);
    }
    // Covers a loop that ended right on a resolved session: the closing lines below are then what
    // reopens the conversation.
    if (resolved)
        marks.append(Mark{t, QStringLiteral("reopened"), {}});
    // Customer messages with no answer, half a minute to three minutes apart, under the last
    // session's order number.
    for (int i = 0; i < kClosingVisitorLines; ++i) {
        lines.append(Line{t, 'v', withOrder(dice.pick(customer), order)});
        t += dice.between(30, 3 * kMinute);
    }

    // Chosen so that start plus the last offset is two hours before now. It takes the offset of
    // the last line, since t has already moved past it. The closing lines make sure the list is
    // not empty.
    const QDateTime start = s.now().addSecs(-2 * kHour - lines.last().offset);
    // Replayed in order, so that message ids rise along with time; for two lines in the same
    // second the id is what shows which came first.
    for (const Line &line : std::as_const(lines)) {
        const QDateTime at = start.addSecs(line.offset);
        if (line.who == 'v')
            s.visitorAt(c, at, line.text);
        else if (line.who == 'o')
            s.replyAt(c, at, jordan, line.text, QStringLiteral("read"));
        else
            s.noteAt(c, at, jordan, line.text);
    }
    // The marks were collected in time order and are added that way, which eventAt() needs because
    // it does not sort. All name Jordan as the actor, also the automatic closings.
    for (const Mark &mark : std::as_const(marks))
        s.eventAt(c, start.addSecs(mark.offset), mark.kind, jordan, mark.reason);
    // The same constant that set the number of closing lines, so the two cannot drift apart.
    c.unread = kClosingVisitorLines;
}
} // namespace

// Puts the parts together. The same moment, seed and local time zone give the same data again.
Data seedData(const QDateTime &now, quint32 seed)
{
    Data d;
    // Has to precede the conversations: an author's name is looked up when a message is made, and
    // with no members yet it would stay empty.
    seedTeam(d);
    // Works directly on d and is done with it before d is returned.
    Seeder seeder(d, now.toUTC());
    // The three hand-written parts take no draws, so editing their texts leaves the random part
    // unchanged, though added messages shift the later message ids.
    seedNorthwind(seeder);
    seedHelio(seeder);
    seedBrightline(seeder);
    // One generator for both parts below, so a change to the crowd's draws also changes the long
    // thread.
    Dice dice(seed);
    seedCrowd(seeder, dice);
    seedLongThread(seeder, dice);
    return d;
}

} // namespace demo
