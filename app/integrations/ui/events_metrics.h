#pragma once

#include <QMargins>

// The sizes of the project events page and its cards.
namespace EventsMetrics {
inline constexpr int kWideBreakpoint = 850; // both columns from here
inline constexpr int kSourceColumnWidth = 360;
inline constexpr int kCardMaxWidth = 720;
inline constexpr int kCardRadius = 8;
inline constexpr int kCardGap = 10;    // between cards
inline constexpr int kCardSpacing = 8; // between the lines of a card
inline constexpr QMargins kCardPadding{14, 12, 14, 12};
inline constexpr int kSeverityDot = 8;
inline constexpr qreal kCardTitleSize = 17;
inline constexpr int kTitleLines = 2;
inline constexpr int kTextLines = 4;
inline constexpr int kActionRowHeight = 40;
inline constexpr int kProgressLine = 2;
inline constexpr int kSourceTileHeight = 72;
inline constexpr int kSourceIconBox = 42;
inline constexpr int kPageMargin = 16;
inline constexpr int kDialogWidth = 480;
inline constexpr int kActionDialogWidth = 400;
} // namespace EventsMetrics
