#include "single_instance.h"

#include <QDeadlineTimer>
#include "host_log.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kShowLine = QByteArrayLiteral("show\n");
// A connection says what it has to say in this many bytes and this long.
constexpr qsizetype kMaxRequest = 64;
constexpr int kRequestTimeoutMs = 2000;
// A later instance tries to reach the first for this long (one that is
// still making its application object answers within it), then starts on
// its own.
constexpr int kReachMs = 5000;

// A folder of this user alone: made 0700 when missing; an existing one must
// be a real folder (no link) owned by this user, and is narrowed to 0700.
bool privateFolder(const QString &path, QString *reason)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        *reason = QStringLiteral("not a folder");
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        *reason = QStringLiteral("owned by another user (%1)").arg(info.st_uid);
        return false;
    }
    if ((info.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// Sends the show line to the first instance's socket: plain system calls, as
// no application object exists yet in a second start.
bool askFirstToShow(const QByteArray &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    bool sent = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    sent = sent && ::send(socket, kShowLine.constData(), kShowLine.size(), MSG_NOSIGNAL) == kShowLine.size();
    ::close(socket);
    return sent;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent)
{
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance()
{
    server_.close();
}

QString SingleInstance::folder()
{
    // The runtime folder is the user's own (made by the session, 0700); the
    // fallback lies under the user's cache folder, never in a folder others
    // can write such as /tmp, where another user could place a lock first.
    QStringList bases;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        bases.append(runtime);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (QDir::isAbsolutePath(cache) && QDir().mkpath(cache))
        bases.append(cache);
    for (const QString &base : std::as_const(bases)) {
        const QString path = QDir::cleanPath(base) + QStringLiteral("/quorvia");
        QString reason;
        if (privateFolder(path, &reason))
            return path;
        qCWarning(hostLog, "Quorvia: not using %s for the single instance: %s", qPrintable(path), qPrintable(reason));
    }
    return {};
}

bool SingleInstance::claim()
{
    const QString place = folder();
    if (place.isEmpty()) {
        qCWarning(hostLog, "Quorvia: no private folder for the single-instance lock; starting without it");
        return true;
    }
    folder_ = place;
    const QString lockPath = place + QStringLiteral("/instance.lock");
    lock_ = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: only a lock whose process is gone is taken over.
    lock_->setStaleLockTime(0);

    const QDeadlineTimer deadline(kReachMs);
    for (;;) {
        if (lock_->tryLock(0)) {
            QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
            owner_ = true;
            return true;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            qCWarning(hostLog, "Quorvia: cannot tell whether another instance runs; starting anyway");
            return true;
        }
        if (askFirstToShow(QFile::encodeName(place + QStringLiteral("/instance"))))
            return false;
        // The first instance is still starting (or has just ended).
        if (deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    // A first instance that holds the lock but does not answer (hung, or
    // the lock is not what it seems): this start runs on its own rather than
    // end without a word, and leaves that instance's socket alone.
    qint64 pid = 0;
    QString host, application;
    lock_->getLockInfo(&pid, &host, &application);
    qCWarning(hostLog, "Quorvia: another instance (process %lld) holds %s but does not answer; starting anyway",
              static_cast<long long>(pid), qPrintable(lockPath));
    return true;
}

void SingleInstance::listen()
{
    if (!owner_)
        return;
    // A socket left by an instance that was killed is replaced.
    const QString socket = folder_ + QStringLiteral("/instance");
    QLocalServer::removeServer(socket);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socket))
        qCWarning(hostLog, "Quorvia: a second start cannot reach this window: %s", qPrintable(server_.errorString()));
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        auto *buffer = new QByteArray;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->read(kMaxRequest + 1 - buffer->size()));
            const qsizetype end = buffer->indexOf('\n');
            if (end < 0 && buffer->size() <= kMaxRequest)
                return;
            if (*buffer == kShowLine)
                Q_EMIT showRequested();
            socket->abort();
        });
    }
}
