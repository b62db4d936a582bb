#pragma once

#include <memory>
#include <utility>

// What the process keeps for as long as its application object lives: the
// preferences store, the keychain, the interface language. Such an object is
// never kept in a static with a destructor, which the C runtime runs after
// main() has returned, when Qt's own statics (the database registry, the
// translators) may already be gone. The application object destroys them
// instead, while it is destroyed (before main() returns), the last one kept
// first. Used on the application's thread.
namespace app_owned {

// Runs end(context) while the application object is destroyed, before the
// hooks registered earlier. Without an application object it never runs (the
// object then lives to the end of the process and is never destroyed).
void atEnd(void (*end)(void *context), void *context);

// One object kept for the application object's lifetime. Its own destructor
// is trivial, so it may be a static: the object it holds is destroyed by
// reset() or when the application object goes, never at exit.
template<typename T>
class Slot
{
public:
    constexpr Slot() = default;

    T *get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    T &operator*() const { return *object_; }
    T *operator->() const { return object_; }

    // Replaces the object (the old one is destroyed now).
    void reset(std::unique_ptr<T> object = {})
    {
        T *old = std::exchange(object_, object.release());
        if (object_ && !hooked_) {
            hooked_ = true;
            atEnd(&Slot::end, this);
        }
        delete old;
    }

private:
    static void end(void *context)
    {
        auto *slot = static_cast<Slot *>(context);
        slot->hooked_ = false;
        delete std::exchange(slot->object_, nullptr);
    }

    T *object_ = nullptr;
    bool hooked_ = false;
};

// The one T of the application object, made with `make` on first use (and
// again for a later application object).
template<typename T, typename Make>
T &instance(Slot<T> &slot, Make &&make)
{
    if (!slot)
        slot.reset(std::forward<Make>(make)());
    return *slot;
}

} // namespace app_owned
