/*
 * Shows the editors' short lists and turns a choice into an action. runMenuRows takes the labels
 * out of its rows, lets chooseFromList show them, and runs the chosen row's function, whose bool
 * becomes its own result.
 */
#include "shell/choice_list.h"

#include <utility>

#include "wind/pick_list.h"

namespace ledgra {

int chooseFromList(int x, int y, const std::string& title, const std::vector<std::string>& lines, int maxRows) {
  const int count = static_cast<int>(lines.size());
  // With maxRows 5, 3 lines give 3 rows and 12 lines give 5.
  PickList list(x, y, maxRows > 0 && count > maxRows ? maxRows : count);
  list.setFrameStyle(8);
  list.setTitle(title);
  for (const std::string& line : lines) list.addTopic(line);
  return list.runAndClose();
}

MenuRow stayingRow(std::string label, std::function<void()> action) {
  return {std::move(label), [action = std::move(action)] {
            action();
            return true;
          }};
}

MenuRow doneRow(std::string label) {
  return {std::move(label), [] { return false; }};
}

bool runMenuRows(int x, const std::string& title, const MenuRows& rows) {
  std::vector<std::string> labels;
  labels.reserve(rows.size());
  for (const MenuRow& row : rows) labels.push_back(row.label);
  const int chosen = chooseFromList(x, kChoiceListY, title, labels);
  // chosen counts from 1, so 0 must be ruled out before it is used as an index.
  return chosen != 0 && rows[static_cast<size_t>(chosen - 1)].choose();
}

}  // namespace ledgra
