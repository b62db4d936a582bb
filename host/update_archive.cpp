/*
 * Unpacks a tar archive, plain or gzip-compressed, into a folder and returns an empty string on
 * success or the reason it failed. ArchiveStream hands out the bytes strictly forward, and
 * extractAll walks them as 512-byte headers, each followed by data padded to whole blocks, so a
 * file's data and padding must be consumed before the next header can be read. Helpers throw
 * ArchiveError, which extract turns into the returned text. Files written before a failure stay in
 * the folder.
 */
#include "update_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cstring>

namespace update_archive {
namespace {

// 4 GiB; the cast comes before the shift because the result does not fit in a 32-bit int.
constexpr qint64 kMaxUnpacked = qint64(4) << 30;
constexpr int kBlock = 512;

class ArchiveError
{
public:
    explicit ArchiveError(QString why) : why(std::move(why)) {}
    QString why;
};

// The archive's bytes, inflated when it is gzip-compressed.
class ArchiveStream
{
public:
    explicit ArchiveStream(QIODevice &input) : file_(input)
    {
        // A device that is already open is read from its current position.
        if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly))
            throw ArchiveError(QStringLiteral("cannot read the update"));
        // Peeking leaves the two gzip magic bytes in place, since inflate needs to see the whole
        // gzip header.
        const QByteArray magic = file_.peek(2);
        gzip_ = magic.size() == 2 && uchar(magic[0]) == 0x1f && uchar(magic[1]) == 0x8b;
        // 15 is the largest window, and adding 16 makes zlib expect a gzip wrapper.
        if (gzip_ && inflateInit2(&zlib_, 15 + 16) != Z_OK)
            throw ArchiveError(QStringLiteral("cannot inflate the update"));
    }
    ~ArchiveStream()
    {
        if (gzip_)
            inflateEnd(&zlib_);
    }
    // A copy would end the same zlib state twice.
    ArchiveStream(const ArchiveStream &) = delete;
    ArchiveStream &operator=(const ArchiveStream &) = delete;

    // Exactly `size` bytes, or an error.
    void read(char *into, qint64 size)
    {
        // Counted before reading, headers and padding included, so a request over the limit writes
        // nothing.
        total_ += size;
        if (total_ > kMaxUnpacked)
            throw ArchiveError(QStringLiteral("the update unpacks to more than allowed"));
        while (size > 0) {
            // Either source may give less than asked, so the loop goes on until size is used up.
            const qint64 got = gzip_ ? inflated(into, size) : file_.read(into, size);
            if (got <= 0)
                throw ArchiveError(QStringLiteral("the update is cut short"));
            into += got;
            size -= got;
        }
    }

private:
    qint64 inflated(char *into, qint64 size)
    {
        if (ended_)
            return 0;
        zlib_.next_out = reinterpret_cast<Bytef *>(into);
        // avail_out is narrower than qint64, so one call yields at most 1 MiB and read() asks
        // again for the rest.
        zlib_.avail_out = static_cast<uInt>(std::min<qint64>(size, 1 << 20));
        while (zlib_.avail_out > 0) {
            // Unused input stays in zlib_ between calls; a refill before it is used up would
            // overwrite it.
            if (zlib_.avail_in == 0) {
                const qint64 got = file_.read(input_, sizeof input_);
                if (got <= 0)
                    break;
                zlib_.next_in = reinterpret_cast<Bytef *>(input_);
                zlib_.avail_in = static_cast<uInt>(got);
            }
            const int result = inflate(&zlib_, Z_NO_FLUSH);
            // Bytes produced before the end are still returned; the next call gives 0, which
            // read() reports as cut short.
            if (result == Z_STREAM_END) {
                ended_ = true;
                break;
            }
            if (result != Z_OK)
                throw ArchiveError(QStringLiteral("the update is not a valid gzip stream"));
        }
        return reinterpret_cast<char *>(zlib_.next_out) - into;
    }

    QIODevice &file_;
    bool gzip_ = false;
    bool ended_ = false;
    z_stream zlib_{};
    char input_[64 * 1024];
    qint64 total_ = 0;
};

QByteArray field(const char *block, int offset, int size)
{
    const char *start = block + offset;
    // A value that fills its field has no terminating zero, as with a name of exactly 100 bytes;
    // then the whole field is taken.
    const void *end = std::memchr(start, 0, size);
    return QByteArray(start, end ? static_cast<const char *>(end) - start : size);
}

qint64 octal(const char *block, int offset, int size)
{
    // Fields may be padded with spaces or zeros. "0000644" gives 420, and a blank field counts as
    // 0.
    const QByteArray text = field(block, offset, size).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 8);
    if (!ok || value < 0)
        throw ArchiveError(QStringLiteral("the update has a damaged header"));
    return value;
}

bool checksumHolds(const char *block)
{
    // The checksum's own eight bytes count as spaces, adding 256, because the sum was made before
    // it was filled in.
    qint64 sum = 0;
    for (int i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(block[i]);
    return octal(block, 148, 8) == sum;
}

// A relative path of plain steps inside the folder, or an error.
QString safePath(const QByteArray &raw)
{
    const QString name = QString::fromUtf8(raw);
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        throw ArchiveError(QStringLiteral("the update has an entry outside its folder: ") + name);
    QStringList steps;
    // "a//./b/" becomes "a/b" and "./" becomes empty, but "a/../b" is refused although it would
    // stay inside.
    for (const QString &step : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == u"..")
            throw ArchiveError(QStringLiteral("the update has an entry outside its folder: ") + name);
        if (step != u".")
            steps.append(step);
    }
    return steps.join(QLatin1Char('/'));
}

