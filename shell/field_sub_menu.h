#pragma once

#include <functional>

#include "shell/choice_list.h"
#include "shell/shell.h"

namespace ledgra {

// The "Field Options" sub-menu, the four field rows `fieldRows` and
// " Done", until " Done" or Esc, with the preview on the status line;
// `afterEach` runs after every choice (also the one that leaves).
void runFieldSubMenu(Shell& shell, MenuRows fieldRows, const std::function<void()>& afterEach = {});

}  // namespace ledgra
