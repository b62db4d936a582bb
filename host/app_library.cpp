#include "app_library.h"

#include "shell/host_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

QString AppLibrary::locate(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QStringList places = {folder.absoluteFilePath(QStringLiteral("data/") + QLatin1String(kFileName)),
                                folder.absoluteFilePath(QStringLiteral("../lib/quorvia/") + QLatin1String(kFileName))};
    for (const QString &place : places) {
        if (QFileInfo::exists(place))
            return QDir::cleanPath(place);
    }
    return QDir::cleanPath(places.first());
}

bool AppLibrary::load(const QString &path, QString *error)
{
    if (!QDir::isAbsolutePath(path)) {
        *error = QStringLiteral("the app library's place is not absolute: ") + path;
        return false;
    }
    // Lazy binding: a function of Qt the app calls is looked up at its first
    // call instead of all of them before the first frame. The library stays
    // loaded until the process ends: Qt's statics and exit handlers live in it.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        *error = QStringLiteral("cannot load the app library: ") + QString::fromLocal8Bit(dlerror());
        return false;
    }
    using Version = int (*)();
    const auto version = reinterpret_cast<Version>(dlsym(handle, "quorvia_interface_version"));
    const auto start = reinterpret_cast<Start>(dlsym(handle, "quorvia_start"));
    if (!version || !start) {
        *error = path + QStringLiteral(" is not a Quorvia app library");
        return false;
    }
    if (const int found = version(); found != kHostInterfaceVersion) {
        *error = QStringLiteral("%1 is for another version of this program (interface %2, expected %3)")
                     .arg(path)
                     .arg(found)
                     .arg(kHostInterfaceVersion);
        return false;
    }
    start_ = start;
    return true;
}

bool AppLibrary::start(HostContext *context)
{
    return start_ && start_(context) == 0;
}
