#pragma once

#include "foundation/design/quorvia_style.h"

// The measures and glyphs of the service-mail folder and the mail rules, in
// logical pixels.
namespace ServiceMailMetrics {

inline constexpr int kNarrowBelow = 760; // the list or the reader alone below this width
inline constexpr int kListWidth = 310;   // the thread list beside the reader
inline constexpr int kDividerWidth = 1;
inline constexpr int kProgressHeight = 2;
inline constexpr int kBlockGap = 12;
inline constexpr int kControlGap = 8;
inline constexpr int kCardPadding = 12;
inline constexpr int kMessageGap = 16;
inline constexpr int kHintGap = 4;
inline constexpr int kRuleOptionGap = 16;

// The rows of the thread list.
inline constexpr int kRowPadding = 10;
inline constexpr int kRowGap = 4;
inline constexpr int kRowRadius = 12;
inline constexpr qreal kRowLineGap = 2;
inline constexpr qreal kUnreadDotSize = 8;
inline constexpr qreal kUnreadDotGap = 6;
inline constexpr qreal kRowIconSize = 15;

inline constexpr QuorIcon kArchiveIcon{0xe149};
inline constexpr QuorIcon kUnarchiveIcon{0xe169};
inline constexpr QuorIcon kRuleIcon{0xe152}; // a filter list

} // namespace ServiceMailMetrics
