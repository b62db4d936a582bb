/*
 * Passes http and https addresses that have a host to a replaceable handler, or to Qt's desktop
 * services when none is set.
 */
#include "foundation/platform/url_opener.h"

#include <QDesktopServices>

namespace url_opener {
namespace {

// Built on first use, so it does not depend on the order of static initialisation.
Handler &handler()
{
    static Handler instance;
    return instance;
}

} // namespace

bool open(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    if (const Handler &custom = handler())
        return custom(url);
    return QDesktopServices::openUrl(url);
}

void setHandler(Handler replacement)
{
    handler() = std::move(replacement);
}

} // namespace url_opener
