#pragma once

#include "wind/menu_bar.h"

namespace ledgra {

// The menu bar's titles, in bar order.
enum MenuTitle : int {
  kTitleFiles = 1,
  kTitleSelects,
  kTitleJoinSort,
  kTitleCalcReport,
  kTitleMiscCommands,
  kTitleUtilities,
  kTitleExit,
};

// The items of "Files", in pull-down order.
enum FilesItem : int {
  kItemInputA = 1,
  kItemInputB,
  kItemOutput,
  kItemBatch,
  kItemViewFile,
  kItemMoveOutputToA,
  kItemClearAllNames,
  kItemInfo,
  kItemDosShell,
  kItemExit,
};

// The items of "Selects".
enum SelectsItem : int { kItemColumns = 1, kItemRows };

// The items of "Join/Srt".
enum JoinSortItem : int { kItemSort = 1, kItemJoin };

// The items of "Calc/Rpt".
enum CalcReportItem : int { kItemSumColumn = 1, kItemCalc, kItemReportWriter };

// The items of "Misc Cmds".
enum MiscCommandsItem : int { kItemCountMultiples = 1, kItemDeleteMultiples, kItemCombineLines };

// The items of "Utilities".
enum UtilitiesItem : int { kItemCommaDelimited = 1, kItemFixedField };

// Adds the seven titles and their pull-down items to the bar and gives it
// seven rows.
void buildMainMenu(MenuBar& bar);

}  // namespace ledgra
