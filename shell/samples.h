#pragma once

#include <string>

#include "shell/shell_state.h"

namespace ledgra {

// Returns `open`; when it is false, shows message 2 (with the last result)
// first. Editors begin with it.
bool requireInput(const ShellState& state, bool open);

// Closes `file` when `open`, then opens `newName` and reads its first line
// into `sample`; returns whether the file is now open. An empty new name
// only clears `name`; a file that cannot be opened (message 2) keeps the
// old name, a first line that cannot be read shows message 9.
bool openInput(ShellState& state, bool open, InputFile& file, std::string& name, const std::string& newName,
               std::string& sample);

}  // namespace ledgra
