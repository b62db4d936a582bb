#pragma once

// The sizes of the pieces the customer panel adds to the conversation pane
// (the rating, the e-mail subject line, the scenario card) and of the support
// status strip, in logical pixels.

#include <QMargins>

namespace ConversationPartsMetrics {

// A line under the header: the rating, the subject, the status strip.
inline constexpr QMargins kLinePadding{20, 8, 20, 8};
inline constexpr int kLineGap = 4; // between the lines of one piece
inline constexpr int kIconGap = 6; // an icon to its text
inline constexpr qreal kIconSize = 16;

// The scenario card.
inline constexpr QMargins kCardMargins{16, 8, 16, 8};
inline constexpr QMargins kCardPadding{14, 12, 14, 12};
inline constexpr int kCardRadius = 14;
inline constexpr int kCardGap = 6;   // between the card's lines
inline constexpr int kAnswerGap = 2; // an answer's label to its value

// The ratings section of the analytics.
inline constexpr int kProgressHeight = 2;
inline constexpr int kReviewGap = 12;   // between reviews
inline constexpr int kReviewRowGap = 8; // the items of a review's row

// The scenario card's body scrolls beyond this height.
inline constexpr int kScenarioBodyMaxHeight = 230;

// The status strip.
inline constexpr int kStripItemGap = 16; // between the items of the waiting line
inline constexpr int kStripRowGap = 6;   // between its wrapped rows
inline constexpr int kWorkRowHeight = 44;

} // namespace ConversationPartsMetrics
