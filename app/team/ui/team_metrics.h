#pragma once

// The sizes of the team chats' screens: the "Forward messages" dialog, in
// logical pixels.

#include "foundation/design/quorvia_metrics.h"

namespace TeamMetrics {

// The "Forward messages" dialog.
inline constexpr int kForwardDialogMaxWidth = 480;
inline constexpr int kForwardSpacing = 12;     // between the body's blocks
inline constexpr qreal kForwardIntroSize = 13; // the line at the top
inline constexpr qreal kForwardIntroLineHeight = 1.4;
inline constexpr int kSummaryRadius = 12;
inline constexpr int kSummaryPadding = 12;
inline constexpr int kSummarySpacing = 6;
inline constexpr int kSummaryIconGap = 6;
inline constexpr qreal kSummaryIconSize = 16;
inline constexpr qreal kSummaryTitleSize = 12;
inline constexpr qreal kSummaryTextSize = 13;
inline constexpr int kSummaryTextLines = 3;
inline constexpr int kSummaryAttachmentLines = 2;
inline constexpr qreal kSummaryCountSize = 11;
inline constexpr qreal kFootnoteSize = 11;
inline constexpr int kCommentMinLines = 1;
inline constexpr int kCommentMaxLines = 3;
// The chat rows.
inline constexpr int kChatRowPadding = 10;
inline constexpr int kChatRowGap = 4; // below each row
inline constexpr int kChatRowRadius = 12;
inline constexpr qreal kChatRowIconSize = 20;
inline constexpr int kChatRowIconGap = 12;
inline constexpr qreal kChatRowNameSize = 13;
inline constexpr qreal kChatRowKindSize = 11;
inline constexpr int kChatRowLineGap = 2;
inline constexpr int kChatListMaxRows = 5; // more scroll inside the list

} // namespace TeamMetrics
