/*
 * Pastes and drops files, pictures and text into text fields and records what reaches the file
 * callback. makeField() puts a field inside a host window with a snack bar and installs a paste
 * region on it; the region passes each file to receive(), a coroutine that counts, delays, holds
 * or fails as the shared Received tells it. A test therefore sets up the field, the clipboard and
 * the flags before it sends Ctrl+V, then waits for the record to change. The last tests call the
 * drop conversion and the bounded file reader directly, without a region.
 */
#include "customer/ui/media_clipboard.h"
#include "foundation/design/snack_bar.h"
#include "foundation/i18n/i18n.h"
#include "inbox/state/outbox_media_io.h"
#include "support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTimer>

#include <memory>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// What the region handed over, and how many hand-overs ran at once.
struct Received
{
    QList<ChatFile> files;
    // Hand-overs begun and not yet ended; mostAtOnce keeps the highest value this reached, so 1
    // there proves that files went one after the other.
    int running = 0;
    int mostAtOnce = 0;
    bool fail = false;
    bool hold = false; // the callback waits while set
};

// Both arguments are taken by value, since the coroutine goes on after its caller has returned;
// the shared pointer keeps the record alive until then.
QCoro::Task<> receive(std::shared_ptr<Received> received, ChatFile file)
{
    ++received->running;
    received->mostAtOnce = std::max(received->mostAtOnce, received->running);
    QTimer timer;
    // The timer is awaited at least once even without hold, so a hand-over always spans a turn of
    // the event loop and overlapping ones would be counted. While hold is set, the flag is looked
    // at again every 5 ms.
    do {
        timer.start(std::chrono::milliseconds(5));
        co_await timer;
    } while (received->hold);
    // Lowered before the throw, so a failed hand-over does not stay counted as running. A file is
    // recorded only when its hand-over succeeds.
    --received->running;
    if (received->fail)
        throw std::runtime_error("upload refused");
    received->files.append(std::move(file));
}

MediaPasteRegion::FileCallback callbackFor(const std::shared_ptr<Received> &received)
{
    // The lambda is no coroutine itself: it gives receive() its own copy of the pointer, so the
    // running coroutine does not depend on the lambda's captures.
    return [received](ChatFile file) { return receive(received, std::move(file)); };
}

// The clipboard takes ownership of the data, so callers must neither delete it nor change it
// afterwards.
void setClipboard(QMimeData *mime)
{
    QGuiApplication::clipboard()->setMimeData(mime);
}

// The field has to be one of the two kinds that makeField() builds; the second cast is not
// checked.
QString fieldText(QWidget *field)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->toPlainText();
    return qobject_cast<QTextEdit *>(field)->toPlainText();
}

} // namespace

class TestMediaPaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void filesFirstTenInOrder();
    void imageAsPng();
    void textPaste_data();
    void textPaste();
    void oneAtATime();
    void failureShowsMessage_data();
    void failureShowsMessage();
    void contextMenuPaste();
    void droppedPicture_data();
    void droppedPicture();
    void chosenFileReadsAreBounded_data();
    void chosenFileReadsAreBounded();

private:
    QWidget *makeField(const QString &kind);
    QStringList writeFiles(int count);

    // Owns the widgets of a test through Qt's parent links. snackBar_ and field_ point into it and
    // are dangling after cleanup() until init() sets them again.
    std::unique_ptr<QWidget> host_;
    QuorSnackBar *snackBar_ = nullptr;
    QWidget *field_ = nullptr;
    std::unique_ptr<QTemporaryDir> dir_;
    // Shared with the callback, so a hand-over that is still waiting when a test ends writes to
    // its own record and not to that of the next test.
    std::shared_ptr<Received> received_;
    // The region asks for this through a lambda, so a test can change it after the region is
    // installed.
    bool enabled_ = true;
};

void TestMediaPaste::initTestCase()
{
    testenv::isolateProfile();
}

void TestMediaPaste::init()
{
    host_ = std::make_unique<QWidget>();
    host_->resize(400, 300);
    // The constructor installs the layout on the host; makeField() relies on host_->layout() being
    // there.
    new QVBoxLayout(host_.get());
    snackBar_ = new QuorSnackBar(host_.get());
    dir_ = std::make_unique<QTemporaryDir>();
    received_ = std::make_shared<Received>();
    enabled_ = true;
    field_ = nullptr;
}

void TestMediaPaste::cleanup()
{
    // Deletes the field together with its host. The clipboard is shared by the whole process and
    // has to be emptied apart from that, or the next test would start with this one's data.
    host_.reset();
    QGuiApplication::clipboard()->clear();
}

