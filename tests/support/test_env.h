#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

namespace testenv {

// Keeps a test off the real profile: QStandardPaths test mode plus fresh
// temporary XDG config, data, cache and runtime folders for this process.
// Call first in initTestCase(). Returns the temporary root.
QString isolateProfile();

// Points both regions' service addresses at one local service (the
// development override), e.g. the fake service's base address.
void serveRegionsFrom(const QString &baseUrl);

// Every message logged from the first call on is also kept here (it still
// reaches the handler installed before). Clear it between cases.
QStringList &capturedMessages();

// A task that is done at once: what a fake hook with nothing to wait for
// returns.
QCoro::Task<> nothing();

} // namespace testenv
