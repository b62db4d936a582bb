#pragma once

// The sizes and fixed colours of the conversation pane: the history, its
// entries, the jump button, the typing row and the composer, in logical
// pixels.

#include <QMargins>
#include <QRgb>
#include <QtGlobal>

namespace ThreadMetrics {

// The history list.
inline constexpr int kHistoryPadding = 24;
inline constexpr int kCompactHistoryPadding = 12;
inline constexpr int kBubblePadding = 16;
inline constexpr int kBubbleRadius = 20;
inline constexpr int kBubbleTailRadius = 5; // the bottom corner on the bubble's own side
inline constexpr int kBubbleGapGrouped = 4; // above a bubble that continues the one above
inline constexpr int kBubbleGap = 12;       // above any other bubble
inline constexpr int kBubbleGapBelow = 3;
inline constexpr qreal kBubbleBorderAlpha = 0.25; // an outgoing bubble's accent border
inline constexpr int kBubbleShadowOffset = 2;
inline constexpr int kBubbleShadowBlur = 10;
inline constexpr qreal kBubbleShadowAlpha = 0.04;
inline constexpr qreal kMessageLineHeight = 1.5;
// A text longer than this many lines shows its first lines and "Show more".
inline constexpr int kCollapseFromLines = 24;
inline constexpr int kCollapsedLines = 16;
inline constexpr qreal kMetaTextSize = 12; // the time line, the failed delivery text
inline constexpr int kBubbleHeaderGap = 6; // between the time line and the content
inline constexpr int kAuthorGap = 12;
inline constexpr int kMarkSize = 18; // forward selection mark
inline constexpr int kMarkGap = 8;
inline constexpr qreal kNoteCaptionSize = 11;
inline constexpr int kNoteCaptionGap = 5;
inline constexpr int kContentGap = 8;        // between the content's pieces
inline constexpr qreal kToggleTextSize = 12; // "Original", "Show quote and signature"
inline constexpr qreal kPageCaptionSize = 10;
inline constexpr int kRetryHeight = 28;
inline constexpr int kRetryPadding = 10;
inline constexpr int kAttachmentHeight = 40;
inline constexpr int kAttachmentGap = 6;
inline constexpr int kAttachmentPadding = 10;
inline constexpr int kAttachmentMinWidth = 180;
inline constexpr int kAttachmentRadius = 10;
inline constexpr qreal kAttachmentIconSize = 20;
inline constexpr int kStatusRowGap = 6; // above the status row and between its pieces
inline constexpr int kStatusIconSize = 14;
inline constexpr int kMenuIconBox = 20;
inline constexpr qreal kMenuIconSize = 16;
inline constexpr QRgb kFailed = 0xFFD92D20;
inline constexpr int kFocusRadius = 22;
// System events and closure notices.
inline constexpr int kSystemGapBelow = 18;
inline constexpr int kSystemGapAbove = 6;
inline constexpr int kNoticeMaxWidth = 560;
inline constexpr int kNoticePadding = 16;
inline constexpr int kNoticeRadius = 16;
inline constexpr int kNoticeGapBelow = 16;
inline constexpr qreal kNoticeLineHeight = 1.4;
inline constexpr int kHighlightRadius = 10;
inline constexpr QRgb kHighlightLight = 0xFFF5F7FF;
inline constexpr QRgb kHighlightDark = 0xFF1A2742;
inline constexpr qreal kSourceAlignment = 0.25; // a source entry stands a quarter down

// The jump button.
inline constexpr int kJumpButtonSize = 48;
inline constexpr int kJumpButtonInset = 16; // from the right and bottom edges
inline constexpr int kJumpBadgeHeight = 18;
inline constexpr int kJumpBadgePadding = 5;
inline constexpr int kJumpBadgeLimit = 99; // more shows as "99+"

// The typing row.
inline constexpr QMargins kTypingPadding{24, 4, 24, 4};
inline constexpr int kTypingDotSize = 5;
inline constexpr int kTypingDotGap = 4;
inline constexpr int kTypingTextGap = 4;
inline constexpr qreal kTypingTextSize = 12;
inline constexpr int kTypingCycleMs = 1200;
inline constexpr QRgb kTypingDot = 0xFF3768FF;  // RGB 55, 104, 255
inline constexpr QRgb kTypingText = 0xFF6C7D9C; // RGB 108, 125, 156
inline constexpr QMargins kDraftMargins{16, 4, 16, 8};
inline constexpr int kDraftPadding = 12;
inline constexpr int kDraftMaxHeight = 140;
inline constexpr int kDraftRadius = 10;
inline constexpr qreal kDraftTintAlpha = 0.06;
inline constexpr qreal kDraftBorderAlpha = 0.25;
inline constexpr qreal kDraftTextSize = 13;
inline constexpr qreal kDraftLineHeight = 1.4;
inline constexpr int kDraftTitleGap = 5;
inline constexpr int kDraftFootGap = 4;

// The header.
inline constexpr QMargins kHeaderPadding{20, 12, 20, 12};
inline constexpr int kHeaderLineGap = 2;
inline constexpr int kHeaderItemGap = 8; // between the back button, the customer, "Customer" and the menu
inline constexpr qreal kHeaderTitleSize = 18;
inline constexpr qreal kHeaderSubtitleSize = 13;
inline constexpr qreal kHeaderChannelIconSize = 14;
inline constexpr int kHeaderChannelGap = 5;
// The blocked-customer banner under the header.
inline constexpr QMargins kBlockBannerPadding{20, 8, 16, 8};
inline constexpr int kBlockBannerGap = 10;
inline constexpr qreal kBlockBannerNoteSize = 11;
inline constexpr qreal kBlockBannerTintAlpha = 0.08;
// The archived-project line, the resolved strip and the forward bar.
inline constexpr int kPaneLinePadding = 12;
inline constexpr qreal kPaneLineTextSize = 12;
inline constexpr QMargins kResolvedStripPadding{16, 8, 16, 8};
inline constexpr qreal kResolvedStripTextSize = 12;
inline constexpr QMargins kForwardBarPadding{12, 6, 16, 6};
inline constexpr int kForwardBarGap = 8;
inline constexpr qreal kForwardBarTextSize = 13;
// The reply-language selector under the header.
inline constexpr QMargins kLanguageRowPadding{20, 6, 20, 6};
inline constexpr qreal kLanguageTextSize = 14;

// The composer: its outer margin (left, right and bottom) by window width.
inline constexpr int kComposerInsetWide = 12;
inline constexpr int kComposerInsetNarrow = 8;
inline constexpr int kComposerWideFrom = 600;
inline constexpr int kComposerRadius = 18;
inline constexpr QMargins kComposerPadding{8, 6, 8, 6};
inline constexpr int kComposerRowGap = 6;
inline constexpr int kComposerInputGap = 4;
inline constexpr qreal kComposerTextSize = 16;
inline constexpr int kComposerMaxLines = 4;
inline constexpr qreal kComposerHintSize = 11;
inline constexpr qreal kComposerStatusSize = 12;
inline constexpr int kComposerProgressHeight = 2;
inline constexpr int kComposerToolSize = 38; // attach and reply tools
inline constexpr int kSendButtonSize = 38;
inline constexpr qreal kSendIconSize = 20;
inline constexpr int kSendSpinnerInset = 10;
inline constexpr qreal kSendSpinnerWidth = 2;
inline constexpr int kSendSpinnerStepMs = 16;
inline constexpr int kSendSpinnerStep = 8; // degrees per step
inline constexpr qreal kSendDisabledOpacity = 0.45;
inline constexpr QMargins kBlockedRowPadding{12, 6, 8, 6};
// The mode tabs.
inline constexpr int kTabsPadding = 3;
inline constexpr int kTabsRadius = 14;
inline constexpr int kTabRadius = 11;
inline constexpr qreal kTabTextSize = 13;
inline constexpr QMargins kTabPadding{10, 5, 10, 5};
inline constexpr int kTabMinHeight = 30;
// The attachment chips.
inline constexpr int kChipGap = 8;
inline constexpr int kChipRowGap = 6;
inline constexpr int kChipRadius = 10;
inline constexpr QMargins kChipPadding{6, 6, 6, 6};
inline constexpr int kChipThumbWidth = 64;
inline constexpr int kChipThumbHeight = 48;
inline constexpr int kChipDecodeWidth = 128;
inline constexpr int kChipDecodeHeight = 96;
inline constexpr int kChipThumbRadius = 6;
inline constexpr int kChipNameWidth = 120;
inline constexpr qreal kChipNameSize = 11;
inline constexpr int kChipButtonHeight = 28;
inline constexpr QMargins kChipButtonPadding{8, 4, 8, 4};

// The outbox status under a message: 11 px lines, small quiet buttons.
inline constexpr qreal kOutboxTextSize = 11;
inline constexpr int kOutboxGap = 2;
inline constexpr int kOutboxButtonHeight = 26;
inline constexpr QMargins kOutboxButtonPadding{8, 2, 8, 2};
inline constexpr int kOutboxButtonGap = 4;

} // namespace ThreadMetrics
