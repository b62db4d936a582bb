#include "update_install.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace update_install {

std::optional<QString> updatableFolder(const QString &programFolder)
{
    const QFileInfo folder(programFolder);
    const QString canonical = folder.canonicalFilePath();
    if (canonical.isEmpty() || canonical == QLatin1String("/"))
        return std::nullopt;
    // The package's layout: the library lies in ../lib/quorvia/, not in data/.
    if (!QFileInfo(canonical + QStringLiteral("/data")).isDir())
        return std::nullopt;
    const QString parent = QFileInfo(canonical).path();
    const QByteArray self = QFile::encodeName(canonical);
    const QByteArray above = QFile::encodeName(parent);
    if (::access(self.constData(), W_OK) != 0 || ::access(above.constData(), W_OK) != 0)
        return std::nullopt;
    return canonical;
}

} // namespace update_install

std::optional<UpdateStaging> UpdateStaging::create(const QString &programFolder)
{
    const QString parent = QFileInfo(programFolder).path();
    QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/.") + QFileInfo(programFolder).fileName()
                                           + QStringLiteral(".update-XXXXXX"));
    // mkdtemp makes it 0700.
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    return UpdateStaging(programFolder, QFile::decodeName(pattern));
}

UpdateStaging::UpdateStaging(QString programFolder, QString folder)
    : programFolder_(std::move(programFolder))
    , folder_(std::move(folder))
{
}

UpdateStaging::UpdateStaging(UpdateStaging &&other) noexcept
    : programFolder_(std::move(other.programFolder_))
    , folder_(std::exchange(other.folder_, QString()))
{
}

UpdateStaging &UpdateStaging::operator=(UpdateStaging &&other) noexcept
{
    if (this != &other) {
        removeAll();
        programFolder_ = std::move(other.programFolder_);
        folder_ = std::exchange(other.folder_, QString());
    }
    return *this;
}

UpdateStaging::~UpdateStaging()
{
    removeAll();
}

void UpdateStaging::removeAll()
{
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
    folder_.clear();
}

QString UpdateStaging::downloadFile() const
{
    return folder_ + QStringLiteral("/download");
}

QString UpdateStaging::unpackedFolder() const
{
    return folder_ + QStringLiteral("/next");
}

bool UpdateStaging::holdsProgram(const QString &programName) const
{
    const QFileInfo program(unpackedFolder() + QLatin1Char('/') + programName);
    return program.isFile() && !program.isSymLink() && program.isExecutable()
        && QFileInfo(unpackedFolder() + QStringLiteral("/data")).isDir();
}

QString UpdateStaging::install()
{
    const QByteArray current = QFile::encodeName(programFolder_);
    const QByteArray next = QFile::encodeName(unpackedFolder());
    // The new folder is as open as the old one was.
    QFile::setPermissions(unpackedFolder(), QFileInfo(programFolder_).permissions());
    if (::renameat2(AT_FDCWD, next.constData(), AT_FDCWD, current.constData(), RENAME_EXCHANGE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return QString::fromLocal8Bit(std::strerror(errno));
        // No swap on this file system: two renames, the first undone when
        // the second fails.
        const QByteArray aside = QFile::encodeName(folder_ + QStringLiteral("/previous"));
        if (::rename(current.constData(), aside.constData()) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        if (::rename(next.constData(), current.constData()) != 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::rename(aside.constData(), current.constData());
            return why;
        }
    }
    // The old contents now lie in the staging folder and go with it.
    removeAll();
    return {};
}
