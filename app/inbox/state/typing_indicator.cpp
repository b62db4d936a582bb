/*
 * Holds the typing sources of each conversation with the time at which each lapses. Events, the
 * timer and explicit removal all change the same map; each of them then calls follow(), which
 * starts or stops the timer, before changed() is emitted. Reads do not check the clock, so a
 * lapsed source is still returned until expire() takes it out.
 */
#include "inbox/state/typing_indicator.h"

#include <algorithm>

TypingPeers::TypingPeers(Timings timings, Clock clock, QObject *parent)
    : QObject(parent)
    , timings_(timings)
    , clock_(std::move(clock))
{
    tick_.setInterval(timings_.tick);
    connect(&tick_, &QTimer::timeout, this, &TypingPeers::expire);
}

// Sources already held keep the expiresAt computed earlier; the new lifetime applies from their
// next event, while expire() compares with the new clock at once.
void TypingPeers::setTimings(Timings timings, Clock clock)
{
    timings_ = timings;
    clock_ = std::move(clock);
    tick_.setInterval(timings_.tick);
}

qint64 TypingPeers::now() const
{
    return clock_ ? clock_() : QDateTime::currentMSecsSinceEpoch();
}

// Counts in code points but cuts in UTF-16 units. For "a", an emoji stored as a surrogate pair,
// and "b" with count 2, units goes 1, then 3, and left(3) keeps the pair whole. A lone surrogate
// counts as one point.
QString TypingPeers::firstCodePoints(const QString &text, int count)
{
    qsizetype units = 0;
    int points = 0;
    while (units < text.size() && points < count) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size()
            && text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
        ++points;
    }
    return units >= text.size() ? text : text.left(units);
}

void TypingPeers::receive(const QJsonObject &event)
{
    const QJsonValue conversation = event.value(QLatin1String("conversation_id"));
    const QJsonValue source = event.value(QLatin1String("source_id"));
    if (event.value(QLatin1String("author")).toString() != u"visitor" || !conversation.isString() || !source.isString())
        return;
    auto &sources = peers_[conversation.toString()];
    // An "active" that is missing or not a bool counts as a stop event.
    if (event.value(QLatin1String("active")).toBool(false) && event.value(QLatin1String("active")).isBool()) {
        const QJsonValue draft = event.value(QLatin1String("draft"));
        VisitorTypingPeer peer;
        // insert() replaces the source's earlier state, so each active event renews the deadline:
        // one at 10000 with a lifetime of 5000 lapses at 15000.
        peer.expiresAt = now() + timings_.lifetime.count();
        peer.draft = draft.isString() ? firstCodePoints(draft.toString(), VisitorTypingPeer::kMaxDraftCodePoints)
                                      : QString();
        sources.insert(source.toString(), peer);
    } else {
        sources.remove(source.toString());
    }
    follow();
    Q_EMIT changed();
}

void TypingPeers::expire()
{
    const qint64 at = now();
    bool lapsed = false;
    for (auto conversation = peers_.begin(); conversation != peers_.end();) {
        const qsizetype before = conversation->size();
        conversation->removeIf([at](const auto &source) { return source.value().expiresAt <= at; });
        lapsed = lapsed || conversation->size() != before;
        // This also takes out a conversation whose last source left by a stop event; that does not
        // count as lapsed, since receive() has already announced it.
        if (conversation->isEmpty())
            conversation = peers_.erase(conversation);
        else
            ++conversation;
    }
    follow();
    if (lapsed)
        Q_EMIT changed();
}

void TypingPeers::remove(const QString &conversationId)
{
    if (peers_.remove(conversationId)) {
        follow();
        Q_EMIT changed();
    }
}

void TypingPeers::clear()
{
    if (peers_.isEmpty())
        return;
    peers_.clear();
    follow();
    Q_EMIT changed();
}

QList<VisitorTypingPeer> TypingPeers::peers(const QString &conversationId) const
{
    const auto found = peers_.constFind(conversationId);
    if (found == peers_.constEnd())
        return {};
    QList<VisitorTypingPeer> list = found->values();
    // Sources with equal expiry keep the order of the hash, which is not defined.
    std::stable_sort(list.begin(), list.end(),
                     [](const VisitorTypingPeer &a, const VisitorTypingPeer &b) { return a.expiresAt > b.expiresAt; });
    return list;
}

std::optional<VisitorTypingPeer> TypingPeers::current(const QString &conversationId) const
{
    const QList<VisitorTypingPeer> list = peers(conversationId);
    if (list.isEmpty())
        return std::nullopt;
    return list.first();
}

// A running timer is left alone: starting it again would reset its interval, and events coming
// faster than the tick would keep putting expiry off.
void TypingPeers::follow()
{
    // The tick runs only while someone types: an idle console does not wake
    // up twice a second for nothing.
    if (peers_.isEmpty())
        tick_.stop();
    else if (!tick_.isActive())
        tick_.start();
}
