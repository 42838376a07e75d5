#include "shell/shell.h"

#include "platform/console/console.h"
#include "platform/program_path.h"
#include "setup/config_file.h"
#include "shell/calc_editor.h"
#include "shell/combine_editor.h"
#include "shell/count_multiples_editor.h"
#include "shell/csv_editor.h"
#include "shell/cut_editor.h"
#include "shell/delete_multiples_editor.h"
#include "shell/files_menu.h"
#include "shell/find_editor.h"
#include "shell/join_editor.h"
#include "shell/fix_editor.h"
#include "shell/main_menu.h"
#include "shell/report_editor.h"
#include "shell/shell_screen.h"
#include "shell/sort_editor.h"
#include "shell/sum_editor.h"
#include "wind/cursor.h"
#include "wind/mouse.h"
#include "wind/pick_yes_no.h"
#include "wind/save_stack.h"
#include "wind/screen.h"
#include "wind/video.h"

namespace ledgra {
namespace {

constexpr char kLightShade = '\xB0';
constexpr int kQuestionRow = 4;

void runSelectsItem(Shell& shell, int item) {
  if (item == kItemColumns) runCutEditor(shell);
  if (item == kItemRows) runFindEditor(shell);
}

void runJoinSortItem(Shell& shell, int item) {
  if (item == kItemSort) runSortEditor(shell);
  if (item == kItemJoin) runJoinEditor(shell);
}

void runCalcReportItem(Shell& shell, int item) {
  if (item == kItemSumColumn) runSumEditor(shell);
  if (item == kItemCalc) runCalcEditor(shell);
  if (item == kItemReportWriter) runReportEditor(shell);
}

void runMiscCommandsItem(Shell& shell, int item) {
  if (item == kItemCountMultiples) runCountMultiplesEditor(shell);
  if (item == kItemDeleteMultiples) runDeleteMultiplesEditor(shell);
  if (item == kItemCombineLines) runCombineLines(shell);
}

void runUtilitiesItem(Shell& shell, int item) {
  if (item == kItemCommaDelimited) runCsvEditor(shell);
  if (item == kItemFixedField) runFixEditor(shell);
}

// Runs what the user chose on the bar: Esc asks whether to quit, "Files"
// runs its file actions, the next five titles their editors, and "Exit"
// ends the shell.
void dispatch(Shell& shell, int title) {
  const int item = shell.menuBar.selectedItem();
  switch (title) {
    case 0: shell.quit = askYesNo(kQuestionRow, "Do you want to Quit?") == kAnswerYes; break;
    case kTitleFiles: runFilesItem(shell, item); break;
    case kTitleSelects: runSelectsItem(shell, item); break;
    case kTitleJoinSort: runJoinSortItem(shell, item); break;
    case kTitleCalcReport: runCalcReportItem(shell, item); break;
    case kTitleMiscCommands: runMiscCommandsItem(shell, item); break;
    case kTitleUtilities: runUtilitiesItem(shell, item); break;
    case kTitleExit: shell.quit = true; break;
    default: break;
  }
}

void discardWaitingKeys() {
  while (console().keyWaiting()) console().readKey();
}

void drawMainScreen(Shell& shell, const ShellOptions& options) {
  MenuBar& bar = shell.menuBar;
  bar.init();
  fillChar(1, 1, 80, 25, 7, 0, kLightShade);
  // The information box's topics are made once and dropped at once; nothing
  // of it shows until " Info".
  showInfo(shell.sharedWindow, false);
  buildMainMenu(bar);
  shell.sharedWindow.close();
  bar.draw();
  showFilesBox(shell.sharedWindow, shell.state);
  showStatusLine(shell.state, bar.colors(), StatusMode::kBlank);
  shell.state.lastCommand.clear();
  if (options.discardTypeahead) discardWaitingKeys();
}

void runMainLoop(Shell& shell, const ShellOptions& options) {
  drawMainScreen(shell, options);
  MenuBar& bar = shell.menuBar;
  while (!shell.quit) {
    shell.state.previewLine.clear();
    showStatusLine(shell.state, bar.colors(), StatusMode::kLastCommand);
    shell.state.commandLine.clear();
    int title = bar.runMenu();
    dispatch(shell, title);
    // The next choice starts from the menu used last, from "Files" after Esc.
    if (title == 0) title = kTitleFiles;
    if (!shell.quit) {
      bar.setCurrent(title);
      bar.drawTopicAt(title, true);
    }
  }
  // The "Files" box and the bar give their saved areas back; the screen is
  // cleared afterwards anyway.
  shell.sharedWindow.close();
  bar.closeMenus();
  popSavedArea();
  if (shell.state.batchOpen) shell.state.batchFile.close();
  shell.state.batchOpen = false;
}

}  // namespace

void readConfiguredColors(const ShellState& state) {
  if (const auto colors = readConfigFile(state.shellDir + "zelvor.cfg")) setConfiguredColors(colors->values);
}

int runShell(Shell& shell, const ShellOptions& options) {
  initVideo();
  shell.state.shellDir = options.shellDir.value_or(programDirectory());
  readConfiguredColors(shell.state);
  clearAllNames(shell.state);
  gotoXY(1, 1);
  runMainLoop(shell, options);
  mousePointer(false);
  fillBlank(1, 1, 80, 25, 7, 0);
  gotoXY(1, 1);
  console().flush();
  return 0;
}

}  // namespace ledgra
