#include "calls/state/windows_desktop.h"

QCoro::Task<> WindowsDesktop::initialize()
{
    if (initialized_)
        co_return;
    initialized_ = true;
    if (setUpNotifications) {
        const auto setUp = setUpNotifications;
        co_await setUp();
    }
}

void WindowsDesktop::attachAll(QList<SavedAccount> accounts, windows_desktop::AccountRequestFactory factory)
{
    accounts_ = std::move(accounts);
    factory_ = std::move(factory);
}

namespace windows_desktop {

WindowsDesktop &windowsDesktop()
{
    static WindowsDesktop *instance = new WindowsDesktop;
    return *instance;
}

} // namespace windows_desktop
