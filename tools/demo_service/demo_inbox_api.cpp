/*
 * Serves the operator's inbox over HTTP: listing and searching conversations, posting and editing
 * messages, taking, assigning, resolving and blocking, and a pretend translation. A small route
 * class binds its methods to the router; for most routes a wrapper first finds the conversation
 * for the caller's session and gives 404 if there is none, so those methods get a ready reference.
 * They work straight on the shared demo state. A change typically follows one order: check the
 * input, alter the conversation, add an event where one is due, announce the change, then answer
 * with fresh JSON.
 */
#include "demo_api.h"
#include "demo_avatar.h"
#include "demo_router.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace demo {

namespace {

// Counted in QString units (UTF-16) after trimming. Posting and editing share this limit, so a
// message that could be posted can also be saved again.
constexpr int kMaxMessageLength = 8000;

// Channels outside the console's own widget report delivery of replies.
bool reportsDelivery(const QString &channelKind)
{
    // Lists the exceptions, so a channel kind that is not named here counts as one that reports
    // delivery.
    static const QStringList own{QStringLiteral("website"), QStringLiteral("sdk"), QStringLiteral("api"),
                                 QStringLiteral("web_app")};
    return !own.contains(channelKind);
}

// The fields at hand are tried before the messages are walked through. The row is passed in
// because the caller has already built it for its answer.
bool matchesSearch(const Conversation &c, const QJsonObject &row, const QString &query)
{
    const auto has = [&query](const QString &text) { return text.contains(query, Qt::CaseInsensitive); };
    if (has(c.name) || has(row.value(QStringLiteral("preview")).toString()) || has(c.channel) || has(c.emailSubject))
        return true;
    // The text of internal notes is not searched, so a conversation is not found by a word that
    // stands only in a note's content.
    return std::any_of(c.messages.cbegin(), c.messages.cend(),
                       [&has](const Message &m) { return !m.internal && has(m.content); });
}

// A stand-in for machine translation that keeps the demo offline: the words
// of a small phrasebook are translated one by one, the rest stays as it is.
// Only English is translated; other text (and English into English) comes
// back unchanged, with the detected source language.
struct PretendTranslation
{
    QString content;
    QString source;
};

QString detectLanguage(const QString &text)
{
    // One Cyrillic letter settles it: "Order заказ" counts as Russian. Everything else, including
    // text without letters, counts as English.
    for (const QChar ch : text) {
        if (ch.script() == QChar::Script_Cyrillic)
            return QStringLiteral("ru");
    }
    return QStringLiteral("en");
}

// Built on the first call and kept, so references and iterators into it stay valid between calls.
const QHash<QString, QHash<QString, QString>> &phrasebook()
{
    // language -> English word (lower case) -> its translation
    static const QHash<QString, QHash<QString, QString>> book = [] {
        // The position is the link between the languages: each list below gives the translation of
        // the word at the same index. Index 8 is "order", and index 8 in Spanish is "pedido". A
        // word added or removed here needs the same step at the same place in every list, or all
        // later pairs shift.
        const QStringList english{
            QStringLiteral("hello"), QStringLiteral("hi"),     QStringLiteral("thanks"),  QStringLiteral("thank"),
            QStringLiteral("you"),   QStringLiteral("please"), QStringLiteral("yes"),     QStringLiteral("no"),
            QStringLiteral("order"), QStringLiteral("refund"), QStringLiteral("today"),   QStringLiteral("tomorrow"),
            QStringLiteral("help"),  QStringLiteral("sorry"),  QStringLiteral("we"),      QStringLiteral("will"),
            QStringLiteral("your"),  QStringLiteral("is"),     QStringLiteral("the"),     QStringLiteral("and"),
            QStringLiteral("check"), QStringLiteral("soon"),   QStringLiteral("payment"), QStringLiteral("delivery"),
        };
        const QHash<QString, QStringList> words{
            {QStringLiteral("es"),
             {u"hola"_s,   u"hola"_s,      u"gracias"_s,  u"gracias"_s,   u"a usted"_s, u"por favor"_s,
              u"sí"_s,     u"no"_s,        u"pedido"_s,   u"reembolso"_s, u"hoy"_s,     u"mañana"_s,
              u"ayudar"_s, u"lo siento"_s, u"nosotros"_s, u"vamos a"_s,   u"su"_s,      u"es"_s,
              u"el"_s,     u"y"_s,         u"revisar"_s,  u"pronto"_s,    u"pago"_s,    u"entrega"_s}},
            {QStringLiteral("fr"),
             {u"bonjour"_s, u"salut"_s,  u"merci"_s,    u"merci"_s,         u"vous"_s,        u"s’il vous plaît"_s,
              u"oui"_s,     u"non"_s,    u"commande"_s, u"remboursement"_s, u"aujourd’hui"_s, u"demain"_s,
              u"aider"_s,   u"désolé"_s, u"nous"_s,     u"allons"_s,        u"votre"_s,       u"est"_s,
              u"le"_s,      u"et"_s,     u"vérifier"_s, u"bientôt"_s,       u"paiement"_s,    u"livraison"_s}},
            {QStringLiteral("de"),
             {u"hallo"_s, u"hallo"_s,      u"danke"_s,      u"danke"_s, u"Ihnen"_s,  u"bitte"_s,  u"ja"_s,
              u"nein"_s,  u"Bestellung"_s, u"Erstattung"_s, u"heute"_s, u"morgen"_s, u"helfen"_s, u"Entschuldigung"_s,
              u"wir"_s,   u"werden"_s,     u"Ihre"_s,       u"ist"_s,   u"die"_s,    u"und"_s,    u"prüfen"_s,
              u"bald"_s,  u"Zahlung"_s,    u"Lieferung"_s}},
            {QStringLiteral("ru"),
             {u"здравствуйте"_s, u"привет"_s, u"спасибо"_s, u"спасибо"_s, u"вам"_s,    u"пожалуйста"_s, u"да"_s,
              u"нет"_s,          u"заказ"_s,  u"возврат"_s, u"сегодня"_s, u"завтра"_s, u"помочь"_s,     u"извините"_s,
              u"мы"_s,           u"будем"_s,  u"ваш"_s,     u"это"_s,     u""_s,       u"и"_s,          u"проверить"_s,
              u"скоро"_s,        u"оплата"_s, u"доставка"_s}},
            {QStringLiteral("pt"),
             {u"olá"_s,    u"oi"_s,       u"obrigado"_s,  u"obrigado"_s,  u"você"_s,      u"por favor"_s,
              u"sim"_s,    u"não"_s,      u"pedido"_s,    u"reembolso"_s, u"hoje"_s,      u"amanhã"_s,
              u"ajudar"_s, u"desculpe"_s, u"nós"_s,       u"vamos"_s,     u"seu"_s,       u"é"_s,
              u"o"_s,      u"e"_s,        u"verificar"_s, u"em breve"_s,  u"pagamento"_s, u"entrega"_s}},
            {QStringLiteral("it"),
             {u"ciao"_s,    u"ciao"_s,        u"grazie"_s,      u"grazie"_s,    u"a lei"_s,     u"per favore"_s,
              u"sì"_s,      u"no"_s,          u"ordine"_s,      u"rimborso"_s,  u"oggi"_s,      u"domani"_s,
              u"aiutare"_s, u"mi dispiace"_s, u"noi"_s,         u"andremo a"_s, u"il suo"_s,    u"è"_s,
              u"il"_s,      u"e"_s,           u"controllare"_s, u"presto"_s,    u"pagamento"_s, u"consegna"_s}},
        };
        QHash<QString, QHash<QString, QString>> result;
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            QHash<QString, QString> &table = result[it.key()];
            // Stops at the shorter list, so a language with fewer words simply lacks the last ones
            // instead of reading past the end.
            for (int i = 0; i < english.size() && i < it.value().size(); ++i)
                table.insert(english.at(i), it.value().at(i));
        }
        return result;
    }();
    return book;
}

