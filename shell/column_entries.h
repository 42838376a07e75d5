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
// in the "Field" list by its text of input A's sample; `input` serves rows().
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
                                   [&state](ColumnRange& key) { return markColumnsInto(key, state); }) {}
};

}  // namespace ledgra
