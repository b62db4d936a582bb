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
// Attachments of an event or history entry.
inline constexpr int kMediaGap = 8;           // between tiles, lines and file tiles
inline constexpr int kMediaColumnsFrom = 480; // three columns from this width, else two
inline constexpr int kImageTileRadius = 12;
inline constexpr int kFileTileRadius = 14;
inline constexpr int kFileTilePadding = 12;
inline constexpr int kFileIconSize = 28;
inline constexpr int kFileIconGap = 12;
inline constexpr int kTileSpinner = 20;
inline constexpr int kVideoRadius = 14;
inline constexpr int kVideoSpinner = 24;
inline constexpr QMargins kVideoControlPadding{14, 10, 14, 10};
inline constexpr int kMediaErrorPadding = 8;
inline constexpr int kPreviewCacheTiles = 200; // scaled previews kept for painting
} // namespace EventsMetrics
