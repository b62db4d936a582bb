// The update archive: a tar, gzip-compressed or not, unpacked into a fresh
// folder. Whatever it holds, nothing may land outside that folder.

#include "update_archive.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *g_place = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_place = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/quorvia-fuzz-tar-XXXXXX"));
    if (!g_place->isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString archive = g_place->filePath(QStringLiteral("update.tar"));
    const QString box = g_place->filePath(QStringLiteral("box"));
    const QString folder = box + QStringLiteral("/out");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    update_archive::extract(archive, folder);
    // Nothing beside the folder it was unpacked into, nor beside the archive.
    const auto only = [](const QString &path, const QStringList &allowed) {
        const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        for (const QString &name : QDir(path).entryList(all))
            if (!allowed.contains(name))
                std::abort();
    };
    only(box, {QStringLiteral("out")});
    only(g_place->path(), {QStringLiteral("box"), QStringLiteral("update.tar")});
    if (!QDir(folder).removeRecursively()) {
        // A folder unpacked without write permission: give it back, then remove.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!QDir(folder).removeRecursively())
            std::abort();
    }
    return 0;
}
