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
std::string sampleText(const Entry& entry, const std::string& sample) {
  return std::string(columnText(sample, entry.start, entry.length));
}

// A column-cut field shows its columns' text, a literal its own text.
inline std::string sampleText(const FieldSpec& field, const std::string& sample) {
  return field.isColumnRange() ? sampleText<FieldSpec>(field, sample) : field.literal;
}

// Each entry's text of the sample followed by `separator`, kept to 255
// characters.
template <class Entry>
std::string fieldTextsPreview(const std::vector<Entry>& entries, const std::string& sample,
                              const std::string& separator = " ") {
  std::string preview;
  for (const Entry& entry : entries) {
    preview += sampleText(entry, sample);
    preview += separator;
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
            entries, [&state](const Entry& entry) { return sampleText(entry, state.sampleA); },
            std::move(input)) {}
};

// The four field rows of entries whose input begins with a choice from the
// "Type" list `typeLines`: `input(entry, type)` then makes the entry. Esc
// in the list changes nothing; when adding, it also leaves the editor.
template <class Entry>
MenuRows typeFirstRows(EntryListActions<Entry>& entries, const std::vector<std::string>& typeLines,
                       std::function<bool(Entry&, int)> input) {
  const auto typeThenInput = [&typeLines, input](Entry& entry) {
    const int type = chooseType(typeLines);
    return type != 0 && input(entry, type);
  };
  return fieldActionRows(
      [&entries, &typeLines, input] {
        if (!entries.roomForOneMore()) return true;
        const int type = chooseType(typeLines);
        if (type != 0) entries.add([&input, type](Entry& entry) { return input(entry, type); });
        return type != 0;
      },
      [&entries] { entries.remove(); }, [&entries, typeThenInput] { entries.update(typeThenInput); },
      [&entries, typeThenInput] { entries.insert(typeThenInput); });
}

// Key fields marked on input A's sample, for the editors whose entries are
// nothing but marked columns.
class MarkedKeyEntries : public ColumnEntries<ColumnRange> {
 public:
  MarkedKeyEntries(std::vector<ColumnRange>& entries, ShellState& state)
      : ColumnEntries<ColumnRange>(entries, state,
                                   [&state](ColumnRange& key) { return markColumnsInto(key, state); }) {}
};

}  // namespace ledgra
