#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/editor_framework.h"
#include "shell/entry_list_actions.h"
#include "shell/marking.h"
#include "shell/shell_state.h"
#include "tools/frame/column_text.h"
#include "tools/frame/field_spec.h"

namespace ledgra {

// The marked columns as an entry's start and length, each in one byte; the
// entry's other bytes keep what they held.
template <class Entry>
void setMarkedColumns(Entry& entry, const ShellState& state) {
  entry.start = static_cast<uint8_t>(state.markFirst);
  entry.length = static_cast<uint8_t>(state.markLast - state.markFirst + 1);
}

// The marked columns as a key or value field.
inline void makeColumnRange(ColumnRange& entry, const ShellState& state) { entry = markedColumnRange(state); }

// Lets the user mark columns on input A's sample; true when marked.
inline bool markOnSampleA(ShellState& state) { return markColumns(state, state.sampleA, state.inputA); }

// Marks columns and, when that succeeds, makes `entry` a field of them.
inline bool markColumnRange(ColumnRange& entry, ShellState& state) {
  return markColumnRange(state, state.sampleA, state.inputA, entry);
}

// The sample's text at an entry's columns.
template <class Entry>
std::string markedText(const Entry& entry, const std::string& sample) {
  return std::string(columnText(sample, entry.start, entry.length));
}

// Each entry's text of the sample followed by one blank, kept to 255
// characters.
template <class Entry>
std::string fieldTextsPreview(const std::vector<Entry>& entries, const std::string& sample) {
  std::string preview;
  for (const Entry& entry : entries) {
    preview += markedText(entry, sample);
    preview += ' ';
  }
  return preview.substr(0, kMaxShellText);
}

// The four field actions on an editor's list of column entries, each shown
// in the "Field" list by its text of input A's sample; `input` serves run().
template <class Entry>
class ColumnEntries : public EntryListActions<Entry> {
 public:
  ColumnEntries(std::vector<Entry>& entries, const ShellState& state,
                typename EntryListActions<Entry>::Input input = {})
      : EntryListActions<Entry>(
            entries, [&state](const Entry& entry) { return markedText(entry, state.sampleA); },
            std::move(input)) {}
};

// Key fields marked on input A's sample, for the editors whose entries are
// nothing but marked columns.
class MarkedKeyEntries : public ColumnEntries<ColumnRange> {
 public:
  MarkedKeyEntries(std::vector<ColumnRange>& entries, ShellState& state)
      : ColumnEntries<ColumnRange>(entries, state,
                                   [&state](ColumnRange& key) { return markColumnRange(key, state); }) {}
};

}  // namespace ledgra
