#pragma once

// The sizes of the customer panel: the visitor details and the integration
// customer card, in logical pixels.

#include "foundation/design/quorvia_metrics.h"

namespace CustomerMetrics {

// The details' list, inset from the panel's edges.
inline constexpr int kPanelInset = 20;
inline constexpr int kCompactInset = 14;
// The details never grow wider than the side panel can be: on a page of
// their own they stay a readable column in the middle.
inline constexpr int kContentMaxWidth = int(QuorMetrics::ContextPanel::kCustomerMaxWidth);
// Headings: the gap above and below.
inline constexpr int kHeadingAbove = 20;
inline constexpr int kHeadingBelow = 9;
inline constexpr qreal kHeadingSize = 13;
inline constexpr qreal kCompactHeadingSize = 11;
// A detail: the label over its value (side panel) or beside it (compact).
inline constexpr qreal kLabelSize = 11;
inline constexpr qreal kValueSize = 13;
inline constexpr int kLabelGap = 3;
inline constexpr int kDetailBelow = 8;
inline constexpr int kCompactLabelWidth = 105;
inline constexpr int kCompactLabelGap = 10;
inline constexpr int kCompactRowPadding = 6;
// Link titles, notes, dates and chips.
inline constexpr qreal kNoteSize = 12;
inline constexpr qreal kChipTextSize = 10;
inline constexpr int kChipGap = 5;
inline constexpr QMargins kChipPadding{8, 3, 8, 3};
inline constexpr qreal kCopyIconSize = 16;
// The header row: avatar, name and channel.
inline constexpr qreal kAvatarSize = 50;
inline constexpr qreal kAvatarRadius = 25;
inline constexpr qreal kCompactAvatarSize = 40;
inline constexpr int kHeaderGap = 12;
inline constexpr int kNameGap = 4;
inline constexpr qreal kChannelIconSize = 16;
inline constexpr int kChannelGap = 6;
// Dividers: the space they take.
inline constexpr int kLargeDivider = 28;
inline constexpr int kDivider = 24;

// The integration customer card.
inline constexpr qreal kCardHeadingSize = 15;
inline constexpr int kCardHeadingAbove = 16;
inline constexpr int kCardHeadingBelow = 10;
inline constexpr qreal kPairLabelSize = 12;
inline constexpr int kPairGap = 8;
inline constexpr qreal kPairLabelShare = 0.43;
inline constexpr qreal kFieldIconSize = 20;
inline constexpr int kFieldCardRadius = 12;
inline constexpr int kFieldCardPadding = 12;
inline constexpr int kFieldCardAbove = 10;
inline constexpr int kRowGap = 4;

} // namespace CustomerMetrics
