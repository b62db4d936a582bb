#pragma once

#include <QString>

#include <QCoroTask>

#include <functional>

namespace i18n {

// Told the language code the user has just chosen, before the choice is
// stored. Set while a session is entered (it tells the service the operator's
// language), empty otherwise. Whoever calls it awaits it; it reports no
// failures of its own.
using LanguageHook = std::function<QCoro::Task<>(QString code)>;
extern LanguageHook onLanguageChosen;

} // namespace i18n
