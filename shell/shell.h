#pragma once

#include <optional>
#include <string>

#include "shell/child_host.h"
#include "shell/shell_state.h"
#include "tools/frame/records/calc_record.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/csv_record.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/delete_multiples_record.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/join_record.h"
#include "tools/frame/records/report_record.h"
#include "tools/frame/records/sort_record.h"
#include "tools/frame/records/fix_record.h"
#include "tools/frame/records/sum_record.h"
#include "wind/menu_bar.h"
#include "wind/window.h"

namespace ledgra {

struct ShellOptions {
  // Keys typed before the menu is up are dropped; tests keep their script.
  bool discardTypeahead = true;
  // The directory the tools are started from; the program's own when unset.
  std::optional<std::string> shellDir;
};

// Everything the shell owns for its whole run: its state, the way to child
// programs, the menu bar, the one window that serves as the "Files" box and
// the information box, and one directive record per tool.
struct Shell {
  explicit Shell(ChildHost& host) : children(host) {}

  ShellState state;
  ChildHost& children;
  MenuBar menuBar;
  Window sharedWindow;
  CutRecord cutRecord;
  FindRecord findRecord;
  SortRecord sortRecord;
  JoinRecord joinRecord;
  CalcRecord calcRecord;
  ReportRecord reportRecord;
  SumRecord sumRecord;
  CountMultiplesRecord countMultiplesRecord;
  DeleteMultiplesRecord deleteMultiplesRecord;
  CsvRecord csvRecord;
  FixRecord fixRecord;
  bool quit = false;
};

// Reads the configured colours from zelvor.cfg beside the shell, when it is
// there and not empty.
void readConfiguredColors(const ShellState& state);

// Start-up, the main loop until the user quits, and the end: the screen is
// left cleared in light grey on black. Returns the exit code, 0.
int runShell(Shell& shell, const ShellOptions& options = {});

}  // namespace ledgra
