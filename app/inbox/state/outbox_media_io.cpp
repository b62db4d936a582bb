/*
 * Keeps attachment bytes on disk under local ids, from staging until upload or removal, and passes
 * them to the upload function of the given format. Blocking reads and writes run as worker jobs
 * that report errors as text, and the awaiting coroutine turns that text into an exception. Ids
 * still being written sit in a shared set, which the sweep for unreferenced files joins with the
 * ids named by stored queues. That set and the record of swept folders have no lock, so the
 * functions that touch them belong on one thread.
 */
#include "inbox/state/outbox_media_io.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "foundation/i18n/i18n.h"
#include "foundation/store/preferences.h"
#include "foundation/store/private_files.h"
#include "inbox/state/message_outbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace outbox_media_io {

namespace {

constexpr QFileDevice::Permissions kFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The dot is outside the alphabet of isValidId, so a temporary name can never pass for a staged
// file's id.
const QString kTmpSuffix = QStringLiteral(".tmp");

// Ids whose staging is still under way: the sweep leaves them alone.
QSet<QString> &stagingNow()
{
    static QSet<QString> ids;
    return ids;
}

// Takes every ".tmp" file in the folder, including one being written, so it has to run before the
// first write there.
void removeLeftovers(const QString &folder)
{
    const QDir dir(folder);
    const QStringList leftovers = dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        QFile::remove(dir.filePath(name));
}

// What a file job on the worker thread found; exceptions stay on the UI thread.
struct FileResult
{
    // Meaningful only when error is empty; empty bytes alone can be the content of an empty file.
    QByteArray bytes;
    QString error;
};

// Runs on a worker thread. The order is write, flush, sync, close, rename: the final name appears
// only after the content has reached the disk, and each failure on the way removes the temporary
// file.
FileResult writeFile(const QString &path, const QByteArray &bytes)
{
    const QString tmpPath = path + kTmpSuffix;
    // The permissions given to open apply only when the file is created, so an old file of this
    // name would keep its own.
    QFile::remove(tmpPath);
    QFile file(tmpPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, kFilePermissions))
        return {{}, QStringLiteral("Cannot write a staged file: ") + file.errorString()};
    // A short write counts as a failure too. The flush hands Qt's buffer to the system, without
    // which the fsync below would miss those bytes.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Copied first, because closing the file resets its error text.
        const QString error = file.errorString();
        file.close();
        QFile::remove(tmpPath);
        return {{}, QStringLiteral("Cannot write a staged file: ") + error};
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        file.close();
        QFile::remove(tmpPath);
        return {{}, QStringLiteral("Cannot flush a staged file to the disk")};
    }
#endif
    file.close();
    std::error_code code;
    // Unlike QFile::rename, this replaces an existing target, so saving under the same id again
    // works. The error code overload reports failure without throwing.
    std::filesystem::rename(std::filesystem::path(tmpPath.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), code);
    if (code) {
        QFile::remove(tmpPath);
        return {{}, QStringLiteral("Cannot move a staged file into place: ") + QString::fromStdString(code.message())};
    }
    return {};
}

FileResult readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Cannot read a staged file: ") + file.errorString()};
    FileResult result;
    result.bytes = file.readAll();
    // readAll returns what it has even when it fails, so only the error state tells a broken read
    // from a short or empty file.
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Cannot read a staged file: ") + file.errorString()};
    return result;
}

} // namespace

// The pattern is anchored at both ends, so the whole text has to match: "ab_1" passes, while "",
// "a/b", ".." and "a.tmp" fail. This is what keeps a path built from an id inside the folder.
bool isValidId(const QString &id)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9_-]+")));
    return pattern.match(id).hasMatch();
}

// Creates the folder on demand, so every path built through filePath has an existing parent.
// Throws when there is no data location or the folder cannot be made.
QString folderPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        throw QuorviaException(QStringLiteral("No data folder for staged files"));
    QString folder = QDir(base).filePath(QLatin1String(kFolderName));
    if (!private_files::ensureDir(folder))
        throw QuorviaException(QStringLiteral("Cannot create the folder of staged files"));

    // Once per process and folder: a write cut short by the end of an earlier
    // run left only its ".tmp" file, which nothing will ever finish.
    static QSet<QString> cleaned;
    if (!cleaned.contains(folder)) {
        cleaned.insert(folder);
        removeLeftovers(folder);
    }
    return folder;
}

