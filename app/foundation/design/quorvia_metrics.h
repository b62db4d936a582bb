#pragma once

// The sizes of the design system, next to its palette (quorvia_theme.h):
// radii, heights, paddings, gaps, icon and text sizes, line widths, in
// logical pixels. Controls and screens name these instead of writing the
// numbers.
//
// How the file is arranged:
// - A value that means the same thing on more than one screen (a button's
//   radius, a caption's text size, a page's margins) sits at the top level,
//   and every screen with that meaning uses that one name.
// - A value only one screen has sits in the sub-namespace named after that
//   screen (QuorMetrics::MorePanel, QuorMetrics::AuthScreen, ...). A
//   screen's .cpp may shorten it with a namespace alias
//   (`namespace M = QuorMetrics::MorePanel;`) but writes no size itself
//   (line-height factors, stretch factors, opacities and durations are not
//   sizes and stay at the call).
// - Where a screen's header publishes a size as a constant of its own (for
//   its tests, or for the code that places it), that constant is defined
//   from the value here, never as a second number.
// - Zero margins and spacings ("nothing in between") stay plain 0 at the
//   call; a line one pixel wide is kHairline.
// Breakpoints and gesture distances that decide behaviour rather than
// drawing (workspace_picker::kCompactBelow, shell_layout::...) live with
// the logic that reads them.

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QtGlobal>

