#pragma once

#include <QString>

class QIODevice;

// Unpacks an update: a tar archive, gzip-compressed or not, of the program
// folder's contents. Only folders and plain files are taken; an entry with an
// absolute path, a ".." step, a link or a device, or more than 4 GiB
// unpacked, fails the whole archive. Files keep their owner's execute bit
// and are never writable by others.
namespace update_archive {

// Unpacks into `folder` (made, 0755). Empty on success, else why not; the
// folder may then hold a part of the archive (the caller removes it).
QString extract(const QString &archive, const QString &folder);
// The same from a device (opened for reading here when it is not open), e.g.
// a QBuffer over the archive's bytes.
QString extract(QIODevice &archive, const QString &folder);

} // namespace update_archive
