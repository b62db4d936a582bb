#pragma once

// The sizes of the design system, next to its palette (quorvia_theme.h):
// radii, heights, paddings, gaps, icon and text sizes, in logical pixels.
// Controls and screens name these instead of writing the numbers.

#include <QMargins>
#include <QSize>
#include <QtGlobal>

namespace QuorMetrics {

// Shapes shared by the controls and the application style sheet.
inline constexpr int kButtonRadius = 16;
inline constexpr int kButtonMinHeight = 40;
inline constexpr int kFieldRadius = 16;
inline constexpr int kCardRadius = 20;
inline constexpr int kDialogRadius = 28;
inline constexpr int kMenuRadius = 16;
inline constexpr int kTooltipRadius = 6;
inline constexpr int kAppBarHeight = 62;
inline constexpr int kFocusGlowSpread = 3;

// Text sizes.
inline constexpr qreal kBodyTextSize = 14.5;
inline constexpr qreal kControlTextSize = 13; // buttons, rows, setting titles, notices
inline constexpr qreal kSmallTextSize = 12;   // field labels, errors, hints
inline constexpr qreal kCaptionTextSize = 11; // subtitles and descriptions
inline constexpr qreal kSectionTitleSize = 14.5;
inline constexpr qreal kCardTitleSize = 16;
inline constexpr qreal kDialogTitleSize = 19;
inline constexpr qreal kPageTitleSize = 22;
inline constexpr qreal kSheetTitleSize = 18;
inline constexpr qreal kBadgeTextSize = 10;
inline constexpr qreal kWordmarkTextSize = 26;
inline constexpr qreal kWordmarkLetterSpacing = -0.4;

// Icons.
inline constexpr qreal kIconSize = 18;
inline constexpr qreal kLargeIconSize = 22;    // back arrows, menu icons other than the dots
inline constexpr qreal kCompactIconSize = 15;  // the compact menu opener
inline constexpr qreal kChevronSize = 16;      // the chevrons of More panel rows

// QuorButton.
inline constexpr QMargins kButtonPadding{14, 10, 14, 10};
inline constexpr QMargins kIconButtonPadding{10, 10, 10, 10};
inline constexpr int kLargeButtonHeight = 46; // the main action of a sign-in card
inline constexpr int kButtonGap = 8;       // icon or trailing widget to content
inline constexpr int kButtonLineGap = 4;   // label to subtitle

// List rows and menus.
inline constexpr QMargins kNavItemPadding{10, 8, 10, 8};
inline constexpr int kNavItemIconGap = 10;
inline constexpr int kMenuPadding = 6;
inline constexpr int kMenuSpacing = 2;
inline constexpr int kMenuOffset = 4;          // between the opener and its menu
inline constexpr int kSelectEntryWidth = 250;
inline constexpr int kActionEntryWidth = 260;
inline constexpr int kSelectChevronGap = 16;
inline constexpr QMargins kCompactMenuPadding{4, 4, 4, 4};
inline constexpr int kCompactMenuSize = 24;
inline constexpr int kLanguageEntryWidth = 240;

// QuorDialog.
inline constexpr int kDialogMaxWidth = 480;
inline constexpr int kDialogWindowInset = 20;  // from the window's edges
inline constexpr QMargins kDialogHeaderMargins{24, 18, 14, 12};
inline constexpr QMargins kDialogBodyMargins{24, 0, 24, 20};
inline constexpr QMargins kDialogActionMargins{24, 14, 24, 18};
inline constexpr int kDialogHeaderGap = 8;
inline constexpr int kDialogTitleGap = 4;
inline constexpr int kDialogActionGap = 10;

// QuorField, QuorSection, QuorCheck, QuorSwitch, save bar.
inline constexpr int kFieldLabelGap = 6;
inline constexpr int kSectionPadding = 20;
inline constexpr int kSectionSpacing = 12;
inline constexpr int kSectionGapBelow = 16;
inline constexpr int kCheckBoxSize = 18;
inline constexpr int kCheckGap = 10;
inline constexpr QSize kSwitchTrackSize{40, 24};
inline constexpr int kSwitchGap = 10;
inline constexpr int kActionBarGap = 8;

// Cards.
inline constexpr int kCardGridSpacing = 16;
inline constexpr int kOverviewCardPadding = 20;
inline constexpr int kOverviewCardSpacing = 10;
inline constexpr int kIconTileSize = 36;
inline constexpr int kDisclosureIndent = 12;
inline constexpr int kDisclosureSpacing = 8;

// Snack bar and spinner.
inline constexpr QMargins kSnackBarPadding{16, 12, 16, 12};
inline constexpr qreal kSnackBarTextSize = 14;
inline constexpr int kSpinnerSize = 36;

// The root window.
inline constexpr QSize kWindowMinimumSize{360, 520};

// The language menu's opener and the line that holds it.
inline constexpr QMargins kLanguagePickerPadding{10, 8, 12, 8};
inline constexpr int kLanguagePickerIconGap = 6;
inline constexpr QMargins kLanguageBarMargins{12, 8, 12, 0};

// The show-password button inside a password field.
inline constexpr QMargins kFieldButtonPadding{6, 4, 6, 4};
inline constexpr int kFieldButtonHeight = 30;
inline constexpr qreal kFieldButtonIconSize = 20;

// Pages opened by the shell: margins, the back row and the gap above the
// sign-out button.
inline constexpr QMargins kPageMargins{16, 12, 16, 16};
inline constexpr int kPageHeaderGap = 8;
inline constexpr int kPageSectionGap = 16;

// The console: the empty conversation area, the notice bar and the rail.
inline constexpr int kEmptyStateMargin = 32;
inline constexpr int kEmptyStateSpacing = 10;
inline constexpr qreal kEmptyStateIconSize = 44;
inline constexpr qreal kEmptyStateTitleSize = 21;
inline constexpr QMargins kNoticeBarMargins{16, 8, 10, 8};
inline constexpr QMargins kRailMargins{4, 14, 5, 14};
inline constexpr int kRailSpacing = 6;
inline constexpr QMargins kRailButtonPadding{8, 8, 8, 8};
inline constexpr int kRailGroupGap = 8;

// The context panel's tabs and title.
inline constexpr QMargins kPanelTabsMargins{10, 8, 10, 9};
inline constexpr int kPanelTabsSpacing = 8;
inline constexpr QMargins kPanelTitleMargins{16, 14, 16, 0};

} // namespace QuorMetrics
