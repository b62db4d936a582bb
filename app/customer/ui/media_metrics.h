#pragma once

// The sizes of the conversation media dialogs (the attachment chooser, the
// voice recorder and the translation review), in logical pixels.

#include "foundation/design/quorvia_metrics.h"

namespace MediaMetrics {

// Every media dialog is at most this wide.
inline constexpr int kDialogMaxWidth = QuorMetrics::kDialogMaxWidth;
// Between the rows of the attachment chooser.
inline constexpr int kRowGap = 2;
// Between the blocks of a dialog's body.
inline constexpr int kBlockGap = QuorMetrics::kSectionSpacing;
// The caption above the operator's reply, to the reply.
inline constexpr int kCaptionGap = QuorMetrics::kFieldLabelGap;
// The voice recorder's elapsed time.
inline constexpr qreal kTimerTextSize = 34;
// The review's translation field: visible lines.
inline constexpr int kReviewMinLines = 1;
inline constexpr int kReviewMaxLines = 5;

// Message attachments.
// The photo card shown until a thumbnail is there.
inline constexpr int kFallbackWidth = 260;
// The thumbnail is fitted inside this box; while it loads, the ring's area.
inline constexpr int kThumbMaxWidth = 320;
inline constexpr int kThumbMaxHeight = 300;
inline constexpr int kThumbLoadingWidth = 260;
inline constexpr int kThumbLoadingHeight = 150;
// A staged photo is fitted inside this box.
inline constexpr int kLocalMaxWidth = 280;
inline constexpr int kLocalMaxHeight = 220;
inline constexpr qreal kImageRadius = 10;
inline constexpr qreal kCardRadius = 12;
// The file card's width at most, its padding outside a bubble, its leading
// circle (play button or document icon) and its trailing Download button.
inline constexpr int kFileCardWidth = 320;
inline constexpr int kCardPadding = 12;
inline constexpr int kBubblePadding = 2;
inline constexpr int kLeadSize = 36;
inline constexpr int kTrailSize = 32;
inline constexpr qreal kCardIconSize = 20;
// Text buttons of an attachment (Retry, Download, Transcription ...).
inline constexpr int kTextButtonHeight = 30;
inline constexpr int kTextButtonPadding = 12;
inline constexpr int kGap = 8;
inline constexpr int kSmallGap = 4;
inline constexpr qreal kTitleTextSize = 13.5;
inline constexpr qreal kTextSize = 13;
inline constexpr qreal kCaptionTextSize = 12;
inline constexpr int kTitleLines = 2;
// The image viewer's toolbar.
inline constexpr int kViewerToolbarHeight = 56;
inline constexpr int kViewerToolbarPadding = 8;
inline constexpr qreal kViewerTitleSize = 16;

} // namespace MediaMetrics
