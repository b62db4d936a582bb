#pragma once

// The account settings as the shell opens them: inside the console's main
// area or as a pushed page, with the session's operations handed in.

#include "shell/side_panels.h"

#include <functional>

class QWidget;

namespace account_page {

// The page for the session of `host`. onDone leaves it (true: the account
// was deleted). Embedded pages have no back button.
QWidget *make(const side_panels::Host &host, bool embedded, std::function<void(bool deleted)> onDone);

} // namespace account_page
