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
//
// Asynchronous work of a page: one coroutine per user-visible operation,
// taking the objects it needs as QPointer by value and checking them after
// every co_await. A callback that starts work nobody awaits calls
// quiet_task::spawn(this, operation(), "What it does")
// (foundation/base/quiet_task.h), never a bare call whose task is dropped;
// awaited work catches its failures where the operation starts.

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
