#pragma once

// Sound playback and microphone capture. They are served by a module of their
// own, libquorvia_media.so beside the app library, that is loaded at the first
// use: Qt Multimedia and the media framework under it stay out of the process
// until something plays or records. Every way in which a sound cannot be made
// (no module, no output or input device, no decoder, a playback error) ends
// in a failure the caller shows, never in a crash.
//
// The module and the app share only the plain interfaces below (no QObject of
// the app crosses over), so the module links nothing of the app.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QIODevice;
class QObject;

namespace audio_media {

// Why playback or capture cannot start on this machine.
enum class Lack {
    nothing,      // it can start
    module,       // the media module (or Qt Multimedia under it) cannot be loaded
    outputDevice, // no sound output device
    inputDevice,  // no microphone, or none that records 16-bit mono PCM at the rate asked
    decoder,      // the media framework has no audio decoder (plugins missing)
};

// One player: an address or the bytes of a file. `finished` runs when the
// sound has played to its end, `failed` when it cannot be played (an
// unreachable address, a format no decoder reads, a lost device).
class Player
{
public:
    virtual ~Player() = default;
    virtual void playUrl(const QUrl &url) = 0;
    // `name` gives the format (e.g. "voice.wav"); false when the bytes
    // cannot be handed to the player.
    virtual bool playBytes(const QByteArray &bytes, const QString &name) = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    std::function<void()> finished;
    std::function<void()> failed;
};

// The default microphone as signed 16-bit little-endian mono PCM. start()
// gives the device that delivers the PCM (readyRead), or null when recording
// cannot start; `failed` runs on a stream error.
class Capture
{
public:
    virtual ~Capture() = default;
    virtual QIODevice *start() = 0;
    virtual void stop() = 0;

    std::function<void()> failed;
};

// What the module offers; one instance lives as long as the process.
class Module
{
public:
    virtual ~Module() = default;
    virtual Lack playbackLack() const = 0;
    virtual std::unique_ptr<Player> newPlayer(QObject *owner) const = 0;
    virtual Lack captureLack(int sampleRate) const = 0;
    virtual std::unique_ptr<Capture> newCapture(int sampleRate, QObject *owner) const = 0;
};

// The module's one exported function, by this name; a new name for every
// change of the interfaces above.
inline constexpr const char *kModuleEntry = "quorvia_media_module_v1";
using ModuleEntry = const Module *(*)();

// The app's side (audio_media.cpp). The module is loaded at the first call.
Lack playbackLack();
// A player, or null with the reason in `lack`; `owner` parents the module's
// QObjects (the player must be destroyed before it).
std::unique_ptr<Player> newPlayer(QObject *owner, Lack *lack = nullptr);
Lack captureLack(int sampleRate);
std::unique_ptr<Capture> newCapture(int sampleRate, QObject *owner, Lack *lack = nullptr);

// Where the module is looked for: beside the library (or program) that holds
// this code. Tests point it elsewhere to see a missing module; an empty path
// restores the default. Takes effect before the first load only.
void setModuleFile(const QString &path);
// Whether the module is loaded in this process (start-up checks, tests).
bool moduleLoaded();

} // namespace audio_media
