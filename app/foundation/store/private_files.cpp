/*
 * Creates folders and files and sets their permissions on disk. On Unix the mode is set by a chmod
 * after creation, because the umask can strip bits from the mode given to mkdir or open.
 * ensureFile does not make parent folders, so ensureDir has to come first for a new location.
 * Failures come back as false plus a text, and a null error pointer just drops the text.
 */
#include "foundation/store/private_files.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace private_files {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

#ifdef Q_OS_UNIX
// Reads errno, so call it before any other system call can overwrite the value.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
#endif

} // namespace

bool ensureDir(const QString &path, QString *error, bool tightenExisting)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The missing folders, innermost first.
    QStringList missing;
    QString at = absolute;
    // Climbs until something exists; with only /a present, /a/b/c gives [/a/b, /a/b/c], the order
    // in which mkdir needs them.
    while (!QFileInfo(at).exists()) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).absolutePath();
        // The root is its own parent, so this ends the climb.
        if (parent == at)
            break;
        at = parent;
    }
#ifdef Q_OS_UNIX
    for (const QString &folder : std::as_const(missing)) {
        const QByteArray native = QFile::encodeName(folder);
        // EEXIST is accepted because the folder may have appeared since the check above.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            setError(error, systemReason());
            return false;
        }
        ::chmod(native.constData(), 0700);
    }
    // Catches a plain file at the path, which exists and so never entered the missing list.
    if (!QFileInfo(absolute).isDir()) {
        setError(error, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        return false;
    }
    if ((tightenExisting || !missing.isEmpty()) && ::chmod(QFile::encodeName(absolute).constData(), 0700) != 0) {
        setError(error, systemReason());
        return false;
    }
    return true;
#else
    Q_UNUSED(missing)
    Q_UNUSED(tightenExisting)
    if (!QDir().mkpath(absolute)) {
        setError(error, QStringLiteral("cannot create the folder"));
        return false;
    }
    return true;
#endif
}

bool ensureFile(const QString &path, QString *error)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // Without O_TRUNC an existing file keeps its contents.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        setError(error, systemReason());
        return false;
    }
    // The mode given to open applies only to a file it creates, so an existing one is narrowed
    // here.
    const bool tightened = ::fchmod(fd, 0600) == 0;
    // Taken before close, which may change errno.
    const QString reason = tightened ? QString() : systemReason();
    ::close(fd);
    if (!tightened) {
        setError(error, reason);
        return false;
    }
    return true;
#else
    QFile file(path);
    // Append keeps existing contents; WriteOnly alone would truncate them.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        setError(error, file.errorString());
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
#endif
}

void tighten(const QString &path)
{
#ifdef Q_OS_UNIX
    ::chmod(QFile::encodeName(path).constData(), 0600);
#else
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

} // namespace private_files
