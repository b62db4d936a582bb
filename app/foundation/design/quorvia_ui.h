#pragma once

// All design-system controls. Prefer including the header of the family a
// file uses:
//  - quorvia_ui_base.h: QuorText, QuorLabel, QuorIconView, QuorButton,
//    QuorFlowLayout, QuorSpinner and the quorvia_ui helpers;
//  - quorvia_ui_menus.h: QuorNavItem, QuorMenuEntry, QuorMenuPopup,
//    QuorSelect, QuorActionMenu;
//  - quorvia_ui_forms.h: QuorDialog, QuorField, QuorSection, QuorCheck,
//    QuorSwitch, QuorSettingRow, QuorSettingsActions;
//  - quorvia_ui_cards.h: QuorCardGrid, QuorOverviewCard, QuorDisclosure,
//    UnreadBadge, QuorLogoTile, QuorWordmark.

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
