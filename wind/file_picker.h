#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wind/directory_service.h"
#include "wind/pick_list.h"

namespace ledgra {

// What pickFile ended with: a name (or "" when the user left the list), not
// enough memory to sort the directory, or more names than the list holds.
inline constexpr int kPickDone = 0;
inline constexpr int kPickNoMemory = 1;
inline constexpr int kPickTooManyNames = 2;

// Attribute bits of a directory search. Names starting with "." count as
// hidden; every other file is found whatever the mask.
inline constexpr int kAttrHidden = 0x02;
inline constexpr int kAttrDirectory = 0x10;
inline constexpr int kAnyAttributes = 63;

// The file chooser: a sorted list of the current directory with entries to
// go to another top directory, to type a name, and to walk up and down the
// tree. Walking changes only the directory listed, never the process's.
class FilePicker : public PickList {
 public:
  static constexpr int kMaxNames = 300;
  // The list shows at most this much of each name; the whole name is what
  // the picker returns.
  static constexpr size_t kTopicLength = 18;

  static constexpr std::string_view kChangeDrive = "! Chg Drive";
  static constexpr std::string_view kEnterName = "! Enter Name";
  static constexpr std::string_view kParentEntry = "../";

  // One name of a listing, and what choosing it does.
  enum class EntryKind { changeDrive, enterName, parent, directory, file };
  struct Entry {
    std::string text;  // as listed: a directory's name ends in "/"
    EntryKind kind = EntryKind::file;
    bool operator==(const Entry&) const = default;
  };

  explicit FilePicker(const DirectoryService& directories = diskDirectories());

  // PickList::init; maskOnly lists only the names matching the mask, without
  // the action entries and the parent; `attributes` picks what the search
  // finds beyond plain files (kAttrDirectory, kAttrHidden).
  void init(int x, int y, int rows, bool maskOnly, int attributes);

  // Lists only the files that `keep` accepts, in natural order (a number
  // within a name counts by its value, so "DAILY.T2" comes before
  // "DAILY.T10"), with the file named `first`, when it is listed, ahead of
  // every other entry. Directories and the action entries stay, so other
  // files are reached by walking or typing their name as usual.
  using FileFilter = std::function<bool(const std::string& name)>;
  void setFileFilter(FileFilter keep, std::string first = "");

  // Appends a topic cut to 18 characters; padded, " " + text + "  " cut to
  // 18 again.
  void addPaddedTopic(bool pad, std::string_view text);

  // Lists the process's current directory and runs the list until the user
  // picks a file, types a name at "! Enter Name" or leaves. `mask` is a
  // name pattern such as "/*.*" or "*" (what follows the last "/"; "*.*"
  // matches every name, as does an empty pattern). Sets `name` to the
  // picked file joined to the listed directory with one "/", or to the
  // typed text as typed, or "" when the user left; "" as well with the
  // statuses kPickNoMemory and kPickTooManyNames (more than 300 names, the
  // action entries and "../" counted), for which nothing is shown.
  int pickFile(std::string& name, std::string_view mask);

  // The directory being listed: absolute, without a trailing "/" except for
  // the root "/" itself.
  const std::string& currentDir() const { return currentDir_; }
  // The sorted names of the last listing.
  const std::vector<Entry>& dirNames() const { return dirNames_; }
  int dirNameCount() const { return static_cast<int>(dirNames_.size()); }

 private:
  // Reads and sorts the listing of currentDir into dirNames; a status.
  int readDirectory();
  // Runs the list of dirNames; the index of the chosen one, or -1.
  int listDirectory();
  // The list of top directories: "/" and the home directory; the chosen one
  // becomes currentDir.
  void changeDrive();
  // The "Enter file name :" dialog; false when the entry was cancelled.
  bool enterFileName(std::string& name);
  // Goes into a listed directory, or up for "../" (staying at "/").
  void walkTo(const Entry& entry);
  // Runs the list over topics already added; the chosen topic or 0.
  int runList();

  const DirectoryService* directories_;
  bool maskOnly_ = false;
  int searchAttributes_ = kAnyAttributes;
  FileFilter keep_;
  std::string first_;
  std::string fileMask_;
  std::string currentDir_;
  std::vector<Entry> dirNames_;
};

}  // namespace ledgra
