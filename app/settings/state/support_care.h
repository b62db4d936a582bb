#pragma once

// The response-time policy form's rules: the form shows minutes, the
// service keeps seconds.

#include "settings/state/support_policy.h"

#include <QString>

#include <optional>

namespace support_care {

// The limits of every duration, in minutes.
inline constexpr double kMinMinutes = 0.5;
inline constexpr double kMaxMinutes = 1440;
// The reminder repeats at most once a minute.
inline constexpr double kMinRepeatMinutes = 1;

// Seconds as the form shows them: minutes with one decimal, a final ".0"
// dropped (1800 -> "30", 30 -> "0.5", 100 -> "1.7").
QString minutesText(qint64 seconds);

// A field's text as minutes: "," reads as "."; nothing for a text that is
// no number.
std::optional<double> parseMinutes(const QString &text);

// Minutes to whole seconds, halves away from zero (1.25 -> 75).
qint64 toSeconds(double minutes);

// The four fields' texts in the form's order.
struct MinuteTexts
{
    QString email;
    QString remind;
    QString escalate;
    QString repeat;
};

// The policy to send, or nothing when a value is missing, not finite, out of
// 0.5..1440, the alert comes before the reminder or the reminder repeats
// more often than once a minute.
std::optional<SupportPolicy> policyFrom(bool enabled, const MinuteTexts &texts);

} // namespace support_care
