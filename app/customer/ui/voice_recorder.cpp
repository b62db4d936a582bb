/*
 * Records microphone PCM into memory, wraps it as a WAV file and hands it to a coroutine caller
 * through a dialog. Starting opens a PCM source whose readyRead fills a buffer; stopping, whether
 * by button, last tick, full buffer, stream error or hidden window, turns that buffer into the
 * finished recording. From then on the main button plays it, and attaching closes the dialog with
 * it as the result. The recording, busy, recorded and error state decides what the dialog shows,
 * so the steps that change it end by redrawing.
 */
#include "customer/ui/voice_recorder.h"

#include "customer/platform/audio_media.h"
#include "customer/ui/media_metrics.h"
#include "foundation/design/choice_outcome.h"

#include <QApplication>
#include <QtEndian>
#include <QVBoxLayout>

#include <memory>

namespace voice_recorder {

namespace {

constexpr const char *kRecordFailure = "Could not record audio. Check microphone access.";
constexpr const char *kPlayFailure = "Could not play audio";

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// The default microphone, through the media module (loaded at the first
// recording).
class MicrophoneSource : public PcmSource
{
public:
    using PcmSource::PcmSource;

    QIODevice *start() override
    {
        // The capture is made once and reused by later starts; when none can be made, the null
        // result tells the dialog that recording cannot start.
        if (!capture_)
            capture_ = audio_media::newCapture(kSampleRate, this);
        if (!capture_)
            return nullptr;
        // Set before starting, so an error raised during the start is passed on too.
        capture_->failed = [this] { Q_EMIT failed(); };
        return capture_->start();
    }

    void stop() override
    {
        if (capture_) {
            // Cleared first, so an error raised by stopping is not reported as a failed recording.
            capture_->failed = nullptr;
            capture_->stop();
        }
    }

    ~MicrophoneSource() override { capture_.reset(); }

private:
    std::unique_ptr<audio_media::Capture> capture_;
};

PcmSourceFactory &sourceFactory()
{
    // A function-local static, empty until setPcmSourceFactory() fills it, so the microphone is
    // the default.
    static PcmSourceFactory factory;
    return factory;
}

PcmSource *newSource(QObject *owner)
{
    if (sourceFactory())
        return sourceFactory()(owner);
    return new MicrophoneSource(owner);
}

} // namespace

void setPcmSourceFactory(PcmSourceFactory factory)
{
    sourceFactory() = std::move(factory);
}

QByteArray voiceWav(const QByteArray &pcm)
{
    QByteArray wav;
    wav.reserve(kWavHeaderSize + pcm.size());
    wav.append("RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36. One second of PCM is 32000
    // bytes, giving 32036 here and 32000 in the data chunk.
    appendLe32(wav, quint32(pcm.size() + 36));
    wav.append("WAVE", 4);
    wav.append("fmt ", 4);
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    appendLe32(wav, 16);
    appendLe16(wav, 1); // PCM
    appendLe16(wav, 1); // channels
    appendLe32(wav, kSampleRate);
    appendLe32(wav, kBytesPerSecond);
    appendLe16(wav, 2);  // bytes per frame
    appendLe16(wav, 16); // bits per sample
    wav.append("data", 4);
    appendLe32(wav, quint32(pcm.size()));
    wav.append(pcm);
    return wav;
}

QCoro::Task<std::optional<ChatFile>> recordVoice(QPointer<QWidget> context)
{
    if (!context)
        co_return std::nullopt;
    auto *dialog = new VoiceRecorderDialog(context->window());
    // Shared with the callback below, so the file can be returned after the wait without touching
    // the dialog again.
    auto recorded = std::make_shared<std::optional<ChatFile>>();
    std::function<std::optional<QString>()> choice = [dialog, recorded] {
        *recorded = dialog->result();
        // The word only signals that a choice was made; the file itself travels through the shared
        // pointer.
        return recorded->has_value() ? std::optional<QString>(QStringLiteral("attach")) : std::nullopt;
    };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    // Checked again because the widget may have been destroyed during the wait.
    if (!chosen || !context)
        co_return std::nullopt;
    co_return *recorded;
}

} // namespace voice_recorder

VoiceRecorderDialog::VoiceRecorderDialog(QWidget *parent) : QuorDialog("Voice message", parent)
{
    setObjectName(QStringLiteral("voice-recorder"));
    setMaxWidth(MediaMetrics::kDialogMaxWidth);
    setOnClose([this] { reject(); });

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(MediaMetrics::kBlockGap);

    time_ = new QuorLabel(QuorText::literal(QStringLiteral("0:00")), MediaMetrics::kTimerTextSize, QFont::Light,
                          QuorColorRole::ink, body);
    time_->setObjectName(QStringLiteral("voice-recorder-time"));
    column->addWidget(time_);

    auto *hint = new QuorLabel("Up to 2 minutes. Listen before sending.", QuorMetrics::kSmallTextSize, QFont::Normal,
                               QuorColorRole::muted, body);
    hint->setMaxLines(0);
    column->addWidget(hint);

    // Label and action stay empty here; render() sets both from the current state.
    main_ = new QuorButton(QuorText(), QuorButtonKind::primary, {}, body);
    main_->setObjectName(QStringLiteral("voice-recorder-main"));
    column->addWidget(main_, 0, Qt::AlignLeft);

    errorLine_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLine_->setObjectName(QStringLiteral("voice-recorder-error"));
    errorLine_->setMaxLines(0);
    column->addWidget(errorLine_);
    setBody(body);

    cancel_ = new QuorButton("Cancel", QuorButtonKind::secondary, [this] { reject(); });
    cancel_->setObjectName(QStringLiteral("voice-recorder-cancel"));
    attach_ = new QuorButton("Attach recording", QuorButtonKind::primary);
    attach_->setObjectName(QStringLiteral("voice-recorder-attach"));
    setActions({cancel_, attach_});

    ticks_.setInterval(std::chrono::seconds(1));
    connect(&ticks_, &QTimer::timeout, this, &VoiceRecorderDialog::tick);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
            stop();
    });
    // Accepting and rejecting both emit finished, so microphone and player are let go on closing,
    // even if the dialog object lives on.
    connect(this, &QDialog::finished, this, &VoiceRecorderDialog::releaseRecorder);
    // The window the dialog stands over: hiding or minimising it stops too.
    if (parent) {
        watchedWindow_ = parent->window();
        watchedWindow_->installEventFilter(this);
    }
    render();
}

