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

QString iconPath(int size)
{
    return QStringLiteral("icons/hicolor/%1x%1/apps/%2").arg(size).arg(QString::fromLatin1(kIconFile));
}

// A program that a package or `cmake --install` put in place: under the
// system's folders, or in the installed layout (the app library in
// ../lib/quorvia/, not in data/ beside the program as in a build folder).
bool systemInstall(const QString &program)
{
    const QFileInfo info(program);
    const QString path = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    for (const char *prefix : {"/usr/", "/opt/", "/snap/"}) {
        if (path.startsWith(QLatin1String(prefix)))
            return true;
    }
    const QDir folder = QFileInfo(path).dir();
    return !QFileInfo::exists(folder.filePath(QStringLiteral("data/libquorvia_app.so")))
        && QFileInfo::exists(QDir::cleanPath(folder.filePath(QStringLiteral("../lib/quorvia/libquorvia_app.so"))));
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
    // An installed console has its entry and icons from its package.
    if (systemInstall(program))
        return;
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
    // A size that the system's folders (or the user's) hold already is not
    // written again.
    QList<std::pair<int, QString>> missing;
    for (const int size : kEntryIconSizes) {
        if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, iconPath(size)).isEmpty())
            missing.append({size, dataHome() + QLatin1Char('/') + iconPath(size)});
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
