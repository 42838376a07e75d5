#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/editor_framework.h"

namespace ledgra {

// The four field actions of an editor on one list of entries. A new or
// changed entry is made by `input`, which starts from the entry it replaces
// or moves down (a fresh one when added), marks its columns and asks for
// whatever else the entry holds; when the user cancels, the list stays as
// it was.
template <class Entry>
class EntryListActions {
 public:
  using Describe = std::function<std::string(const Entry&)>;
  using Input = std::function<bool(Entry&)>;

  EntryListActions(std::vector<Entry>& entries, Describe describe, Input input)
      : entries_(entries), describe_(std::move(describe)), input_(std::move(input)) {}

  // Runs kActionAdd .. kActionInsert; other choices do nothing. Remove,
  // update and insert do nothing on an empty list; add and insert refuse an
  // entry beyond the 50 a record holds.
  void run(int action) {
    switch (action) {
      case kActionAdd: add(); break;
      case kActionRemove: remove(); break;
      case kActionUpdate: update(); break;
      case kActionInsert: insert(); break;
      default: break;
    }
  }

 private:
  int count() const { return static_cast<int>(entries_.size()); }
  Entry& at(int i) { return entries_[static_cast<size_t>(i - 1)]; }
  int chooseEntry() {
    return chooseField(count(), [this](int i) { return describe_(at(i)); });
  }

  void add() {
    if (!roomForEntry(count())) return;
    Entry entry{};
    if (input_(entry)) entries_.push_back(std::move(entry));
  }

  void remove() {
    if (count() == 0) return;
    const int i = chooseEntry();
    if (i != 0) entries_.erase(entries_.begin() + (i - 1));
  }

  void update() {
    if (count() == 0) return;
    const int i = chooseEntry();
    if (i == 0) return;
    Entry entry = at(i);
    if (input_(entry)) at(i) = std::move(entry);
  }

  // The new entry takes the place of entry i, starting from a copy of it.
  void insert() {
    if (count() == 0 || !roomForEntry(count())) return;
    const int i = chooseEntry();
    if (i == 0) return;
    Entry entry = at(i);
    if (input_(entry)) entries_.insert(entries_.begin() + (i - 1), std::move(entry));
  }

  std::vector<Entry>& entries_;
  Describe describe_;
  Input input_;
};

}  // namespace ledgra
