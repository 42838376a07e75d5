#include "shell/field_sub_menu.h"

#include "shell/editor_framework.h"
#include "shell/marking.h"

namespace ledgra {
namespace {

constexpr int kItemDone = 5;

}  // namespace

void runFieldSubMenu(Shell& shell, const std::function<void(int)>& act, const std::function<void()>& afterEach) {
  for (;;) {
    PickList menu;
    initFieldOptions(shell, menu);
    menu.addTopic(" Done");
    menu.setTitle("Field Options");
    menu.setRows(5);
    const int choice = menu.runAndClose();
    act(choice);
    if (afterEach) afterEach();
    if (choice == 0 || choice == kItemDone) return;
  }
}

}  // namespace ledgra
