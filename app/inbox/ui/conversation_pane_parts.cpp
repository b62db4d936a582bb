#include "inbox/ui/conversation_pane_parts.h"

namespace conversation_pane_parts {

namespace {

Factories &installedPaneParts()
{
    static Factories installed;
    return installed;
}

} // namespace

void install(Factories factories)
{
    installedPaneParts() = std::move(factories);
}

const Factories &factories()
{
    return installedPaneParts();
}

} // namespace conversation_pane_parts
