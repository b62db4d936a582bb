// The update feed: an RSS appcast as any server may send it, and the choice
// of the newest release in it.

#include "appcast.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto items = appcast::parse(xml);
    if (!items)
        return 0;
    for (const char *running : {"63", "1.0.10", ""})
        appcast::newerThan(*items, QString::fromLatin1(running));
    return 0;
}
