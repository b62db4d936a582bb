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

} // namespace MediaMetrics
