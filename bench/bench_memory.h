#pragma once

// The process's resident memory, for the memory figures of the benchmarks.

#include <QByteArray>
#include <QFile>

namespace bench {

// VmRSS in KiB, or -1 where /proc cannot be read.
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace bench
