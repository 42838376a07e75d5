#pragma once

#include <string>

#include "shell/shell_state.h"

namespace ledgra {

// Lets the user mark a column range on `sample`, reading further lines of
// `file` into it on request (Down or PgDn). True when a range was marked
// (`markFirst`, `markLast` set); false when cancelled, or when input A is
// not open (message 1).
bool markColumns(ShellState& state, std::string& sample, InputFile& file);

// "Enter text :" with a field of 40 characters; the text typed, whichever
// key ended the field, goes to `enteredText`.
void enterText(ShellState& state);

}  // namespace ledgra
