#pragma once

// The sizes and fixed colours of the conversation pane: the history, its
// entries, the jump button and the typing row, in logical pixels.

#include <QMargins>
#include <QRgb>
#include <QtGlobal>

namespace ThreadMetrics {

// The history list.
inline constexpr int kHistoryPadding = 24;
inline constexpr int kCompactHistoryPadding = 12;
inline constexpr int kEntryGap = 6; // between two entries
inline constexpr QMargins kBubblePadding{12, 8, 12, 8};
inline constexpr int kBubbleRadius = 14;
inline constexpr qreal kBubbleWidthShare = 0.72; // of the list's width
inline constexpr int kBubbleMaxWidth = 560;
inline constexpr int kHighlightRadius = 10;
inline constexpr QRgb kHighlightLight = 0xFFF5F7FF;
inline constexpr QRgb kHighlightDark = 0xFF1A2742;
inline constexpr qreal kSourceAlignment = 0.25; // a source entry stands a quarter down

// The jump button.
inline constexpr int kJumpButtonSize = 48;
inline constexpr int kJumpButtonInset = 16; // from the right and bottom edges
inline constexpr int kJumpBadgeHeight = 18;
inline constexpr int kJumpBadgePadding = 5;
inline constexpr int kJumpBadgeLimit = 99; // more shows as "99+"

// The typing row.
inline constexpr QMargins kTypingPadding{24, 4, 24, 4};
inline constexpr int kTypingDotSize = 5;
inline constexpr int kTypingDotGap = 4;
inline constexpr int kTypingTextGap = 4;
inline constexpr qreal kTypingTextSize = 12;
inline constexpr int kTypingCycleMs = 1200;
inline constexpr QRgb kTypingDot = 0xFF3768FF;  // RGB 55, 104, 255
inline constexpr QRgb kTypingText = 0xFF6C7D9C; // RGB 108, 125, 156
inline constexpr QMargins kDraftMargins{16, 4, 16, 8};
inline constexpr int kDraftPadding = 12;
inline constexpr int kDraftMaxHeight = 140;
inline constexpr int kDraftRadius = 10;
inline constexpr qreal kDraftTintAlpha = 0.06;
inline constexpr qreal kDraftBorderAlpha = 0.25;
inline constexpr qreal kDraftTextSize = 13;
inline constexpr qreal kDraftLineHeight = 1.4;
inline constexpr int kDraftTitleGap = 5;
inline constexpr int kDraftFootGap = 4;

// The header and the composer's stand-in.
inline constexpr QMargins kHeaderPadding{20, 12, 20, 12};
inline constexpr int kHeaderLineGap = 2;
inline constexpr QMargins kComposerMargins{12, 8, 12, 12};
inline constexpr int kComposerHeight = 72;

} // namespace ThreadMetrics
