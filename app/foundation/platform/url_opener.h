#pragma once

#include <QUrl>

#include <functional>

// The one way the app hands an address to the platform's browser. Only http
// and https addresses are ever opened; anything else is refused.
namespace url_opener {

using Handler = std::function<bool(const QUrl &url)>;

// Opens the address in the default browser. False when it was refused or the
// platform could not open it.
bool open(const QUrl &url);

// Replaces what opens an accepted address (tests record it); an empty handler
// restores the platform's. The scheme check stays in front of any handler.
void setHandler(Handler handler);

} // namespace url_opener
