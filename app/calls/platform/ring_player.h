#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Plays the ring tone of an incoming call over and over until it is
// destroyed. Failures to play are ignored: the call still shows.
class RingPlayer
{
public:
    virtual ~RingPlayer() = default;
    virtual void start() = 0;
};

using RingPlayerFactory = std::function<std::unique_ptr<RingPlayer>(QObject *owner)>;

namespace ring_player {
// The app's ring: the asset ":/assets/audio/incoming-call.wav" through the
// media module, started again each time it has played to its end.
std::unique_ptr<RingPlayer> newRingPlayer(QObject *owner);
} // namespace ring_player
