#pragma once

// The sizes of the team chats' screens (the "Forward messages" dialog, the
// chat editor and the team chats page), in logical pixels.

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

// The team chat editor.
inline constexpr int kEditorMaxWidth = 480;
inline constexpr int kEditorChoiceGap = 8;
inline constexpr int kEditorListMinHeight = 160;

// The team chats page.
inline constexpr int kChatListWidth = 280;
inline constexpr int kCompactBelow = 850; // window width of the one-pane layout
inline constexpr qreal kChatListTitleSize = 20;
inline constexpr qreal kChatPreviewSize = 12;
inline constexpr qreal kChatNameSize = 14;
inline constexpr qreal kNoticeTextSize = 12;
inline constexpr qreal kThreadTitleSize = 17;
inline constexpr qreal kThreadMembersSize = 11;
inline constexpr int kPanePadding = 12;
inline constexpr int kAvatarSize = 36;
inline constexpr int kBadgeMinWidth = 20;
inline constexpr int kBadgeHeight = 20;
inline constexpr int kHistoryMargin = 12; // left, right and bottom of the thread
inline constexpr int kHistoryTopMargin = 8;
inline constexpr int kSendButtonSize = 44;
inline constexpr int kComposerGap = 6;
inline constexpr int kComposerMinLines = 1;
inline constexpr int kComposerMaxLines = 4;
inline constexpr int kUploadSpinnerSize = 18;

} // namespace TeamMetrics