namespace QuorMetrics {

// Lines: dividers, borders, the edge lines of panes and bars.
inline constexpr int kHairline = 1;

// Shapes shared by the controls and the application style sheet.
inline constexpr int kButtonRadius = 16;
inline constexpr int kButtonMinHeight = 40;
inline constexpr int kFieldRadius = 16;
inline constexpr int kCardRadius = 20;
inline constexpr int kDialogRadius = 28; // dialogs and bottom sheets
inline constexpr int kMenuRadius = 16;
inline constexpr int kTooltipRadius = 6;
inline constexpr int kAppBarHeight = 62; // also the compact screens' header
inline constexpr int kFocusGlowSpread = 3;
inline constexpr qreal kFocusRingWidth = 2; // the solid part of the spread; the rest is a gap

// Text sizes.
inline constexpr qreal kBodyTextSize = 14.5;
inline constexpr qreal kControlTextSize = 13; // buttons, rows, setting titles, notices and error lines
inline constexpr qreal kSmallTextSize = 12;   // field labels, errors, hints
inline constexpr qreal kCaptionTextSize = 11; // subtitles and descriptions
inline constexpr qreal kSectionTitleSize = 14.5;
inline constexpr qreal kCardTitleSize = 16;
inline constexpr qreal kDialogTitleSize = 19;
inline constexpr qreal kPageTitleSize = 22; // a page's or a screen's title
inline constexpr qreal kSheetTitleSize = 18;
inline constexpr qreal kBadgeTextSize = 10;
inline constexpr qreal kWordmarkTextSize = 26;
inline constexpr qreal kWordmarkLetterSpacing = -0.4;

// Icons.
inline constexpr qreal kIconSize = 18;
inline constexpr qreal kLargeIconSize = 22;   // back arrows, navigation tiles, menu icons other than the dots
inline constexpr qreal kCompactIconSize = 15; // the compact menu opener
inline constexpr qreal kChevronSize = 16;     // the chevrons of More panel rows
inline constexpr qreal kLogoTileSize = 34;    // the product's logo tile

// QuorButton.
inline constexpr QMargins kButtonPadding{14, 10, 14, 10};
inline constexpr QMargins kIconButtonPadding{10, 10, 10, 10};
inline constexpr int kLargeButtonHeight = 46; // the main action of a sign-in card
inline constexpr int kButtonGap = 8;          // icon or trailing widget to content
inline constexpr int kButtonLineGap = 4;      // label to subtitle

// List rows and menus.
inline constexpr QMargins kNavItemPadding{10, 8, 10, 8};
inline constexpr int kNavItemIconGap = 10;
inline constexpr int kMenuPadding = 6;
inline constexpr int kMenuSpacing = 2;
inline constexpr int kMenuOffset = 4; // between the opener and its menu
inline constexpr int kSelectEntryWidth = 250;
inline constexpr int kActionEntryWidth = 260;
inline constexpr int kSelectChevronGap = 16;
inline constexpr QMargins kCompactMenuPadding{4, 4, 4, 4};
inline constexpr int kCompactMenuSize = 24;

// QuorDialog.
inline constexpr int kDialogMaxWidth = 480;
inline constexpr int kDialogWindowInset = 20; // from the window's edges
inline constexpr QMargins kDialogHeaderMargins{24, 18, 14, 12};
inline constexpr QMargins kDialogBodyMargins{24, 0, 24, 20};
inline constexpr QMargins kDialogActionMargins{24, 14, 24, 18};
inline constexpr int kDialogHeaderGap = 8; // the title row: title to close button
inline constexpr int kDialogTitleGap = 4;
inline constexpr int kDialogActionGap = 10;

// Bottom sheets: the grab bar at their top edge.
inline constexpr int kSheetHandleBarHeight = 4;
inline constexpr qreal kSheetHandleBarRadius = 2;

// QuorField, QuorSection, QuorCheck, QuorSwitch, save bar.
inline constexpr int kFieldLabelGap = 6; // a field's caption to its input
inline constexpr int kSectionPadding = 20;
inline constexpr int kSectionSpacing = 12;
inline constexpr int kSectionGapBelow = 16;
inline constexpr int kCheckBoxSize = 18;
inline constexpr int kCheckGap = 10;
inline constexpr QSize kSwitchTrackSize{40, 24};
inline constexpr int kSwitchGap = 10;
inline constexpr int kActionBarGap = 8; // between the buttons of a row of actions

// The show-password button inside a password field.
inline constexpr QMargins kFieldButtonPadding{6, 4, 6, 4};
inline constexpr int kFieldButtonHeight = 30;
inline constexpr qreal kFieldButtonIconSize = 20;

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
inline constexpr QSize kWindowStartSize{1280, 800};
inline constexpr QSize kPlaceholderWindowSize{1280, 720}; // the bare window when no console is linked in

// Pages opened by the shell: margins, the back row and the gap above the
// sign-out button.
inline constexpr QMargins kPageMargins{16, 12, 16, 16};
inline constexpr int kPageHeaderGap = 8;
inline constexpr int kPageSectionGap = 16;

// ---------------------------------------------------------------------------
// One screen each.

// The sign-in and reset-password card (AuthCard) and its link buttons.
namespace AuthCard {
inline constexpr int kPageMargin = 16; // around the card, except below it
inline constexpr int kPadding = 28;
inline constexpr QMargins kLinkPadding{10, 6, 10, 6};
inline constexpr int kLinkHeight = 34;
} // namespace AuthCard

// The sign-in screen.
namespace AuthScreen {
inline constexpr int kCardWidth = 440;
inline constexpr int kWordmarkGap = 2; // wordmark to title
inline constexpr qreal kSubtitleSize = 13.5;
inline constexpr int kLegalLinkGap = 4;
inline constexpr qreal kInvitationSize = 12.5;
} // namespace AuthScreen

// The reset-password screen.
namespace AccountFlow {
inline constexpr int kMaxCardWidth = 470;
inline constexpr int kWordmarkGap = 6; // wordmark to title
inline constexpr int kTitleGap = 4;    // title to the field
} // namespace AccountFlow

// The accounts and regions dialog.
namespace AccountsDialog {
inline constexpr int kBodyMaxHeight = 440;
inline constexpr int kRowGap = 8;
inline constexpr int kGroupGap = 12; // accounts to buttons, button to button
} // namespace AccountsDialog

// The e-mail confirmation banner.
namespace EmailBanner {
inline constexpr int kPaddingX = 20;
inline constexpr int kPaddingY = 12;
inline constexpr int kColumnGap = 12;
inline constexpr int kRowGap = 10;
} // namespace EmailBanner

// The language menu's opener, the line that holds it and the menu's entries.
namespace LanguageShell {
inline constexpr QMargins kPickerPadding{10, 8, 12, 8};
inline constexpr int kPickerIconGap = 6;
inline constexpr QMargins kBarMargins{12, 8, 12, 0};
inline constexpr int kEntryWidth = 240;
} // namespace LanguageShell

// The workspace picker, a dialog on wide windows and a bottom sheet on
// narrow ones.
namespace WorkspacePicker {
inline constexpr int kPadding = 16;
inline constexpr int kSheetTopPadding = 8; // above the grab bar
inline constexpr int kSpacing = 12;
inline constexpr QSize kHandleSize{40, 20}; // the grab bar's pressable strip
inline constexpr int kHandleBarTop = 8;
inline constexpr int kProgressWidth = 160;
inline constexpr int kRowSpacing = 6;
inline constexpr int kDialogWidth = 520;
inline constexpr int kDialogHeight = 560;
inline constexpr int kDialogMargin = 24; // from the window's edges
} // namespace WorkspacePicker

// The compact screens' controls: navigation tiles and bar, filter chips,
// the screen header and the initial avatar.
namespace MobileControls {
inline constexpr int kTileMinimumHeight = 54;
inline constexpr int kTileGap = 5; // icon to label
inline constexpr QMargins kTilePadding{4, 8, 4, 8};
inline constexpr int kBarPadding = 8;
inline constexpr int kBarSpacing = 4;
inline constexpr int kChipHeight = 32;
inline constexpr int kChipCountGap = 6;
inline constexpr QMargins kChipPadding{14, 6, 14, 6};
inline constexpr int kChipTightSide = 8;      // the least side padding of chips made to fit one line
inline constexpr qreal kTileTitleMinSize = 9; // a tile's label shrinks to fit down to this
inline constexpr QMargins kHeaderMargins{12, 6, 8, 6};
inline constexpr int kHeaderSpacing = 8;
inline constexpr int kHeaderActionSpacing = 4;
inline constexpr QMargins kTitleBlockPadding{6, 2, 6, 2};
inline constexpr qreal kTitleBlockRadius = 6;
inline constexpr qreal kAvatarSize = 40;
inline constexpr qreal kAvatarRadius = 16;
inline constexpr qreal kAvatarTextSize = 14;
} // namespace MobileControls

// The More panel, wide and in the compact sheet.
namespace MorePanel {
inline constexpr int kSideMargin = 12;
inline constexpr int kSheetTopMargin = 4;              // workspace card below the close handle
inline constexpr QMargins kProfileMargins{8, 9, 8, 8}; // the top one includes the line above
inline constexpr QMargins kListPadding{8, 8, 8, 8};
inline constexpr int kListSpacing = 2;
inline constexpr int kDividerGap = 4; // above and below a divider
inline constexpr int kHeadingHeight = 24;
inline constexpr QMargins kHeadingMargins{8, 4, 8, 0};
inline constexpr QMargins kEntryPadding{8, 5, 10, 5};
inline constexpr QMargins kSheetEntryPadding{8, 6, 12, 6};
inline constexpr int kSheetEntryHeight = 48; // wide entries keep kButtonMinHeight
inline constexpr int kEntryIconGap = 12;
inline constexpr qreal kEntryGlyphSize = 17;
inline constexpr int kEntryIconSize = 28;
inline constexpr int kSheetEntryIconSize = 34;
inline constexpr qreal kEntryIconRadius = 8;
inline constexpr qreal kSheetEntryIconRadius = 11;
inline constexpr qreal kLabelSize = 13.5; // wide entries and the cards' titles
inline constexpr qreal kSheetEntryLabelSize = 14.5;
inline constexpr qreal kWorkspaceBoxRadius = 12;
inline constexpr qreal kSheetWorkspaceBoxRadius = 14;
inline constexpr QMargins kCardPadding{10, 6, 10, 6};
inline constexpr int kCardVerticalPadding = 6;
inline constexpr int kSheetCardVerticalPadding = 9;
inline constexpr int kCardIdentityGap = 10;
inline constexpr int kWorkspaceIdentitySize = 30;
inline constexpr int kProfileIdentitySize = 34;
inline constexpr qreal kWorkspaceIdentityRadius = 9;
inline constexpr qreal kProfileIdentityRadius = 11;
inline constexpr int kHandleHeight = 22; // the close handle's pressable strip
inline constexpr int kHandleBarWidth = 36;
inline constexpr qreal kHandleFocusRadius = 8;
} // namespace MorePanel

// The frame around the More panel over the console: beside the rail on wide
// windows, above the bottom bar on narrow ones.
namespace MoreSheet {
inline constexpr QMargins kWideInsets{92, 14, 14, 14}; // the room from the host's edges
inline constexpr QMargins kCompactInsets{8, 14, 8, 78};
inline constexpr int kCompactTopGap = 14; // kept free above the compact frame
inline constexpr int kWideMaxWidth = 288;
inline constexpr int kCompactMaxWidth = 420;
inline constexpr qreal kShadowBlur = 36;
inline constexpr QPoint kShadowOffset{0, 14};
inline constexpr qreal kContactShadowBlur = 8;
inline constexpr QPoint kContactShadowOffset{0, 2};
} // namespace MoreSheet

// The console: the empty conversation area, the notice bar and the rail.
namespace Console {
inline constexpr QMargins kNoticeBarMargins{16, 8, 10, 8};
inline constexpr QMargins kRailMargins{4, 14, 5, 14};
inline constexpr int kRailSpacing = 6;
inline constexpr QMargins kRailButtonPadding{8, 8, 8, 8};
inline constexpr QMargins kRailTilePadding{2, 8, 2, 8}; // the labels need the width
inline constexpr int kRailGroupGap = 8;
} // namespace Console

// The empty state of a pane (no conversation open, nothing to show).
inline constexpr int kEmptyStateMargin = 32;
inline constexpr int kEmptyStateSpacing = 10;
inline constexpr qreal kEmptyStateIconSize = 44;
inline constexpr qreal kEmptyStateTitleSize = 21;

// The context panel: its resize handle, widths, tabs and title.
namespace ContextPanel {
inline constexpr int kHandleWidth = 10;
inline constexpr qreal kActiveHandleLineWidth = 2; // at rest the line is a hairline
inline constexpr QSizeF kGripSize{6, 30};
inline constexpr qreal kGripRadius = 4;
inline constexpr qreal kMinimumWidth = 300;
inline constexpr qreal kResizeStep = 20; // one arrow key press
inline constexpr qreal kCustomerMaxWidth = 640;
inline constexpr qreal kCustomerStartWidth = 400;
inline constexpr qreal kCopilotMaxWidth = 760;
inline constexpr qreal kCopilotStartWidth = 640;
inline constexpr QMargins kTabsMargins{10, 8, 10, 9};
inline constexpr int kTabsSpacing = 8;
inline constexpr QMargins kTitleMargins{16, 14, 16, 0};
} // namespace ContextPanel

// The reply-template picker and the template preview dialog.
namespace ReplyTemplatePicker {
inline constexpr int kMaxWidth = 560;
inline constexpr int kSpacing = 10;
// The content height: the window's height less this, kept in this range;
// the visibility filter shows from kFilterFrom on.
inline constexpr int kWindowAllowance = 45;
inline constexpr int kMinContentHeight = 120;
inline constexpr int kMaxContentHeight = 530;
inline constexpr int kFilterFrom = 280;
// The list takes the content height less this, at least kMinListHeight.
inline constexpr int kListReserve = 170;
inline constexpr int kMinListHeight = 96;
inline constexpr int kFilterGap = 6;
// Rows.
inline constexpr QMargins kRowPadding{12, 8, 12, 8};
inline constexpr int kRowSpacing = 4; // between rows
inline constexpr int kRowLineGap = 2;
inline constexpr int kRowTitleGap = 8; // title to shortcut
inline constexpr qreal kRowRadius = 12;
inline constexpr int kPreviewSpacing = 10; // the preview dialog's body
// "My templates →" shows from this content height on.
inline constexpr int kMyTemplatesFrom = 240;
} // namespace ReplyTemplatePicker

// The reply templates page, its editor and the preview panel.
namespace ReplyTemplatesPage {
inline constexpr int kMaxWidth = 1200; // the centred column
inline constexpr QMargins kPadding{20, 16, 20, 16};
inline constexpr int kSpacing = 12;          // between the page's rows
inline constexpr int kHeaderInRowFrom = 650; // narrower, the header wraps
inline constexpr int kFilterWidth = 280;     // the project filter beside the search
inline constexpr int kCardGap = 12;          // between template cards
inline constexpr QMargins kCardPadding{14, 12, 14, 12};
inline constexpr qreal kCardRadius = 12;
inline constexpr int kCardLineGap = 4;
inline constexpr int kEditorGap = 16; // the editor to the variables
inline constexpr int kPreviewBesideFrom = 950;
inline constexpr int kPreviewGap = 20;
inline constexpr int kEditorStretch = 6; // the editor column to the preview, 6 : 5
inline constexpr int kPreviewStretch = 5;
inline constexpr int kFieldsInRowFrom = 500; // name and shortcut side by side
inline constexpr int kReplyMinLines = 7;
inline constexpr int kReplyMaxLines = 12;
inline constexpr int kVariableRowHeight = 36;
inline constexpr QMargins kVariablePadding{10, 0, 10, 0};
inline constexpr int kVariableGap = 10;
inline constexpr int kSearchDelayMs = 450; // the preview's customer search
} // namespace ReplyTemplatesPage

} // namespace QuorMetrics