// Walks through the text once, collecting letters into a word and translating it when something
// else comes. "Hello, thanks!" into "es" gives "Hola, gracias!": the comma and the exclamation
// mark each close a word and are copied as they are.
PretendTranslation pretendTranslation(const QString &text, const QString &language)
{
    const QString source = detectLanguage(text);
    // Only the part before the first hyphen counts, so "es-MX" and "ES" both use the Spanish
    // table.
    const QString target = language.section(QLatin1Char('-'), 0, 0).toLower();
    const auto table = phrasebook().constFind(target);
    // Must come before "table" is used, as an unknown language leaves it at the end of the hash.
    if (target == source || source != QLatin1String("en") || table == phrasebook().cend())
        return {text, source};
    QString out;
    QString word;
    bool capital = false;
    // Called at each character outside a word and once more at the end. With no word collected it
    // does nothing, so several punctuation marks in a row are harmless.
    const auto flush = [&] {
        if (word.isEmpty())
            return;
        // The lookup is in lower case, but the fallback is the word as written, so an unknown name
        // keeps its capitals.
        QString translated = table->value(word.toLower(), word);
        // Only the first letter's case is carried over: "HELLO" becomes "Hola". The empty check
        // has to stay, since there would be no character 0 to change.
        if (capital && !translated.isEmpty())
            translated[0] = translated.at(0).toUpper();
        out += translated;
        word.clear();
    };
    for (const QChar ch : text) {
        // An apostrophe belongs to the word, so "don't" is looked up as a whole and not as "don"
        // and "t".
        if (ch.isLetter() || ch == QLatin1Char('\'')) {
            // Taken from the first character alone; later letters must not overwrite it before the
            // word is flushed.
            if (word.isEmpty())
                capital = ch.isUpper();
            word += ch;
        } else {
            flush();
            out += ch;
        }
    }
    // A text that ends in a letter has no closing character, so its last word is still waiting
    // here.
    flush();
    // A word translated to nothing would leave the spaces on both sides of it next to each other.
    // The replacement runs over the whole text, so double spaces the user typed shrink as well.
    return {out.replace(QStringLiteral("  "), QStringLiteral(" ")), source};
}

