#pragma once

// How the notification centre dates an alert: its day header and its age.

#include "calls/state/support_alert.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace support_alert_time {

// "created_at" in local time; none when it is not an ISO 8601 time.
std::optional<QDateTime> time(const SupportAlert &alert);
// "Today", "Yesterday" or the abbreviated date ("MMMd") in the interface
// language; none reads as today.
QString day(const std::optional<QDateTime> &time, const QDateTime &now);
// "Just now", "{count} min ago", "{count} h ago" (today only) or the clock
// time ("Hm"); none gives an empty text.
QString relative(const std::optional<QDateTime> &time, const QDateTime &now);
// The title of an alert kind.
QString label(SupportAlert::Kind kind);

} // namespace support_alert_time
