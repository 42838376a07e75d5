#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/choice_list.h"
#include "shell/editor_framework.h"

namespace ledgra {

// The four field actions of an editor on one list of entries. A new or
// changed entry is made by an input step, which starts from the entry it
// replaces or moves down (a fresh one when added), marks its columns and
// asks for whatever else the entry holds; when the user cancels, the list
// stays as it was.
template <class Entry>
class EntryListActions {
 public:
  using Describe = std::function<std::string(const Entry&)>;
  using Input = std::function<bool(Entry&)>;
  // An input step that is told the place, from 1, the entry will have.
  using InputAt = std::function<bool(Entry&, int)>;

  // `input` serves rows(); editors whose actions ask in different orders
  // pass their own input to add, update and insert instead.
  EntryListActions(std::vector<Entry>& entries, Describe describe, Input input = {})
      : entries_(entries), describe_(std::move(describe)), input_(std::move(input)) {}

  // The four field rows on `input_`. Remove, update and insert do nothing
  // on an empty list; add and insert refuse an entry beyond the 50 a record
  // holds.
  MenuRows rows() {
    return fieldActionRows(
        [this] {
          add(input_);
          return true;
        },
        [this] { remove(); }, [this] { update(input_); }, [this] { insert(input_); });
  }

  int count() const { return static_cast<int>(entries_.size()); }
  // Says so in the message box when the list cannot take another entry.
  bool roomForOneMore() const { return roomForEntry(count()); }

  // The new entry starts empty.
  void add(const Input& input) { add(ignorePlace(input)); }
  void add(const InputAt& input) {
    if (!roomForOneMore()) return;
    Entry entry{};
    if (input(entry, count() + 1)) entries_.push_back(std::move(entry));
  }

  // The place of the entry removed, 0 when none was.
  int remove() {
    if (count() == 0) return 0;
    const int i = chooseEntry();
    if (i != 0) entries_.erase(entries_.begin() + (i - 1));
    return i;
  }

  void update(const Input& input) { update(ignorePlace(input)); }
  void update(const InputAt& input) {
    if (count() == 0) return;
    const int i = chooseEntry();
    if (i == 0) return;
    Entry entry = at(i);
    if (input(entry, i)) at(i) = std::move(entry);
  }

  // The new entry takes the place of entry i, starting from a copy of it.
  void insert(const Input& input) { insert(ignorePlace(input)); }
  void insert(const InputAt& input) {
    if (count() == 0 || !roomForOneMore()) return;
    const int i = chooseEntry();
    if (i == 0) return;
    Entry entry = at(i);
    if (input(entry, i)) entries_.insert(entries_.begin() + (i - 1), std::move(entry));
  }

 private:
  static InputAt ignorePlace(const Input& input) {
    return [&input](Entry& entry, int) { return input(entry); };
  }
  Entry& at(int i) { return entries_[static_cast<size_t>(i - 1)]; }
  int chooseEntry() {
    return chooseField(count(), [this](int i) { return describe_(at(i)); });
  }

  std::vector<Entry>& entries_;
  Describe describe_;
  Input input_;
};

}  // namespace ledgra
