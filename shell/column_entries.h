#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/editor_framework.h"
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
// in the "Field" list by its text of input A's sample. `input` runs the
// editor's steps for one entry into the entry it is given and tells whether
// they completed; a list is changed only when they did.
template <class Entry>
class ColumnEntries {
 public:
  using Input = std::function<bool(Entry&)>;

  ColumnEntries(std::vector<Entry>& entries, ShellState& state) : entries_(entries), state_(state) {}

  int count() const { return static_cast<int>(entries_.size()); }
  // Says so in the message box when the list cannot take another entry.
  bool roomForOneMore() const { return roomForEntry(count()); }

  // The new entry starts empty.
  void add(const Input& input) {
    if (!roomForOneMore()) return;
    Entry entry{};
    if (input(entry)) entries_.push_back(entry);
  }

  void remove() {
    if (count() == 0) return;
    const int i = choose();
    if (i != 0) entries_.erase(entries_.begin() + (i - 1));
  }

  void update(const Input& input) {
    if (count() == 0) return;
    const int i = choose();
    if (i == 0) return;
    Entry entry = at(i);
    if (input(entry)) at(i) = entry;
  }

  // The chosen entry and those after it move down; the new one takes its
  // place, starting from a copy of it.
  void insert(const Input& input) {
    if (count() == 0 || !roomForOneMore()) return;
    const int i = choose();
    if (i == 0) return;
    Entry entry = at(i);
    if (input(entry)) entries_.insert(entries_.begin() + (i - 1), entry);
  }

 private:
  Entry& at(int i) { return entries_[static_cast<size_t>(i - 1)]; }
  int choose() {
    return chooseField(count(), [this](int i) { return markedText(at(i), state_.sampleA); });
  }

  std::vector<Entry>& entries_;
  ShellState& state_;
};

}  // namespace ledgra
