#pragma once

#include <QString>
#include <QUrl>

namespace account_settings {

// The address of a legal document ("privacy", "terms" or "refunds") on the
// current region's public site, in the interface language:
// site + "/" + language + "/" + document + "/".
QUrl legalAddress(const QString &document);

// Opens that address in the default browser. A browser that cannot be opened
// is not reported.
void openLegal(const QString &document);

} // namespace account_settings
