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
inline constexpr int kEntryGap = 6; // between two entries
inline constexpr QMargins kBubblePadding{12, 8, 12, 8};
inline constexpr int kBubbleRadius = 14;
inline constexpr qreal kBubbleWidthShare = 0.72; // of the list's width
inline constexpr int kBubbleMaxWidth = 560;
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
inline constexpr int kHeaderGap = 8; // between the back button, the customer, "Customer" and the menu
inline constexpr qreal kHeaderTitleSize = 18;
inline constexpr qreal kHeaderSubtitleSize = 13;
inline constexpr qreal kHeaderChannelIconSize = 14;
inline constexpr int kHeaderChannelGap = 5;
// The blocked-customer banner under the header.
inline constexpr QMargins kBlockBannerPadding{20, 8, 16, 8};
inline constexpr int kBlockBannerGap = 10;
inline constexpr qreal kBlockBannerNoteSize = 11;
inline constexpr qreal kBlockBannerTintAlpha = 0.08;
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
