/*
 * Takes an update from the feed to the installed program in stages: startCheck fetches the feed,
 * feedArrived picks a newer release, download and downloaded bring its archive into staging_,
 * checkAndUnpack verifies it on a pool thread, and staged moves the result to staged_. finish()
 * installs that once the event loop has ended. working_ spans one such run and is cleared when it
 * succeeds, fails, finds nothing newer or is stopped, so runs do not overlap. configure() has to
 * come first; stop() drops a run under way but leaves staged_ alone.
 */
#include "host_updater.h"

#include "appcast.h"
#include "host_log.h"
#include "update_archive.h"
#include "update_transfer.h"
#include "update_version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <unistd.h>

namespace {

// The operator's texts, in the app's interface language (the app installs
// its catalogues in the application).
QString updateText(const char *key)
{
    return QCoreApplication::translate("Quorvia", key);
}

// Kept as source text and only marked for the catalogues; updateText translates it when it is
// shown, so it follows the language installed by then.
constexpr const char *kReadyText = QT_TRANSLATE_NOOP("Quorvia",
                                                     "A new version of Quorvia is ready. Choose Restart to update in "
                                                     "the tray menu to install it now, or it is installed "
                                                     "when Quorvia next starts.");

// The version an unpacked update names in its VERSION file (one line), when
// it is a well-formed one.
std::optional<QString> unpackedVersion(const QString &folder)
{
    QFile file(folder + QStringLiteral("/VERSION"));
    // open() would follow a symbolic link out of the unpacked folder, so a link is refused before
    // it is opened.
    if (QFileInfo(file.fileName()).isSymLink() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The read is bounded, so a huge VERSION file costs no memory; trimming drops the line's
    // newline before the version is judged.
    const QByteArray text = file.read(65).trimmed();
    const QString version = QString::fromLatin1(text);
    if (!update_version::valid(version))
        return std::nullopt;
    return version;
}

// Off the UI thread: the signature over the exact downloaded bytes first,
// then the unpacking, then the version the update names: the feed's, and
// newer than this program. Empty when the update is ready.
QString checkAndUnpack(UpdateKey key, QByteArray signature, QString download, QString folder, QString programName,
                       QString feedVersion)
{
    // This has to stay first: extract() must not see bytes that the key has not vouched for.
    if (!key.verifiesFile(download, signature))
        return QStringLiteral("the update's signature does not match the maker's key");
    if (QString error = update_archive::extract(download, folder); !error.isEmpty())
        return error;
    // The archive is not needed once unpacked, and removing it frees its space while the update
    // waits.
    QFile::remove(download);
    // isFile() and isExecutable() follow links, so a link to some other executable would pass
    // without the isSymLink() test.
    const QFileInfo program(folder + QLatin1Char('/') + programName);
    if (!program.isFile() || program.isSymLink() || !program.isExecutable()
        || !QFileInfo(folder + QStringLiteral("/data")).isDir())
        return QStringLiteral("the update does not hold the program");
    const std::optional<QString> version = unpackedVersion(folder);
    if (!version)
        return QStringLiteral("the update does not name its version");
    // The signature covers the archive, not the number the feed gives it. An older, correctly
    // signed archive listed under a higher version is stopped here.
    if (update_version::compare(*version, feedVersion) != 0)
        return QStringLiteral("the update is version %1, not the feed's %2").arg(*version, feedVersion);
    if (update_version::compare(*version, update_version::current()) <= 0)
        return QStringLiteral("the update's version %1 is not newer than this one").arg(*version);
    return {};
}

} // namespace

HostUpdater::HostUpdater(QObject *parent) : HostUpdater(Options{}, parent) {}

// options_ is declared before settings_ in the class and so is initialized first; settings_ reads
// its file name from it.
HostUpdater::HostUpdater(Options options, QObject *parent)
    : QObject(parent)
    , options_(std::move(options))
    , settings_(options_.settingsFile.isEmpty() ? UpdateSettings::defaultFileName() : options_.settingsFile)
{
    if (options_.programFolder.isEmpty())
        options_.programFolder = QCoreApplication::applicationDirPath();
    if (options_.programName.isEmpty())
        options_.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    automatic_.setSingleShot(true);
    connect(&automatic_, &QTimer::timeout, this, &HostUpdater::automaticCheck);
    // The finished signal carries no arguments, so the interactive flag travels as a property of
    // the watcher, set in downloaded().
    connect(&unpacking_, &QFutureWatcher<QString>::finished, this,
            [this] { staged(unpacking_.property("interactive").toBool()); });
}

HostUpdater::~HostUpdater()
{
    stop();
}

void HostUpdater::configure(const QString &region, const QString &language)
{
    // Only a started updater skips equal settings. After a bad key started_ is still false, so the
    // same call reads the key again.
    if (started_) {
        if (region == region_ && language == language_)
            return;
        stop();
    }
    region_ = region;
    language_ = language;
    ++configurations_;
    const bool developmentFeed = update_feed::overridden(region);
    key_ = UpdateKey::fromBase64(settings_.publicKey(developmentFeed));
    if (!key_) {
        const QString where = developmentFeed ? QStringLiteral(" in ") + settings_.fileName() : QString();
        qCWarning(hostLog, "Quorvia: the update key%s is not 32 bytes of Base64; updates are off", qPrintable(where));
        setState(State::Error);
        return;
    }
    packaged_ = !update_install::updatableFolder(options_.programFolder).has_value();
    // An update in progress or waiting has a folder that matches the leftover pattern too, so
    // nothing is removed while either exists.
    if (!leftoversRemoved_ && !packaged_ && !staging_ && !staged_) {
        leftoversRemoved_ = true;
        removeLeftovers(options_.programFolder);
    }
    // Set for a packaged installation as well: startCheck returns silently while this is false and
    // could not give its package manager notice.
    started_ = true;
    // The package manager keeps this installation current: nothing to check.
    if (packaged_)
        return;
    // Automatic checks unless the user's own choice says otherwise.
    if (!settings_.hasAutomaticChoice())
        settings_.setAutomaticChecks(true);
    scheduleAutomatic();
}

void HostUpdater::stop()
{
    started_ = false;
    automatic_.stop();
    if (transfer_) {
        // Disconnected first, because deleteLater() leaves the transfer alive until the event loop
        // runs and its finished signal could still start the next stage.
        transfer_->disconnect(this);
        transfer_->deleteLater();
    }
    // Blocks until the worker is done, since it reads and writes inside the folder that staging_
    // gives up next. The watcher's finished signal may still arrive afterwards; staged() then
    // finds staging_ empty and returns.
    if (unpacking_.isRunning())
        unpacking_.waitForFinished();
    staging_.reset();
    working_ = false;
}

void HostUpdater::scheduleAutomatic()
{
    if (!started_ || !settings_.automaticChecks())
        return;
    // The wait is what remains of the 21600 seconds. A check 2 hours ago gives 14400; one 7 hours
    // ago gives -3600, clamped to 0, so it runs at once. A last check in the future, after the
    // clock was set back, waits 21600 at most. With no valid last check the wait is 0.
    const QDateTime last = settings_.lastCheck();
    qint64 due = 0;
    if (last.isValid())
        due = std::clamp<qint64>(QDateTime::currentDateTimeUtc().secsTo(last.addSecs(kCheckIntervalSeconds)), 0,
                                 kCheckIntervalSeconds);
    automatic_.start(std::chrono::seconds(due));
}

void HostUpdater::automaticCheck()
{
    // Recorded before the outcome is known, so a failed check also waits the full interval. The
    // timer is single-shot and has to be started again below.
    settings_.setLastCheck(QDateTime::currentDateTimeUtc());
    startCheck(false);
    scheduleAutomatic();
}

void HostUpdater::setBusy(bool busy)
{
    // Does not pause a check or a download; it only makes canQuit() refuse a restart.
    busy_ = busy;
}

void HostUpdater::startCheck(bool interactive)
{
    if (!started_ || !key_)
        return;
    if (packaged_) {
        tell(interactive,
             QT_TRANSLATE_NOOP("Quorvia",
                               "Quorvia was installed with the system's package manager, "
                               "which keeps it up to date."));
        return;
    }
    if (staged_) {
        // Already here: it only waits for the operator or the program's end.
        setState(State::UpdateFound);
        tell(interactive, kReadyText);
        return;
    }
    // A request during a run is dropped, and the run keeps the interactive flag it began with.
    if (working_)
        return;
    working_ = true;
    setState(State::Checking);
    auto *transfer = new UpdateTransfer(network_, options_.stallTimeout, this);
    transfer_ = transfer;
    connect(transfer, &UpdateTransfer::finished, this, [this, transfer, interactive](const QString &error) {
        transfer->deleteLater();
        feedArrived(error, interactive);
    });
    transfer->fetch(update_feed::address(region_), kMaxFeedBytes);
}

void HostUpdater::feedArrived(const QString &error, bool interactive)
{
    // The transfer is already marked for deletion, but that happens only when control returns to
    // the event loop, so its data can still be read here.
    const QByteArray xml = transfer_ ? transfer_->data() : QByteArray();
    if (!error.isEmpty()) {
        fail(QStringLiteral("the update feed could not be read: ") + error, interactive);
        return;
    }
    const std::optional<QList<AppcastItem>> items = appcast::parse(xml);
    if (!items) {
        fail(QStringLiteral("the update feed is not a valid feed"), interactive);
        return;
    }
    // Only a version above the running one counts; a feed that lists just the current or older
    // releases ends as NoUpdate.
    const std::optional<AppcastItem> newer = appcast::newerThan(*items, update_version::current());
    if (!newer) {
        working_ = false;
        setState(State::NoUpdate);
        tell(interactive, QT_TRANSLATE_NOOP("Quorvia", "Quorvia is up to date."));
        return;
    }
    setState(State::UpdateFound);
    qCInfo(hostLog, "Quorvia: version %s is available", qPrintable(newer->displayVersion));
    download(*newer, interactive);
}

void HostUpdater::download(const AppcastItem &item, bool interactive)
{
    // Asked again because the folder's permissions may have changed since configure() ran.
    const std::optional<QString> folder = update_install::updatableFolder(options_.programFolder);
    if (!folder) {
        fail(QStringLiteral("the program folder can no longer be written"), interactive);
        return;
    }
    // Refused on the feed's own figure, before a folder is made or a byte is fetched. The limit is
    // 1 << 30 bytes, 1 GiB; exactly that much is still accepted.
    if (item.length > kMaxUpdateBytes) {
        fail(QStringLiteral("the update is larger than allowed"), interactive);
        return;
    }
    staging_ = UpdateStaging::create(*folder);
    if (!staging_) {
        fail(QStringLiteral("no room for the update beside ") + *folder, interactive);
        return;
    }
    // Kept as members because the item belongs to the caller's list and is gone by the time
    // downloaded() needs them.
    signature_ = item.signature;
    feedVersion_ = item.version;
    auto *transfer = new UpdateTransfer(network_, options_.stallTimeout, this);
    transfer_ = transfer;
    connect(transfer, &UpdateTransfer::finished, this, [this, transfer, interactive](const QString &error) {
        transfer->deleteLater();
        downloaded(error, interactive);
    });
    transfer->download(item.url, item.length, staging_->downloadFile());
}

void HostUpdater::downloaded(const QString &error, bool interactive)
{
    if (!error.isEmpty() || !staging_) {
        fail(QStringLiteral("the update could not be downloaded: ") + error, interactive);
        return;
    }
    // Set before the future, so that the flag is in place when the finished signal comes. The
    // worker gets copies of its arguments and touches no member of this object.
    unpacking_.setProperty("interactive", interactive);
    unpacking_.setFuture(QtConcurrent::run(checkAndUnpack, *key_, signature_, staging_->downloadFile(),
                                           staging_->unpackedFolder(), options_.programName, feedVersion_));
}

void HostUpdater::staged(bool interactive)
{
    if (!staging_)
        return;
    if (const QString error = unpacking_.result(); !error.isEmpty()) {
        fail(error, interactive);
        return;
    }
    working_ = false;
    staged_ = std::move(staging_);
    // A moved-from optional still holds a value, so it is reset to make the tests of staging_ see
    // it as empty.
    staging_.reset();
    qCInfo(hostLog, "Quorvia: an update is ready and waits for the operator or the program's end");
    // A quiet notice, also after an automatic check: nothing ends by itself.
    Q_EMIT notice(updateText(kReadyText));
    Q_EMIT readyToRestart();
}

void HostUpdater::fail(const QString &why, bool interactive)
{
    // The reason goes to the log alone; the operator gets one general text, and only after an
    // interactive check.
    qCWarning(hostLog, "Quorvia: update failed: %s", qPrintable(why));
    // Nothing of a refused update stays on disk.
    staging_.reset();
    working_ = false;
    setState(State::Error);
    tell(interactive, QT_TRANSLATE_NOOP("Quorvia", "Quorvia could not update itself. Try again later."));
}

void HostUpdater::setState(State state)
{
    // exchange() returns the previous state, so setting the same state twice signals once.
    if (state_.exchange(state) != state)
        Q_EMIT stateChanged(state);
}

void HostUpdater::restartToUpdate()
{
    if (!staged_)
        return;
    if (!canQuit()) {
        tell(true,
             QT_TRANSLATE_NOOP("Quorvia",
                               "Quorvia cannot restart during a call or remote assistance. Choose "
                               "Restart to update again when it has ended."));
        return;
    }
    // Set before the signal, whose directly connected slots run inside the emit. finish() reads it
    // later, unless cancelRestart() has cleared it.
    restartChosen_ = true;
    Q_EMIT exitRequested();
}

void HostUpdater::removeLeftovers(const QString &programFolder)
{
    const QFileInfo folder(programFolder);
    // Resolves links, so the search runs beside the real folder. The path is empty when the folder
    // does not exist.
    const QString canonical = folder.canonicalFilePath();
    if (canonical.isEmpty())
        return;
    const QFileInfo program(canonical);
    // The names UpdateStaging::create makes: ".<folder>.update-XXXXXX".
    const QString prefix = QLatin1Char('.') + program.fileName() + QStringLiteral(".update-");
    // For a program in /opt/quorvia this finds /opt/.quorvia.update-a1B2c3: exactly six characters
    // after the prefix. QDir::Hidden is needed because the names begin with a dot.
    const QDir parent(program.path());
    const QFileInfoList found = parent.entryInfoList({prefix + QStringLiteral("??????")},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &stale : found) {
        // A link or another user's folder may match by name alone and is left as it is.
        if (stale.isSymLink() || stale.ownerId() != ::geteuid())
            continue;
        qCInfo(hostLog, "Quorvia: removing %s, left by an interrupted update", qPrintable(stale.fileName()));
        QDir(stale.absoluteFilePath()).removeRecursively();
    }
}

void HostUpdater::tell(bool interactive, const char *text)
{
    if (interactive)
        Q_EMIT notice(updateText(text));
}

std::optional<QString> HostUpdater::finish()
{
    if (!staged_)
        return std::nullopt;
    // Both returns below use this path: after a failed install it still names the old program,
    // after a good one the new.
    const QString program = options_.programFolder + QLatin1Char('/') + options_.programName;
    std::optional<UpdateStaging> staged = std::move(staged_);
    staged_.reset();
    if (const QString error = staged->install(); !error.isEmpty()) {
        qCWarning(hostLog, "Quorvia: the update could not be put in place (%s); this version stays", qPrintable(error));
        return restartChosen_ ? std::optional<QString>(program) : std::nullopt;
    }
    qCInfo(hostLog, "Quorvia: the update is in place");
    return restartChosen_ ? std::optional<QString>(program) : std::nullopt;
}
