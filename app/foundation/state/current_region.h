#pragma once

#include "foundation/base/quorvia_region.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

// The process-wide current region. Created on first use with the device default.
class CurrentRegion : public QObject
{
    Q_OBJECT
public:
    static CurrentRegion &instance();
    const QuorviaRegion &value() const { return *value_; }
    void set(const QuorviaRegion &region);

    // The region the platform locale suggests.
    static const QuorviaRegion &deviceDefault();

    // Stores the choice and makes it current (listeners run at once).
    static QCoro::Task<> select(const QuorviaRegion &region);
    // Reads the stored choice (waiting at most 2 s for the store); failures
    // leave the current region unchanged.
    static QCoro::Task<> restore();
    // Same rule with another source of the stored code, giving up after limit.
    using StoredCodeReader = std::function<QCoro::Task<std::optional<QString>>()>;
    static QCoro::Task<> restore(StoredCodeReader read, std::chrono::milliseconds limit);
    static constexpr std::chrono::milliseconds kRestoreLimit{2000};

Q_SIGNALS:
    void changed();

private:
    CurrentRegion();
    const QuorviaRegion *value_;
};

namespace region {
inline const QuorviaRegion &current()
{
    return CurrentRegion::instance().value();
}
}
