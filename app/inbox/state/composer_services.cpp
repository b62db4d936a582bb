#include "inbox/state/composer_services.h"

namespace composer_services {

namespace {

Services &installed()
{
    static Services services;
    return services;
}

} // namespace

void install(Services services)
{
    installed() = std::move(services);
}

const Services &services()
{
    return installed();
}

} // namespace composer_services
