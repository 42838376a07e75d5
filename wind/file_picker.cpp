/*
 * Runs a directory browser on top of a pick list and returns the name the user picks or types.
 * pickFile repeats one round: it reads currentDir_ into dirNames_, shows the names as topics, and
 * either returns or changes currentDir_ and reads again. Topics are added in the order of
 * dirNames_, so a topic number less one is the index of its entry. The directory list and the list
 * of top directories share the inherited rows_, title_ and current_, so rows_ and title_ are put
 * back after a run and current_ is set before it.
 */
#include "wind/file_picker.h"

#include <fnmatch.h>

#include <algorithm>
#include <new>
#include <utility>

#include "wind/save_stack.h"

namespace ledgra {
namespace {

constexpr std::string_view kEnterNamePrompt = "Enter file name :";
// One space after the colon plus the 41 columns of the field.
constexpr int kNamePromptBlanks = 42;
// Counted from the window's left edge: frame, blank, the 17 characters of the prompt and a space.
constexpr int kNameFieldOffset = 20;
constexpr int kNameFieldWidth = 41;
constexpr int kNameDialogFrameStyle = 8;

// The name pattern of a mask: what follows its last "/".
std::string maskPattern(std::string_view mask) {
  const size_t slash = mask.rfind('/');
  return std::string(slash == std::string_view::npos ? mask : mask.substr(slash + 1));
}

// Shell-style wildcards, where a pattern ending in ".*" also matches the
// name without any extension, so "*.*" matches every name.
bool matchesPattern(const std::string& pattern, const std::string& name) {
  if (pattern.empty()) return true;
  if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
  if (pattern.size() < 2 || pattern.compare(pattern.size() - 2, 2, ".*") != 0) return false;
  // For "*.*" and the name "Zeta" the first match fails for want of a dot; cut to "*", the pattern
  // matches.
  const std::string withoutExtension = pattern.substr(0, pattern.size() - 2);
  return withoutExtension.empty() || ::fnmatch(withoutExtension.c_str(), name.c_str(), 0) == 0;
}

// "." and ".." do not count as hidden, so a search without hidden names can still come upon the
// parent.
bool isHidden(const std::string& name) { return name.size() > 1 && name[0] == '.' && name != ".."; }

// Drops trailing "/" characters, keeping the root "/".
std::string withoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir.empty() ? "/" : dir;
}

// Character-code order, except that runs of digits compare by their value.
bool naturalLess(const std::string& a, const std::string& b) {
  size_t i = 0;
  size_t j = 0;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      size_t endA = i;
      size_t endB = j;
      while (endA < a.size() && isDigit(a[endA])) ++endA;
      while (endB < b.size() && isDigit(b[endB])) ++endB;
      // Leading zeros aside, the longer run is the larger number.
      while (i + 1 < endA && a[i] == '0') ++i;
      while (j + 1 < endB && b[j] == '0') ++j;
      // With leading zeros skipped, the lengths settle 2 against 10 without converting to a
      // number, so long digit runs cannot overflow. Runs of equal length compare correctly as
      // text.
      if (endA - i != endB - j) return endA - i < endB - j;
      const int order = a.compare(i, endA - i, b, j, endB - j);
      if (order != 0) return order < 0;
      i = endA;
      j = endB;
      continue;
    }
    // Compared as unsigned, so bytes above 127 sort after ASCII even where char is signed.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  // The one that ends first is less. "T2" and "T02" both end here and count as equal, so the
  // stable sort leaves them in reading order.
  return a.size() - i < b.size() - j;
}

// dir must not be empty; pickFile ensures this by passing currentDir_ through withoutTrailingSlash
// before each listing.
std::string joinPath(const std::string& dir, std::string_view name) {
  return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
}

}  // namespace

// Keeps a pointer, so the directory service has to outlive the picker.
FilePicker::FilePicker(const DirectoryService& directories) : directories_(&directories) {}

void FilePicker::init(int x, int y, int rows, bool maskOnly, int attributes) {
  PickList::init(x, y, rows);
  maskOnly_ = maskOnly;
  searchAttributes_ = attributes;
}

void FilePicker::setFileFilter(FileFilter keep, std::string first) {
  keep_ = std::move(keep);
  first_ = std::move(first);
}

void FilePicker::addPaddedTopic(bool pad, std::string_view text) {
  std::string topic(text.substr(0, kTopicLength));
  // The leading blank costs one more character, so a long name shows its first 17.
  if (pad) topic = (" " + topic + "  ").substr(0, kTopicLength);
  addTopic(topic);
}

int FilePicker::pickFile(std::string& name, std::string_view mask) {
  fileMask_ = mask;
  currentDir_ = directories_->currentDirectory();
  for (;;) {
    // A cancelled name dialog may have left its draft here, which must not be returned if the user
    // then leaves the list.
    name.clear();
    currentDir_ = withoutTrailingSlash(currentDir_);
    const int status = readDirectory();
    // A listing is empty after a failed read or when a mask-only search finds nothing; otherwise
    // the action entries are in it.
    if (status != kPickDone || dirNames_.empty()) return status;
    const int savedRows = rows_;
    const int chosen = listDirectory();
    // listDirectory shrinks rows_ to a short listing; the next directory may need the full height
    // again.
    rows_ = savedRows;
    if (chosen < 0) return status;
    const Entry entry = dirNames_[static_cast<size_t>(chosen)];
    switch (entry.kind) {
      case EntryKind::changeDrive:
        changeDrive();
        break;
      case EntryKind::enterName:
        // A cancelled entry goes back to the listing.
        if (enterFileName(name)) return status;
        break;
      case EntryKind::parent:
      case EntryKind::directory:
        walkTo(entry);
        break;
      case EntryKind::file:
        name = joinPath(currentDir_, entry.text);
        return status;
    }
  }
}

