/*
 * Checks how one attachment of a message is shown, fetched, played, opened and downloaded, mostly
 * through the view's presenter, which reports texts, actions and errors without looking at pixels.
 * Views get records built by record() and talk to a fake HTTP service, whose request log shows
 * when something is asked and with which headers. The service and session are shared; routes,
 * requests and cached images are cleared before each test. The playback test has to stay first,
 * because it checks that the multimedia library is not loaded yet, and the process is set up
 * without sound before it runs.
 */
#include "customer/net/attachment_access.h"
#include "customer/net/attachment_image_provider.h"
#include "customer/platform/audio_media.h"
#include "customer/ui/image_viewer.h"
#include "customer/ui/message_attachment.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "foundation/platform/url_opener.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

using Action = MessageAttachmentPresenter::Action;

// Encodes a plain picture in memory: the buffer writes straight into the array that is returned.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A ready attachment by default. insert() replaces an existing key, so a caller can override
// "state" as well as add fields.
QJsonObject record(const QJsonObject &extra)
{
    QJsonObject out{{QStringLiteral("id"), QStringLiteral("a/1")}, {QStringLiteral("state"), QStringLiteral("ready")}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// The same, read as the thread reads it.
ThreadAttachment attachmentRecord(const QJsonObject &extra)
{
    return ThreadAttachment::fromJson(record(extra));
}

// The id is "a/1", and routes and lookups use the decoded path. Tests that care about the encoding
// look at rawPath, where the id reads a%2F1.
const QString kAccessPath = QStringLiteral("/api/v1/attachments/a/1/access");

// This process as on a machine without sound: no sound server and no plugins
// of the media framework (an empty plugin folder and registry), whatever this
// machine has installed.
void withoutSound(const QTemporaryDir &empty)
{
    // The variables have to be set before the sound libraries are first loaded in this process, as
    // those read them while starting up.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QFile::encodeName(empty.path()));
    qputenv("GST_PLUGIN_PATH_1_0", QFile::encodeName(empty.path()));
    // The registry is a cache of known plugins. In the empty folder it starts out missing, so
    // plugins recorded earlier on this machine are not found through it.
    qputenv("GST_REGISTRY_1_0", QFile::encodeName(empty.filePath(QStringLiteral("registry.bin"))));
}

// Whether a shared library whose name contains `name` is mapped into this
// process.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

class TestMessageAttachment : public QObject
{
    Q_OBJECT

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    // A member, because the folder is removed with the object and the environment points to it for
    // the whole run.
    QTemporaryDir noPlugins_;
    ApiCall api() { return rest::bind(session_.get()); }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // Comes before any view exists, so nothing can have touched the sound libraries yet.
        withoutSound(noPlugins_);
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init()
    {
        service_.reset();
        // The provider is one instance for the whole process. An image cached by an earlier test
        // would be shown without a request, and the counts of requests would be wrong.
        AttachmentImageProvider::instance()->clear();
    }

    // A test that fails midway returns before it removes its handler, which refers to a local
    // list; this makes sure that none is left behind.
    void cleanupTestCase() { url_opener::setHandler({}); }

    // First of the class: nothing has played in this process yet.
    void playbackLoadsMultimediaAndFailsClearly()
    {
        // A voice note shown is not yet a reason to load Qt Multimedia.
        MessageAttachment view(attachmentRecord({{QStringLiteral("kind"), QStringLiteral("voice")}}), api(),
                               service_.baseUrl(), true);
        view.resize(400, 200);
        view.show();
        // Waits until the window is really on screen, so the checks below cover showing the view
        // and not just creating it.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!audio_media::moduleLoaded());
        // Looks at the process itself as well, so the result does not rest only on what
        // audio_media says about its own state.
        QVERIFY(!mapped("libQt6Multimedia"));

        // Play without a sound device or the media framework's plugins: the
        // failure is shown and the console goes on.
        service_.route("GET", kAccessPath,
                       fake::Reply::json(200,
                                         QJsonObject{{QStringLiteral("preview"), QStringLiteral("/media/v.ogg")}}));
        service_.route("GET", QStringLiteral("/media/v.ogg"), fake::Reply::raw(200, "not a sound", "audio/ogg"));
        view.presenter()->activate(Action::Play);
        // The reason is found while trying to play, so the error comes some time after the press
        // and has to be waited for.
        QTRY_COMPARE(view.presenter()->error(), QStringLiteral("Could not play voice message"));
        QTRY_VERIFY(!view.presenter()->busy());
        QVERIFY(!view.presenter()->playing());
        QVERIFY(audio_media::moduleLoaded());
        // Names what playback lacks here; the view shows the same short text whatever it is.
        QVERIFY(audio_media::playbackLack() != audio_media::Lack::nothing);
        QVERIFY(service_.requests("GET", kAccessPath).isEmpty()); // nothing is fetched in vain
        // A second press fails the same way.
        view.presenter()->activate(Action::Play);
        QTRY_VERIFY(!view.presenter()->busy());
        QCOMPARE(view.presenter()->error(), QStringLiteral("Could not play voice message"));
    }

    // Sizes are rounded up to whole KB of 1024 bytes: 1025 gives 2 KB. From 1048576 bytes on they
    // are shown in MB with one decimal, so 1048575 still reads 1024 KB, and 1572864 / 1048576
    // gives 1.5 MB.
    void sizes_data()
    {
        QTest::addColumn<QJsonValue>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << QJsonValue() << "0 KB";
        QTest::newRow("1") << QJsonValue(1) << "1 KB";
        QTest::newRow("1024") << QJsonValue(1024) << "1 KB";
        QTest::newRow("1025") << QJsonValue(1025) << "2 KB";
        QTest::newRow("1048575") << QJsonValue(1048575) << "1024 KB";
        QTest::newRow("1048576") << QJsonValue(1048576) << "1.0 MB";
        QTest::newRow("1572864") << QJsonValue(1572864) << "1.5 MB";
        // A number with a fraction is accepted as well: 1025.9 bytes are just over 1 KB and give 2
        // KB.
        QTest::newRow("real") << QJsonValue(1025.9) << "2 KB";
    }
    void sizes()
    {
        QFETCH(QJsonValue, size);
        QFETCH(QString, text);
        QJsonObject r = record({{QStringLiteral("kind"), QStringLiteral("file")}});
        // "absent" means that the key is missing from the record, not that it holds a null.
        if (!size.isUndefined() && !size.isNull())
            r.insert(QStringLiteral("size"), size);
        QCOMPARE(attachment_access::sizeText(r), text);
        // The file card shows it under the name.
        MessageAttachment view(ThreadAttachment::fromJson(r), api(), service_.baseUrl(), true);
        QVERIFY(view.presenter()->texts().contains(text));
    }

    // Durations are in seconds and shown as minutes and seconds without hours: 3700 = 61 * 60 + 40
    // gives 61:40.
    void durations_data()
    {
        QTest::addColumn<QJsonValue>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << QJsonValue() << "0:00";
        QTest::newRow("65") << QJsonValue(65) << "1:05";
        QTest::newRow("3700") << QJsonValue(3700) << "61:40";
    }
    void durations()
    {
        QFETCH(QJsonValue, duration);
        QFETCH(QString, text);
        QJsonObject r = record({{QStringLiteral("kind"), QStringLiteral("voice")}});
        if (!duration.isNull())
            r.insert(QStringLiteral("duration"), duration);
        MessageAttachment view(ThreadAttachment::fromJson(r), api(), service_.baseUrl(), true);
        QVERIFY(view.presenter()->texts().contains(text));
        // The same text also serves as the label of the play button.
        QCOMPARE(view.presenter()->actionLabel(Action::Play), text);
    }

    // A photo counts as an image even without a MIME type, but not as TIFF. A file counts by its
    // type, whatever the case of the letters and the parameters after the semicolon. A voice note
    // does not count, even if its type says image/png.
    void imageTest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<bool>("image");
        QTest::newRow("photo tiff") << "photo"
                                    << "image/tiff" << false;
        QTest::newRow("photo no mime") << "photo" << QString() << true;
        QTest::newRow("file png charset") << "file"
                                          << "image/PNG; charset=x" << true;
        QTest::newRow("voice png") << "voice"
                                   << "image/png" << false;
        QTest::newRow("photo heic") << "photo"
                                    << "image/heic" << true;
    }
    void imageTest()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mime);
        QFETCH(bool, image);
        QJsonObject r{{QStringLiteral("kind"), kind}};
        // A null string leaves the key out of the record, which differs from an empty value.
        if (!mime.isNull())
            r.insert(QStringLiteral("mime"), mime);
        QCOMPARE(image_viewer::isImageAttachment(r), image);
    }

    // Only http and https links with a host are accepted; everything else has to throw.
    void links_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("resolved"); // empty: refused
        QTest::newRow("rooted") << "/media/p.png?k=1"
                                << "https://api.example.com:8443/media/p.png?k=1";
        QTest::newRow("absolute") << "https://cdn.example.net/x.png"
                                  << "https://cdn.example.net/x.png";
        QTest::newRow("file") << "file:///etc/passwd" << QString();
        QTest::newRow("javascript") << "javascript:alert(1)" << QString();
        QTest::newRow("no host") << "http:///x" << QString();
    }
    void links()
    {
        QFETCH(QString, value);
        QFETCH(QString, resolved);
        // The base has a port, a path and a query: a rooted link keeps the scheme, host and port
        // and replaces the rest.
        const QString base = QStringLiteral("https://api.example.com:8443/api/v1?x=1");
        if (resolved.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(QuorviaException, attachment_access::resolveLink(base, value));
            return;
        }
        QCOMPARE(attachment_access::resolveLink(base, value).toString(), resolved);
    }

    void readyPhotoLoadsPreviewWithoutToken()
    {
        service_.route("GET", kAccessPath,
                       fake::Reply::json(200,
                                         QJsonObject{{QStringLiteral("preview"), QStringLiteral("/media/p.png")},
                                                     {QStringLiteral("download"), QStringLiteral("/media/d")}}));
        // Twice as wide as the thumbnail, so the picture has to be scaled down when it is decoded.
        service_.route("GET", QStringLiteral("/media/p.png"), fake::Reply::raw(200, pngBytes(1280, 640), "image/png"));
        MessageAttachment view(attachmentRecord({{QStringLiteral("kind"), QStringLiteral("photo")},
                                                 {QStringLiteral("name"), QStringLiteral("p.png")}}),
                               api(), service_.baseUrl(), true);
        // Nothing is asked until the photo is seen.
        QTest::qWait(30);
        // The view exists but is not shown, so a thread with many photos does not load them all at
        // once.
        QVERIFY(service_.requests().isEmpty());
        view.resize(400, 400);
        view.show();
        QTRY_VERIFY(!view.presenter()->thumbnail().isNull());
        // The access request is percent-encoded as one segment.
        QCOMPARE(service_.requests("GET", kAccessPath).size(), 1);
        QVERIFY(service_.requests("GET", kAccessPath)
                    .first()
                    .rawPath.startsWith(QStringLiteral("/api/v1/attachments/a%2F1/access")));
        const auto previews = service_.requests("GET", QStringLiteral("/media/p.png"));
        QCOMPARE(previews.size(), 1);
        // The link in the reply may lead to another host, so neither the session's token nor other
        // marks of this client may go with the request.
        QVERIFY(!previews.first().hasHeader("Authorization"));
        QVERIFY(!previews.first().hasHeader("X-Quorvia-Client"));
        QVERIFY(!previews.first().hasHeader("Cookie"));
        // Decoded at 640 across, shown within 320 by 300.
        QCOMPARE(view.presenter()->thumbnail().width(), attachment_image_provider::kThumbnailWidth);
        // 1280 by 640 becomes 640 by 320 when decoded. Fitted into 320 by 300 the width decides,
        // which gives 320 by 160, although 1000 are on offer.
        QCOMPARE(view.presenter()->sizeHint(1000), QSize(320, 160));
        // A loaded photo offers nothing but opening it; Retry and Download belong to the failed
        // state.
        QCOMPARE(view.presenter()->actions(), QList<Action>{Action::OpenImage});

        // The same ready record again is not reloaded; another id is.
        view.setRecord(view.presenter()->record());
        // Leaves time for an unwanted second request to reach the service before the requests are
        // counted.
        QTest::qWait(50);
        QCOMPARE(service_.requests("GET", kAccessPath).size(), 1);
    }

    void failingAccessOffersRetryAndDownload()
    {
        service_.route("GET", kAccessPath, fake::Reply::json(500, QJsonObject{{QStringLiteral("error"), "x"}}));
        MessageAttachment view(attachmentRecord({{QStringLiteral("kind"), QStringLiteral("photo")},
                                                 {QStringLiteral("mime"), QStringLiteral("image/jpeg")}}),
                               api(), service_.baseUrl(), true);
        view.show();
        QTRY_COMPARE(view.presenter()->error(), QStringLiteral("Attachment is unavailable"));
        const QStringList texts = view.presenter()->texts();
        QVERIFY2(texts.contains(QStringLiteral("Attachment is unavailable")), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("Retry")));
        QVERIFY(texts.contains(QStringLiteral("Download")));

        // Retry clears the error and asks again.
        view.resize(view.sizeHint().width(), view.heightForWidth(view.sizeHint().width()));
        const QRect retry = view.presenter()->actionRect(view.rect(), Action::Retry);
        QVERIFY(!retry.isNull());
        // A real click, which also checks that the rectangle reported is the one that reacts.
        QTest::mouseClick(&view, Qt::LeftButton, {}, retry.center());
        // Checked without waiting: the error has to go with the click itself, before any reply.
        QVERIFY(view.presenter()->error().isEmpty());
        // The first request came from showing the view, the second from the retry.
        QTRY_COMPARE(service_.requests("GET", kAccessPath).size(), 2);

        // Download opens only the resolved http(s) address.
        QList<QUrl> opened;
        // Collects the addresses instead of handing them to the desktop.
        url_opener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        // Replaces the failing route, so the download can ask for fresh links although the preview
        // has failed.
        service_.route("GET", kAccessPath,
                       fake::Reply::json(200, QJsonObject{{QStringLiteral("download"), QStringLiteral("/f?d=1")}}));
        view.presenter()->activate(Action::Download);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(), service_.baseUrl() + QStringLiteral("/f?d=1"));
        service_.route("GET", kAccessPath,
                       fake::Reply::json(200,
                                         QJsonObject{{QStringLiteral("download"), QStringLiteral("file:///etc")}}));
        view.presenter()->activate(Action::Download);
        QTRY_COMPARE(view.presenter()->error(), QStringLiteral("Could not download attachment"));
        // Still one address: the file: link was refused before it reached the handler.
        QCOMPARE(opened.size(), 1);
        // The handler holds a reference to the local list and has to be gone before the list is
        // destroyed.
        url_opener::setHandler({});
    }

    // Without a state the text says that transcription is under way; "done" without words says
    // that no speech was found. "failed" and "unavailable" read the same and are the two states
    // that offer another try.
    void transcript_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("retry");
        QTest::newRow("absent") << QString() << QString() << "Transcribing voice…" << false;
        QTest::newRow("done empty") << "done" << QString() << "No speech detected" << false;
        QTest::newRow("done") << "done"
                              << "Hello there"
                              << "Hello there" << false;
        QTest::newRow("failed") << "failed" << QString() << "Voice transcription is unavailable" << true;
        QTest::newRow("unavailable") << "unavailable" << QString() << "Voice transcription is unavailable" << true;
    }
    void transcript()
    {
        QFETCH(QString, state);
        QFETCH(QString, transcript);
        QFETCH(QString, text);
        QFETCH(bool, retry);
        QJsonObject r = record({{QStringLiteral("kind"), QStringLiteral("voice")}});
        // Null strings leave their keys out, so the first row has neither a state nor a
        // transcript.
        if (!state.isNull())
            r.insert(QStringLiteral("transcript_state"), state);
        if (!transcript.isNull())
            r.insert(QStringLiteral("transcript"), transcript);

        // Outside a bubble the transcript is always shown.
        MessageAttachment card(ThreadAttachment::fromJson(r), api(), service_.baseUrl(), false);
        QVERIFY2(card.presenter()->texts().contains(text), qPrintable(card.presenter()->texts().join(u'|')));
        // In a bubble it opens on demand.
        MessageAttachment bubble(ThreadAttachment::fromJson(r), api(), service_.baseUrl(), true);
        // Checked before the toggle, so the text found afterwards is known to come from opening
        // it.
        QVERIFY(!bubble.presenter()->texts().contains(text));
        bubble.presenter()->activate(Action::ToggleTranscript);
        QVERIFY(bubble.presenter()->texts().contains(text));
        QCOMPARE(bubble.presenter()->actions().contains(Action::RetryTranscription), retry);
        // The other rows offer no retry, so they have nothing to send.
        if (!retry)
            return;
        const QString path = QStringLiteral("/api/v1/attachments/a/1/transcribe");
        service_.route("POST", path, fake::Reply::json(202, QJsonObject{}));
        bubble.presenter()->activate(Action::RetryTranscription);
        QVERIFY(service_.waitForRequests("POST", path));
        // The request carries no body; the path alone names the attachment.
        QVERIFY(service_.requests("POST", path).first().body.isEmpty());
        service_.route("POST", path, fake::Reply::json(503, QJsonObject{}));
        bubble.presenter()->activate(Action::RetryTranscription);
        // The reply gives no reason, so the text is the view's own.
        QTRY_COMPARE(bubble.presenter()->error(), QStringLiteral("Voice transcription is unavailable"));
    }

    // The fields are laid over a ready file record. Download is offered only for a ready
    // attachment, and the subtitle gives its size or else the reason why it cannot be had.
    void fileCardStates_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("download");
        QTest::newRow("ready") << QJsonObject{{QStringLiteral("size"), 2048}} << "2 KB" << true;
        // The specific error wins over the state: the card shows the size limit and not that it is
        // still downloading.
        QTest::newRow("too large") << QJsonObject{{QStringLiteral("state"), QStringLiteral("processing")},
                                                  {QStringLiteral("error"), QStringLiteral("file_too_large")}}
                                   << "Files must be no larger than 20 MB" << false;
        QTest::newRow("failed") << QJsonObject{{QStringLiteral("state"), QStringLiteral("failed")}}
                                << "Attachment is unavailable" << false;
        QTest::newRow("processing") << QJsonObject{{QStringLiteral("state"), QStringLiteral("processing")}}
                                    << "Downloading attachment…" << false;
        // A TIFF photo is not treated as an image, so it gets the file card; without a size that
        // reads 0 KB.
        QTest::newRow("tiff photo") << QJsonObject{{QStringLiteral("kind"), QStringLiteral("photo")},
                                                   {QStringLiteral("mime"), QStringLiteral("image/tiff")}}
                                    << "0 KB" << true;
    }
    void fileCardStates()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(QString, subtitle);
        QFETCH(bool, download);
        QJsonObject r = record(
            {{QStringLiteral("kind"), QStringLiteral("file")}, {QStringLiteral("name"), QStringLiteral("report.pdf")}});
        // Replaces "kind" or "state" where a row names them, and adds the rest.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            r.insert(it.key(), it.value());
        MessageAttachment view(ThreadAttachment::fromJson(r), api(), service_.baseUrl(), true);
        const QStringList texts = view.presenter()->texts();
        QVERIFY2(texts.contains(subtitle), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("report.pdf")));
        QCOMPARE(view.presenter()->actions().contains(Action::Download), download);
        QTest::qWait(20);
        QVERIFY(service_.requests().isEmpty()); // a file card asks nothing until used
    }

    void openFromChip()
    {
        // The thread's chips open a ready photo in the viewer (a new link)
        // and anything else in a dialog with its view.
        service_.route("GET", kAccessPath,
                       fake::Reply::json(200,
                                         QJsonObject{{QStringLiteral("preview"), QStringLiteral("/media/p.png")}}));
        service_.route("GET", QStringLiteral("/media/p.png"), fake::Reply::raw(200, pngBytes(64, 64), "image/png"));
        QWidget window;
        window.resize(800, 600);
        window.show();
        message_attachment::openAttachment(&window,
                                           attachmentRecord({{QStringLiteral("kind"), QStringLiteral("photo")},
                                                             {QStringLiteral("name"), QStringLiteral("p.png")}}),
                                           api(), service_.baseUrl());
        AttachmentImageViewer *viewer = nullptr;
        // The assignment is part of the condition and is repeated on every try, so viewer is set
        // as soon as the child appears.
        QTRY_VERIFY((viewer = window.findChild<AttachmentImageViewer *>()) && viewer->isVisible());
        // The viewer lies inside the window as its child and has to cover all of it.
        QCOMPARE(viewer->geometry(), window.rect());
        QTRY_VERIFY(viewer->area()->loaded());
        QTest::keyClick(viewer, Qt::Key_Escape);
        // Closing deletes the viewer, possibly a little later; waiting for it leaves the window
        // empty for the second half.
        QTRY_VERIFY(!window.findChild<AttachmentImageViewer *>());

        message_attachment::openAttachment(&window,
                                           attachmentRecord({{QStringLiteral("kind"), QStringLiteral("file")},
                                                             {QStringLiteral("name"), QStringLiteral("report.pdf")},
                                                             {QStringLiteral("size"), 1572864}}),
                                           api(), service_.baseUrl());
        MessageAttachment *card = nullptr;
        QTRY_VERIFY((card = window.findChild<MessageAttachment *>()) && card->isVisible());
        // 1572864 bytes read 1.5 MB, which shows that the dialog holds the card of the record just
        // opened.
        QVERIFY(card->presenter()->texts().contains(QStringLiteral("1.5 MB")));
    }
};

QUORVIA_TEST_MAIN(TestMessageAttachment)
#include "tst_message_attachment.moc"
