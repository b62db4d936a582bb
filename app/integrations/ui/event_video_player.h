#pragma once

// The video player of event attachments. Qt Multimedia (QMediaPlayer and
// QVideoWidget) lives in the media module, libquorvia_media.so, loaded at the
// first playback like the sound player (customer/platform/audio_media.h); the
// app and the module share only the plain interface below. Tests replace the
// factory with a fake.

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace event_video_player {

// What the player shows now.
struct Snapshot
{
    bool ready = false; // the stream is open and its first frame known
    bool playing = false;
    qint64 position = 0; // ms
    qint64 duration = 0; // ms, 0 while unknown
    qreal aspect = 0;    // width over height, 0 while unknown
    QString error;       // the framework's description; empty without one
};

class Player
{
public:
    virtual ~Player() = default;
    // The widget that draws the video (made with the parent the factory was
    // given; the player deletes it).
    virtual QWidget *view() const = 0;
    // Opens the stream; once it is ready, seeks to startMs when above zero
    // and plays when play is true.
    virtual void open(const QUrl &url, qint64 startMs, bool play) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(qint64 ms) = 0;
    virtual Snapshot snapshot() const = 0;

    // Runs on every change: readiness, position, play state, error.
    std::function<void()> changed;
};

// Makes a player whose view is a child of parent, or null with the reason
// (a translation key) in why.
using Factory = std::function<std::unique_ptr<Player>(QWidget *parent, QString *why)>;

// The module's entry, by this name; a new name for every change above.
inline constexpr const char *kModuleEntry = "quorvia_video_player_v1";
using ModuleEntry = Player *(*)(QWidget *parent, QString *why);

// A player from the current factory (Qt Multimedia's unless a test set one).
std::unique_ptr<Player> make(QWidget *parent, QString *why);
// Replaces the factory (tests); an empty one restores Qt Multimedia's.
void setFactory(Factory factory);

} // namespace event_video_player
