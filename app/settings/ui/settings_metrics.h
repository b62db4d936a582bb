#pragma once

// The measures of the account settings, the schedule editor and the time-zone
// picker, in logical pixels.
namespace SettingsMetrics {

inline constexpr int kContentMaxWidth = 760;      // the account settings' column
inline constexpr int kTimeZoneDialogWidth = 520;  // the time-zone dialog
inline constexpr qreal kTimeZoneListShare = 0.38; // of the window's height
inline constexpr int kScheduleStackBelow = 520;   // a day row stacks below this width
inline constexpr int kScheduleDayWidth = 150;     // the day's check box beside its times
inline constexpr int kRowGap = 8;
inline constexpr int kAvatarSize = 40;

} // namespace SettingsMetrics
