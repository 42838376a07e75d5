// The file picker over temporary directory trees (and a small in-memory
// one for the root): sorted listings, walking the tree, the top
// directories, typed names and the 300-name limit.
#include "wind/file_picker.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The disk, seen from a chosen current and home directory; directories
// listed in `memory` are answered from there instead.
class TestDirectories : public DirectoryService {
 public:
  // Stands for the process's current directory, so a test can start the picker anywhere without
  // changing the real one.
  std::string current = "/";
  std::string home;
  // Keyed by the directory's path exactly as the picker asks for it, without a trailing "/" except
  // for the root.
  std::map<std::string, std::vector<DirectoryEntry>> memory;

  std::string currentDirectory() const override { return current; }
  std::string homeDirectory() const override { return home; }
  bool forEachEntry(const std::string& dir, const Visit& visit) const override {
    const auto listed = memory.find(dir);
    if (listed == memory.end()) return diskDirectories().forEachEntry(dir, visit);
    for (const auto& entry : listed->second) {
      // The visitor returns false to end the search, as the picker does once its list is full.
      if (!visit(entry)) break;
    }
    return true;
  }
};

// Gives each test its own directory tree and a picker that starts in it. A test records its user
// steps with step, choose and leave, and pick then plays them while pickFile runs, since pickFile
// does not return until the user has finished.
class FilePickerTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // The process id and the test's name keep tests that run at the same time out of each other's
    // trees.
    root_ = fs::temp_directory_path() /
            ("ledgra-picker-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An interrupted run with the same process id could have left files that would show up in the
    // listings.
    fs::remove_all(root_);
    fs::create_directories(root_);
    dirs_.current = root_.string();
    // The picker keeps a pointer to dirs_, which is declared before it and so is destroyed after
    // it.
    picker_.emplace(dirs_);
    picker_->init(8, 4, 10, false, kAnyAttributes);
    picker_->setTitle("Pick File");
    picker_->setFrameStyle(8);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the picker goes while the base fixture is still up.
    picker_.reset();
    fs::remove_all(root_);
    ToolkitTest::TearDown();
  }

  // Creates the directory and its parents as needed; each file holds its own name as content.
  void makeFiles(const fs::path& dir, const Names& names) {
    fs::create_directories(dir);
    for (const auto& name : names) std::ofstream(dir / name) << name;
  }

  Names listedNames() const {
    Names names;
    for (const auto& entry : picker_->dirNames()) names.push_back(entry.text);
    return names;
  }

  // Steps of the user, each run when the program next waits for input
  // after the keys of the step before have been read.
  void step(std::function<void()> body) { steps_.push_back(std::move(body)); }
  // A step at a listing: notes the directory listed and picks the entry
  // named `text` with Down and Enter.
  void choose(const std::string& text) {
    // The position is looked up when the step runs, as the listing does not exist when the test
    // records it. The text is captured by value because the caller's string may be gone by then.
    step([this, text] {
      listedDirs_.push_back(picker_->currentDir());
      const Names names = listedNames();
      const auto at = std::find(names.begin(), names.end(), text);
      ASSERT_NE(at, names.end()) << text;
      // A listing opens with its first entry current, so the index equals the number of Downs:
      // "../" at index 2 takes two.
      for (auto i = at - names.begin(); i > 0; --i) screen().pushKey(kbDown);
      screen().pushKey(kbEnter);
    });
  }
  // A step at a listing: notes the directory and leaves with Esc.
  void leave() {
    step([this] {
      listedDirs_.push_back(picker_->currentDir());
      screen().pushKey(kbEsc);
    });
  }

  // Runs pickFile through the steps given so far.
  int pick(std::string& name, std::string_view mask) {
    // The first step has to be waiting before pickFile starts asking for input.
    queueStep(0);
    return picker_->pickFile(name, mask);
  }

  fs::path root_;
  TestDirectories dirs_;
  std::optional<FilePicker> picker_;  // made once the console is there
  Names listedDirs_;

 private:
  // Queues one step at a time. Step i first pushes its keys and then the action for step i + 1,
  // which therefore runs after those keys are read; queuing all the steps at once would run them
  // ahead of the keys.
  void queueStep(size_t i) {
    if (i >= steps_.size()) return;
    screen().pushAction([this, i] {
      steps_[i]();
      queueStep(i + 1);
    });
  }

  std::vector<std::function<void()>> steps_;
};

