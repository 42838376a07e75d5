/*
 * Builds the menu once, then redraws the status line ahead of each pass, so that it reflects what
 * the previous choice and `afterEach` changed.
 */
#include "shell/field_sub_menu.h"

#include <utility>

#include "shell/shell_screen.h"

namespace ledgra {

void runFieldSubMenu(Shell& shell, MenuRows fieldRows, const std::function<void()>& afterEach) {
  MenuRows rows = std::move(fieldRows);
  rows.push_back(doneRow(" Done"));
  for (;;) {
    showStatusLine(shell.state, shell.menuBar.colors(), StatusMode::kPreview);
    const bool goOn = runMenuRows(kChoiceListX, "Field Options", rows);
    if (afterEach) afterEach();
    if (!goOn) return;
  }
}

}  // namespace ledgra
