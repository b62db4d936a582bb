#pragma once

// The sizes of the contact screens (the contacts page, the contact editor,
// the conversation's contact card and the link picker), in logical pixels.

#include "foundation/design/quorvia_metrics.h"

namespace ContactMetrics {

// The contacts page's column: at most this wide, centred in the section.
inline constexpr int kPageMaxWidth = 960;
// The thin progress bar under a header.
inline constexpr int kProgressHeight = 2;
// Dialogs (the link picker, the confirmations) are at most this wide.
inline constexpr int kDialogMaxWidth = QuorMetrics::kDialogMaxWidth;
// The note field's visible lines.
inline constexpr int kNoteMinLines = 3;
inline constexpr int kNoteMaxLines = 6;
// A list row: its card's padding, the gap between cards and between lines.
inline constexpr int kRowPadding = 12;
inline constexpr int kRowGap = 8;
inline constexpr int kLineGap = 4;
inline constexpr int kRowRadius = QuorMetrics::kCardRadius;
// The icon before a row's text and the chevron after it.
inline constexpr qreal kRowIconSize = QuorMetrics::kIconSize;
inline constexpr int kRowIconGap = 10;
// Text sizes of a row: the title and the lines under it.
inline constexpr qreal kRowTitleSize = QuorMetrics::kBodyTextSize;
inline constexpr qreal kRowLineSize = QuorMetrics::kSmallTextSize;
// Between the blocks of a page or a card.
inline constexpr int kBlockGap = QuorMetrics::kSectionSpacing;
// Between the controls of a row of filters or buttons.
inline constexpr int kControlGap = QuorMetrics::kActionBarGap;
// The caption above a select, to the select.
inline constexpr int kCaptionGap = QuorMetrics::kFieldLabelGap;
// The conversations list of the editor shows at most this many rows before
// it scrolls.
inline constexpr int kConversationRowsShown = 4;

} // namespace ContactMetrics
