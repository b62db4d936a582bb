/*
 * Drives the voice recorder dialog with a fake microphone and checks the WAV bytes, the limits
 * that end a recording and the errors shown. A factory gives the dialog a source whose stream the
 * tests fill by hand, and readyRead tells the dialog to collect the bytes. The stream exists only
 * once recording has started, so pushes must follow start() or a click. Each test gets a new
 * window and dialog, while the factory is shared by the whole run.
 */
#include "customer/ui/voice_recorder.h"
#include "support/test_env.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtEndian>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

// A microphone that delivers what the test pushes.
class FakeStream : public QIODevice
{
public:
    // The bytes are queued before the signal, because a directly connected reader reads while
    // readyRead is still being emitted.
    void push(const QByteArray &bytes)
    {
        pending_ += bytes;
        Q_EMIT readyRead();
    }

protected:
    // Hands out at most max bytes from the front of the queue. An empty queue gives 0, which means
    // nothing for now, not an error.
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, pending_.size());
        memcpy(data, pending_.constData(), size_t(n));
        pending_.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
    // The base class may already have moved bytes from pending_ into its own read buffer, so both
    // amounts must be added.
    qint64 bytesAvailable() const override { return pending_.size() + QIODevice::bytesAvailable(); }

private:
    QByteArray pending_;
};

class FakeSource : public voice_recorder::PcmSource
{
public:
    using PcmSource::PcmSource;
    // Static because the dialog's source is made by the factory and the tests never hold it. It
    // points to the stream of the latest successful start and turns null when that stream is
    // deleted.
    static inline QPointer<FakeStream> stream;
    // Outlives a single test, so init() sets it back.
    static inline bool refuse = false;

    QIODevice *start() override
    {
        if (refuse)
            return nullptr;
        auto *device = new FakeStream;
        // The source owns the stream, which goes when the source is deleted.
        device->setParent(this);
        device->open(QIODevice::ReadOnly);
        stream = device;
        return device;
    }
    void stop() override {}
};

} // namespace

