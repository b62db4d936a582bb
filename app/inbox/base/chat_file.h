#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A file the operator attaches: one chosen on disk (its path, read only when
// it is staged) or one held in memory (a pasted image, a recording).
struct ChatFile
{
    QString name; // the last part of the path, or the in-memory name
    QString path; // empty for an in-memory file
    qint64 length = 0;
    QByteArray bytes; // the content of an in-memory file

    bool inMemory() const { return path.isEmpty(); }

    static ChatFile fromPath(const QString &path)
    {
        const QFileInfo info(path);
        return {info.fileName(), path, info.size(), {}};
    }
    static ChatFile fromBytes(const QString &name, const QByteArray &bytes) { return {name, {}, bytes.size(), bytes}; }
};
