#pragma once

// The composer's own dialogs, installed as its services at start.

#include <QString>

#include <QCoroTask>

namespace composer_dialogs {

// "Back to reply" / "Send original" under the title (already translated),
// with "Your draft is kept if you go back.", over the active window: true
// only for "Send original"; going back, closing the dialog or having no
// window give false.
QCoro::Task<bool> confirmOriginal(QString title);

} // namespace composer_dialogs