QString filePath(const QString &id)
{
    if (!isValidId(id))
        throw FormatException(QStringLiteral("Invalid local media ID"));
    return QDir(folderPath()).filePath(id);
}

// The parameters are taken by value because the coroutine still needs them after the caller's
// arguments may be gone. A bad id or folder fails before a job starts.
QCoro::Task<> saveOutboxMedia(QString id, QByteArray bytes)
{
    const QString path = filePath(id);
    const FileResult result = co_await QtConcurrent::run(writeFile, path, bytes);
    if (!result.error.isEmpty())
        throw QuorviaException(result.error);
}

QCoro::Task<QByteArray> readOutboxMedia(QString id)
{
    const QString path = filePath(id);
    FileResult result = co_await QtConcurrent::run(readFile, path);
    if (!result.error.isEmpty())
        throw QuorviaException(result.error);
    co_return std::move(result.bytes);
}

QCoro::Task<> removeOutboxMedia(QString id)
{
    const QString path = filePath(id);
    // The existence check separates a file that is already gone, which counts as success, from one
    // that cannot be deleted.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw QuorviaException(QStringLiteral("Cannot delete a staged file"));
    // Nothing here waits; this statement makes the function a coroutine, so its exceptions reach
    // the caller through the task.
    co_return;
}

void discardOutboxMedia(const QString &id)
{
    try {
        QFile::remove(filePath(id));
    } catch (...) {
        // An id that names no file has nothing to delete.
    }
}

void discardStagedFiles(const QJsonArray &records)
{
    for (const QJsonValue &record : records) {
        const QJsonValue blob = record.toObject().value(QLatin1String("local_blob"));
        // Records without a text here, such as attachments already uploaded, are passed over.
        if (blob.isString())
            discardOutboxMedia(blob.toString());
    }
}

QString mediaKind(const upload_format::Services &format, const QString &fileName)
{
    return format.kind ? format.kind(fileName) : QStringLiteral("file");
}

// Saves first and builds the record afterwards, so a record is returned only for bytes that are on
// disk. A failed save passes its exception on.
QCoro::Task<StagedMedia> stageMedia(upload_format::Services format, QString name, QByteArray bytes)
{
    const QString id = MessageOutbox::newID();
    // Entered before the first wait: until a queue names this id, a sweep that runs during the
    // write would otherwise see an unreferenced file.
    stagingNow().insert(id);
    try {
        co_await saveOutboxMedia(id, bytes);
    } catch (...) {
        // Both ways out take the id off again; one left behind would shield its file from sweeps
        // for the rest of the process.
        stagingNow().remove(id);
        throw;
    }
    stagingNow().remove(id);
    StagedMedia staged;
    const QString kind = mediaKind(format, name);
    // One id fills both keys: "id" identifies the attachment, "local_blob" names its file and is
    // what the sweep and the discards look for.
    staged.record = QJsonObject{
        {QStringLiteral("id"), id},     {QStringLiteral("local_blob"), id},
        {QStringLiteral("name"), name}, {QStringLiteral("size"), static_cast<qint64>(bytes.size())},
        {QStringLiteral("kind"), kind}, {QStringLiteral("state"), QStringLiteral("local")},
    };
    if (kind == u"photo")
        staged.previewBytes = bytes;
    co_return staged;
}

QCoro::Task<QJsonObject> uploadQueuedMedia(upload_format::Services format, QPointer<ApiSession> session, QString kind,
                                           QString chatId, QJsonObject record, std::chrono::milliseconds timeout)
{
    if (!session)
        throw QuorviaException(QStringLiteral("Session ended"));
    // Copied before the wait below, during which the session object may disappear or move on to
    // another generation.
    const QString apiBase = session->apiBase;
    const QString token = session->token;
    const quint64 generation = session->sessionGeneration;

    QByteArray bytes;
    try {
        const QJsonValue blob = record.value(QLatin1String("local_blob"));
        if (!blob.isString())
            throw FormatException(QStringLiteral("no staged file"));
        bytes = co_await readOutboxMedia(blob.toString());
    } catch (...) {
        // Every cause, whether a missing key, a bad id or an unreadable file, becomes the same
        // request error with status 400.
        throw APIRequestException(400, QStringLiteral("Attachment is unavailable"));
    }

    // The token read above belongs to the session that is current now, so a
    // 401 to it can only end that session.
    if (!session || session->sessionGeneration != generation)
        throw QuorviaException(QStringLiteral("Session ended"));
    if (!format.upload)
        throw APIRequestException(400, QStringLiteral("Attachment is unavailable"));
    // Of the kind, only whether it is "team" matters to the upload.
    co_return co_await format.upload(session, apiBase, token, bytes, chatId,
                                     record.value(QLatin1String("name")).toString(), kind == u"team", timeout);
}

