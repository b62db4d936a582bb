#include "demo_data.h"

namespace demo {

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// Builds conversations and their messages with times counted back from now.
// A reference that open() or reply() returns is valid until the next open().
class Seeder
{
public:
    Seeder(Data &data, QDateTime now)
        : data_(data)
        , now_(std::move(now))
    {
    }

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
        return data_.conversations.last();
    }

    void visitor(Conversation &c, qint64 secondsAgo, const QString &text, const QString &pageUrl = {})
    {
        Message m = base(secondsAgo, text);
        m.author = QStringLiteral("visitor");
        m.authorName = c.name;
        m.pageUrl = pageUrl;
        add(c, std::move(m));
    }

    // A reply of a team member; outside channels report how far it got.
    Message &reply(Conversation &c, qint64 secondsAgo, const QString &userId, const QString &text,
                   const QString &delivery = {})
    {
        Message m = base(secondsAgo, text);
        m.author = QStringLiteral("operator");
        m.senderId = userId;
        m.authorName = memberName(userId);
        m.delivery = delivery;
        m.clientId = QStringLiteral("seed-%1").arg(m.id);
        return add(c, std::move(m));
    }

    void note(Conversation &c, qint64 secondsAgo, const QString &userId, const QString &text)
    {
        Message &m = reply(c, secondsAgo, userId, text);
        m.internal = true;
    }

    // The assistant of a bot scenario answers on behalf of the team.
    void assistant(Conversation &c, qint64 secondsAgo, const QString &text)
    {
        Message m = base(secondsAgo, text);
        m.author = QStringLiteral("operator");
        m.authorName = QStringLiteral("Assistant");
        add(c, std::move(m));
    }

    void event(Conversation &c, qint64 secondsAgo, const QString &kind, const QString &actorId)
    {
        c.events.append(Event{kind, {}, memberName(actorId), now_.addSecs(-secondsAgo)});
    }

private:
    Message base(qint64 secondsAgo, const QString &text)
    {
        Message m;
        m.id = data_.nextMessageId++;
        m.content = text;
        m.createdAt = now_.addSecs(-secondsAgo);
        return m;
    }

    Message &add(Conversation &c, Message m)
    {
        if (!c.updatedAt.isValid() || m.createdAt > c.updatedAt)
            c.updatedAt = m.createdAt;
        c.messages.append(std::move(m));
        return c.messages.last();
    }

    QString memberName(const QString &userId) const
    {
        for (const Member &member : data_.members) {
            if (member.userId == userId)
                return member.name;
        }
        return {};
    }

    Data &data_;
    QDateTime now_;
};

void seedTeam(Data &d)
{
    d.me = Operator{QStringLiteral("u-jordan"), QString::fromUtf16(kDemoEmail), QString::fromUtf16(kDemoPassword),
                    QStringLiteral("Jordan Lee"), QStringLiteral("en"), true};

    d.workspaces = {
        {QStringLiteral("org-demo"), QStringLiteral("Quorvia Demo"), QStringLiteral("owner")},
        {QStringLiteral("org-brightline"), QStringLiteral("Brightline Labs"), QStringLiteral("operator")},
    };
    d.projects = {
        {QStringLiteral("p-northwind"), QStringLiteral("org-demo"), QStringLiteral("Northwind Store")},
        {QStringLiteral("p-helio"), QStringLiteral("org-demo"), QStringLiteral("Helio Cloud")},
        {QStringLiteral("p-brightline"), QStringLiteral("org-brightline"), QStringLiteral("Brightline App")},
    };
    const QStringList both{QStringLiteral("p-northwind"), QStringLiteral("p-helio")};
    d.members = {
        {QStringLiteral("u-jordan"), QStringLiteral("Jordan Lee"), QString::fromUtf16(kDemoEmail),
         QStringLiteral("owner"), {QStringLiteral("org-demo"), QStringLiteral("org-brightline")},
         both + QStringList{QStringLiteral("p-brightline")}},
        {QStringLiteral("u-priya"), QStringLiteral("Priya Nair"), QStringLiteral("priya@quorvia.io"),
         QStringLiteral("operator"), {QStringLiteral("org-demo")}, both},
        {QStringLiteral("u-marco"), QStringLiteral("Marco Rossi"), QStringLiteral("marco@quorvia.io"),
         QStringLiteral("operator"), {QStringLiteral("org-demo")}, {QStringLiteral("p-helio")}},
        {QStringLiteral("u-sam"), QStringLiteral("Sam Carter"), QStringLiteral("sam@brightline.example"),
         QStringLiteral("owner"), {QStringLiteral("org-brightline")}, {QStringLiteral("p-brightline")}},
    };
}

