#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ledgra {

// Where the editors' short lists stand: the field and type lists at column
// 15, the editors' own menus at column 35, all with their top on row 4.
inline constexpr int kChoiceListX = 15;
inline constexpr int kMenuListX = 35;
inline constexpr int kChoiceListY = 4;

// A pick list at (x, y) in frame style 8 titled `title`, one visible row per
// line up to `maxRows`: the chosen line (from 1), or 0 for Esc or the right
// button. The list is closed afterwards.
int chooseFromList(int x, int y, const std::string& title, const std::vector<std::string>& lines, int maxRows = 0);

// The "Type" list of an entry at column 15, row 4.
inline int chooseType(const std::vector<std::string>& lines) {
  return chooseFromList(kChoiceListX, kChoiceListY, "Type", lines);
}

// One item of a menu: its label and what choosing it does. The action says
// whether the menu goes on (false: the menu, or the editor, is done).
struct MenuRow {
  std::string label;
  std::function<bool()> choose;
};
using MenuRows = std::vector<MenuRow>;

// A row whose action always lets the menu go on.
MenuRow stayingRow(std::string label, std::function<void()> action);

// A row that ends the menu, as " Done" does.
MenuRow doneRow(std::string label);

// `rows` as a list at column x, row 4 titled `title`; the chosen row's action
// runs. False when the list was left with Esc or the right button, or when
// the action ends the menu.
bool runMenuRows(int x, const std::string& title, const MenuRows& rows);

}  // namespace ledgra
