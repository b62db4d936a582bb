#include "settings/state/account_settings.h"

#include "foundation/net/api_transport.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/current_region.h"
#include "foundation/platform/url_opener.h"

namespace account_settings {

QUrl legalAddress(const QString &document)
{
    const QString language = i18n::appLanguage().value();
    return QUrl(region::current().site() + QLatin1Char('/') + api_transport::pathSegment(language) + QLatin1Char('/')
                    + api_transport::pathSegment(document) + QLatin1Char('/'),
                QUrl::StrictMode);
}

void openLegal(const QString &document)
{
    url_opener::open(legalAddress(document));
}

} // namespace account_settings