void seedNorthwind(Seeder &s)
{
    const QString org = QStringLiteral("org-demo");
    const QString project = QStringLiteral("p-northwind");

    Conversation &emma = s.open(QStringLiteral("1001"), org, project, QStringLiteral("Emma Schultz"),
                                QStringLiteral("website"), QStringLiteral("Website chat"));
    emma.agentId = QStringLiteral("u-jordan");
    s.visitor(emma, 38 * kMinute,
              QStringLiteral("Hi! I ordered a pair of trail shoes last week (order #48213) and the tracking page "
                             "still says \"processing\"."),
              QStringLiteral("https://northwind.example/orders/48213"));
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
    emma.unread = 2;

    Conversation &ivan = s.open(QStringLiteral("1002"), org, project, QStringLiteral("Ivan Petrov"),
                                QStringLiteral("telegram"), QStringLiteral("Telegram · @northwind_help_bot"));
    ivan.customerLanguage = QStringLiteral("ru");
    s.visitor(ivan, 14 * kMinute, QStringLiteral("Здравствуйте! Вы доставляете в Казахстан?"));
    s.visitor(ivan, 12 * kMinute, QStringLiteral("Если да, сколько стоит доставка в Алматы?"));
    ivan.unread = 2;

    Conversation &olivia = s.open(QStringLiteral("1003"), org, project, QStringLiteral("Olivia Brown"),
                                  QStringLiteral("email"), QStringLiteral("support@northwind.example"));
    olivia.agentId = QStringLiteral("u-jordan");
    olivia.emailSubject = QStringLiteral("Invoice for order #47990");
    olivia.emailSender = QStringLiteral("olivia.brown@example.com");
    olivia.emailRecipient = QStringLiteral("support@northwind.example");
    s.visitor(olivia, 3 * kHour,
              QStringLiteral("Hello,\n\nCould you send me an invoice with our company details for order #47990? "
                             "Company: Brown & Partners Ltd, VAT GB123456789.\n\nBest regards,\nOlivia Brown"));
    s.reply(olivia, 1 * kHour, QStringLiteral("u-jordan"),
            QStringLiteral("Hello Olivia,\n\nOf course. The invoice with your company details is attached to this "
                           "email. Let me know if anything needs to be changed.\n\nKind regards,\nJordan"),
            QStringLiteral("delivered"));

    Conversation &bot = s.open(QStringLiteral("1006"), org, project, QStringLiteral("Website visitor"),
                               QStringLiteral("website"), QStringLiteral("Website chat"));
    bot.automation = true;
    bot.operatorGroup = QStringLiteral("Sales");
    s.visitor(bot, 3 * kMinute, QStringLiteral("Do you have the Summit jacket in size M?"),
              QStringLiteral("https://northwind.example/jackets/summit"));
    s.assistant(bot, 3 * kMinute - 20,
                QStringLiteral("Hi! I'm the Northwind assistant. The Summit jacket in size M is in stock in blue "
                               "and black. Would you like a link to the product page?"));
    s.visitor(bot, 2 * kMinute, QStringLiteral("Black please. Is there a discount for members?"));
    bot.unread = 1;

    Conversation &sofia = s.open(QStringLiteral("1007"), org, project, QStringLiteral("Sofia Rossi"),
                                 QStringLiteral("instagram"), QStringLiteral("Instagram · @northwind.store"));
    sofia.agentId = QStringLiteral("u-jordan");
    sofia.status = QStringLiteral("resolved");
    sofia.rating = QJsonObject{{QStringLiteral("score"), 1},
                               {QStringLiteral("comment"), QStringLiteral("Quick and friendly, thanks!")}};
    s.visitor(sofia, 26 * kHour, QStringLiteral("Hi! Is the spring collection already online?"));
    s.reply(sofia, 26 * kHour - 12 * kMinute, QStringLiteral("u-jordan"),
            QStringLiteral("Yes! It went live this morning: https://northwind.example/spring"),
            QStringLiteral("read"));
    s.visitor(sofia, 25 * kHour + 30 * kMinute, QStringLiteral("Perfect, thank you!"));
    s.event(sofia, 25 * kHour, QStringLiteral("resolved"), QStringLiteral("u-jordan"));

    Conversation &spam = s.open(QStringLiteral("1012"), org, project, QStringLiteral("Crypto Deals"),
                                QStringLiteral("telegram"), QStringLiteral("Telegram · @northwind_help_bot"));
    spam.status = QStringLiteral("resolved");
    spam.blocked = true;
    s.visitor(spam, 2 * kDay, QStringLiteral("Earn 500% in 3 days!!! Join now: https://deals.example/join"));
    s.visitor(spam, 2 * kDay - 30, QStringLiteral("Limited offer, only today!!!"));
    s.event(spam, 2 * kDay - 5 * kMinute, QStringLiteral("blocked"), QStringLiteral("u-priya"));
}

