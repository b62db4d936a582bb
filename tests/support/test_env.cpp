#include "support/test_env.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testenv {

QString isolateProfile()
{
    static QTemporaryDir root;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = root.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, folder.toLocal8Bit());
    }
    QStandardPaths::setTestModeEnabled(true);
    return root.path();
}

} // namespace testenv