class TestVoiceRecorder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // The window owns the dialog as its child; this pointer only watches it and turns null on
    // deletion.
    QPointer<VoiceRecorderDialog> dialog_;
    QTemporaryDir noPlugins_;

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // As on a machine without sound: no sound server and no plugins of
        // the media framework, whatever this machine has installed.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
        // The system path replaces the default plugin folders and the other variable adds extra
        // ones, so both lead to an empty folder. The registry is a cached plugin list and gets a
        // new file for the same reason. All this must be set before the framework starts.
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(noPlugins_.path()));
        qputenv("GST_PLUGIN_PATH_1_0", QFile::encodeName(noPlugins_.path()));
        qputenv("GST_REGISTRY_1_0", QFile::encodeName(noPlugins_.filePath(QStringLiteral("registry.bin"))));
        voice_recorder::setPcmSourceFactory([](QObject *owner) { return new FakeSource(owner); });
    }
    void cleanupTestCase() { voice_recorder::setPcmSourceFactory({}); }

    void init()
    {
        FakeSource::refuse = false;
        window_ = std::make_unique<QWidget>();
        window_->resize(800, 600);
        window_->show();
        dialog_ = new VoiceRecorderDialog(window_.get());
        dialog_->show();
    }
    void cleanup() { window_.reset(); }

    void wavOfRecording()
    {
        dialog_->mainButton()->click();
        QVERIFY(dialog_->isRecording());
        QVERIFY(FakeSource::stream);
        QByteArray pcm;
        // The low byte of i * 13 repeats every 256 bytes. A chunk of 3200 is 12.5 such periods, so
        // neighbouring chunks differ and a swap would show.
        for (int i = 0; i < 48000; ++i)
            pcm.append(char(i * 13));
        for (int at = 0; at < pcm.size(); at += 3200)
            FakeSource::stream->push(pcm.mid(at, 3200));
        QCOMPARE(dialog_->mainButton()->accessibleName(), QStringLiteral("Stop recording"));
        dialog_->mainButton()->click();
        QVERIFY(!dialog_->isRecording());
        const QByteArray wav = dialog_->recording();
        // 48000 bytes of sound plus a 44-byte header. The size at offset 4 leaves out the first 8
        // bytes, giving 48036, and the one at offset 40 counts the sound alone.
        QCOMPARE(wav.size(), 48044);
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), 48036u);
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), 48000u);
        QCOMPARE(wav.mid(44), pcm);
        QCOMPARE(dialog_->mainButton()->accessibleName(), QStringLiteral("Listen to recording"));
        QVERIFY(dialog_->attachButton()->isVisible());
        dialog_->attachButton()->click();
        QVERIFY(dialog_->result().has_value());
        QCOMPARE(dialog_->result()->name, QStringLiteral("voice.wav"));
        QCOMPARE(dialog_->result()->bytes, wav);
    }

    void stopsAtTheByteLimit()
    {
        dialog_->start();
        const QByteArray second(voice_recorder::kBytesPerSecond, '\x01');
        // The limit of 3840000 bytes is 120 chunks of 32000, so 119 of them, 3808000 bytes, must
        // not stop the recording.
        for (int i = 0; i < 119; ++i)
            FakeSource::stream->push(second);
        QVERIFY(dialog_->isRecording());
        // A chunk that would pass the limit is dropped whole; the limit itself stops.
        FakeSource::stream->push(QByteArray(voice_recorder::kBytesPerSecond + 2, '\x02'));
        // 3808000 + 32002 would be 3840002, two bytes too many. Since nothing of that chunk is
        // kept, the next full second lands exactly on 3840000.
        QVERIFY(dialog_->isRecording());
        FakeSource::stream->push(second);
        QVERIFY(!dialog_->isRecording());
        QCOMPARE(dialog_->recording().size(), 3840044);
        QCOMPARE(qFromLittleEndian<quint32>(dialog_->recording().constData() + 40), 3840000u);
    }

    void stopsAtTheHundredTwentiethTick()
    {
        // Set before start(); 120 ticks then take a fraction of a second instead of two minutes.
        // seconds() counts ticks, not real time.
        dialog_->setTickInterval(std::chrono::milliseconds(1));
        dialog_->start();
        FakeSource::stream->push(QByteArray(640, '\x03'));
        QTRY_VERIFY(!dialog_->isRecording());
        QCOMPARE(dialog_->seconds(), 120);
        // 640 bytes are far below the byte limit, so the ticks alone ended this recording.
        QCOMPARE(dialog_->recording().size(), 640 + 44);
    }

    void stopsWhenTheWindowIsHidden()
    {
        dialog_->start();
        FakeSource::stream->push(QByteArray(3200, '\x04'));
        window_->hide();
        // Checked without running the event loop, so the stop must happen within hide() itself.
        QVERIFY(!dialog_->isRecording());
        QCOMPARE(dialog_->recording().size(), 3244);
    }

    void nothingRecordedReturnsToStart()
    {
        dialog_->start();
        dialog_->stop();
        // Without sound there must be no recording at all, not a bare 44-byte header.
        QVERIFY(dialog_->recording().isEmpty());
        QCOMPARE(dialog_->mainButton()->accessibleName(), QStringLiteral("Start recording"));
    }

    void refusedMicrophone()
    {
        FakeSource::refuse = true;
        dialog_->mainButton()->click();
        QVERIFY(!dialog_->isRecording());
        QCOMPARE(dialog_->error(), QStringLiteral("Could not record audio. Check microphone access."));
        QVERIFY(dialog_->mainButton()->hasAction());
    }

    // The real microphone and player without sound devices or the media
    // framework's plugins: each says so and nothing crashes.
    void withoutSoundTheFailuresAreShown()
    {
        // An empty factory brings back the real source, which meets the environment set up in
        // initTestCase().
        voice_recorder::setPcmSourceFactory({});
        dialog_->mainButton()->click();
        QVERIFY(!dialog_->isRecording());
        QCOMPARE(dialog_->error(), QStringLiteral("Could not record audio. Check microphone access."));
        QVERIFY(dialog_->mainButton()->hasAction());
        dialog_->reject();

        // Playback needs something recorded, so the fake microphone returns while the player stays
        // the real one.
        voice_recorder::setPcmSourceFactory([](QObject *owner) { return new FakeSource(owner); });
        dialog_ = new VoiceRecorderDialog(window_.get());
        dialog_->show();
        dialog_->mainButton()->click();
        QVERIFY(FakeSource::stream);
        FakeSource::stream->push(QByteArray(3200, '\0'));
        dialog_->stop();
        QCOMPARE(dialog_->mainButton()->accessibleName(), QStringLiteral("Listen to recording"));
        dialog_->mainButton()->click();
        QCOMPARE(dialog_->error(), QStringLiteral("Could not play audio"));
        // A second try after the failure must again end with the error shown.
        dialog_->mainButton()->click();
        QCOMPARE(dialog_->error(), QStringLiteral("Could not play audio"));
        dialog_->reject();
    }
};

QUORVIA_TEST_MAIN(TestVoiceRecorder)
#include "tst_voice_recorder.moc"