// The body's "attachments": ids of uploaded files, turned into their records.
std::optional<QJsonArray> attachmentRecords(const DemoState &state, const QJsonValue &ids)
{
    QJsonArray records;
    // No attachments is a valid case and gives an empty array; nullopt is kept for input that has
    // to be refused.
    if (ids.isUndefined() || ids.isNull())
        return records;
    if (!ids.isArray())
        return std::nullopt;
    for (const QJsonValue &id : ids.toArray()) {
        // Ids may come as numbers or as strings: 12 and "12" lead to the same lookup.
        const QString text = id.isDouble() ? QString::number(qint64(id.toDouble())) : id.toString();
        const StoredAttachment *stored = state.attachment(text);
        // One unknown id refuses the whole list, so a message is not stored with some of its files
        // missing.
        if (!stored)
            return std::nullopt;
        records.append(stored->record);
    }
    return records;
}

// Holds nothing but a reference to the state, so copies are cheap and all see the same data. The
// methods are const and still change conversations, because const does not reach through the
// reference.
class InboxRoutes
{
public:
    explicit InboxRoutes(DemoState &state) : state_(state) {}

    // Each route keeps its own copy of this object (it only refers to the state).
    void addTo(Router &router) const
    {
        // The handler is a member pointer and "self" is a copy, because the object that registers
        // the routes is gone by the time a request arrives. Capturing "this" would leave a
        // dangling pointer; the state itself must outlive the router.
        const auto on = [&](const QByteArray &method, const QString &pattern, Plain handler) {
            router.add(method, pattern, Router::Access::SignedIn,
                       [self = *this, handler](const Call &call) { return (self.*handler)(call); });
        };
        // The first parameter names a conversation of the caller's workspace.
        const auto onConversation = [&](const QByteArray &method, const QString &pattern, OfConversation handler) {
            router.add(method, pattern, Router::Access::SignedIn, [self = *this, handler](const Call &call) {
                // The lookup takes the session as well as the id, and this is the one place where
                // it is done. A new conversation route should be added through this wrapper so
                // that its method can rely on the reference.
                Conversation *c = self.state_.conversation(*call.session, call.param(0));
                if (!c)
                    return fail(404, QStringLiteral("Not found"));
                return (self.*handler)(call, *c);
            });
        };

        on("GET", QStringLiteral("/conversations"), &InboxRoutes::list);
        on("GET", QStringLiteral("/conversations/unread"), &InboxRoutes::unread);
        onConversation("GET", QStringLiteral("/conversations/{}/source"), &InboxRoutes::source);
        onConversation("GET", QStringLiteral("/conversations/{}/messages"), &InboxRoutes::messages);
        onConversation("GET", QStringLiteral("/conversations/{}/state"), &InboxRoutes::conversationState);
        onConversation("GET", QStringLiteral("/conversations/{}/scenario"), &InboxRoutes::scenario);
        onConversation("GET", QStringLiteral("/conversations/{}/email"), &InboxRoutes::email);
        onConversation("POST", QStringLiteral("/conversations/{}/messages"), &InboxRoutes::post);
        onConversation("PUT", QStringLiteral("/conversations/{}/messages/{}"), &InboxRoutes::edit);
        onConversation("POST", QStringLiteral("/conversations/{}/take"), &InboxRoutes::take);
        onConversation("POST", QStringLiteral("/conversations/{}/assign"), &InboxRoutes::assign);
        onConversation("PATCH", QStringLiteral("/conversations/{}"), &InboxRoutes::setStatus);
        onConversation("PATCH", QStringLiteral("/conversations/{}/block"), &InboxRoutes::setBlocked);
        onConversation("PATCH", QStringLiteral("/conversations/{}/auto-close"), &InboxRoutes::setAutoClose);
        onConversation("POST", QStringLiteral("/conversations/{}/translation"), &InboxRoutes::translate);
        onConversation("PATCH", QStringLiteral("/conversations/{}/translation"), &InboxRoutes::setReplyLanguage);
        onConversation("POST", QStringLiteral("/conversations/{}/read"), &InboxRoutes::markRead);
        // Pictures load without the token, as images of any page do.
        router.add("GET", QStringLiteral("/conversations/{}/avatar"), Router::Access::Public,
                   [self = *this](const Call &call) { return self.avatar(call); });
    }

private:
    using Plain = fake::Reply (InboxRoutes::*)(const Call &) const;
    using OfConversation = fake::Reply (InboxRoutes::*)(const Call &, Conversation &) const;