// Returns null if no region could be installed, so callers verify the result before they use it.
QWidget *TestMediaPaste::makeField(const QString &kind)
{
    QWidget *field = kind == QLatin1String("rich") ? static_cast<QWidget *>(new QTextEdit)
                                                   : static_cast<QWidget *>(new QPlainTextEdit);
    // The field sits inside the screen, a few levels below its snack bar.
    auto *inner = new QWidget;
    auto *layout = new QVBoxLayout(inner);
    layout->addWidget(field);
    host_->layout()->addWidget(inner);
    host_->show();
    MediaPasteRegion *region = media_clipboard::installPasteRegion(field, callbackFor(received_),
                                                                   [this] { return enabled_; });
    if (!region)
        return nullptr;
    field_ = field;
    return field;
}

// Returns the paths in order of their numbers, or an empty list if a file cannot be opened.
QStringList TestMediaPaste::writeFiles(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = dir_->filePath(QStringLiteral("file-%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // File i holds i + 1 bytes, so file-00.txt has 1 and file-11.txt has 12: each length
        // belongs to one file only, and a mix-up would show.
        file.write(QByteArray(i + 1, 'x'));
        paths.append(path);
    }
    return paths;
}

void TestMediaPaste::filesFirstTenInOrder()
{
    QWidget *field = makeField(QStringLiteral("plain"));
    QVERIFY(field);
    // Twelve files copied in a file manager, in an order that is not sorted,
    // with their paths as text too: the text is not pasted.
    QStringList paths = writeFiles(12);
    QCOMPARE(paths.size(), 12);
    // Reversed, the first file to arrive is file-11.txt and the tenth is file-02.txt; file-01.txt
    // and file-00.txt are beyond the limit of ten.
    std::reverse(paths.begin(), paths.end());
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : std::as_const(paths))
        urls.append(QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    mime->setText(paths.join(u'\n'));
    setClipboard(mime);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(received_->files.size(), 10);
    // Leaves time for an eleventh file, which would need only about 5 ms, to arrive if the limit
    // did not hold.
    QTest::qWait(50);
    QCOMPARE(received_->files.size(), 10);
    QCOMPARE(received_->mostAtOnce, 1);
    for (int i = 0; i < 10; ++i) {
        const ChatFile &file = received_->files.at(i);
        QCOMPARE(file.path, paths.at(i));
        QCOMPARE(file.name, QFileInfo(paths.at(i)).fileName());
        QCOMPARE(file.length, QFileInfo(paths.at(i)).size());
        // Copied files are handed over by path, without their contents being read into memory.
        QVERIFY(!file.inMemory());
    }
    QCOMPARE(fieldText(field), QString());
    QCOMPARE(snackBar_->message(), QString());
}

void TestMediaPaste::imageAsPng()
{
    QWidget *field = makeField(QStringLiteral("plain"));
    QVERIFY(field);
    // The sides differ, so a picture with width and height swapped would fail the size check
    // below.
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    auto *mime = new QMimeData;
    mime->setImageData(image);
    setClipboard(mime);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(received_->files.size(), 1);
    const ChatFile file = received_->files.first();
    QCOMPARE(file.name, QStringLiteral("clipboard.png"));
    QVERIFY(file.inMemory());
    QCOMPARE(file.length, file.bytes.size());
    // The eight bytes that begin every PNG file.
    QVERIFY(file.bytes.startsWith("\x89PNG\r\n\x1a\n"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(file.bytes, "PNG"));
    QCOMPARE(decoded.size(), QSize(7, 5));
    QCOMPARE(decoded.pixelColor(3, 2), QColor(Qt::red));
    QCOMPARE(fieldText(field), QString());
}

// The withFiles rows put a file and a picture beside the text, to show that a disabled region
// leaves them alone.
void TestMediaPaste::textPaste_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("withFiles");
    QTest::newRow("plain field, enabled") << "plain" << true << false;
    QTest::newRow("rich field, enabled") << "rich" << true << false;
    // Disabled, even files and images on the clipboard paste as text.
    QTest::newRow("plain field, disabled") << "plain" << false << true;
    QTest::newRow("rich field, disabled") << "rich" << false << true;
}

void TestMediaPaste::textPaste()
{
    QFETCH(QString, kind);
    QFETCH(bool, enabled);
    QFETCH(bool, withFiles);
    QWidget *field = makeField(kind);
    QVERIFY(field);
    enabled_ = enabled;
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("Hello <b>there</b>"));
    // The rich version carries what must not get in: bold text and an image that points to a local
    // file.
    mime->setHtml(QStringLiteral("<p>Hello <b>there</b><img src=\"file:///etc/hostname\"></p>"));
    if (withFiles) {
        mime->setUrls({QUrl::fromLocalFile(writeFiles(1).value(0))});
        mime->setText(QStringLiteral("Hello <b>there</b>"));
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        mime->setImageData(image);
    }
    setClipboard(mime);

    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // The tags are part of the plain text and have to arrive as visible characters, not as
    // formatting, even in the rich field.
    QTRY_COMPARE(fieldText(field), QStringLiteral("Hello <b>there</b>"));
    if (auto *rich = qobject_cast<QTextEdit *>(field)) {
        // Plain text only: no bold run, no image.
        QVERIFY(!rich->toHtml().contains(QLatin1String("<img")));
        QVERIFY(!rich->toHtml().contains(QLatin1String("font-weight:700")));
    }
    // A file handed over late would still be caught here.
    QTest::qWait(30);
    QVERIFY(received_->files.isEmpty());
}

