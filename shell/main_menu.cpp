/*
 * Builds the shell's menu as data, copies its labels to the menu bar, and turns the bar's answer
 * back into an action. The bar reports positions only, so the menu that filled it must also be the
 * one given to runMenuChoice. The rows act on the shell they were made with, and the outcome of a
 * choice reaches the main loop through the shell's quit flag.
 */
#include "shell/main_menu.h"

#include <utility>

#include "shell/calc_editor.h"
#include "shell/combine_editor.h"
#include "shell/count_multiples_editor.h"
#include "shell/csv_editor.h"
#include "shell/cut_editor.h"
#include "shell/delete_multiples_editor.h"
#include "shell/files_menu.h"
#include "shell/find_editor.h"
#include "shell/fix_editor.h"
#include "shell/join_editor.h"
#include "shell/report_editor.h"
#include "shell/shell_screen.h"
#include "shell/sort_editor.h"
#include "shell/sum_editor.h"
#include "tools/frame/tool_catalogue.h"
#include "wind/pick_yes_no.h"

namespace ledgra {
namespace {

constexpr int kQuestionRow = 4;

using ShellAction = void (*)(Shell&);

// The item that opens `tool`'s editor, under the tool's menu label.
MenuRow toolRow(Shell& shell, ToolId tool, ShellAction editor) {
  // An editor returns nothing, so stayingRow supplies the answer that keeps the shell going.
  return stayingRow(std::string(toolInfo(tool).menuLabel), [&shell, editor] { editor(shell); });
}

// A "Files" item: after it the "Files" box is closed and drawn again with
// the current names. `goOn` false ends the shell.
MenuRow filesRow(Shell& shell, std::string label, ShellAction action, bool goOn = true) {
  // The action runs first so that the box shows the names it left. The old box is closed before
  // the new one is drawn because both use the same shared window.
  return {std::move(label), [&shell, action, goOn] {
            action(shell);
            shell.sharedWindow.close();
            showFilesBox(shell.sharedWindow, shell.state);
            return goOn;
          }};
}

}  // namespace

// The rows hold a reference to `shell`, so the menu must not outlive it.
MainMenu mainMenu(Shell& shell) {
  return {
      {"Files",
       {filesRow(shell, " A Input", [](Shell& s) { chooseFileFor(s, FileKind::kInputA); }),
        filesRow(shell, " B Input", [](Shell& s) { chooseFileFor(s, FileKind::kInputB); }),
        filesRow(shell, " Output", [](Shell& s) { chooseFileFor(s, FileKind::kOutput); }),
        filesRow(shell, " DOS batch", [](Shell& s) { chooseFileFor(s, FileKind::kBatch); }),
        filesRow(shell, " View file", viewFileA),
        filesRow(shell, " Move Output to A ", moveOutputToA),
        filesRow(shell, " Clear all names", clearNamesAndColors),
        filesRow(shell, " Info", [](Shell& s) { showInfo(s.sharedWindow, true); }),
        filesRow(shell, " Run DOS shell", runDosShell),
        filesRow(shell, " Exit", [](Shell&) {}, /*goOn=*/false)}},
      {"Selects", {toolRow(shell, ToolId::cut, runCutEditor), toolRow(shell, ToolId::find, runFindEditor)}},
      {"Join/Srt", {toolRow(shell, ToolId::sort, runSortEditor), toolRow(shell, ToolId::join, runJoinEditor)}},
      {"Calc/Rpt",
       {toolRow(shell, ToolId::sum, runSumEditor), toolRow(shell, ToolId::calc, runCalcEditor),
        toolRow(shell, ToolId::report, runReportEditor)}},
      {"Misc Cmds",
       {toolRow(shell, ToolId::countMultiples, runCountMultiplesEditor),
        toolRow(shell, ToolId::deleteMultiples, runDeleteMultiplesEditor),
        toolRow(shell, ToolId::combine, runCombineLines)}},
      {"Utilities", {toolRow(shell, ToolId::csv, runCsvEditor), toolRow(shell, ToolId::fix, runFixEditor)}},
      {"Exit", {}},
  };
}

void buildMainMenu(MenuBar& bar, const MainMenu& menu) {
  // Titles and items are added in menu order, which is what lets a position on the bar serve as an
  // index later.
  for (const MenuTitle& title : menu) {
    bar.addTopic(title.title);
    // A title without items only has its pull-down placed; it is chosen the
    // moment it is picked.
    if (title.items.empty()) bar.addMenuItem("");
    for (const MenuRow& item : title.items) bar.addMenuItem(item.label);
  }
  bar.setRows(static_cast<int>(menu.size()));
}

void runMenuChoice(Shell& shell, const MainMenu& menu, int title, int item) {
  if (title == 0) {
    // An answer other than yes clears the flag, and the shell goes on.
    shell.quit = askYesNo(kQuestionRow, "Do you want to Quit?") == kAnswerYes;
    return;
  }
  // Titles and items count from 1: title 3, item 2 is menu[2].items[1], the join editor. `title`
  // must not exceed the number of titles, as only `item` is checked against a range.
  const MenuRows& items = menu[static_cast<size_t>(title - 1)].items;
  if (items.empty()) {
    shell.quit = true;
  } else if (item >= 1 && item <= static_cast<int>(items.size())) {
    // An item of 0 or past the last row runs nothing and leaves the flag alone.
    shell.quit = !items[static_cast<size_t>(item - 1)].choose();
  }
}

}  // namespace ledgra