    // Reads -----------------------------------------------------------------

    fake::Reply list(const Call &call) const
    {
        // Pointers are collected so that sorting does not copy or reorder the stored
        // conversations. They are used only within this call.
        QList<const Conversation *> found;
        for (const Conversation &c : state_.data().conversations) {
            if (c.orgId == call.session->orgId)
                found.append(&c);
        }
        // Newest first. The sort is stable, so conversations with equal times keep their stored
        // order and the list does not jump between two requests.
        std::stable_sort(found.begin(), found.end(),
                         [](const Conversation *a, const Conversation *b) { return a->updatedAt > b->updatedAt; });
        const QString query = call.query(QStringLiteral("q")).trimmed();
        QJsonArray rows;
        for (const Conversation *c : found) {
            const QJsonObject row = state_.row(*c);
            // A query of spaces is empty after trimming and returns everything, the same as no
            // query.
            if (query.isEmpty() || matchesSearch(*c, row, query))
                rows.append(row);
        }
        return ok(rows);
    }

    // Counts conversations, not messages: one with five unread messages adds 1. Resolved
    // conversations do not count at all.
    fake::Reply unread(const Call &call) const
    {
        int mine = 0;
        int queue = 0;
        for (const Conversation &c : state_.data().conversations) {
            if (c.orgId != call.session->orgId || c.status != QLatin1String("open") || c.unread == 0)
                continue;
            // The caller's own conversations count even when blocked. The queue takes only those
            // that wait for a person, with no agent, no automation and no block; one assigned to a
            // colleague is in neither number.
            if (c.agentId == state_.data().me.userId)
                ++mine;
            else if (c.agentId.isEmpty() && !c.automation && !c.blocked)
                ++queue;
        }
        return ok(QJsonObject{{QStringLiteral("mine"), mine}, {QStringLiteral("queue"), queue}});
    }

    fake::Reply source(const Call &, Conversation &c) const { return ok(state_.row(c)); }

    fake::Reply messages(const Call &, Conversation &c) const
    {
        QJsonArray list;
        for (const Message &m : c.messages)
            list.append(state_.message(c, m));
        return ok(list);
    }

    fake::Reply conversationState(const Call &, Conversation &c) const { return ok(state_.conversationState(c)); }

    fake::Reply scenario(const Call &, Conversation &c) const { return ok(c.scenario); }