namespace {

// A chosen file, read only when it is a regular file of at most maxBytes. It
// is opened without blocking (a FIFO or a device never waits for a writer),
// its type and size are checked on the open descriptor, and at most one byte
// more than the limit is read, so a file that grows meanwhile cannot make the
// read endless.
FileResult readRegularFile(const QString &path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, QStringLiteral("Could not read the file")};
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {{}, QStringLiteral("Could not read the file")};
    }
    // Turns down a large file before anything is read. The limit itself is allowed: with 20971520,
    // a file of exactly that size passes.
    if (info.st_size > maxBytes) {
        ::close(fd);
        return {{}, QStringLiteral("Files must be no larger than 20 MB")};
    }
    // From a successful open on, the QFile owns the descriptor and closes it on every return;
    // until then each failure path closes it by hand.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, QStringLiteral("Could not read the file")};
    }
    FileResult result;
    // The extra byte reveals growth after the size check: with a limit of 20971520, a result of
    // 20971521 bytes means the file is now too large, and it is refused rather than cut.
    result.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Could not read the file")};
    if (result.bytes.size() > maxBytes)
        return {{}, QStringLiteral("Files must be no larger than 20 MB")};
    return result;
}

} // namespace

QCoro::Task<QByteArray> readChosenFile(QString path, qint64 maxBytes)
{
    FileResult result = co_await QtConcurrent::run(readRegularFile, path, maxBytes);
    if (!result.error.isEmpty())
        throw QuorviaException(result.error);
    co_return std::move(result.bytes);
}

// Sends bytes already in memory, with no staged file involved. No wait lies between the session
// check and the use of its fields, so they are read directly.
QCoro::Task<QJsonObject> uploadNow(upload_format::Services format, QPointer<ApiSession> session, QString chatId,
                                   QString fileName, QByteArray bytes, std::chrono::milliseconds timeout, bool teamChat)
{
    if (!session)
        throw QuorviaException(QStringLiteral("Session ended"));
    if (!format.upload)
        throw APIRequestException(400, QStringLiteral("Could not upload attachment"));
    co_return co_await format.upload(session, session->apiBase, session->token, bytes, chatId, fileName, teamChat,
                                     timeout);
}

// Searches the raw text instead of parsing JSON: "local_blob" : "a-1" yields a-1 even when the
// text around it is damaged. The id characters match those of isValidId, and repeated ids collapse
// in the set.
QSet<QString> referencedIds(const QString &storedText)
{
    static const QRegularExpression blob(QStringLiteral("\"local_blob\"\\s*:\\s*\"([A-Za-z0-9_-]+)\""));
    QSet<QString> ids;
    for (auto match = blob.globalMatch(storedText); match.hasNext();)
        ids.insert(match.next().captured(1));
    return ids;
}

void removeUnreferenced(Preferences &store)
{
    // Starts from a copy of the ids being staged, so the additions below do not leak into the
    // shared set.
    QSet<QString> keep = stagingNow();
    try {
        // Goes through every key of the group, since all queues share one folder and another
        // account's files would otherwise look unreferenced.
        for (const QString &key : store.keys(QString::fromLatin1(preference_keys::kOutboxGroup))) {
            // A queue kept aside as bytes still protects its files.
            if (const auto text = store.getString(key))
                keep.unite(referencedIds(*text));
            else if (const auto bytes = store.getBytes(key))
                keep.unite(referencedIds(QString::fromUtf8(*bytes)));
        }
        // Deletion starts only after all keys have been gone through, so an exception while
        // collecting leaves every file in place.
        const QDir dir(folderPath());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            // Names that are not ids, such as a ".tmp" file of a write under way, are left alone.
            if (isValidId(name) && !keep.contains(name))
                QFile::remove(dir.filePath(name));
        }
    } catch (...) {
        // A store or folder that cannot be read: delete nothing.
    }
}

} // namespace outbox_media_io
