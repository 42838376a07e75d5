#pragma once

#include <functional>
#include <string>

#include "shell/shell.h"
#include "tools/frame/field_spec.h"

namespace ledgra {

// The marked columns as a range: start `markFirst`, length `markLast` -
// `markFirst` + 1, each kept in one byte.
ColumnRange markedColumnRange(const ShellState& state);

// Marks columns on `sample` (reading further lines of `file` on request)
// into `range`; false, with `range` as it was, when the marking is cancelled.
bool markColumnRange(ShellState& state, std::string& sample, InputFile& file, ColumnRange& range);

// The "Field Options" sub-menu, the four field actions and " Done", until
// " Done" or Esc: every choice goes to `act`, then `afterEach` runs (also
// after the choice that leaves).
void runFieldSubMenu(Shell& shell, const std::function<void(int)>& act, const std::function<void()>& afterEach = {});

}  // namespace ledgra
