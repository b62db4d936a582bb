#include "host_updater.h"

#include "host_log.h"

#include <QDebug>

void HostUpdater::configure(const QString &region, const QString &language)
{
    if (configurations_ > 0 && region == region_ && language == language_)
        return;
    region_ = region;
    language_ = language;
    ++configurations_;
}

void HostUpdater::startCheck(bool interactive)
{
    qCInfo(hostLog, "Quorvia: update checks are not available in this build (%s check)",
           interactive ? "interactive" : "silent");
}