// Covers how attributes and mask combine. With attributes 0 the directories and ".hidden" go, but
// the first plain file found still brings in "../". A mask that matches nothing brings in no
// parent, and in mask-only mode "*" matches ".." while "*.txt" does not.
TEST_F(FilePickerTest, ListingIsSortedByCharacterCodeAfterTheActionEntries) {
  makeFiles(root_, {"b.txt", "a.txt", "A.TXT", ".hidden", "Zeta"});
  fs::create_directories(root_ / "sub");
  fs::create_directories(root_ / "Data");
  // A link to a directory is expected as a directory, "link/".
  fs::create_symlink(root_ / "sub", root_ / "link");
  const struct {
    const char* name;
    bool maskOnly;
    int attributes;
    const char* mask;
    Names expected;
  } cases[] = {
      {"every name", false, kAnyAttributes, "/*.*",
       {"! Chg Drive", "! Enter Name", "../", ".hidden", "A.TXT", "Data/", "Zeta", "a.txt", "b.txt", "link/",
        "sub/"}},
      {"no hidden names", false, kAnyAttributes & ~kAttrHidden, "*",
       {"! Chg Drive", "! Enter Name", "../", "A.TXT", "Data/", "Zeta", "a.txt", "b.txt", "link/", "sub/"}},
      {"plain files only", false, 0, "/*.*", {"! Chg Drive", "! Enter Name", "../", "A.TXT", "Zeta", "a.txt", "b.txt"}},
      {"a mask, case-sensitive", false, kAnyAttributes, "/*.txt", {"! Chg Drive", "! Enter Name", "../", "a.txt", "b.txt"}},
      {"a mask that finds nothing", false, kAnyAttributes, "/*.none", {"! Chg Drive", "! Enter Name"}},
      {"mask only", true, kAnyAttributes, "/*.txt", {"a.txt", "b.txt"}},
      {"mask only with the parent", true, kAnyAttributes, "/*",
       {"../", ".hidden", "A.TXT", "Data/", "Zeta", "a.txt", "b.txt", "link/", "sub/"}},
  };
  for (const auto& c : cases) {
    picker_->init(8, 4, 10, c.maskOnly, c.attributes);
    // Queued before the call, which would otherwise have no key to end the list.
    screen().pushKey(kbEsc);
    std::string name = "old";
    EXPECT_EQ(picker_->pickFile(name, c.mask), kPickDone) << c.name;
    EXPECT_EQ(name, "") << c.name;
    EXPECT_EQ(listedNames(), c.expected) << c.name;
    EXPECT_EQ(saveStack().count(), 0) << c.name;
  }
}

// "job.T2" precedes "job.T02b" because both numbers are 2 and the trailing b then makes the second
// name the longer one; "job.T10" follows by value. The directory "older/" stays, as the filter is
// asked about files alone.
TEST_F(FilePickerTest, AFilterKeepsItsFilesInNaturalOrderWithTheFirstNameAhead) {
  makeFiles(root_, {"job.T10", "job.T2", "job.T1", "notes.txt", "Ledgra.tu", "job.T02b"});
  fs::create_directories(root_ / "older");
  const auto keep = [](const std::string& name) { return name != "notes.txt"; };
  const struct {
    const char* name;
    std::string first;
    Names expected;
  } cases[] = {
      {"the first name listed", "Ledgra.tu",
       {"Ledgra.tu", "! Chg Drive", "! Enter Name", "../", "job.T1", "job.T2", "job.T02b", "job.T10", "older/"}},
      {"the first name missing", "Ledgra.srt",
       {"! Chg Drive", "! Enter Name", "../", "Ledgra.tu", "job.T1", "job.T2", "job.T02b", "job.T10", "older/"}},
  };
  for (const auto& c : cases) {
    picker_->setFileFilter(keep, c.first);
    screen().pushKey(kbEsc);
    std::string name;
    EXPECT_EQ(picker_->pickFile(name, "/*.*"), kPickDone) << c.name;
    EXPECT_EQ(listedNames(), c.expected) << c.name;
  }
  // Enter on the first line picks it.
  picker_->setFileFilter(keep, "Ledgra.tu");
  // One Enter without a Down is enough, since the named file has been moved to the top line.
  screen().pushKey(kbEnter);
  std::string name;
  picker_->pickFile(name, "/*.*");
  EXPECT_EQ(name, (root_ / "Ledgra.tu").string());
}

