/*
 * Holds the one shared hook, empty at start; calling it while empty throws std::bad_function_call.
 */
#include "foundation/i18n/language_hook.h"

namespace i18n {

LanguageHook onLanguageChosen;

} // namespace i18n