int FilePicker::readDirectory() {
  dirNames_.clear();
  try {
    std::vector<Entry> names;
    bool tooMany = false;
    const auto handOver = [&](Entry entry) {
      if (static_cast<int>(names.size()) >= kMaxNames) {
        // Remembered apart, because returning false merely stops the search.
        tooMany = true;
        return false;
      }
      names.push_back(std::move(entry));
      return true;
    };
    if (!maskOnly_) {
      names.push_back({std::string(kChangeDrive), EntryKind::changeDrive});
      names.push_back({std::string(kEnterName), EntryKind::enterName});
    }
    const std::string pattern = maskPattern(fileMask_);
    bool parentListed = false;
    const auto found = [&](const DirectoryEntry& entry) {
      if (!matchesPattern(pattern, entry.name)) return true;
      if (entry.isDirectory && !(searchAttributes_ & kAttrDirectory)) return true;
      if (isHidden(entry.name) && !(searchAttributes_ & kAttrHidden)) return true;
      // The parent entry stands in every listing that found anything, also
      // at the root; a mask-only listing has it only when ".." matches.
      if (!parentListed && (!maskOnly_ || entry.name == "..")) {
        parentListed = true;
        if (!handOver({std::string(kParentEntry), EntryKind::parent})) return false;
      }
      // Both have done their part by bringing in "../" above and are not listed under their own
      // names.
      if (entry.name == "." || entry.name == "..") return true;
      if (entry.isDirectory) return handOver({entry.name + "/", EntryKind::directory});
      // Asked after the parent entry is added, so a directory whose files are all rejected still
      // offers the way up.
      if (keep_ && !keep_(entry.name)) return true;
      return handOver({entry.name, EntryKind::file});
    };
    directories_->forEachEntry(currentDir_, found);
    if (tooMany) return kPickTooManyNames;
    // Plain character-code order, a prefix first: "!" and "." sort early, so
    // the action entries and "../" normally lead.
    if (keep_) {
      std::stable_sort(names.begin(), names.end(),
                       [](const Entry& a, const Entry& b) { return naturalLess(a.text, b.text); });
      const auto first = std::find_if(names.begin(), names.end(), [&](const Entry& entry) {
        return entry.kind == EntryKind::file && entry.text == first_;
      });
      // Moves that one entry to the front and shifts those before it down by one, their order
      // unchanged.
      if (first != names.end()) std::rotate(names.begin(), first, first + 1);
    } else {
      std::stable_sort(names.begin(), names.end(), [](const Entry& a, const Entry& b) { return a.text < b.text; });
    }
    dirNames_ = std::move(names);
  } catch (const std::bad_alloc&) {
    dirNames_.clear();
    return kPickNoMemory;
  }
  return kPickDone;
}

int FilePicker::runList() {
  draw();
  select();
  // The topics are cleared after each run, because the next list appends its own from the start.
  const int chosen = current_;
  clearTopics();
  popSavedArea();
  return chosen;
}

int FilePicker::listDirectory() {
  current_ = 1;
  for (const Entry& entry : dirNames_) addPaddedTopic(true, entry.text);
  if (topicCount() < rows_) rows_ = topicCount();
  // Leaving the list gives 0, which becomes -1 for pickFile to recognise.
  return runList() - 1;
}

void FilePicker::changeDrive() {
  current_ = 1;
  const std::string savedTitle = title_;
  const int savedRows = rows_;
  title_ = "Drive";
  std::vector<std::string> places{"/"};
  const std::string home = directories_->homeDirectory();
  // A home directory of "/" is left out, as it is already the first place.
  if (!home.empty() && withoutTrailingSlash(home) != "/") places.push_back(withoutTrailingSlash(home));
  for (const std::string& place : places) addPaddedTopic(true, place);
  if (topicCount() < rows_) rows_ = topicCount();
  const int chosen = runList();
  // Leaving the list keeps currentDir_, so pickFile shows the same directory again.
  if (chosen > 0) currentDir_ = places[static_cast<size_t>(chosen - 1)];
  title_ = savedTitle;
  rows_ = savedRows;
}

bool FilePicker::enterFileName(std::string& name) {
  Window dialog(x_, y_, 1);
  dialog.setFrameStyle(kNameDialogFrameStyle);
  dialog.addTopic(std::string(kEnterNamePrompt) + std::string(kNamePromptBlanks, ' '));
  bool cancelled = false;
  dialog.inputDialog(name, cancelled, 1, kNameFieldOffset, kNameFieldWidth);
  return !cancelled;
}

void FilePicker::walkTo(const Entry& entry) {
  if (entry.kind == EntryKind::directory) {
    // The listed text ends in "/", which is cut off before joining: "sub/" in "/a" gives "/a/sub".
    currentDir_ = joinPath(currentDir_, std::string_view(entry.text).substr(0, entry.text.size() - 1));
    return;
  }
  const size_t slash = currentDir_.rfind('/');
  // "/a/b" becomes "/a"; in "/a" and "/" the last slash is the first character, so both give "/".
  currentDir_ = slash == 0 || slash == std::string::npos ? "/" : currentDir_.substr(0, slash);
}

}  // namespace ledgra
