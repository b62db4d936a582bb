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

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kShowLine = QByteArrayLiteral("show\n");
// A connection says what it has to say in this many bytes and this long.
constexpr qsizetype kMaxRequest = 64;
constexpr int kRequestTimeoutMs = 2000;
// A later instance tries to reach the first for this long.
constexpr int kReachMs = 1800;

QString socketPath()
{
    return SingleInstance::folder() + QStringLiteral("/instance");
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
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QString path = runtime + QStringLiteral("/quorvia");
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool SingleInstance::claim()
{
    const QString lockPath = folder() + QStringLiteral("/instance.lock");
    lock_ = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: only a lock whose process is gone is taken over.
    lock_->setStaleLockTime(0);

    const QDeadlineTimer deadline(kReachMs);
    for (;;) {
        if (lock_->tryLock(0)) {
            QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner);
            return true;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            qCWarning(hostLog, "Quorvia: cannot tell whether another instance runs; starting anyway");
            return true;
        }
        if (askFirstToShow(QFile::encodeName(socketPath())))
            return false;
        // The first instance is still starting (or has just ended).
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

void SingleInstance::listen()
{
    // A socket left by an instance that was killed is replaced.
    QLocalServer::removeServer(socketPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath()))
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
