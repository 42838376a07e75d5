#include "shell/shell.h"

#include "platform/console/console.h"
#include "platform/program_path.h"
#include "setup/config_file.h"
#include "shell/main_menu.h"
#include "shell/shell_screen.h"
#include "wind/cursor.h"
#include "wind/mouse.h"
#include "wind/save_stack.h"
#include "wind/screen.h"
#include "wind/video.h"

namespace ledgra {
namespace {

constexpr char kLightShade = '\xB0';

void discardWaitingKeys() {
  while (console().keyWaiting()) console().readKey();
}

void drawMainScreen(Shell& shell, const MainMenu& menu, const ShellOptions& options) {
  MenuBar& bar = shell.menuBar;
  bar.init();
  fillChar(1, 1, 80, 25, 7, 0, kLightShade);
  // The information box's topics are made once and dropped at once; nothing
  // of it shows until " Info".
  showInfo(shell.sharedWindow, false);
  buildMainMenu(bar, menu);
  shell.sharedWindow.close();
  bar.draw();
  showFilesBox(shell.sharedWindow, shell.state);
  showStatusLine(shell.state, bar.colors(), StatusMode::kBlank);
  shell.state.lastCommand.clear();
  if (options.discardTypeahead) discardWaitingKeys();
}

void runMainLoop(Shell& shell, const ShellOptions& options) {
  const MainMenu menu = mainMenu(shell);
  drawMainScreen(shell, menu, options);
  MenuBar& bar = shell.menuBar;
  while (!shell.quit) {
    shell.state.previewLine.clear();
    showStatusLine(shell.state, bar.colors(), StatusMode::kLastCommand);
    shell.state.commandLine.clear();
    int title = bar.runMenu();
    runMenuChoice(shell, menu, title, bar.selectedItem());
    // The next choice starts from the menu used last, from "Files", the first
    // title, after Esc.
    if (title == 0) title = 1;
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
