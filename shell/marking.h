#pragma once

#include <cstdint>
#include <string>

#include "shell/shell_state.h"

namespace ledgra {

// Lets the user mark a column range on `sample`, reading further lines of
// `file` into it on request (Down or PgDn). True when a range was marked
// (`markFirst`, `markLast` set); false when cancelled, or when input A is
// not open (message 1). The marker's box names the input: "input B" for
// input B's file, else "input A".
bool markColumns(ShellState& state, std::string& sample, InputFile& file);

// Marks columns on input A's sample.
inline bool markColumns(ShellState& state) { return markColumns(state, state.sampleA, state.inputA); }

// The marked columns as an entry's start (`markFirst`) and length
// (`markLast` - `markFirst` + 1), each kept in one byte; the entry's other
// bytes keep what they held.
template <class Entry>
void setMarkedColumns(Entry& entry, const ShellState& state) {
  entry.start = static_cast<uint8_t>(state.markFirst);
  entry.length = static_cast<uint8_t>(state.markLast - state.markFirst + 1);
}

// Marks columns on `sample` (reading further lines of `file` on request)
// into `entry`; false, with `entry` as it was, when the marking is
// cancelled.
template <class Entry>
bool markColumnsInto(Entry& entry, ShellState& state, std::string& sample, InputFile& file) {
  if (!markColumns(state, sample, file)) return false;
  setMarkedColumns(entry, state);
  return true;
}

// The same on input A's sample.
template <class Entry>
bool markColumnsInto(Entry& entry, ShellState& state) {
  return markColumnsInto(entry, state, state.sampleA, state.inputA);
}

// The prompt of enterText and the width of its field.
inline constexpr const char* kEnterTextPrompt = "Enter text :";
inline constexpr int kEnteredTextWidth = 40;

// "Enter text :" with a field of 40 characters; the text typed, whichever
// key ended the field, goes to `enteredText`.
void enterText(ShellState& state);

}  // namespace ledgra
