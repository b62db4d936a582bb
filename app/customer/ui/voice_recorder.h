#pragma once

// Recording a voice message from the microphone: 16 kHz mono 16-bit PCM, at
// most two minutes, kept in memory and handed over as "voice.wav".

#include "customer/platform/audio_media.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "inbox/base/chat_file.h"

#include <QByteArray>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace voice_recorder {

inline constexpr int kSampleRate = 16000;
inline constexpr int kBytesPerSecond = kSampleRate * 2;
// The longest recording: 120 seconds of PCM, and at most 120 ticks.
inline constexpr int kMaxSeconds = 120;
inline constexpr qsizetype kMaxPcmBytes = qsizetype(kBytesPerSecond) * kMaxSeconds;
inline constexpr qsizetype kWavHeaderSize = 44;
inline constexpr const char *kFileName = "voice.wav";

// Where a recording's PCM comes from: the default microphone through the
// media module (16 kHz, mono, signed 16-bit little-endian), or a source a
// test feeds. start() gives the device that delivers the PCM (readyRead), or
// null when recording cannot start; failed() reports a stream error.
class PcmSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QIODevice *start() = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    void failed();
};

using PcmSourceFactory = std::function<PcmSource *(QObject *owner)>;
// Replaces the microphone (tests); an empty factory restores it.
void setPcmSourceFactory(PcmSourceFactory factory);

// A WAV file of the PCM (16 kHz, mono, 16-bit little-endian): the 44-byte
// header followed by the bytes unchanged.
QByteArray voiceWav(const QByteArray &pcm);

// Opens the "Voice message" dialog modal over the window of context and
// completes with the recording as the in-memory file "voice.wav", or nothing
// when cancelled (or when context is gone).
QCoro::Task<std::optional<ChatFile>> recordVoice(QPointer<QWidget> context);

} // namespace voice_recorder

// The "Voice message" dialog: the elapsed time, "Start recording" / "Stop
// recording", then "Listen to recording" and "Attach recording". A failure
// shows its line and never closes the dialog; "Cancel" and the close
// control close it without a file. Hiding the application or the window the
// dialog stands over stops a recording and keeps what was recorded.
class VoiceRecorderDialog : public QuorDialog
{
    Q_OBJECT
public:
    explicit VoiceRecorderDialog(QWidget *parent = nullptr);
    ~VoiceRecorderDialog() override;

    // The recording it closed with; nothing while open or when cancelled.
    std::optional<ChatFile> result() const { return result_; }

    bool isRecording() const { return recording_; }
    int seconds() const { return seconds_; }
    QString error() const { return error_; }
    QByteArray recording() const { return recorded_; }

    QuorButton *mainButton() const { return main_; }
    QuorButton *cancelButton() const { return cancel_; }
    QuorButton *attachButton() const { return attach_; }
    QuorLabel *errorLabel() const { return errorLine_; }

    // The steps behind the buttons, for tests that feed PCM without a
    // microphone: a chunk as if the microphone delivered it while recording.
    void receive(const QByteArray &chunk);
    void start();
    void stop();
    // The period of the elapsed-time tick (one second; tests shorten it).
    void setTickInterval(std::chrono::milliseconds interval) { ticks_.setInterval(interval); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    void readMicrophone();
    void listen();
    void attach();
    void fail(const char *message);
    void render();
    void releaseRecorder();

    bool recording_ = false;
    bool busy_ = false;
    int seconds_ = 0;
    QString error_;
    QByteArray buffer_;
    QByteArray recorded_;
    std::optional<ChatFile> result_;

    voice_recorder::PcmSource *source_ = nullptr;
    QPointer<QIODevice> microphone_;
    std::unique_ptr<audio_media::Player> player_;
    QPointer<QWidget> watchedWindow_;
    QTimer ticks_;

    QuorLabel *time_ = nullptr;
    QuorLabel *errorLine_ = nullptr;
    QuorButton *main_ = nullptr;
    QuorButton *cancel_ = nullptr;
    QuorButton *attach_ = nullptr;
};