TEST_F(FilePickerTest, ListIsDrawnPaddedUnderItsTitleWithAsManyRowsAsNames) {
  makeFiles(root_, {"one"});
  std::vector<std::string> shown;
  step([&] {
    // The window is 19 columns wide, from the 15 of " ! Enter Name  " with a blank and a frame on
    // both sides, so the 22 columns read end in three background dots. Rows 4 to 9 are the title,
    // four names and the bottom frame.
    shown = screen().utf8Region(8, 4, 29, 9);
    screen().pushKey(kbEsc);
  });
  std::string name;
  pick(name, "/*.*");
  EXPECT_EQ(shown, (Names{"╓─── Pick File ───╖...",
                          "║  ! Chg Drive    ║...", "║  ! Enter Name   ║...",
                          "║  ../            ║...", "║  one            ║...",
                          "╙" + repeated("─", 17) + "╜..."}));
  EXPECT_EQ(picker_->rows(), 10);  // given back after the listing
}

// The path grows by one name per directory entered and loses one at "../", so the second visit to
// "sub/" must list the same path as the first.
TEST_F(FilePickerTest, WalksIntoDirectoriesAndBackAndReturnsTheFullName) {
  makeFiles(root_ / "sub" / "deeper", {"file.dat"});
  choose("sub/");
  choose("../");
  choose("sub/");
  choose("deeper/");
  choose("file.dat");
  std::string name;
  EXPECT_EQ(pick(name, "/*.*"), kPickDone);
  EXPECT_EQ(name, (root_ / "sub" / "deeper" / "file.dat").string());
  const std::string top = root_.string();
  EXPECT_EQ(listedDirs_, (Names{top, top + "/sub", top, top + "/sub", top + "/sub/deeper"}));
  EXPECT_EQ(dirs_.current, top);  // the process's directory is never changed
}

TEST_F(FilePickerTest, TheRootListsItselfAsItsParentAndJoinsWithOneSlash) {
  dirs_.current = "/";
  // The root is answered from memory because the contents of the real one differ between machines.
  dirs_.memory["/"] = {{".", true}, {"..", true}, {"DATA", true}, {"boot.cfg", false}};
  dirs_.memory["/DATA"] = {{".", true}, {"..", true}};
  // Choosing "../" at the root lists the root again, hence the two "/" at the start of
  // listedDirs_. From "/DATA" the same entry leads back to "/".
  choose("../");
  choose("DATA/");
  choose("../");
  choose("boot.cfg");
  std::string name;
  EXPECT_EQ(pick(name, "/*.*"), kPickDone);
  EXPECT_EQ(name, "/boot.cfg");
  EXPECT_EQ(listedDirs_, (Names{"/", "/", "/DATA", "/"}));
}

// The two action entries and "../" take three of the 300 places, so 297 files just fit and the
// 298th is refused.
TEST_F(FilePickerTest, MoreThan297FilesAreTooManyToList) {
  const struct {
    int files;
    int status;
  } cases[] = {{297, kPickDone}, {298, kPickTooManyNames}, {1000, kPickTooManyNames}};
  for (const auto& c : cases) {
    fs::remove_all(root_);
    Names names;
    for (int i = 0; i < c.files; ++i) names.push_back(std::string("f").append(std::to_string(i)));
    makeFiles(root_, names);
    // Esc is queued just for the listing that is shown; with too many names no list opens to read
    // it, and the script has to be empty at the end.
    if (c.status == kPickDone) screen().pushKey(kbEsc);
    std::string name = "old";
    EXPECT_EQ(picker_->pickFile(name, "/*.*"), c.status) << c.files;
    EXPECT_EQ(name, "") << c.files;
    // A refused listing leaves no names behind, not the first 300.
    EXPECT_EQ(picker_->dirNameCount(), c.status == kPickDone ? 300 : 0) << c.files;
    EXPECT_EQ(screen().scriptLeft(), 0u);
  }
}

