#include "calls/platform/desktop_entry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>
#include <utility>

namespace {

constexpr const char *kEntryFile = "com.morvex.Quorvia.desktop";
constexpr const char *kIconFile = "com.morvex.Quorvia.png";
constexpr int kEntryIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner;

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void makeFolder(const QString &path)
{
    QDir dir;
    if (dir.exists(path))
        return;
    // The parents that are missing are made private as well.
    QStringList missing;
    QString walk = QDir::cleanPath(path);
    while (!walk.isEmpty() && !dir.exists(walk)) {
        missing.prepend(walk);
        walk = QFileInfo(walk).path();
    }
    for (const QString &folder : missing) {
        if (!dir.mkdir(folder) || !QFile::setPermissions(folder, kPrivateFolder))
            throw std::runtime_error("Cannot create a folder for the desktop entry");
    }
}

void writeEntryFile(const QString &path, const QByteArray &bytes)
{
    makeFolder(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.setPermissions(kPrivateFile)
        || !file.commit())
        throw std::runtime_error("Cannot write the desktop entry");
}

bool entryInstalled()
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QString::fromLatin1(kEntryFile)).isEmpty();
}

} // namespace

namespace desktop_entry {

QString userEntryPath()
{
    return dataHome() + QStringLiteral("/applications/") + QString::fromLatin1(kEntryFile);
}

void installIfMissing(QString program)
{
    if (program.isEmpty())
        program = QCoreApplication::applicationFilePath();
    if (!entryInstalled()) {
        QFile source(QStringLiteral(":/assets/desktop/com.morvex.Quorvia.desktop"));
        if (!source.open(QIODevice::ReadOnly))
            throw std::runtime_error("The desktop entry is missing from the program");
        QByteArray entry = source.readAll();
        // Exec names this program, quoted as the entry format asks.
        QString quoted = program;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        entry.replace("\nExec=quorvia\n", "\nExec=\"" + quoted.toUtf8() + "\"\n");
        writeEntryFile(userEntryPath(), entry);
    }
    // The product icon is decoded only when a size is missing: once, in
    // practice.
    QList<std::pair<int, QString>> missing;
    for (const int size : kEntryIconSizes) {
        const QString path = QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3")
                                 .arg(dataHome())
                                 .arg(size)
                                 .arg(QString::fromLatin1(kIconFile));
        if (!QFile::exists(path))
            missing.append({size, path});
    }
    if (missing.isEmpty())
        return;
    const QImage icon(QStringLiteral(":/assets/desktop/quorvia-icon.png"));
    if (icon.isNull())
        return;
    for (const auto &[size, path] : std::as_const(missing)) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&buffer, "PNG");
        writeEntryFile(path, png);
    }
}

} // namespace desktop_entry