    fake::Reply email(const Call &, Conversation &c) const
    {
        // Either sign is enough. An e-mail without a subject still has its channel kind, and a
        // conversation from another channel may carry a subject.
        if (c.emailSubject.isEmpty() && c.channelKind != QLatin1String("email"))
            return fail(404, QStringLiteral("Not found"));
        return ok(QJsonObject{
            {QStringLiteral("subject"), c.emailSubject},
            {QStringLiteral("sender"), c.emailSender},
            {QStringLiteral("recipient"), c.emailRecipient},
            // The customer panel's e-mail record.
            {QStringLiteral("from_address"), c.emailRecipient},
            {QStringLiteral("headers"),
             QJsonObject{{QStringLiteral("reply_to"), c.emailSender},
                         {QStringLiteral("to"), c.emailRecipient},
                         {QStringLiteral("cc"), QString()}}},
        });
    }

    // Messages --------------------------------------------------------------

    fake::Reply post(const Call &call, Conversation &c) const
    {
        // The order of the steps matters: shape of the body, repeated post, attachments, text,
        // block. Nothing is changed until all of them have passed, so a refused post leaves no
        // trace.
        const QJsonValue json = call.request.json();
        if (!json.isObject())
            return fail(400, QStringLiteral("Bad request"));
        const QJsonObject body = json.toObject();
        const QJsonValue content = body.value(QStringLiteral("content"));
        const QJsonValue clientId = body.value(QStringLiteral("client_id"));
        // A missing field is fine, as a message may consist of files alone, but a field of the
        // wrong type is refused instead of being read as empty.
        if ((!content.isUndefined() && !content.isString()) || (!clientId.isUndefined() && !clientId.isString()))
            return fail(400, QStringLiteral("Bad request"));
        const bool internal = body.value(QStringLiteral("internal")).toBool();

        // A repeated post of the same message gives back the first copy.
        if (!clientId.toString().isEmpty()) {
            // Comes before the other checks, so a retry succeeds even if the customer was blocked
            // in the meantime. It answers 200 where the first post gave 201. Without a client id
            // there is nothing to compare, and each post makes a new message.
            for (const Message &m : c.messages) {
                if (m.clientId == clientId.toString())
                    return ok(state_.message(c, m));
            }
        }

        const std::optional<QJsonArray> attachments = attachmentRecords(state_,
                                                                        body.value(QStringLiteral("attachments")));
        if (!attachments)
            return fail(400, QStringLiteral("Attachment is unavailable"));
        const QString text = content.toString().trimmed();
        if (text.isEmpty() && attachments->isEmpty())
            return fail(400, QStringLiteral("Message is empty"));
        if (text.size() > kMaxMessageLength)
            return fail(400, QStringLiteral("Message is too long"));
        // Notes for colleagues can still be written about a blocked customer; only replies are
        // refused.
        if (c.blocked && !internal)
            return fail(403, QStringLiteral("Customer blocked"));

        Message m;
        // Taken after the last check, so refused posts do not use up ids.
        m.id = state_.takeMessageId();
        m.author = QStringLiteral("operator");
        m.senderId = state_.data().me.userId;
        m.authorName = state_.data().me.name;
        m.content = text;
        m.internal = internal;
        m.createdAt = state_.now();
        m.clientId = clientId.toString();
        m.attachments = *attachments;
        // For notes and the console's own channels the field keeps its default, since no delivery
        // is reported there.
        if (!internal && reportsDelivery(c.channelKind))
            m.delivery = QStringLiteral("sent");
        const QString translatedLanguage = body.value(QStringLiteral("translated_language")).toString();
        // The original text is read only together with a language, so a message does not carry an
        // original without saying what it was translated to.
        if (!translatedLanguage.isEmpty()) {
            m.translatedLanguage = translatedLanguage;
            m.originalContent = body.value(QStringLiteral("original_content")).toString();
        }
        // A reply moves the conversation up the list and marks it as read. A note does neither, so
        // the customer's messages stay unread.
        if (!internal) {
            c.updatedAt = m.createdAt;
            c.unread = 0;
        }
        // Stored before the announcement, so whoever reloads because of it already finds the
        // message.
        c.messages.append(m);
        state_.announceChange(c.id);
        return ok(state_.message(c, m), 201);
    }

