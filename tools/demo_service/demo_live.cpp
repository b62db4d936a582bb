/*
 * Plays scripted customers into the demo inbox from a single-shot timer that walks a queue of
 * timed steps. The constructor loads the scripts, and planCycle() queues one round: a customer's
 * typing and message, then a pause in which another may type and give up. runStep() runs the front
 * step, plans a new round once the queue is empty and restarts the timer. Steps hold a
 * conversation id instead of a pointer, so the conversation is looked up again in the shared
 * DemoState when a step fires. Typing goes straight to DemoRealtime, while a message is written to
 * the state and announced from there.
 */
#include "demo_live.h"

#include "demo_realtime.h"
#include "demo_state.h"

#include <QJsonObject>

namespace demo {

namespace {

// The first share of the words of a text, as a customer has typed it so far.
QString typedSoFar(const QString &text, int part, int parts)
{
    const QStringList words = text.split(QLatin1Char(' '));
    // At least one word is kept, since typing() leaves an empty draft out of the event. The
    // division rounds down: of 5 words, 1/3 gives 1 and 2/3 gives 3.
    const qsizetype count = qMax<qsizetype>(1, words.size() * part / parts);
    return QStringList(words.mid(0, count)).join(QLatin1Char(' '));
}

} // namespace

DemoLive::DemoLive(DemoState &state, DemoRealtime &realtime, std::chrono::milliseconds unit, quint32 seed,
                   QObject *parent)
    : QObject(parent)
    , state_(state)
    , realtime_(realtime)
    , unit_(unit)
    , rng_(seed)
{
    voices_ = {
        {QStringLiteral("1001"),
         {QStringLiteral("Just checked my inbox, there's no tracking email yet."),
          QStringLiteral("The new address would be 12 Harbour Street, Leeds LS1 4DT."),
          QStringLiteral("Thanks! Could you also add gift wrapping?"),
          QStringLiteral("Sorry, one more thing: is a return label included in the box?")}},
        {QStringLiteral("1017"),
         {QStringLiteral("А размер 44 есть?"), QStringLiteral("Могу подъехать к шести вечера, это удобно?"),
          QStringLiteral("Спасибо, тогда беру две пары."),
          QStringLiteral("Скиньте, пожалуйста, адрес пункта выдачи.")}},
        {QStringLiteral("1013"),
         {QStringLiteral("Posso pagar com Pix?"), QStringLiteral("O frete para Campinas é o mesmo?"),
          QStringLiteral("Vocês têm o tamanho 37?"), QStringLiteral("Obrigada! Vou fazer o pedido hoje.")}},
        {QStringLiteral("1039"),
         {QStringLiteral("I tried again and it still says \"expired\"."),
          QStringLiteral("The banner on the home page says <b>until Sunday</b>, by the way.")}},
    };
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &DemoLive::runStep);
    // With a zero unit nothing is queued and the timer never starts. Otherwise planCycle() must
    // come first, because the first delay is read from steps_.
    if (unit_.count() > 0) {
        planCycle();
        timer_.start(unit_ * steps_.first().units);
    }
}

DemoLive::Voice *DemoLive::nextVoice()
{
    // Blocked customers and conversations that are gone stay quiet.
    for (qsizetype tried = 0; tried < voices_.size(); ++tried) {
        // Writers and hesitant typists share this cursor, so hesitating uses up a turn: after 1001
        // writes and 1017 hesitates, 1013 writes next.
        Voice &voice = voices_[nextVoice_++ % voices_.size()];
        const Conversation *c = conversation(voice.conversationId);
        if (c && !c->blocked)
            return &voice;
    }
    return nullptr;
}

void DemoLive::planCycle()
{
    steps_.clear();
    Voice *writer = nextVoice();
    if (writer) {
        const QString id = writer->conversationId;
        // The message is used up at planning time, so one that arrive() later drops is not sent
        // again until the list comes round.
        const QString text = writer->messages.at(writer->sent++ % writer->messages.size());
        // The indicator lapses 5 s after the last active event, so typing
        // is repeated at least every 2 units.
        steps_.append({2, [this, id] { typing(id, true); }});
        steps_.append({2, [this, id, text] { typing(id, true, typedSoFar(text, 1, 3)); }});
        steps_.append({2, [this, id, text] { typing(id, true, typedSoFar(text, 2, 3)); }});
        steps_.append({2, [this, id, text] {
                           typing(id, false);
                           arrive(id, text);
                       }});
    }
    // 24 to 44 units of pause, which with the 8 units of typing puts messages roughly 32 to 52
    // units apart.
    const int gap = 24 + int(rng_.bounded(21));
    Voice *hesitant = rng_.bounded(2) == 0 ? nextVoice() : nullptr;
    // When just one customer can still write, nextVoice() comes back to the writer, and the pause
    // stays plain.
    if (hesitant && hesitant != writer) {
        const QString id = hesitant->conversationId;
        steps_.append({gap / 2, [this, id] { typing(id, true); }});
        steps_.append({2, [this, id] { typing(id, true); }});
        steps_.append({2, [this, id] { typing(id, false); }});
        // An empty step only waits, holding back the next planCycle() until the pause is over. A
        // gap of 24 is split as 12 + 2 + 2 + 8; an odd one loses a unit to the halving.
        steps_.append({gap / 2 - 4, [] {}});
    } else {
        steps_.append({gap, [] {}});
    }
}

void DemoLive::runStep()
{
    const Step step = steps_.takeFirst();
    step.action();
    if (steps_.isEmpty())
        planCycle();
    if (!steps_.isEmpty())
        timer_.start(unit_ * steps_.first().units);
}

Conversation *DemoLive::conversation(const QString &id)
{
    for (Conversation &c : state_.data().conversations) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

void DemoLive::typing(const QString &conversationId, bool active, const QString &draft)
{
    const Conversation *c = conversation(conversationId);
    if (!c)
        return;
    QJsonObject event{
        {QStringLiteral("type"), QStringLiteral("typing")},
        {QStringLiteral("author"), QStringLiteral("visitor")},
        {QStringLiteral("conversation_id"), conversationId},
        {QStringLiteral("source_id"), QStringLiteral("visitor-") + conversationId},
        {QStringLiteral("active"), active},
    };
    if (!draft.isEmpty())
        event.insert(QStringLiteral("draft"), draft);
    realtime_.publish(c->orgId, event);
}

void DemoLive::arrive(const QString &conversationId, const QString &text)
{
    Conversation *c = conversation(conversationId);
    // Blocking is checked again because 8 units have passed since the customer was picked.
    if (!c || c->blocked)
        return;
    Message m;
    m.id = state_.takeMessageId();
    m.author = QStringLiteral("visitor");
    m.authorName = c->name;
    m.content = text;
    m.createdAt = state_.now();
    // A new message reopens a resolved conversation.
    if (c->status != QLatin1String("open")) {
        c->status = QStringLiteral("open");
        state_.addEvent(*c, QStringLiteral("reopened"), c->name);
    }
    c->messages.append(m);
    c->updatedAt = m.createdAt;
    c->unread += 1;
    // Announced last, so whoever reacts to it finds the message, status and unread count already
    // in place.
    state_.announceChange(c->id);
}

} // namespace demo
