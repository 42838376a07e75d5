#pragma once

#include <string>

#include "shell/shell_state.h"

namespace ledgra {

// What an input is called on the screen: "input B" for input B's file,
// else "input A".
std::string inputLabel(const ShellState& state, const InputFile& file);

// Whether the input `file` (input A or B of `state`) is open; when it is
// not, shows message 2 (with the last result) first, with a line that tells
// the user to name it, or to pick it again when it has a name. Editors
// begin with it.
bool requireInput(const ShellState& state, const InputFile& file);

// The second line of message 2 for an input that must be picked again:
// "Pick input A again in Files".
std::string pickAgainAdvice(const std::string& label);

// Closes `file` when `open`, then opens `newName` and reads its first line
// into `sample`; returns whether the file is now open. An empty new name
// only clears `name`; a file that cannot be opened (message 2) keeps the
// old name, a first line that cannot be read shows message 9; either
// message tells the user what to do on its second line.
bool openInput(ShellState& state, bool open, InputFile& file, std::string& name, const std::string& newName,
               std::string& sample);

}  // namespace ledgra
