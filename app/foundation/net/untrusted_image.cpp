/*
 * Decodes an image by matching its leading bytes against a few raster signatures and then pinning
 * QImageReader to that one decoder. decode() wraps the bytes in a buffer, restrict() asks
 * formatOf() for the format and binds the reader, and only a bound reader is read. Bytes that
 * match nothing give an empty name, which turns into false and then a null image.
 */
#include "foundation/net/untrusted_image.h"

#include <QBuffer>
#include <QImageReader>

namespace untrusted_image {

const QList<QByteArray> &formats()
{
    static const QList<QByteArray> accepted{"png", "jpeg", "gif", "webp", "bmp"};
    return accepted;
}

QByteArray formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    // RIFF also wraps other data, such as WAV sound, so the form type at offset 8 has to match
    // too; 12 bytes are the least that hold it.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    if (bytes.size() >= 14 && bytes.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    return {};
}

bool restrict(QImageReader &reader, const QByteArray &bytes)
{
    const QByteArray format = formatOf(bytes);
    // A known signature is not enough: without the Qt plugin for that format (WebP, say) the image
    // is refused here.
    if (format.isEmpty() || !QImageReader::supportedImageFormats().contains(format))
        return false;
    // Only this format's decoder: no guessing from the content, no falling
    // back to another decoder when this one cannot read the bytes.
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    reader.setFormat(format);
    return true;
}

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    if (!restrict(reader, bytes))
        return {};
    return reader.read();
}

} // namespace untrusted_image
