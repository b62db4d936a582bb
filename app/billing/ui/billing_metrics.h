/*
 * Compile-time sizes, text sizes and colours in two namespaces, so that the billing and the
 * analytics pages can hold different values under one name, such as `kPageMaxWidth`.
 */
#pragma once

// The sizes that only the billing and analytics screens use (CONTRIBUTING:
// the named metrics; colours come from QuorColors).

#include <QRgb>

namespace BillingMetrics {

// Limits the content, with the page padding outside it: the content reaches 1340 once the canvas
// is 1340 + 2 × 28 = 1396 wide.
inline constexpr int kPageMaxWidth = 1340;
inline constexpr int kPagePadding = 28;
inline constexpr int kPageTopPadding = 8;
inline constexpr int kGap = 16;
inline constexpr int kWideGap = 20;
inline constexpr int kSectionGap = 24;
inline constexpr int kSmallGap = 8;
inline constexpr int kTinyGap = 6;
inline constexpr int kProgressHeight = 2;
inline constexpr int kCardRadius = 10;
inline constexpr int kCardPadding = 20;
inline constexpr int kSummaryPadding = 22;
// Applied to the paid and programme cards when both exist, so that the two start from the same
// height.
inline constexpr int kSummaryMinHeight = 304;
// A fixed height: longer text or one more feature line does not make a plan card grow, so a change
// to its content has to fit in here.
inline constexpr int kPlanCardHeight = 478;
// Fixed as well, so a usage card without a bar is as tall as one with a bar.
inline constexpr int kMetricCardHeight = 142;
inline constexpr int kBarHeight = 6;
inline constexpr int kNotePadding = 14;
inline constexpr int kPillPaddingX = 10;
inline constexpr int kPillPaddingY = 4;
// Kept free on a plan card even when it has no pill, so that the prices of neighbouring cards line
// up.
inline constexpr int kStatusLineHeight = 44;
inline constexpr int kFeatureIconSize = 17;
inline constexpr int kDetailIconSize = 19;
inline constexpr int kReceiptIconSize = 18;
inline constexpr qreal kTitleSize = 25;
inline constexpr qreal kPlanTitleSize = 22;
inline constexpr qreal kPriceSize = 28;
inline constexpr qreal kPaidTitleSize = 29;
inline constexpr qreal kFreeTitleSize = 27;
inline constexpr qreal kOfferTitleSize = 18;
inline constexpr qreal kMetricValueSize = 24;
inline constexpr qreal kDialogPriceSize = 20;
inline constexpr qreal kProjectTitleSize = 15;
inline constexpr qreal kDetailTextSize = 14;
inline constexpr qreal kFeatureTextSize = 13;
inline constexpr qreal kMutedTextSize = 12;
inline constexpr qreal kFineTextSize = 11;
// The most a plan dialog may take, set as its maximum width.
inline constexpr int kDialogWidth = 480;

// Pills: green (paid, current), blue (base plan), purple (programme).
inline constexpr QRgb kPillGreenLight = 0xFFDCFCE7;
// Colours are written 0xAARRGGBB, and the leading FF makes them opaque. A light and a dark value
// form a pair and are passed together to QuorColors::adaptive(), so change them together; the Ink
// pairs colour the text on the matching fill.
inline constexpr QRgb kPillGreenDark = 0xFF12372A;
inline constexpr QRgb kPillGreenInkLight = 0xFF166534;
inline constexpr QRgb kPillGreenInkDark = 0xFF86EFAC;
inline constexpr QRgb kPillBlueLight = 0xFFDBEAFE;
inline constexpr QRgb kPillBlueDark = 0xFF172A4A;
inline constexpr QRgb kPillBlueInkLight = 0xFF1E40AF;
inline constexpr QRgb kPillBlueInkDark = 0xFF93C5FD;
inline constexpr QRgb kPillPurpleLight = 0xFFEDE9FE;
inline constexpr QRgb kPillPurpleDark = 0xFF2E1F4F;
inline constexpr QRgb kPillPurpleInkLight = 0xFF5B21B6;
inline constexpr QRgb kPillPurpleInkDark = 0xFFC4B5FD;
// Notes: the plain blue-grey tint and the success tint.
inline constexpr QRgb kNoteLight = 0xFFEEF2F7;
inline constexpr QRgb kNoteDark = 0xFF1B2230;
// Usage bar track.
inline constexpr QRgb kTrackLight = 0xFFE3ECFF;
inline constexpr QRgb kTrackDark = 0xFF1E2A44;
// Rows of projects with an active grant.
inline constexpr QRgb kGrantRowLight = 0xFFF0FDF4;
inline constexpr QRgb kGrantRowDark = 0xFF10261C;

} // namespace BillingMetrics

namespace AnalyticsMetrics {

// Analytics has its own page width and padding; a change to the billing values above does not
// reach it.
inline constexpr int kPageMaxWidth = 1350;
inline constexpr int kPagePadding = 24;
inline constexpr int kTileGap = 12;
inline constexpr int kTileMinHeight = 132;
inline constexpr int kTilePadding = 20;
inline constexpr int kTileRadius = 12;
inline constexpr int kBadgeSize = 36;
inline constexpr int kTileIconSize = 20;
inline constexpr qreal kTileValueSize = 28;
inline constexpr qreal kTileLabelSize = 12;
inline constexpr qreal kTileHintSize = 11;
inline constexpr int kChartGap = 18;
inline constexpr int kChannelIconSize = 16;
inline constexpr int kSearchMaxWidth = 280;
inline constexpr int kTypeSelectMaxWidth = 260;
inline constexpr int kCountColumn = 64;
inline constexpr int kConvertedColumn = 100;
inline constexpr int kRowHeight = 52;
inline constexpr int kBlockHeight = 132;
inline constexpr int kTeamRowHeight = 40;
inline constexpr qreal kCellTextSize = 13;
inline constexpr int kSearchMaxLength = 128;

// These four have a single value rather than a light and a dark one.
inline constexpr QRgb kBlue = 0xFF1964FF;
inline constexpr QRgb kGreen = 0xFF19A76E;
inline constexpr QRgb kAmber = 0xFFDB9A13;
inline constexpr QRgb kViolet = 0xFF8558D9;
inline constexpr qreal kBadgeTint = 0.09;

} // namespace AnalyticsMetrics
