// The video player of event attachments on Qt Multimedia. Built into the
// media module (libquorvia_media.so), not into the app library; the app
// reaches it through event_video_player.h.

#include "integrations/ui/event_video_player.h"

#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoWidget>

namespace {

using event_video_player::Snapshot;

// Plays a video by wrapping a QMediaPlayer, its audio output and a video widget behind the Player
// interface, created through one exported C function. open() stores the start position and play
// flag and sets the source; the media status handler applies both once the media has loaded. The
// connected player signals end in notify(), which runs the changed callback, and snapshot() reads
// the current state on request.
class QtVideoPlayer final : public event_video_player::Player
{
public:
    explicit QtVideoPlayer(QWidget *parent)
        : view_(new QVideoWidget(parent))
        , player_(new QMediaPlayer(view_))
        , output_(new QAudioOutput(player_))
    {
        view_->setAspectRatioMode(Qt::KeepAspectRatio);
        player_->setAudioOutput(output_);
        player_->setVideoOutput(view_);
        QObject::connect(player_, &QMediaPlayer::mediaStatusChanged, player_, [this](QMediaPlayer::MediaStatus status) {
            // Both statuses can be reported for one source, and buffering can recur during
            // playback, so ready_ limits this block to one run per open(). After open(url, 5000,
            // true) it seeks to 5000 ms, then plays; a later BufferedMedia does not jump back.
            if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) && !ready_) {
                ready_ = true;
                if (startMs_ > 0)
                    player_->setPosition(startMs_);
                if (playWhenReady_)
                    player_->play();
            } else if (status == QMediaPlayer::InvalidMedia && error_.isEmpty()) {
                // Fills in a message only if errorOccurred has not already stored one.
                error_ = player_->errorString().isEmpty() ? QStringLiteral("invalid media") : player_->errorString();
            }
            notify();
        });
        QObject::connect(player_, &QMediaPlayer::errorOccurred, player_,
                         [this](QMediaPlayer::Error error, const QString &text) {
                             if (error != QMediaPlayer::NoError)
                                 error_ = text.isEmpty() ? QStringLiteral("playback error") : text;
                             notify();
                         });
        QObject::connect(player_, &QMediaPlayer::positionChanged, player_, [this] { notify(); });
        QObject::connect(player_, &QMediaPlayer::durationChanged, player_, [this] { notify(); });
        QObject::connect(player_, &QMediaPlayer::playbackStateChanged, player_, [this] { notify(); });
        QObject::connect(player_, &QMediaPlayer::metaDataChanged, player_, [this] { notify(); });
    }

    ~QtVideoPlayer() override
    {
        if (player_) {
            // Disconnected before stop(), whose state change would otherwise call notify() during
            // destruction.
            player_->disconnect();
            player_->stop();
        }
        delete view_; // owns the player and its output
    }

    QWidget *view() const override { return view_; }

    void open(const QUrl &url, qint64 startMs, bool play) override
    {
        if (!player_)
            return;
        // State is reset before setSource(), since status signals it triggers read these fields.
        ready_ = false;
        error_.clear();
        startMs_ = startMs;
        playWhenReady_ = play;
        player_->setSource(url);
    }

    void play() override
    {
        if (player_)
            player_->play();
    }

    void pause() override
    {
        if (player_)
            player_->pause();
    }

    void seek(qint64 ms) override
    {
        if (player_)
            player_->setPosition(ms);
    }

    Snapshot snapshot() const override
    {
        Snapshot s;
        if (!player_)
            return s;
        s.ready = ready_;
        s.playing = player_->playbackState() == QMediaPlayer::PlayingState;
        s.position = player_->position();
        s.duration = player_->duration();
        const QSize size = player_->metaData().value(QMediaMetaData::Resolution).toSize();
        // A 1920x1080 video gives about 1.78. Without a resolution in the metadata the size is
        // invalid, with height -1, so the aspect is 0, meaning unknown.
        s.aspect = size.height() > 0 ? qreal(size.width()) / size.height() : 0;
        s.error = error_;
        return s;
    }

private:
    void notify()
    {
        if (changed)
            changed();
    }

    // The parent widget may destroy the view, and the player with it, before this object goes;
    // both pointers then become null, hence the player_ checks in the methods. Keep the
    // declaration order: each of the first three members is the parent of the next.
    QPointer<QVideoWidget> view_;
    QPointer<QMediaPlayer> player_;
    QAudioOutput *output_;
    bool ready_ = false;
    bool playWhenReady_ = false;
    qint64 startMs_ = 0;
    QString error_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) event_video_player::Player *quorvia_video_player_v1(QWidget *parent,
                                                                                                      QString *why)
{
    // Without a video decoder in the media framework (its plugins missing)
    // nothing could be shown: say so instead of opening a black box.
    const QList<QMediaFormat::VideoCodec> codecs = QMediaFormat().supportedVideoCodecs(QMediaFormat::Decode);
    if (codecs.isEmpty()) {
        if (why)
            *why = QStringLiteral("Video playback is unavailable on this computer");
        return nullptr;
    }
    // The parent takes ownership of the view only, not of the returned object.
    return new QtVideoPlayer(parent);
}
