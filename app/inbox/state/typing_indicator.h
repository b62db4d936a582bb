#pragma once

// Customers typing in their conversations, as the service reports them with
// realtime "typing" events. Each conversation keeps its typing sources; a
// source lapses 5 seconds after its last "active" event (a 500 ms tick
// removes it), on its stop event, when its conversation is forgotten, when
// the realtime connection is lost and when the session ends.

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// One typing source of a customer.
struct VisitorTypingPeer
{
    static constexpr int kMaxDraftCodePoints = 1000;

    // When the typing state lapses, in milliseconds since the epoch (local clock).
    qint64 expiresAt = 0;
    // The customer's unsent text, at most kMaxDraftCodePoints code points;
    // empty when the event carried none.
    QString draft;
};

class TypingPeers : public QObject
{
    Q_OBJECT
public:
    struct Timings
    {
        std::chrono::milliseconds lifetime{5000};
        std::chrono::milliseconds tick{500};
    };
    using Clock = std::function<qint64()>; // milliseconds since the epoch

    explicit TypingPeers(QObject *parent = nullptr) : TypingPeers(Timings{}, {}, parent) {}
    TypingPeers(Timings timings, Clock clock, QObject *parent = nullptr);

    // Other timings and clock (tests shorten them).
    void setTimings(Timings timings, Clock clock = {});

    // A realtime "typing" event. Only customers ("author" "visitor") with a
    // text "conversation_id" and "source_id" count; anything else is ignored.
    void receive(const QJsonObject &event);
    // The expiry tick: removes every source whose time has come. Runs on the
    // timer; public for tests.
    void expire();
    // Forgets one conversation's sources / all of them.
    void remove(const QString &conversationId);
    void clear();

    // The source that decides what the conversation shows: the one whose
    // state lapses last; nothing when none types.
    std::optional<VisitorTypingPeer> current(const QString &conversationId) const;
    // Sources of a conversation, latest expiry first.
    QList<VisitorTypingPeer> peers(const QString &conversationId) const;
    bool isEmpty() const { return peers_.isEmpty(); }

    // The first code points of a text (a character outside the Basic
    // Multilingual Plane counts once; a pair is never split).
    static QString firstCodePoints(const QString &text, int count);

Q_SIGNALS:
    // What a conversation shows may have changed.
    void changed();

private:
    qint64 now() const;
    void follow();

    Timings timings_;
    Clock clock_;
    // conversation id -> (source id -> peer)
    QHash<QString, QHash<QString, VisitorTypingPeer>> peers_;
    QTimer tick_;
};
