#include "foundation/language_hook.h"

namespace i18n {

LanguageHook onLanguageChosen;

} // namespace i18n