    fake::Reply edit(const Call &call, Conversation &c) const
    {
        bool isNumber = false;
        const qint64 id = call.param(1).toLongLong(&isNumber);
        const auto it = std::find_if(c.messages.begin(), c.messages.end(),
                                     [id](const Message &m) { return m.id == id; });
        // Text that is not a number gives id 0, so the flag is tested too and the search result
        // alone is not relied on.
        if (!isNumber || it == c.messages.end())
            return fail(404, QStringLiteral("Not found"));
        Message &m = *it;
        // Operators can change only what they wrote themselves. Being the author is enough, so the
        // caller's internal notes can be edited too.
        if (m.author != QLatin1String("operator") || m.senderId != state_.data().me.userId)
            return fail(403, QStringLiteral("This message cannot be edited"));

        const QJsonObject body = call.request.json().toObject();
        const QJsonValue content = body.value(QStringLiteral("content"));
        const QString text = content.toString().trimmed();
        if (!content.isString() || text.isEmpty() || text.size() > kMaxMessageLength)
            return fail(400, QStringLiteral("Bad request"));
        // Works like a version check: with editRevision 2 the client must send 2, and the message
        // then moves to 3. A second edit based on 2 gets the conflict. A missing or non-numeric
        // revision reads as -1.
        if (body.value(QStringLiteral("revision")).toInt(-1) != m.editRevision)
            return fail(409, QStringLiteral("The message was changed meanwhile"));

        m.content = text;
        m.editRevision += 1;
        m.editedAt = state_.now();
        // Both translation fields are replaced on each edit. Leaving out the language clears them,
        // so an old original does not stay beside new text.
        m.translatedLanguage = body.value(QStringLiteral("translated_language")).toString();
        m.originalContent = m.translatedLanguage.isEmpty() ? QString()
                                                           : body.value(QStringLiteral("original_content")).toString();
        // Built before the announcement, so the reply shows the message as this edit left it. The
        // conversation's time is not touched, and an edit does not move it in the list.
        const QJsonObject reply = state_.message(c, m);
        state_.announceChange(c.id);
        return ok(reply);
    }

    // Actions on the conversation ---------------------------------------------

    fake::Reply take(const Call &, Conversation &c) const
    {
        const QString me = state_.data().me.userId;
        // Tested first, so taking a conversation twice succeeds without a second "joined" event,
        // even if it has been resolved since.
        if (c.agentId == me)
            return ok(state_.row(c));
        if (c.status != QLatin1String("open") || c.blocked)
            return fail(409, QStringLiteral("This conversation cannot be taken"));
        // Taking does not pull a conversation away from a colleague; passing it on is the job of
        // assigning.
        if (!c.agentId.isEmpty())
            return fail(409, QStringLiteral("Conversation is already assigned"));
        c.agentId = me;
        // A person is in charge from here on, so automation ends. Assigning does the same.
        c.automation = false;
        state_.addEvent(c, QStringLiteral("joined"));
        state_.announceChange(c.id);
        return ok(state_.row(c));
    }

    fake::Reply assign(const Call &call, Conversation &c) const
    {
        const Workspace *w = state_.workspace(call.session->orgId);
        // The role is looked up in the caller's workspace; a missing workspace is treated like a
        // missing right.
        if (!w || w->role != QLatin1String("owner"))
            return fail(403, QStringLiteral("Only the workspace owner can assign conversations"));
        const QString userId = call.request.json().toObject().value(QStringLiteral("user_id")).toString();
        const Member *m = state_.member(userId);
        // The person must exist and also belong to the conversation's own workspace. An empty or
        // missing user id goes through the same lookup, so there is no separate step for removing
        // an agent.
        if (!m || !state_.memberOf(*m, c.orgId))
            return fail(400, QStringLiteral("Unknown operator"));
        // Assigning to the present agent answers normally but adds no event and announces nothing.
        if (c.agentId != userId) {
            c.agentId = userId;
            c.automation = false;
            state_.addEvent(c, QStringLiteral("assigned"), m->name);
            state_.announceChange(c.id);
        }
        return ok(state_.row(c));
    }

    fake::Reply setStatus(const Call &call, Conversation &c) const
    {
        const QString status = call.request.json().toObject().value(QStringLiteral("status")).toString();
        // Only these two words are accepted, which lets the event below be chosen with a single
        // comparison.
        if (status != QLatin1String("open") && status != QLatin1String("resolved"))
            return fail(400, QStringLiteral("Unknown status"));
        // Setting the present status again is not an error; it just leaves no "resolved" or
        // "reopened" event behind.
        if (status != c.status) {
            c.status = status;
            state_.addEvent(
                c, status == QLatin1String("resolved") ? QStringLiteral("resolved") : QStringLiteral("reopened"));
            state_.announceChange(c.id);
        }
        return ok(state_.row(c));
    }

