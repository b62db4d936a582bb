#pragma once

// The sizes of the reply tools' panels: the subscription link card and the
// AI copilot, in logical pixels.

#include "foundation/design/quorvia_metrics.h"

namespace ReplyToolsMetrics {

// The subscription link card.
inline constexpr int kLinkCardPadding = 12;
inline constexpr int kLinkCardSpacing = 8;
inline constexpr int kLinkCardAbove = 10;
inline constexpr qreal kLinkTitleSize = 13;
inline constexpr qreal kLinkValueSize = 13;
inline constexpr qreal kLinkSmallSize = 11;

// The copilot.
inline constexpr QMargins kCopilotHeaderMargins{16, 10, 10, 10};
inline constexpr QMargins kCopilotBodyMargins{16, 12, 16, 16};
inline constexpr int kCopilotSpacing = 12;
inline constexpr qreal kCopilotCaptionSize = 15;
inline constexpr qreal kCopilotSmallSize = 12;
inline constexpr int kCopilotBoxPadding = 10;
inline constexpr int kCopilotProgressHeight = 3;
inline constexpr int kCopilotTwoColumns = 550; // sources side by side from this width
inline constexpr int kCopilotDraftMinLines = 5;
inline constexpr int kCopilotDraftMaxLines = 6;
inline constexpr int kCopilotSourceLines = 4;

} // namespace ReplyToolsMetrics