TEST_F(FilePickerTest, LongNamesAreCutInTheListOnly) {
  const std::string longName = "a-very-long-file-name-for-testing.txt";
  // The two names share their first 17 characters, so their rows look the same and the result
  // shows that the entry, not the visible text, is returned.
  makeFiles(root_, {longName, "a-very-long-file-name-for-other.txt"});
  std::string shownRow;
  // Pushes no keys, so the choose step after it works on the same listing. Row 8 is the fourth
  // line, below the action entries and "../".
  step([&] { shownRow = screen().utf8Text(10, 8, 18); });
  choose(longName);
  std::string name;
  EXPECT_EQ(pick(name, "*"), kPickDone);
  EXPECT_EQ(shownRow, " a-very-long-file-");
  EXPECT_EQ(name, root_.string() + "/" + longName);
}

TEST_F(FilePickerTest, ChangeDriveOffersTheRootAndTheHomeDirectory) {
  makeFiles(root_ / "home", {"notes.txt"});
  // The "/" at the end must be gone from the directory listed later.
  dirs_.home = (root_ / "home").string() + "/";
  dirs_.current = (root_ / "elsewhere").string();  // cannot be read
  std::vector<std::string> drives;
  std::string driveTitle;
  choose("! Chg Drive");
  step([&] {
    driveTitle = screen().utf8Text(8, 4, 22);
    drives = screen().utf8Region(10, 5, 9 + static_cast<int>(FilePicker::kTopicLength), 7);
    // The list holds "/" and then the home directory, so one Down reaches home.
    screen().pushKeys({kbDown, kbEnter});
  });
  choose("notes.txt");
  std::string name;
  EXPECT_EQ(pick(name, "/*.*"), kPickDone);
  EXPECT_EQ(name, (root_ / "home" / "notes.txt").string());
  EXPECT_EQ(listedDirs_, (Names{dirs_.current, (root_ / "home").string()}));
  EXPECT_EQ(driveTitle, "╓" + repeated("─", 6) + " Drive " + repeated("─", 7) + "╖");
  // Built by the picker's own rule, a leading blank and a cut at 18 characters, because the length
  // of the temporary path is not fixed.
  const std::string homeShown = (" " + (root_ / "home").string()).substr(0, FilePicker::kTopicLength);
  EXPECT_EQ(drives, (Names{" /" + std::string(16, ' '), homeShown, repeated("─", 18)}));
  // The "Drive" title and the two-row height were borrowed for that list and must be given back.
  EXPECT_EQ(picker_->title(), "Pick File");
  EXPECT_EQ(picker_->rows(), 10);
}

TEST_F(FilePickerTest, AnUnreadableDirectoryListsTheActionEntries) {
  dirs_.current = (root_ / "missing").string();
  leave();
  std::string name;
  EXPECT_EQ(pick(name, "/*.*"), kPickDone);
  // No "../" is listed, because it comes with the first entry found and here there is none.
  EXPECT_EQ(listedNames(), (Names{"! Chg Drive", "! Enter Name"}));
}

TEST_F(FilePickerTest, MaskOnlyListingThatFindsNothingShowsNothing) {
  picker_->init(8, 4, 10, true, kAnyAttributes);
  std::string name = "old";
  // No key is queued, as pickFile returns before it draws a list.
  EXPECT_EQ(picker_->pickFile(name, "/*.none"), kPickDone);
  EXPECT_EQ(name, "");
  EXPECT_EQ(picker_->dirNameCount(), 0);
}

// The first visit types "draft" and cancels, which brings the listing back and must drop the
// draft. The second visit types a name that is returned without being joined to the directory.
TEST_F(FilePickerTest, EnterNameReturnsTheTypedTextAndEscGoesBackToTheList) {
  makeFiles(root_, {"x"});
  std::string dialogRow;
  choose("! Enter Name");
  step([&] {
    // The dialog opens at the picker's own corner; its 63 columns are the 59 of prompt and field
    // with a blank and a frame on both sides.
    dialogRow = screen().utf8Text(8, 5, 63);
    screen().pushText("draft");
    screen().pushKey(kbEsc);
  });
  choose("! Enter Name");
  // The "\r" ends the field as Enter does.
  step([&] { screen().pushText("New File.txt\r"); });
  std::string name;
  EXPECT_EQ(pick(name, "/*.*"), kPickDone);
  EXPECT_EQ(name, "New File.txt");  // as typed: no directory, no upper case
  EXPECT_EQ(dialogRow, "║ Enter file name : " + std::string(41, '_') + " ║");
  // Two listings were shown, one before each dialog.
  EXPECT_EQ(listedDirs_.size(), 2u);
  EXPECT_EQ(saveStack().count(), 0);
}

}  // namespace
}  // namespace ledgra