void TestMediaPaste::oneAtATime()
{
    QWidget *field = makeField(QStringLiteral("plain"));
    QVERIFY(field);
    const QStringList paths = writeFiles(3);
    auto *mime = new QMimeData;
    mime->setUrls(
        {QUrl::fromLocalFile(paths.at(0)), QUrl::fromLocalFile(paths.at(1)), QUrl::fromLocalFile(paths.at(2))});
    setClipboard(mime);
    // Set before the paste, so the first hand-over stays open until the test lets it go.
    received_->hold = true;

    MediaPasteRegion *region = MediaPasteRegion::of(field);
    QVERIFY(region);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(received_->running == 1);
    QVERIFY(region->isBusy());
    // A second paste while the first is being handed over does nothing.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(30);
    QCOMPARE(received_->mostAtOnce, 1);
    received_->hold = false;
    QTRY_VERIFY(!region->isBusy());
    QTest::qWait(30);
    // Three files and not six: the second paste was dropped, not queued for later.
    QCOMPARE(received_->files.size(), 3);
    QCOMPARE(received_->mostAtOnce, 1);
    // Once done, the next paste runs again.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // The clipboard is unchanged, so the same three files arrive again: 3 + 3 = 6.
    QTRY_COMPARE(received_->files.size(), 6);
}

// "callback" lets the hand-over itself throw; the other causes put a bad entry among good files.
void TestMediaPaste::failureShowsMessage_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("callback fails") << "callback";
    QTest::newRow("file vanished") << "missing";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("directory") << "directory";
}

void TestMediaPaste::failureShowsMessage()
{
    QFETCH(QString, cause);
    QWidget *field = makeField(QStringLiteral("plain"));
    QVERIFY(field);
    const QStringList paths = writeFiles(3);
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    // The bad entry goes second, after a good file. Since nothing at all may arrive, the entries
    // have to be checked before the first one is handed over.
    if (cause == QLatin1String("missing"))
        urls.insert(1, QUrl::fromLocalFile(dir_->filePath(QStringLiteral("gone.txt"))));
    // Only regular files are taken: a FIFO (which would block a reader) or a
    // folder refuses the paste at once.
    if (cause == QLatin1String("fifo")) {
        const QString fifo = dir_->filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        urls.insert(1, QUrl::fromLocalFile(fifo));
    }
    if (cause == QLatin1String("directory"))
        urls.insert(1, QUrl::fromLocalFile(dir_->path()));
    mime->setUrls(urls);
    // Shows that a refused paste does not fall back to the text on the clipboard.
    mime->setText(QStringLiteral("not pasted"));
    setClipboard(mime);
    received_->fail = cause == QLatin1String("callback");

    // Connected before the key press, so a failure reported during the press itself is counted
    // too. Exactly one report is expected, although each of the three files would fail with
    // "callback".
    QSignalSpy failed(MediaPasteRegion::of(field), &MediaPasteRegion::failed);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(snackBar_->message(), QStringLiteral("Could not paste media"));
    QTest::qWait(30);
    // The paste ended at the failure: nothing after it, no text.
    QVERIFY(received_->files.isEmpty());
    QCOMPARE(fieldText(field), QString());
    QVERIFY(!MediaPasteRegion::of(field)->isBusy());
}

