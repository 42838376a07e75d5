#pragma once

#include <string>
#include <vector>

#include "shell/choice_list.h"
#include "shell/shell.h"
#include "wind/menu_bar.h"

namespace ledgra {

// One title of the menu bar and the rows of its pull-down. A row's action
// returning false ends the shell; a title without rows ends it the moment
// it is chosen.
struct MenuTitle {
  std::string title;
  MenuRows items;
};
using MainMenu = std::vector<MenuTitle>;

// The shell's seven titles, "Files" to "Exit", with their rows: the file
// actions (each followed by the "Files" box drawn afresh) and the editors,
// labelled as the tool catalogue names them.
MainMenu mainMenu(Shell& shell);

// Adds the titles and their pull-down items to the bar and gives it one row
// per title.
void buildMainMenu(MenuBar& bar, const MainMenu& menu);

// What the bar's choice does: title 0 (Esc on the bar) asks whether to
// quit; a row runs its action; a title without rows ends the shell.
void runMenuChoice(Shell& shell, const MainMenu& menu, int title, int item);

}  // namespace ledgra