    fake::Reply setBlocked(const Call &call, Conversation &c) const
    {
        const QJsonValue blocked = call.request.json().toObject().value(QStringLiteral("blocked"));
        if (!blocked.isBool())
            return fail(400, QStringLiteral("Bad request"));
        if (blocked.toBool() != c.blocked) {
            c.blocked = blocked.toBool();
            // Blocking also closes the conversation. Unblocking does not open it again, so that
            // takes a separate status change.
            if (c.blocked)
                c.status = QStringLiteral("resolved");
            state_.addEvent(c, c.blocked ? QStringLiteral("blocked") : QStringLiteral("unblocked"));
            state_.announceChange(c.id);
        }
        return ok(state_.row(c));
    }

    fake::Reply setAutoClose(const Call &call, Conversation &c) const
    {
        const QJsonValue hold = call.request.json().toObject().value(QStringLiteral("hold"));
        if (!hold.isBool())
            return fail(400, QStringLiteral("Bad request"));
        // Announced only on a real change. Unlike the status and the block, this switch leaves no
        // event in the conversation.
        if (c.autoCloseHold != hold.toBool()) {
            c.autoCloseHold = hold.toBool();
            state_.announceChange(c.id);
        }
        return ok(state_.support(c));
    }

    // Works on the text in the body and leaves the conversation alone; the path only has to name
    // one the caller can reach. The language goes back as it was sent, so "es-MX" is not shortened
    // in the reply.
    fake::Reply translate(const Call &call, Conversation &) const
    {
        const QJsonObject body = call.request.json().toObject();
        const QString content = body.value(QStringLiteral("content")).toString().trimmed();
        const QString language = body.value(QStringLiteral("language")).toString();
        if (content.isEmpty() || language.isEmpty())
            return fail(400, QStringLiteral("Bad request"));
        const PretendTranslation translation = pretendTranslation(content, language);
        return ok(QJsonObject{
            {QStringLiteral("content"), translation.content},
            {QStringLiteral("source"), translation.source},
            {QStringLiteral("language"), language},
        });
    }

    fake::Reply setReplyLanguage(const Call &call, Conversation &c) const
    {
        const QJsonValue language = call.request.json().toObject().value(QStringLiteral("language"));
        // The type and the length are checked, but not whether the language is known. An empty
        // string passes and is stored as it is.
        if (!language.isString() || language.toString().size() > 16)
            return fail(400, QStringLiteral("Bad request"));
        c.manualLanguage = language.toString();
        // Fills in a customer language when none is known yet; one that is already set is kept.
        if (c.customerLanguage.isEmpty())
            c.customerLanguage = QStringLiteral("en");
        return ok(state_.translation(c));
    }

    // Everything up to the message "id" is read; the customer's messages
    // after it stay unread.
    fake::Reply markRead(const Call &call, Conversation &c) const
    {
        const QJsonValue id = call.request.json().toObject().value(QStringLiteral("id"));
        // Message ids are JSON numbers here. An id sent as a string is refused, unlike attachment
        // ids, which may be either.
        if (!id.isDouble())
            return fail(400, QStringLiteral("Bad request"));
        const qint64 upTo = qint64(id.toDouble());
        const auto later = std::count_if(c.messages.cbegin(), c.messages.cend(), [upTo](const Message &m) {
            return m.id > upTo && m.author != QLatin1String("operator");
        });
        // Takes the smaller value, so marking as read can lower the count but not raise it. With 5
        // unread and 2 later messages it becomes 2; with 1 unread and 3 later ones it stays 1.
        c.unread = int(qMin<qint64>(c.unread, later));
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    }

    // A public route, so it does not use the session and looks for the conversation by id itself.
    // A seed of 0 means there is no picture and gives the same 404 as an unknown id.
    fake::Reply avatar(const Call &call) const
    {
        for (const Conversation &c : state_.data().conversations) {
            if (c.id == call.param(0) && c.avatarSeed != 0)
                return fake::Reply::raw(200, avatarPng(c.avatarSeed), "image/png");
        }
        return fail(404, QStringLiteral("Not found"));
    }

    DemoState &state_;
};

} // namespace

void addInboxRoutes(Router &router, DemoState &state)
{
    // The object lives only for this statement, which works because each registered handler has
    // its own copy.
    InboxRoutes(state).addTo(router);
}

} // namespace demo
