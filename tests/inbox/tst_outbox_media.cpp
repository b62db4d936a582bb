/*
 * Exercises attachments from the moment they are staged on disk until they are uploaded or
 * removed, using real files and a local fake service. stageMedia saves bytes under a new id and
 * returns a record; uploadQueuedMedia later finds the file through that record's local_blob and
 * posts it, while removal works by id, by record or by sweeping what no stored queue mentions. The
 * slots share one folder and one service. Order matters at the start: initTestCase plants
 * leftovers that the first folder test expects to see cleaned. Routes and the request log are
 * reset before each test row.
 */
#include "shell/console_wiring.h"
#include "customer/net/attachment_upload.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "foundation/i18n/i18n.h"
#include "foundation/store/preferences.h"
#include "inbox/state/outbox_media_io.h"
#include "inbox_test_util.h"
#include "multipart_parse.h"
#include "support/fake_service.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace inboxtest;

namespace {

// Lists directories and hidden entries as well as files, so a before-and-after comparison also
// notices a stray folder or dotfile. It is sorted because the iterator promises no order.
QStringList everyFileUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// The permission bits as the file system holds them.
unsigned modeOf(const QString &path)
{
    // The keyword struct is needed because stat is also the name of the function called below.
    struct stat info
    {};
    // A path that cannot be examined gives 0, which matches neither 0600 nor 0700, so a missing
    // file fails the mode checks.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // Drops the file type bits: a directory stored as 040700 compares as 0700.
    return unsigned(info.st_mode) & 0777u;
}

// Steps by 7, which shares no factor with 256, so the pattern takes on all byte values before it
// repeats. Inputs of 256 bytes or more therefore contain zero bytes and line breaks, which text
// handling would damage.
QByteArray bytesOf(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

} // namespace

class OutboxMediaTest : public QObject
{
    Q_OBJECT

private:
    QString root_;
    fake::Service service_;

private Q_SLOTS:
    void initTestCase()
    {
        root_ = isolate();
        QVERIFY(service_.start());
        // A write cut short by an earlier run left its ".tmp" file beside a
        // finished one; the first use of the folder removes only the former.
        QDir().mkpath(stagedFolder());
        // Written with QFile and not through outbox_media_io, so that planting it does not count
        // as the first use of the folder.
        QFile leftover(QDir(stagedFolder()).filePath("local-1-1.tmp"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("half");
        leftover.close();
        QFile finished(QDir(stagedFolder()).filePath("local-2-2"));
        QVERIFY(finished.open(QIODevice::WriteOnly));
        finished.write("whole");
        finished.close();
    }

    void init()
    {
        // Runs before every data row too, so request counts such as 0 or 1 refer to that row
        // alone.
        service_.clearRoutes();
        service_.clearLog();
    }

    void folderStartsCleanAndPrivate()
    {
        // This call is the first use that triggers the cleaning, so this test has to stay ahead of
        // those that save files.
        const QString folder = outbox_media_io::folderPath();
        QCOMPARE(folder, stagedFolder());
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath("local-1-1.tmp")));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("local-2-2")));
        // The folder already existed before folderPath ran, so the private mode must also be
        // applied to an existing folder and not just to one newly made.
        QCOMPARE(modeOf(folder), 0700u);
    }

    void saveReadRemove()
    {
        const QByteArray bytes = bytesOf(300'000, 3);
        await(outbox_media_io::saveOutboxMedia("local-5-6", bytes));
        const QString path = QDir(stagedFolder()).filePath("local-5-6");
        QCOMPARE(modeOf(path), 0600u);
        // Once a save is done, only the final name remains; a ".tmp" beside it would mean an
        // unfinished write.
        QVERIFY(!QFileInfo::exists(path + ".tmp"));
        QCOMPARE(await(outbox_media_io::readOutboxMedia("local-5-6")), bytes);

        // Saving again replaces the bytes whole.
        await(outbox_media_io::saveOutboxMedia("local-5-6", "short"));
        // Five bytes after 300,000: writing over the old file without cutting it would leave the
        // old tail behind.
        QCOMPARE(await(outbox_media_io::readOutboxMedia("local-5-6")), QByteArray("short"));

        await(outbox_media_io::removeOutboxMedia("local-5-6"));
        QVERIFY(!QFileInfo::exists(path));
        await(outbox_media_io::removeOutboxMedia("local-5-6")); // already gone: no error
        // Reading a removed file has to fail. Returning empty bytes would make a lost attachment
        // look like an empty one.
        QVERIFY(!failureOf(outbox_media_io::readOutboxMedia("local-5-6")).isEmpty());
    }

    void invalidIdsAreRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("slash") << "a/b";
        // A pattern that ends in $ can still match before a final line break, so this row needs a
        // check of the whole text.
        QTest::newRow("trailing newline") << "x\n";
        QTest::newRow("dot") << "a.b";
        QTest::newRow("parent") << "..";
        QTest::newRow("parent path") << "../escape";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("blank") << "a b";
        QTest::newRow("empty") << "";
        // Fails if letters are tested by Unicode category and not by the ASCII ranges.
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("ä");
        // Accepting this would let one item's file take the temporary name used while "local-1" is
        // being saved.
        QTest::newRow("tmp name") << "local-1.tmp";
    }

    void invalidIdsAreRefused()
    {
        QFETCH(QString, id);
        QVERIFY(!outbox_media_io::isValidId(id));
        const QStringList before = everyFileUnder(root_);
        // Save, read and remove each get their own try block, so an exception from one does not
        // skip the other two.
        for (auto attempt : {0, 1, 2}) {
            try {
                if (attempt == 0)
                    await(outbox_media_io::saveOutboxMedia(id, "bytes"));
                else if (attempt == 1)
                    await(outbox_media_io::readOutboxMedia(id));
                else
                    await(outbox_media_io::removeOutboxMedia(id));
                QFAIL("an invalid id was accepted");
            } catch (const FormatException &error) {
                QCOMPARE(error.detail, "Invalid local media ID");
            }
        }
        // The same entries must exist as before, so no refused call created or deleted anything
        // under the root.
        QCOMPARE(everyFileUnder(root_), before);
    }

    void validIds_data()
    {
        QTest::addColumn<QString>("id");
        // The second number is the largest unsigned 32-bit value, 4294967295, so an id of this
        // length must fit.
        QTest::newRow("new id") << "local-1700000000000000-4294967295";
        // Touches the ends of the allowed ranges, with a, Z, 0 and 9, plus the two permitted
        // signs.
        QTest::newRow("letters, digits, _ and -") << "aZ09_-";
    }

    void validIds()
    {
        QFETCH(QString, id);
        QVERIFY(outbox_media_io::isValidId(id));
    }

    void stagingPicksTheKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("capital JPEG") << "Scan.JPEG"
                                      << "photo";
        QTest::newRow("webp") << "a.webp"
                              << "photo";
        QTest::newRow("capital M4A") << "note.M4A"
                                     << "voice";
        QTest::newRow("ogg") << "v.ogg"
                             << "voice";
        QTest::newRow("pdf") << "report.pdf"
                             << "file";
        QTest::newRow("double extension") << "archive.tar.gz"
                                          << "file";
        // Only the last extension counts: "photo.jpg.txt" is judged by "txt" and is a plain file.
        QTest::newRow("photo name, text file") << "photo.jpg.txt"
                                               << "file";
        QTest::newRow("no dot") << "README"
                                << "file";
        QTest::newRow("empty") << ""
                               << "file";
    }

    void stagingPicksTheKind()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QCOMPARE(attachment_upload::uploadKind(name), kind);
        // The staging reads the kind from a request built without bytes.
        QCOMPARE(attachment_upload::attachmentUploadRequest("", {}, "", name, "", "").field("kind"), kind);

        const QByteArray bytes = bytesOf(1000, 9);
        const auto staged = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), name, bytes));
        const QString id = staged.record.value("id").toString();
        QVERIFY(id.startsWith("local-"));
        QVERIFY(outbox_media_io::isValidId(id));
        // The record's id doubles as the name of the staged file, which is how a later upload or
        // removal finds the bytes.
        QCOMPARE(staged.record.value("local_blob").toString(), id);
        QCOMPARE(staged.record.value("name").toString(), name);
        QCOMPARE(staged.record.value("size").toInteger(), 1000);
        QCOMPARE(staged.record.value("kind").toString(), kind);
        QCOMPARE(staged.record.value("state").toString(), "local");
        QVERIFY(!staged.record.contains("preview_bytes"));
        // Only photos carry preview bytes, and they travel beside the record, not inside it, so
        // they do not end up in its JSON.
        QCOMPARE(staged.previewBytes, kind == "photo" ? bytes : QByteArray());
        QCOMPARE(await(outbox_media_io::readOutboxMedia(id)), bytes);
        await(outbox_media_io::removeOutboxMedia(id));
    }

    void halfWrittenFileIsUnavailable()
    {
        // Only the ".tmp" of an interrupted write exists.
        QFile tmp(QDir(stagedFolder()).filePath("local-7-7.tmp"));
        QVERIFY(tmp.open(QIODevice::WriteOnly));
        tmp.write("partial");
        tmp.close();
        QVERIFY(!failureOf(outbox_media_io::readOutboxMedia("local-7-7")).isEmpty());

        ApiSession session;
        session.apiBase = service_.baseUrl();
        session.token = "tok";
        // Three ways to have no usable file: only a partial write, no local_blob at all, and an id
        // that is not valid. The caller must get the same error for each, so the FormatException
        // of the last one is not passed on.
        for (const QJsonObject &record :
             {QJsonObject{{"local_blob", "local-7-7"}, {"name", "a.png"}}, QJsonObject{{"name", "a.png"}},
              QJsonObject{{"local_blob", "../x"}, {"name", "a.png"}}}) {
            try {
                await(outbox_media_io::uploadQueuedMedia(console_wiring::uploadFormat(), &session, "customer", "c1",
                                                         record));
                QFAIL("upload of an unavailable file succeeded");
            } catch (const APIRequestException &error) {
                // This status is made locally, as the empty request log below proves; the file is
                // read before anything is sent.
                QCOMPARE(error.statusCode, 400);
                QCOMPARE(error.message, "Attachment is unavailable");
            }
        }
        QCOMPARE(service_.requests().size(), 0);
        QFile::remove(tmp.fileName());
    }

    void requestShape_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<QString>("path");
        QTest::newRow("conversation") << "tok" << false << "c1"
                                      << "/api/v1/conversations/c1/attachments";
        QTest::newRow("team chat") << "tok" << true << "t9"
                                   << "/api/v1/team-chats/t9/attachments";
        // The whole id must stay one path segment. Left unescaped, the slashes and dots would lead
        // to another path, and "?" and "#" would start a query and a fragment.
        QTest::newRow("id with path characters") << "tok" << false << "a/../b?c#d"
                                                 << "/api/v1/conversations/a%2F..%2Fb%3Fc%23d/attachments";
        QTest::newRow("no token") << "" << false << "c1"
                                  << "/api/v1/conversations/c1/attachments";
    }

    void requestShape()
    {
        QFETCH(QString, token);
        QFETCH(bool, team);
        QFETCH(QString, chatId);
        QFETCH(QString, path);
        const auto request = attachment_upload::attachmentUploadRequest("https://api.quorvia.io", "bytes", chatId,
                                                                        "Scan.png", "fr", token, team);
        QCOMPARE(request.method, QByteArray("POST"));
        // FullyEncoded is needed to see the escapes as they would be sent, since the default form
        // may decode some of them.
        QCOMPARE(request.url.toString(QUrl::FullyEncoded), "https://api.quorvia.io" + path);
        api_transport::HeaderList expected;
        // An empty token means no Authorization header at all, not one that reads "Bearer " with
        // nothing after it.
        if (!token.isEmpty())
            expected.append(qMakePair(QByteArray("Authorization"), "Bearer " + token.toUtf8()));
        expected.append(qMakePair(QByteArray("Accept-Language"), QByteArray("fr")));
        // Compares the complete list, so an extra header or a changed order fails as well.
        QCOMPARE(request.headers, expected);
        QCOMPARE(request.field("kind"), "photo");
        QCOMPARE(request.fileName, "Scan.png");
        QCOMPARE(request.bytes, QByteArray("bytes"));
    }

    void uploadOnTheWire_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("filenameParameter");
        QTest::newRow("plain") << "Scan.JPG" << QByteArray("filename=\"Scan.JPG\"");
        QTest::newRow("quote") << "say \"hi\".pdf" << QByteArray("filename=\"say \\\"hi\\\".pdf\"");
        QTest::newRow("backslash") << "a\\b.txt" << QByteArray("filename=\"a\\\\b.txt\"");
        // The line break is percent-encoded. Sent as it is, it would end the header line and turn
        // the rest of the name into a header of its own.
        QTest::newRow("CR and LF") << "x\r\nContent-Type: text/html.txt"
                                   << QByteArray("filename=\"x%0D%0AContent-Type: text/html.txt\"");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Отчёт.pdf") << QByteArray("filename=\"Отчёт.pdf\"");
    }

    void uploadOnTheWire()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, filenameParameter);
        service_.route("POST", "/api/v1/conversations/c1/attachments",
                       fake::Reply::json(201, QJsonObject{{"id", "att-1"}, {"kind", "photo"}, {"state", "ready"}}));
        // The bytes end in a line that looks like a multipart delimiter. The part must still
        // arrive whole, so the real boundary has to differ from anything in the content.
        const QByteArray bytes = bytesOf(70'000, 1) + "\r\n--quorvia-\r\n";
        const auto request = attachment_upload::attachmentUploadRequest(service_.baseUrl(), bytes, "c1", name, "de",
                                                                        "secret-token");
        const QJsonObject record = await(attachment_upload::send(request));
        QCOMPARE(record.value("id").toString(), "att-1");

        QCOMPARE(service_.requests().size(), 1);
        const fake::Request &sent = service_.requests().first();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer secret-token"));
        QCOMPARE(sent.header("Accept-Language"), QByteArray("de"));
        QVERIFY(!sent.hasHeader("X-Quorvia-Client"));
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));

        const auto parts = parseMultipart(sent.body, boundaryOf(sent.header("Content-Type")));
        // The kind comes first and the file second, which is the order the checks below rely on.
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].disposition, QByteArray("form-data; name=\"kind\""));
        QCOMPARE(parts[0].body, attachment_upload::uploadKind(name).toUtf8());
        QCOMPARE(parts[1].disposition, "form-data; name=\"file\"; " + filenameParameter);
        // The type stays generic whatever the name says, even for the row that contains
        // "text/html".
        QCOMPARE(parts[1].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(parts[1].body, bytes);
    }

    void uploadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        // When both keys are present, error_key wins over the readable text.
        QTest::newRow("error key first") << 413
                                         << QByteArray("{\"error_key\":\"file_too_large\",\"error\":\"Too big\"}")
                                         << "Exception: file_too_large";
        QTest::newRow("error text") << 400 << QByteArray("{\"error\":\"Bad file\"}") << "Exception: Bad file";
        QTest::newRow("neither") << 500 << QByteArray("{}") << "Exception: Could not upload attachment";
        // Compare with the last row: a list with a failing status gives the general message, while
        // a list with status 200 is a FormatException. The body is parsed first, then the status
        // is judged, and only then is a record required.
        QTest::newRow("not an object") << 502 << QByteArray("[1]") << "Exception: Could not upload attachment";
        QTest::newRow("not JSON, success") << 200 << QByteArray("ok") << "FormatException";
        QTest::newRow("not JSON, failure") << 500 << QByteArray("<html>") << "FormatException";
        QTest::newRow("success, not a record") << 200 << QByteArray("[]") << "FormatException";
    }

    void uploadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        service_.route("POST", "/api/v1/conversations/c1/attachments",
                       fake::Reply::raw(status, body, "application/json"));
        const QString text = failureOf(attachment_upload::send(
            attachment_upload::attachmentUploadRequest(service_.baseUrl(), "x", "c1", "a.txt", "en", "tok")));
        QVERIFY2(text.startsWith(failure), qPrintable(text));
    }

    void uploadWaitIsBounded()
    {
        service_.route("POST", "/api/v1/conversations/c1/attachments", fake::Reply::hang());
        QElapsedTimer timer;
        timer.start();
        try {
            // The 300 ms limit replaces the default, so the test need not wait out the real one.
            await(attachment_upload::send(attachment_upload::attachmentUploadRequest(service_.baseUrl(), "x", "c1",
                                                                                     "a.txt", "en", "tok"),
                                          {}, std::chrono::milliseconds(300)));
            QFAIL("a stalled upload completed");
        } catch (const TransportException &error) {
            QVERIFY(error.isTimeout());
        }
        QVERIFY(timer.elapsed() < 5000);
        // The default is checked as a value because waiting for it would take 90 seconds.
        QCOMPARE(attachment_upload::kUploadTimeout, std::chrono::milliseconds(90000));
    }

    // An upload that belongs to an object ends with it instead of waiting
    // out its 90 seconds.
    void uploadEndsWithItsOwner()
    {
        service_.route("POST", "/api/v1/conversations/c1/attachments", fake::Reply::hang());
        auto request = attachment_upload::attachmentUploadRequest(service_.baseUrl(), "x", "c1", "a.txt", "en", "tok");
        auto *owner = new QObject;
        request.owner = owner;
        // The owner is deleted while the await below is running its event loop. The timer alone
        // frees it, so the test must not delete it again.
        QTimer::singleShot(150, [owner] { delete owner; });
        QElapsedTimer timer;
        timer.start();
        try {
            await(attachment_upload::send(std::move(request)));
            QFAIL("an upload without its owner completed");
        } catch (const TransportException &error) {
            // Reported as cancelled and not as a timeout, so callers can tell the two apart.
            QVERIFY(error.isCancelled());
        }
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    void unauthorizedUploadEndsTheSession()
    {
        service_.route("POST", "/api/v1/conversations/c1/attachments",
                       fake::Reply::json(401, QJsonObject{{"error", "unauthorized"}}));
        ApiSession session;
        session.apiBase = service_.baseUrl();
        session.token = "tok";
        QList<bool> ends;
        session.onUnauthorized = [&ends](bool expired) { ends.append(expired); };

        // The file has to exist. Without it the upload would stop with the local 400 and never
        // reach the service's 401.
        await(outbox_media_io::saveOutboxMedia("local-9-9", "bytes"));
        const QJsonObject record{{"local_blob", "local-9-9"}, {"name", "a.txt"}};
        try {
            await(
                outbox_media_io::uploadQueuedMedia(console_wiring::uploadFormat(), &session, "customer", "c1", record));
            QFAIL("a 401 upload succeeded");
        } catch (const APIRequestException &error) {
            QCOMPARE(error.statusCode, 401);
        }
        // Called exactly once, with true, for a request that carried a token.
        QCOMPARE(ends, QList<bool>{true});

        // Without a token nothing about the session is proven.
        session.token.clear();
        QVERIFY(!failureOf(outbox_media_io::uploadQueuedMedia(console_wiring::uploadFormat(), &session, "customer",
                                                              "c1", record))
                     .isEmpty());
        // The route still answers 401, but without a token the count stays at 1: the session is
        // not ended a second time.
        QCOMPARE(ends.size(), 1);
        // Shows that the second upload really went out, without an Authorization header, and did
        // not merely fail beforehand.
        const fake::Request &last = service_.requests().last();
        QVERIFY(!last.hasHeader("Authorization"));
        QCOMPARE(last.header("Accept-Language"), i18n::appLanguage().value().toUtf8());
    }

    void sizeLimit()
    {
        // The limit is 20 × 1024 × 1024 = 20,971,520 bytes and is itself allowed; one byte more is
        // refused below.
        attachment_upload::checkUploadSize(20'971'520);
        try {
            attachment_upload::checkUploadSize(20'971'521);
            QFAIL("an oversized file passed");
        } catch (const QuorviaException &error) {
            QCOMPARE(error.text(), "Files must be no larger than 20 MB");
        }
    }

    void unreferencedFilesAreSwept()
    {
        QTemporaryDir dir;
        Preferences store(dir.filePath("prefs.sqlite"));
        // Four files for the sweep: the first is named by a readable queue, the second by one that
        // cannot be parsed, and the last two by nothing.
        for (const char *id : {"local-100-1", "local-100-2", "local-100-3", "local-100-4"})
            await(outbox_media_io::saveOutboxMedia(QString::fromLatin1(id), "b"));
        store.setString("quorvia.outbox.v1.quorvia.chats.v1.AAA",
                        "[{\"client_id\":\"x\",\"files\":[{\"local_blob\":\"local-100-1\"}]}]");
        // A queue kept aside because it could not be read still protects its files.
        store.setString("quorvia.outbox.v1.quorvia.chats.v1.BBB.unreadable.1",
                        "[{\"local_blob\": \"local-100-2\", broken");
        const auto staged = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), "draft.txt", "d"));

        outbox_media_io::removeUnreferenced(store);
        const QDir folder(stagedFolder());
        QVERIFY(folder.exists("local-100-1"));
        // The text naming this file is not valid JSON, so the reference must be found without
        // parsing the queue.
        QVERIFY(folder.exists("local-100-2"));
        QVERIFY(!folder.exists("local-100-3"));
        QVERIFY(!folder.exists("local-100-4"));
        // A draft that no queue names belongs to no session any more when an
        // outbox opens.
        QVERIFY(!folder.exists(staged.record.value("id").toString()));

        // Staged after the sweep, which would otherwise have removed it already, as it did with
        // the draft above.
        const auto dropped = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), "dropped.txt", "d"));
        QVERIFY(folder.exists(dropped.record.value("id").toString()));
        // The second record has no local_blob, like one already uploaded, and must pass through
        // without an error.
        outbox_media_io::discardStagedFiles({dropped.record, QJsonObject{{"id", "att-1"}}});
        QVERIFY(!folder.exists(dropped.record.value("id").toString()));
    }
};

QUORVIA_TEST_GUILESS_MAIN(OutboxMediaTest)
#include "tst_outbox_media.moc"
