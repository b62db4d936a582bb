#pragma once

// Helpers shared by the tests of the local stores and the outbox.

#include "foundation/preferences.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <QCoroTask>

#include <memory>

namespace inboxtest {

// A private profile: test mode keeps data under HOME, so HOME moves into the
// temporary root too. The app's names make the data folder the same in the
// test and in the helper programs it starts.
inline QString isolate()
{
    const QString root = testenv::isolateProfile();
    const QString home = QDir(root).filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Quorvia"));
    QCoreApplication::setOrganizationName(QStringLiteral("Morvex"));
    return root;
}

inline QString stagedFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("quorvia-outbox"));
}

// A manual clock in milliseconds since the epoch.
struct ManualClock
{
    std::shared_ptr<qint64> value = std::make_shared<qint64>(1'700'000'000'000);
    qint64 now() const { return *value; }
    void advance(qint64 ms) { *value += ms; }
    std::function<qint64()> function() const
    {
        return [value = value] { return *value; };
    }
};

} // namespace inboxtest
