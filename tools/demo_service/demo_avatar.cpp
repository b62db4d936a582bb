/*
 * Draws a placeholder portrait, a head and shoulders on a pale background, and encodes it as a PNG
 * by hand. The seed alone decides the colours, so the same seed and size give the same picture.
 * avatarPng fills raw rows of pixels, compresses them and wraps them with appendChunk, which adds
 * the length and checksum PNG expects around each chunk.
 */
#include "demo_avatar.h"

#include <QtEndian>

#include <array>
#include <cmath>

namespace demo {

namespace {

quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// The length counts the data only, while the checksum covers type and data. An empty chunk such as
// IEND therefore still has a checksum over its four type bytes.
void appendChunk(QByteArray &png, const char type[4], const QByteArray &data)
{
    appendBigEndian(png, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    appendBigEndian(png, crc32(typed));
}

struct Rgb
{
    quint8 r, g, b;
};

// Hue is in degrees and may exceed 360; saturation and lightness must lie in 0 to 1 to keep the
// channels within a byte. For (120, 0.55, 0.86), c is 0.154, x is 0 and m is 0.783, giving 200,
// 239, 200.
Rgb hsl(double hue, double saturation, double lightness)
{
    const double c = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c;
        g = x;
    } else if (h < 2) {
        r = x;
        g = c;
    } else if (h < 3) {
        g = c;
        b = x;
    } else if (h < 4) {
        g = x;
        b = c;
    } else if (h < 5) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    const double m = lightness - c / 2;
    const auto channel = [m](double v) { return quint8(std::lround((v + m) * 255)); };
    return {channel(r), channel(g), channel(b)};
}

} // namespace

QByteArray avatarPng(quint32 seed, int size)
{
    const double hue = seed % 360;
    const Rgb background = hsl(hue, 0.55, 0.86);
    // The figure's hue lies 25 to 84 degrees past the background's, so the two stay apart. Seed
    // 1000 gives 280 and 306.
    const Rgb figure = hsl(hue + 25 + (seed >> 9) % 60, 0.45, 0.42);

    // Rows of RGB pixels, each after its filter byte (0: none).
    QByteArray raw;
    raw.reserve(size * (1 + 3 * size));
    for (int y = 0; y < size; ++y) {
        raw.append(char(0));
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre in units of the picture's size, u from the middle and v
            // from the top, so the shapes scale with size.
            const double u = (x + 0.5) / size - 0.5;
            const double v = (y + 0.5) / size;
            const bool head = u * u + (v - 0.40) * (v - 0.40) < 0.17 * 0.17;
            const bool shoulders = v > 0.66 && (u * u) / (0.36 * 0.36) + ((v - 1.0) * (v - 1.0)) / (0.34 * 0.34) < 1;
            const Rgb &pixel = head || shoulders ? figure : background;
            raw.append(char(pixel.r)).append(char(pixel.g)).append(char(pixel.b));
        }
    }

    QByteArray header;
    appendBigEndian(header, quint32(size));
    appendBigEndian(header, quint32(size));
    // Eight bits a channel, RGB without alpha, not interlaced: this has to agree with the rows
    // built above.
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    // qCompress writes a zlib stream after a 4-byte length of its own.
    appendChunk(png, "IDAT", qCompress(raw, 9).mid(4));
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace demo