bool VoiceRecorderDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watchedWindow_) {
        // WindowStateChange also comes for maximising and restoring, hence the check. The event is
        // only observed and still goes on to the base class.
        if (event->type() == QEvent::Hide
            || (event->type() == QEvent::WindowStateChange && watchedWindow_->isMinimized()))
            stop();
    }
    return QuorDialog::eventFilter(watched, event);
}

VoiceRecorderDialog::~VoiceRecorderDialog()
{
    // Covers destruction without closing; after an earlier release there is nothing left to free,
    // so repeating it is harmless.
    releaseRecorder();
}

void VoiceRecorderDialog::releaseRecorder()
{
    ticks_.stop();
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    if (source_) {
        // recording_ is still true here, so a failed() raised by stopping would otherwise run the
        // handler and turn this teardown into a normal stop.
        source_->disconnect(this);
        source_->stop();
        delete source_;
        source_ = nullptr;
    }
    player_.reset();
    recording_ = false;
}

void VoiceRecorderDialog::start()
{
    // A finished recording blocks a new one, while a stop that captured nothing leaves the way
    // open for another start.
    if (recording_ || busy_ || !recorded_.isEmpty())
        return;
    busy_ = true;
    error_.clear();
    // Drawn while busy, so the main button has no action until the device has opened or failed.
    render();
    source_ = voice_recorder::newSource(this);
    microphone_ = source_ ? source_->start() : nullptr;
    if (!microphone_) {
        // Also reached with a null source, where delete does nothing. busy_ is cleared before
        // fail() because its redraw must arm the button for another try.
        delete source_;
        source_ = nullptr;
        busy_ = false;
        fail(voice_recorder::kRecordFailure);
        return;
    }
    connect(microphone_, &QIODevice::readyRead, this, &VoiceRecorderDialog::readMicrophone);
    connect(source_, &voice_recorder::PcmSource::failed, this, [this] {
        if (recording_) {
            // The message survives the stop, which never clears it, and the audio received before
            // the error is kept.
            fail(voice_recorder::kRecordFailure);
            stop();
        }
    });
    recording_ = true;
    ticks_.start();
    busy_ = false;
    render();
}

