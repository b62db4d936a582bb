#pragma once

#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

namespace demo {

class DemoRealtime;
class DemoState;
struct Conversation;

// Keeps the demo inbox alive: now and then a customer starts typing (the
// event socket gets "typing" events, with the unsent text after a moment),
// stops, and the message arrives in the conversation, which raises its
// unread count and sends "sync". Between two messages another customer may
// type a little and stop without sending. Times are counted in units: a
// message about every 30 to 50 units.
class DemoLive : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kUnit{1000};

    // A unit of zero keeps the inbox still.
    DemoLive(DemoState &state, DemoRealtime &realtime, std::chrono::milliseconds unit, quint32 seed,
             QObject *parent = nullptr);

private:
    // A customer who writes now and then, with the messages they send in turn.
    struct Voice
    {
        QString conversationId;
        QStringList messages;
        int sent = 0;
    };
    struct Step
    {
        int units; // after the previous step
        std::function<void()> action;
    };

    void planCycle();
    void runStep();
    Voice *nextVoice();
    Conversation *conversation(const QString &id);
    void typing(const QString &conversationId, bool active, const QString &draft = {});
    void arrive(const QString &conversationId, const QString &text);

    DemoState &state_;
    DemoRealtime &realtime_;
    std::chrono::milliseconds unit_;
    QRandomGenerator rng_;
    QList<Voice> voices_;
    int nextVoice_ = 0;
    QList<Step> steps_;
    QTimer timer_;
};

} // namespace demo
