#pragma once

#include <string>

#include "shell/shell_state.h"
#include "tools/frame/field_spec.h"

namespace ledgra {

// Lets the user mark a column range on `sample`, reading further lines of
// `file` into it on request (Down or PgDn). True when a range was marked
// (`markFirst`, `markLast` set); false when cancelled, or when input A is
// not open (message 1).
bool markColumns(ShellState& state, std::string& sample, InputFile& file);

// The marked columns as a range: start `markFirst`, length `markLast` -
// `markFirst` + 1, each kept in one byte.
ColumnRange markedColumnRange(const ShellState& state);

// Marks columns on `sample` (reading further lines of `file` on request)
// into `range`; false, with `range` as it was, when the marking is cancelled.
bool markColumnRange(ShellState& state, std::string& sample, InputFile& file, ColumnRange& range);

// "Enter text :" with a field of 40 characters; the text typed, whichever
// key ended the field, goes to `enteredText`.
void enterText(ShellState& state);

}  // namespace ledgra
