#pragma once

// Images from outside (relay frames, attachments, avatars, event media,
// pasted data) are decoded only as raster images: PNG, JPEG, GIF, WebP or
// BMP, told apart by their own signature bytes. Never by a decoder that
// guesses from the content: an SVG image may point at local files (or a
// FIFO, which blocks the decoder), and other vector or container formats are
// no better.

#include <QByteArray>
#include <QImage>
#include <QList>

class QImageReader;

namespace untrusted_image {

// The formats accepted, as QImageReader names them.
const QList<QByteArray> &formats();

// The accepted format the bytes begin with; empty for any other.
QByteArray formatOf(const QByteArray &bytes);

// Binds a reader that reads these bytes to their own accepted format and
// turns off guessing from the content. False (and the reader must not be
// read) when the bytes are of no accepted format.
bool restrict(QImageReader &reader, const QByteArray &bytes);

// The whole image, or a null image when the bytes are of no accepted format
// or do not decode. The reader's own allocation limit still holds.
QImage decode(const QByteArray &bytes);

} // namespace untrusted_image
