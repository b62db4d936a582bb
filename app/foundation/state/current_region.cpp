#include "foundation/state/current_region.h"

#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/store/preferences.h"

#include <QPointer>

#include <QCoroSignal>

#include <memory>

namespace {

// Settles a restore once: either the stored code arrived or the limit passed.
class RestoreRace : public QObject
{
    Q_OBJECT
public:
    bool settled = false;
    std::optional<QString> code;

    void settle(std::optional<QString> value)
    {
        if (settled)
            return;
        settled = true;
        code = std::move(value);
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
};

// Runs the reader to its end, detached from restore(): a reader that answers
// late finds the race settled and changes nothing.
QCoro::Task<> runReader(CurrentRegion::StoredCodeReader read, QPointer<RestoreRace> race)
{
    std::optional<QString> code;
    try {
        code = co_await read();
    } catch (...) {
        code.reset();
    }
    if (race)
        race->settle(std::move(code));
}

QCoro::Task<std::optional<QString>> readStoredCode()
{
    co_return Preferences::shared().find(preference_keys::kRegion);
}

} // namespace

CurrentRegion::CurrentRegion() : value_(&deviceDefault()) {}

CurrentRegion &CurrentRegion::instance()
{
    // Never destroyed: no Qt object is left for the C runtime's exit handlers.
    static auto *const current = new CurrentRegion;
    return *current;
}

void CurrentRegion::set(const QuorviaRegion &region)
{
    if (value_ == &region)
        return;
    value_ = &region;
    Q_EMIT changed();
}

const QuorviaRegion &CurrentRegion::deviceDefault()
{
    return QuorviaRegion::defaultForLocaleTag(i18n::platformLocaleTag());
}

QCoro::Task<> CurrentRegion::select(const QuorviaRegion &region)
{
    const QuorviaRegion *chosen = &region;
    CurrentRegion::instance().set(*chosen);
    try {
        Preferences::shared().set(preference_keys::kRegion, chosen->code);
    } catch (...) {
        // The choice holds for this run; it is simply not remembered.
    }
    co_return;
}

QCoro::Task<> CurrentRegion::restore()
{
    co_await restore(&readStoredCode, kRestoreLimit);
}

QCoro::Task<> CurrentRegion::restore(StoredCodeReader read, std::chrono::milliseconds limit)
{
    auto race = std::make_unique<RestoreRace>();
    quiet_task::spawn(race.get(), runReader(std::move(read), QPointer<RestoreRace>(race.get())), "Stored region read");
    if (!race->settled)
        co_await qCoro(race.get(), &RestoreRace::done, limit);
    if (race->settled && race->code)
        CurrentRegion::instance().set(QuorviaRegion::fromCode(*race->code));
}

#include "current_region.moc"
