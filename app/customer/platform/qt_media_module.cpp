// The media module (libquorvia_media.so): playback and microphone capture on
// Qt Multimedia, loaded by audio_media.cpp at the first use. It is built as a
// library of its own and is not part of the app library.

#include "customer/platform/audio_media.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QPointer>

namespace {

using audio_media::Lack;

// Shared by the support checks and the recording itself, so what was checked is what is opened. At
// 16000 samples a second this makes 16000 x 1 x 2 = 32000 bytes a second.
QAudioFormat pcmFormat(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Drives one QMediaPlayer that has the audio output and the byte buffer as children. When the
// owner deletes the player first, player_ turns null and both children are gone as well, so each
// method tests player_ before touching any of the three.
class QtPlayer final : public audio_media::Player
{
public:
    explicit QtPlayer(QObject *owner)
        : player_(new QMediaPlayer(owner))
        , output_(new QAudioOutput(player_))
        , bytes_(new QBuffer(player_))
    {
        player_->setAudioOutput(output_);
        QObject::connect(player_, &QMediaPlayer::mediaStatusChanged, player_, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia && finished)
                finished();
            else if (status == QMediaPlayer::InvalidMedia && failed)
                failed();
        });
        // Both this signal and the InvalidMedia status lead to `failed`, so the callback must bear
        // being run more than once for one source.
        QObject::connect(player_, &QMediaPlayer::errorOccurred, player_, [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError && failed)
                failed();
        });
    }

    ~QtPlayer() override
    {
        if (player_) {
            // The handlers capture this object, so they are cut off before stop(), whose status
            // changes could otherwise run callbacks during destruction.
            player_->disconnect();
            player_->stop();
            delete player_;
        }
    }

    void playUrl(const QUrl &url) override
    {
        if (!player_)
            return;
        player_->setSource(url);
        player_->play();
    }

    bool playBytes(const QByteArray &bytes, const QString &name) override
    {
        if (!player_)
            return false;
        // The player lets go of the buffer before its content changes. The buffer must also be
        // closed first, because QBuffer ignores setData() while it is open.
        player_->stop();
        player_->setSourceDevice(nullptr);
        bytes_->close();
        bytes_->setData(bytes);
        if (!bytes_->open(QIODevice::ReadOnly))
            return false;
        // The sound is read from the buffer; the address made from the name only hints at the
        // format.
        player_->setSourceDevice(bytes_, QUrl(name));
        player_->play();
        return true;
    }

    void pause() override
    {
        if (player_)
            player_->pause();
    }

    void stop() override
    {
        if (player_)
            player_->stop();
    }

private:
    // Owned by the owner given at creation too: gone with it at the latest.
    QPointer<QMediaPlayer> player_;
    // Children of player_, valid only while it is not null.
    QAudioOutput *output_;
    QBuffer *bytes_;
};

// Serves a single recording. stop() keeps source_ set, and start() refuses while it is set, so
// recording again takes a new object.
class QtCapture final : public audio_media::Capture
{
public:
    QtCapture(int sampleRate, QObject *owner) : sampleRate_(sampleRate), owner_(owner) {}

    ~QtCapture() override
    {
        if (source_) {
            source_->disconnect();
            source_->stop();
            delete source_;
        }
    }

    QIODevice *start() override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        // Repeats the test of captureLack(), since the default microphone may have changed after
        // this object was created.
        if (device.isNull() || !device.isFormatSupported(pcmFormat(sampleRate_)) || source_)
            return nullptr;
        source_ = new QAudioSource(device, pcmFormat(sampleRate_), owner_);
        QIODevice *stream = source_->start();
        // The failed source stays in source_ and is deleted by the destructor.
        if (!stream || source_->error() != QAudio::NoError)
            return nullptr;
        // Connected after the start has succeeded, so a failed start is told by the null result
        // alone and does not run `failed` as well.
        QObject::connect(source_, &QAudioSource::stateChanged, source_, [this](QAudio::State) {
            if (source_ && source_->error() != QAudio::NoError && failed)
                failed();
        });
        return stream;
    }

    void stop() override
    {
        if (source_) {
            // Silences the state change that stopping causes, so a wanted stop cannot reach
            // `failed`.
            source_->disconnect();
            source_->stop();
        }
    }

private:
    int sampleRate_;
    QObject *owner_;
    QPointer<QAudioSource> source_;
};

class QtMediaModule final : public audio_media::Module
{
public:
    Lack playbackLack() const override
    {
        // The device is tested first, so a machine that lacks both a device and a decoder reports
        // outputDevice.
        if (QMediaDevices::audioOutputs().isEmpty())
            return Lack::outputDevice;
        // Without the media framework's plugins no codec decodes (and its
        // pipelines cannot be built at all).
        if (QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).isEmpty())
            return Lack::decoder;
        return Lack::nothing;
    }

    std::unique_ptr<audio_media::Player> newPlayer(QObject *owner) const override
    {
        return std::make_unique<QtPlayer>(owner);
    }

    Lack captureLack(int sampleRate) const override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull() || !device.isFormatSupported(pcmFormat(sampleRate)))
            return Lack::inputDevice;
        return Lack::nothing;
    }

    std::unique_ptr<audio_media::Capture> newCapture(int sampleRate, QObject *owner) const override
    {
        return std::make_unique<QtCapture>(sampleRate, owner);
    }
};

} // namespace

// C linkage keeps the symbol unmangled and the visibility attribute exports it, so that resolve()
// finds it under the text in kModuleEntry; the two names must change together. The instance is
// made at the first call and stays the module's own, so callers must not delete it.
extern "C" __attribute__((visibility("default"))) const audio_media::Module *quorvia_media_module_v1()
{
    static const QtMediaModule module;
    return &module;
}