// The "path" of a pax extended header, when it has one.
QByteArray paxPath(const QByteArray &records)
{
    QByteArray path;
    qsizetype at = 0;
    while (at < records.size()) {
        const qsizetype space = records.indexOf(' ', at);
        if (space < 0)
            break;
        bool ok = false;
        const qsizetype length = records.mid(at, space - at).toLongLong(&ok);
        if (!ok || length <= space - at || at + length > records.size())
            throw ArchiveError(QStringLiteral("the update has a damaged header"));
        // The length counts its own digits, the space and the newline: in "18 path=dir/a.txt\n"
        // the space is at 2, so 14 bytes from 3 are the record. A later path replaces an earlier
        // one.
        const QByteArray record = records.mid(space + 1, length - (space - at) - 2);
        if (record.startsWith("path="))
            path = record.mid(5);
        at += length;
    }
    return path;
}

void extractAll(ArchiveStream &stream, const QString &folder)
{
    const QDir root(folder);
    QByteArray longName;
    char block[kBlock];
    bool sawFile = false;
    for (;;) {
        // The archive must have a zero block at its end; without one this read fails as cut short.
        stream.read(block, kBlock);
        if (std::all_of(block, block + kBlock, [](char c) { return c == 0; }))
            break; // the end marker
        if (!checksumHolds(block))
            throw ArchiveError(QStringLiteral("the update has a damaged header"));
        const char type = block[156];
        const qint64 size = octal(block, 124, 12);
        // Rounds up to whole blocks: 513 becomes 1024, 512 stays 512 and 0 stays 0.
        const qint64 padded = (size + kBlock - 1) / kBlock * kBlock;
        // These entries describe others rather than being files: 'L' and 'x' can name the next
        // entry, while 'g' is read past and ignored.
        if (type == 'L' || type == 'x' || type == 'g') {
            // The data is held in memory whole, so its size is bounded before the allocation.
            if (size > 64 * 1024)
                throw ArchiveError(QStringLiteral("the update has a damaged header"));
            QByteArray data(padded, Qt::Uninitialized);
            stream.read(data.data(), padded);
            data.truncate(size);
            if (type == 'L')
                longName = field(data.constData(), 0, int(data.size()));
            else if (type == 'x')
                longName = paxPath(data);
            continue;
        }
        QByteArray rawName = longName;
        // A long name serves one entry only; kept, it would also rename the next.
        longName.clear();
        if (rawName.isEmpty()) {
            rawName = field(block, 0, 100);
            const QByteArray prefix = field(block, 345, 155);
            // Only with this exact magic is the prefix a path part: "usr/share" and "a.txt" give
            // "usr/share/a.txt".
            if (std::memcmp(block + 257, "ustar\0", 6) == 0 && !prefix.isEmpty())
                rawName = prefix + '/' + rawName;
        }
        const QString path = safePath(rawName);
        const qint64 mode = octal(block, 100, 8);
        if (type == '5') {
            // An empty path is the root itself, which extract has already made.
            if (!path.isEmpty() && !root.mkpath(path))
                throw ArchiveError(QStringLiteral("cannot make ") + path);
            continue;
        }
        // '0', a zero byte and '7' are handled as plain files.
        if (type != '0' && type != '\0' && type != '7')
            throw ArchiveError(QStringLiteral("the update has a link or a special file: ") + path);
        if (path.isEmpty())
            throw ArchiveError(QStringLiteral("the update has a file without a name"));
        const QString target = root.filePath(path);
        // A file may come without an entry for its folder.
        if (!root.mkpath(QFileInfo(path).path()))
            throw ArchiveError(QStringLiteral("cannot make the folder of ") + path);
        QFile out(target);
        // NewOnly: never through something already there (a second entry of
        // the same name, or a link).
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw ArchiveError(QStringLiteral("cannot write ") + path);
        char buffer[64 * 1024];
        for (qint64 left = size; left > 0;) {
            const qint64 chunk = std::min<qint64>(left, sizeof buffer);
            stream.read(buffer, chunk);
            if (out.write(buffer, chunk) != chunk)
                throw ArchiveError(QStringLiteral("cannot write ") + path);
            left -= chunk;
        }
        // Moves the stream to the next header: a 600-byte file leaves 424 bytes of padding.
        if (padded > size)
            stream.read(buffer, padded - size);
        // Only the owner's execute bit counts: the file ends as 0755 or 0644, and other mode bits
        // are dropped.
        const bool executable = mode & 0100;
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther
                           | (executable ? QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther : QFile::Permissions()));
        // Writes are buffered, so a full disk may show only here.
        if (!out.flush())
            throw ArchiveError(QStringLiteral("cannot write ") + path);
        sawFile = true;
    }
    // An archive of folders alone is refused, as is one that starts with the end marker.
    if (!sawFile)
        throw ArchiveError(QStringLiteral("the update holds no files"));
}

} // namespace

QString extract(QIODevice &archive, const QString &folder)
{
    try {
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot make ") + folder;
        QFile::setPermissions(folder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // Built inside the try, since its constructor throws too.
        ArchiveStream stream(archive);
        extractAll(stream, folder);
        return {};
    } catch (const ArchiveError &error) {
        return error.why;
    }
}

QString extract(const QString &archive, const QString &folder)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the update");
    // The file is already open, so the stream does not open it again.
    return extract(file, folder);
}

} // namespace update_archive