void TestMediaPaste::contextMenuPaste()
{
    QWidget *field = makeField(QStringLiteral("plain"));
    QVERIFY(field);
    MediaPasteRegion *region = MediaPasteRegion::of(field);
    QVERIFY(region);
    QGuiApplication::clipboard()->clear();

    // Disabled: the field's own menu, unchanged.
    enabled_ = false;
    // The caller owns the menu that contextMenu() returns.
    std::unique_ptr<QMenu> usual(region->contextMenu(QPoint(1, 1)));
    QVERIFY(usual);
    QVERIFY(usual->findChild<QAction *>(QStringLiteral("edit-paste")));
    QVERIFY(!usual->findChild<QAction *>(QStringLiteral("media-paste")));

    // Enabled: Paste, in the usual place and always offered, runs the media paste.
    enabled_ = true;
    std::unique_ptr<QMenu> menu(region->contextMenu(QPoint(1, 1)));
    QVERIFY(menu);
    QStringList names;
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        names.append(action->objectName());
        if (action->objectName() == QLatin1String("media-paste"))
            paste = action;
    }
    QVERIFY2(!names.contains(QStringLiteral("edit-paste")), qPrintable(names.join(u',')));
    QVERIFY(paste);
    // The clipboard is empty at this point, and the entry is enabled all the same.
    QVERIFY(paste->isEnabled());
    // Compares positions: the media entry has to stand where the field's own Paste stood in the
    // other menu.
    QCOMPARE(names.indexOf(QStringLiteral("media-paste")),
             usual->actions().indexOf(usual->findChild<QAction *>(QStringLiteral("edit-paste"))));

    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    auto *mime = new QMimeData;
    mime->setImageData(image);
    setClipboard(mime);
    // The picture was copied after the menu was built, so the entry has to read the clipboard when
    // it is triggered.
    paste->trigger();
    QTRY_COMPARE(received_->files.size(), 1);
    QCOMPARE(received_->files.first().name, QStringLiteral("clipboard.png"));
}

// An empty name means that no file is expected. The contents are not real pictures, so the file
// name can come only from the MIME type.
void TestMediaPaste::droppedPicture_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "image/png" << QByteArray("\x89PNG-data") << "clipboard.png";
    QTest::newRow("jpeg") << "image/jpeg" << QByteArray("\xff\xd8jpeg") << "clipboard.jpeg";
    QTest::newRow("webp") << "image/webp" << QByteArray("RIFFwebp") << "clipboard.webp";
    QTest::newRow("gif") << "image/gif" << QByteArray("GIF89a") << "clipboard.gif";
    QTest::newRow("without data: ignored") << "image/gif" << QByteArray() << "";
    QTest::newRow("other type: not a picture") << "image/tiff" << QByteArray("II*") << "";
}

void TestMediaPaste::droppedPicture()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QMimeData mime;
    mime.setData(type, bytes);
    const QList<ChatFile> files = media_clipboard::droppedFiles(&mime);
    if (name.isEmpty()) {
        QVERIFY(files.isEmpty());
        return;
    }
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().name, name);
    // Dropped data is passed on byte for byte in its own format; it is not turned into a PNG as a
    // pasted image is.
    QCOMPARE(files.first().bytes, bytes);
    QVERIFY(files.first().inMemory());
}

void TestMediaPaste::chosenFileReadsAreBounded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("failure"); // empty: read
    QTest::newRow("regular") << "regular" << QString();
    QTest::newRow("fifo") << "fifo"
                          << "Could not read the file";
    QTest::newRow("directory") << "directory"
                               << "Could not read the file";
    QTest::newRow("device") << "device"
                            << "Could not read the file";
    // The message has a fixed text and names 20 MB, although the test passes a limit of 2048
    // bytes.
    QTest::newRow("over the limit") << "large"
                                    << "Files must be no larger than 20 MB";
}

void TestMediaPaste::chosenFileReadsAreBounded()
{
    QFETCH(QString, kind);
    QFETCH(QString, failure);
    QString path = dir_->filePath(QStringLiteral("chosen"));
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("directory")) {
        path = dir_->path();
    } else if (kind == QLatin1String("device")) {
        // This device never reaches an end, so a read without a limit would not return.
        path = QStringLiteral("/dev/zero");
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2048 bytes are exactly the limit and are still read; 2049 are one too many.
        file.write(QByteArray(kind == QLatin1String("large") ? 2049 : 2048, 'q'));
    }
    // Stays empty until the read has ended either way, then holds the size or the message. It is
    // shared, so the coroutine can still write to it if the test has returned early.
    auto outcome = std::make_shared<std::optional<QString>>();
    // The lambda captures nothing and takes its arguments by value: they are copied into the
    // coroutine, whereas captures would live only as long as the lambda.
    auto run = [](QString path, std::shared_ptr<std::optional<QString>> outcome) -> QCoro::Task<> {
        try {
            const QByteArray bytes = co_await outbox_media_io::readChosenFile(path, 2048);
            *outcome = QString::number(bytes.size());
        } catch (const std::exception &e) {
            *outcome = i18n::withoutExceptionPrefix(QString::fromUtf8(e.what()));
        }
    };
    QCoro::Task<> task = run(path, outcome);
    // The waiting macro runs the event loop, which lets the read go on and its result arrive.
    QTRY_VERIFY_WITH_TIMEOUT(outcome->has_value(), 3000); // never blocks
    QCOMPARE(**outcome, failure.isEmpty() ? QStringLiteral("2048") : failure);
}

QUORVIA_TEST_MAIN(TestMediaPaste)
#include "tst_media_paste.moc"
