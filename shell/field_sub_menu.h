#pragma once

#include <functional>
#include <string>

#include "shell/marking.h"
#include "shell/shell.h"
#include "tools/frame/field_spec.h"

namespace ledgra {

// The "Field Options" sub-menu, the four field actions and " Done", until
// " Done" or Esc: every choice goes to `act`, then `afterEach` runs (also
// after the choice that leaves).
void runFieldSubMenu(Shell& shell, const std::function<void(int)>& act, const std::function<void()>& afterEach = {});

}  // namespace ledgra