void seedHelio(Seeder &s)
{
    const QString org = QStringLiteral("org-demo");
    const QString project = QStringLiteral("p-helio");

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
    noah.rating = QJsonObject{{QStringLiteral("score"), 0},
                              {QStringLiteral("comment"), QStringLiteral("Took a while to get an answer.")}};
    s.visitor(noah, 3 * kDay + 2 * kHour, QStringLiteral("How do I rotate my API key?"));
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
    Message &answer = s.reply(dmitry, 2 * kHour, QStringLiteral("u-marco"),
                              QStringLiteral("Здравствуйте! Подскажите, пожалуйста, какая ошибка появляется при оплате?"),
                              QStringLiteral("delivered"));
    answer.originalContent = QStringLiteral("Hello! Could you tell me which error you see when paying?");
    answer.translatedLanguage = QStringLiteral("ru");

    Conversation &chen = s.open(QStringLiteral("1010"), org, project, QStringLiteral("Chen Wei"),
                                QStringLiteral("email"), QStringLiteral("support@helio.example"));
    chen.emailSubject = QStringLiteral("Audit log export for a compliance review");
    chen.emailSender = QStringLiteral("chen.wei@example.org");
    chen.emailRecipient = QStringLiteral("support@helio.example");
    s.visitor(chen, 5 * kHour,
              QStringLiteral("Hi team,\n\nWe need a full export of our audit logs for the last 12 months for a "
                             "compliance review. Is that possible through the API, or would you prepare it?\n\n"
                             "Thanks,\nChen"));
    chen.unread = 1;

    Conversation &hannah = s.open(QStringLiteral("1011"), org, project, QStringLiteral("Hannah Becker"),
                                  QStringLiteral("api"), QStringLiteral("Helio partner portal"));
    hannah.agentId = QStringLiteral("u-jordan");
    hannah.customerLanguage = QStringLiteral("de");
    s.visitor(hannah, 45 * kMinute,
              QStringLiteral("Guten Tag, wir möchten unser Team-Abo auf 25 Plätze erweitern. Geht das mitten im "
                             "Abrechnungszeitraum?"));
    Message &seats = s.reply(hannah, 40 * kMinute, QStringLiteral("u-jordan"),
                             QStringLiteral("Guten Tag! Ja, das geht jederzeit. Die zusätzlichen Plätze werden "
                                            "anteilig berechnet."));
    seats.originalContent = QStringLiteral("Hello! Yes, you can do that at any time. The extra seats are billed pro rata.");
    seats.translatedLanguage = QStringLiteral("de");
}

void seedBrightline(Seeder &s)
{
    const QString org = QStringLiteral("org-brightline");
    const QString project = QStringLiteral("p-brightline");

    Conversation &grace = s.open(QStringLiteral("2001"), org, project, QStringLiteral("Grace Kim"),
                                 QStringLiteral("website"), QStringLiteral("Website chat"));
    s.visitor(grace, 30 * kMinute, QStringLiteral("Hi! Is there a student discount for Brightline Pro?"));
    grace.unread = 1;

    Conversation &tom = s.open(QStringLiteral("2002"), org, project, QStringLiteral("Tom Fischer"),
                               QStringLiteral("web_app"), QStringLiteral("Brightline web app"));
    tom.agentId = QStringLiteral("u-sam");
    s.visitor(tom, 3 * kHour + 5 * kMinute, QStringLiteral("The \"Export to PDF\" button does nothing in Safari."));
    s.reply(tom, 3 * kHour, QStringLiteral("u-sam"),
            QStringLiteral("Thanks Tom, we can reproduce it and a fix is on the way."));
}

} // namespace

Data seedData(const QDateTime &now)
{
    Data d;
    seedTeam(d);
    Seeder seeder(d, now.toUTC());
    seedNorthwind(seeder);
    seedHelio(seeder);
    seedBrightline(seeder);
    return d;
}

} // namespace demo
