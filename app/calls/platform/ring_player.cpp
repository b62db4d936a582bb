/*
 * Loops the ring tone by handing the same bytes to a media player each time it reports the end.
 * start() loads the tone and makes the player, and destroying the object ends the loop.
 */
#include "calls/platform/ring_player.h"

#include "calls/base/calls_log.h"
#include "customer/platform/audio_media.h"

#include <QFile>
#include <QPointer>

namespace {

class MediaRingPlayer final : public RingPlayer
{
public:
    explicit MediaRingPlayer(QObject *owner) : owner_(owner) {}

    void start() override
    {
        QFile file(QStringLiteral(":/assets/audio/incoming-call.wav"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCDebug(callsLog) << "Ring tone asset missing";
            return;
        }
        // Kept in memory for the object's lifetime, since each repeat plays it again.
        tone_ = file.readAll();
        player_ = audio_media::newPlayer(owner_);
        if (!player_) {
            qCDebug(callsLog) << "No sound output for the ring tone";
            return;
        }
        // This handler is the loop. A failure is only logged and starts no repeat.
        player_->finished = [this] { playOnce(); };
        player_->failed = [] { qCDebug(callsLog) << "Ring tone could not be played"; };
        playOnce();
    }

    ~MediaRingPlayer() override
    {
        // The handlers go before stop(), so that no end reported while stopping can call
        // playOnce() on an object being destroyed.
        if (player_) {
            player_->finished = {};
            player_->failed = {};
            player_->stop();
        }
    }

private:
    void playOnce()
    {
        if (player_ && !player_->playBytes(tone_, QStringLiteral("incoming-call.wav")))
            qCDebug(callsLog) << "Ring tone could not be handed to the player";
    }

    QPointer<QObject> owner_;
    QByteArray tone_;
    std::unique_ptr<audio_media::Player> player_;
};

} // namespace

namespace ring_player {

std::unique_ptr<RingPlayer> newRingPlayer(QObject *owner)
{
    return std::make_unique<MediaRingPlayer>(owner);
}

} // namespace ring_player
