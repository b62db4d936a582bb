// Version comparison of update feeds: two versions separated by a line
// feed. Besides not crashing, the order must be one: a version equals
// itself and swapping the two turns the sign.

#include "update_version.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\n');
    const QString a = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const QString b = QString::fromUtf8(cut < 0 ? QByteArray() : bytes.mid(cut + 1));
    if (update_version::compare(a, a) != 0 || update_version::compare(b, b) != 0)
        std::abort();
    if (signOf(update_version::compare(a, b)) != -signOf(update_version::compare(b, a)))
        std::abort();
    return 0;
}
