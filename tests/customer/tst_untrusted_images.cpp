// Every decoder of images from outside (attachments and event media, relay
// frames, avatars, pasted data) takes only raster images: an SVG image that
// points at a local file is refused, a PNG still decodes.

#include "calls/ui/desktop_remote_canvas.h"
#include "customer/net/attachment_image_provider.h"
#include "customer/ui/media_clipboard.h"
#include "foundation/net/untrusted_image.h"
#include "inbox/net/avatar_images.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QBuffer>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <functional>

namespace {

// QBuffer writes straight into bytes, so the array holds the encoded PNG once save() returns and
// no file is needed.
QByteArray pngOf(const QSize &size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What one decoder makes of the bytes: whether it gave an image.
using Decoder = std::function<bool(const QByteArray &)>;

} // namespace

// Each refusal row picks one decoder by name and runs it on two inputs, an SVG and then a PNG. The
// second step matters: a decoder that refused everything would pass the first.
class TestUntrustedImages : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    QString localFile_; // a PNG on this machine that no image from outside may show
    fake::Service service_;
    std::unique_ptr<AvatarImages> avatars_;
    // Goes up with each request, so each one has its own address. AvatarImages keeps images by
    // address, and a reused one could answer with an earlier picture.
    int avatarRequests_ = 0;

    // The first image() call sets off the fetch, loaded tells that it ended, and the second call
    // reads the outcome. Ten seconds without the signal also count as not decoded.
    bool avatarDecodes(const QByteArray &bytes)
    {
        const QString path = QStringLiteral("/api/v1/conversations/c%1/avatar").arg(++avatarRequests_);
        // The reply claims image/png for the SVG as well, so the declared type cannot be what
        // tells the two apart.
        service_.route("GET", path, fake::Reply::raw(200, bytes, "image/png"));
        const QUrl address(service_.baseUrl() + path);
        QSignalSpy loaded(avatars_.get(), &AvatarImages::loaded);
        if (avatars_->image(address))
            return true;
        if (!loaded.wait(10000))
            return false;
        return avatars_->image(address).has_value();
    }

    // Names that match no branch get the shared decoder, which is how the "shared" row works. A
    // new row for another decoder therefore needs its own branch here.
    Decoder decoder(const QString &name)
    {
        if (name == u"attachment")
            return [](const QByteArray &bytes) { return !attachment_image_provider::decode(bytes, 0).isNull(); };
        if (name == u"relay frame")
            return [](const QByteArray &bytes) { return !desktop_remote_canvas::decodeImage(bytes).isNull(); };
        if (name == u"avatar")
            return [this](const QByteArray &bytes) { return avatarDecodes(bytes); };
        if (name == u"pasted image")
            return [](const QByteArray &bytes) {
                QMimeData mime;
                mime.setData(QStringLiteral("image/png"), bytes);
                return !media_clipboard::pastedFiles(&mime).isEmpty();
            };
        return [](const QByteArray &bytes) { return !untrusted_image::decode(bytes).isNull(); };
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(folder_.isValid());
        // A real, readable PNG, so a refusal cannot come from a link that leads nowhere.
        localFile_ = folder_.filePath(QStringLiteral("secret.png"));
        QFile file(localFile_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngOf(QSize(40, 30), Qt::red));
        file.close();
        QVERIFY(service_.start());
        avatars_ = std::make_unique<AvatarImages>();
    }

    void refusesSvg_data()
    {
        QTest::addColumn<QString>("decoder");
        for (const char *name : {"attachment", "relay frame", "avatar", "pasted image", "shared"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void refusesSvg()
    {
        QFETCH(QString, decoder);
        // The local variable from QFETCH hides the method of the same name, hence this->.
        const Decoder decodes = this->decoder(decoder);
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "width=\"40\" height=\"30\"><image width=\"40\" height=\"30\" xlink:href=\""
            + QUrl::fromLocalFile(localFile_).toString().toUtf8() + "\"/></svg>";
        QVERIFY(!decodes(svg));
        // Raster images still decode.
        QVERIFY(decodes(pngOf(QSize(8, 6), Qt::blue)));
    }

    // The rows hold little more than leading bytes, mostly not whole images, so the format must
    // come from the signature. An empty format means that none is accepted.
    void formatsBySignature_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << pngOf(QSize(2, 2), Qt::green) << QByteArray("png");
        QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0rest") << QByteArray("jpeg");
        QTest::newRow("gif") << QByteArray("GIF89a....") << QByteArray("gif");
        // The length is given because the data contains zero bytes; without it the array would end
        // after the fifth byte.
        QTest::newRow("webp") << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << QByteArray("webp");
        QTest::newRow("bmp") << QByteArray("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0", 14) << QByteArray("bmp");
        QTest::newRow("svg") << QByteArray("<svg/>") << QByteArray();
        QTest::newRow("svg after a byte order mark") << QByteArray("\xef\xbb\xbf<svg/>") << QByteArray();
        QTest::newRow("compressed svg") << QByteArray("\x1f\x8b\x08\0\0\0\0\0", 8) << QByteArray();
        QTest::newRow("xpm") << QByteArray("/* XPM */") << QByteArray();
        // Starts with a zero byte, so without the length of 6 this row would only repeat the empty
        // one.
        QTest::newRow("icon") << QByteArray("\0\0\1\0\1\0", 6) << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void formatsBySignature()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        // Null and empty byte arrays compare equal, so formatOf may return either for a refused
        // format.
        QCOMPARE(untrusted_image::formatOf(bytes), format);
    }
};

QUORVIA_TEST_MAIN(TestUntrustedImages)
#include "tst_untrusted_images.moc"