void VoiceRecorderDialog::readMicrophone()
{
    if (microphone_)
        receive(microphone_->readAll());
}

void VoiceRecorderDialog::receive(const QByteArray &chunk)
{
    // Chunks count while recording and while stopping, never after.
    if (chunk.isEmpty() || !(recording_ || busy_))
        return;
    // A chunk that would pass the limit is dropped whole.
    if (buffer_.size() + chunk.size() <= voice_recorder::kMaxPcmBytes)
        buffer_.append(chunk);
    // The limit is 32000 * 120 = 3840000 bytes. During the final read in stop() busy_ is set, so a
    // buffer filled there does not call stop() again.
    if (buffer_.size() >= voice_recorder::kMaxPcmBytes && !busy_)
        stop();
}

void VoiceRecorderDialog::tick()
{
    ++seconds_;
    render();
    if (seconds_ > voice_recorder::kMaxSeconds - 1) // the 120th tick
        stop();
}

void VoiceRecorderDialog::stop()
{
    if (!recording_ || busy_)
        return;
    // Blocks a nested stop and keeps receive() accepting the last chunk.
    busy_ = true;
    ticks_.stop();
    if (source_) {
        readMicrophone(); // what arrived meanwhile still counts
        source_->disconnect(this);
        source_->stop();
        // Deleted later because stop() can run inside the source's own failed() signal.
        source_->deleteLater();
        source_ = nullptr;
    }
    recording_ = false;
    // With no audio, recorded_ stays empty and the button goes back to "Start recording".
    if (!buffer_.isEmpty()) {
        recorded_ = voice_recorder::voiceWav(buffer_);
        buffer_.clear();
    }
    busy_ = false;
    render();
}

void VoiceRecorderDialog::listen()
{
    if (recorded_.isEmpty())
        return;
    // Made at the first listen, and only when this machine can play sound.
    if (!player_) {
        player_ = audio_media::newPlayer(this);
        if (!player_) {
            fail(voice_recorder::kPlayFailure);
            return;
        }
        player_->failed = [this] { fail(voice_recorder::kPlayFailure); };
    }
    if (!player_->playBytes(recorded_, QString::fromLatin1(voice_recorder::kFileName)))
        fail(voice_recorder::kPlayFailure);
}

void VoiceRecorderDialog::attach()
{
    if (recorded_.isEmpty() || busy_)
        return;
    // Stored before accept(), so result() is already filled when finished is emitted.
    result_ = ChatFile::fromBytes(QString::fromLatin1(voice_recorder::kFileName), recorded_);
    accept();
}

void VoiceRecorderDialog::fail(const char *message)
{
    error_ = QString::fromLatin1(message);
    render();
}

void VoiceRecorderDialog::render()
{
    // The seconds are padded to two digits: 5 gives "0:05" and 75 gives "1:15".
    time_->setText(
        QuorText::literal(QStringLiteral("%1:%2").arg(seconds_ / 60).arg(seconds_ % 60, 2, 10, QLatin1Char('0'))));
    // Tested first: once a recording exists, the button only plays it.
    if (!recorded_.isEmpty()) {
        main_->setLabel("Listen to recording");
        main_->setOnPressed([this] { listen(); });
    } else {
        main_->setLabel(recording_ ? QuorText("Stop recording") : QuorText("Start recording"));
        if (busy_)
            main_->setOnPressed({});
        else if (recording_)
            main_->setOnPressed([this] { stop(); });
        else
            main_->setOnPressed([this] { start(); });
    }
    attach_->setVisible(!recorded_.isEmpty());
    if (!recorded_.isEmpty() && !busy_)
        attach_->setOnPressed([this] { attach(); });
    else
        attach_->setOnPressed({});
    errorLine_->setText(error_.isEmpty() ? QuorText() : QuorText(error_));
    errorLine_->setVisible(!error_.isEmpty());
}
