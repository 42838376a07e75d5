// The colour setup program driven headlessly: the colour menu cycling the
// colours and showing them at once, the main menu over an existing file,
// saving, leaving with Esc, and a malformed file.
#include "setup/setup_program.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime_error.h"
#include "wind/keys.h"
#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using Keys = std::vector<KeyCode>;

// What a save writes when no file was there: the six starting colours, one to a line, then an
// empty seventh line.
constexpr const char* kFactoryFile = "11\r\n1\r\n1\r\n7\r\n14\r\n5\r\n\r\n";
// The whole 80-column row: two frame characters, 9 and 11 blanks, and the 58 characters of the
// prompt.
const std::string kColorPromptRow = std::string("║") + std::string(9, ' ') +
                                    "Select colors for Zelvor system. Select \"7\" to save colors" +
                                    std::string(11, ' ') + "║";

// Zero times gives no keys, so saveColorsFrom(7) is Enter alone. A negative count would turn into
// a huge size.
Keys repeated(KeyCode key, int times) { return Keys(static_cast<size_t>(times), key); }

Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// From an item of the colour menu down to " 7 - save color selections ".
Keys saveColorsFrom(int item) { return repeated(kbDown, 7 - item) + Keys{kbEnter}; }

// Runs the program over a directory of its own. Keys and screen checks are queued first and take
// effect only once runSetup asks for input, so a test reads in the order the user would act.
class SetupTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // Process id and test name together keep tests that run at the same time out of each other's
    // files.
    dir_ = fs::temp_directory_path() / ("ledgra-setup-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left by an earlier process with the same id could still hold a file, and the
    // tests that start without one would then open the main menu.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    ToolkitTest::TearDown();
  }

  std::string path() const { return (dir_ / "zelvor.cfg").string(); }
  // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end of
  // the statement, so the bytes are on disk before the program reads them.
  void writeFile(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
  // A missing file reads as an empty string, so a test that must tell the two apart asks
  // fs::exists.
  std::string readFile() const {
    std::ifstream in(path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  void script(const Keys& keys) {
    for (const KeyCode key : keys) screen().pushKey(key);
  }
  // The script must be used up exactly: keys left over mean that the program ended earlier than
  // the test expects.
  void runToTheEnd() {
    EXPECT_EQ(runSetup(path()), 0);
    EXPECT_EQ(screen().scriptLeft(), 0u);
    EXPECT_EQ(screen().utf8Row(12), std::string(80, ' '));  // cleared at the end
  }

  // The attribute of the colour menu's top-left frame corner and of its
  // first item's text, as shown when the program next waits.
  void noteColorMenu(std::vector<std::pair<int, int>>& seen) {
    // The action takes its place among the queued keys and sees the screen as the keys before it
    // left it. It holds `seen` by reference, so the vector must outlive the run.
    screen().pushAction([&] { seen.emplace_back(screen().attrAt(25, 7), screen().attrAt(27, 8)); });
  }

  fs::path dir_;
};

// The first note comes before any key. The later ones follow one change each, so a colour that was
// redrawn only on leaving the menu would fail here.
TEST_F(SetupTest, WithoutAFileTheColourMenuCyclesTheColoursShownAtOnceAndSaves) {
  std::vector<std::pair<int, int>> seen;
  std::string titleRow;
  std::string promptRow;
  std::string itemRow;
  std::pair<int, int> backdrop;
  screen().pushAction([&] {
    titleRow = screen().utf8Row(2);
    promptRow = screen().utf8Row(24);
    itemRow = screen().utf8Text(25, 8, 26);
    backdrop = {screen().charAt(1, 12), screen().attrAt(1, 12)};
  });
  noteColorMenu(seen);
  script({kbEnter});  // border foreground 11 -> 12
  noteColorMenu(seen);
  script({kbDown, kbEnter});  // border background 1 -> 2
  noteColorMenu(seen);
  // Two steps down from item 2 reach item 4. Its value 7 is the last background, so one press
  // wraps it to 0.
  script({kbDown, kbDown, kbEnter});  // text background 7 -> 0
  noteColorMenu(seen);
  script(saveColorsFrom(4));
  runToTheEnd();
  EXPECT_EQ(titleRow, std::string("║") + std::string(21, ' ') + " Zelvor Installation Program 2.0a  " +
                          std::string(22, ' ') + "║");
  EXPECT_EQ(backdrop, (std::pair<int, int>{0xB1, 0x07}));
  EXPECT_EQ(promptRow, kColorPromptRow);
  EXPECT_EQ(itemRow, "║  1 - border foreground  ");
  // Frame corner, then the first item: highlighted while it is current.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                      {makeAttr(11, 1), makeAttr(14, 5)},
                      {makeAttr(12, 1), makeAttr(14, 5)},
                      {makeAttr(12, 2), makeAttr(1, 7)},
                      {makeAttr(12, 2), makeAttr(1, 0)},
                  }));
  EXPECT_EQ(readFile(), "12\r\n2\r\n1\r\n0\r\n14\r\n5\r\n\r\n");
}

TEST_F(SetupTest, ColoursCycleThroughSixteenForegroundsAndEightBackgrounds) {
  // Odd items are foregrounds and wrap after 15; even ones are backgrounds and wrap after 7, so 1
  // plus 7 presses gives 0. A background already above 7 goes on to 15 first: 9 gives 10 after one
  // press, 15 after six and 0 after seven. A foreground of 20 drops to 0 at the first press.
  const struct {
    int item;
    int presses;
    int from;  // the value in the file before
    int expected;
  } cases[] = {
      {1, 16, 11, 11}, {2, 8, 1, 1}, {2, 7, 1, 0},  {3, 15, 1, 0}, {5, 2, 14, 0},
      {6, 3, 5, 0},    {4, 1, 9, 10}, {4, 6, 9, 15}, {4, 7, 9, 0},  {1, 1, 20, 0},
  };
  for (const auto& c : cases) {
    std::array<int, 6> values{11, 1, 1, 7, 14, 5};
    // Just the value under test differs from the starting colours, so a press that reached a
    // neighbouring item would show in the file.
    values[static_cast<size_t>(c.item - 1)] = c.from;
    std::string file;
    for (const int value : values) file += std::to_string(value) + "\r\n";
    writeFile(file + "keep\r\n");
    // Main menu: " 2 - Screen Colors ", the presses, save the colours, then
    // " 1 - Save changes".
    script(Keys{kbDown, kbEnter} + repeated(kbDown, c.item - 1) + repeated(kbEnter, c.presses) +
           saveColorsFrom(c.item) + Keys{kbHome, kbEnter});
    runToTheEnd();
    values[static_cast<size_t>(c.item - 1)] = c.expected;
    std::string expected;
    for (const int value : values) expected += std::to_string(value) + "\r\n";
    EXPECT_EQ(readFile(), expected + "keep\r\n") << "item " << c.item << " x" << c.presses;
  }
}

TEST_F(SetupTest, WithoutAFileEscWritesNothing) {
  // Enter changes a colour first, so there is something to lose when Esc leaves.
  script({kbEnter, kbEsc});
  runToTheEnd();
  EXPECT_FALSE(fs::exists(path()));
}

TEST_F(SetupTest, WithAFileTheMainMenuComesFirstAndEscLeavesTheFileAlone) {
  // Leading blanks, a word after the number, a bare line feed and an overlong last line: a rewrite
  // would alter these, so equal bytes at the end show that nothing was written.
  const std::string odd = "  9 blue\n1\r\n2\r\n3\r\n4\r\n5\r\nreserved-and-long\r\n";
  writeFile(odd);
  std::string promptRow;
  std::vector<std::string> menuRows;
  screen().pushAction([&] {
    promptRow = screen().utf8Row(24);
    menuRows = screen().utf8Region(27, 6, 45, 7);
  });
  // Into the colour menu and out with Esc: the main menu is back.
  script({kbDown, kbEnter, kbEnter, kbEsc});
  screen().pushAction([&] { menuRows.push_back(screen().utf8Text(27, 6, 19)); });
  script({kbEsc});
  runToTheEnd();
  EXPECT_EQ(promptRow, std::string("║") + std::string(14, ' ') + "Select item to change. Select \"1\" to save changes" +
                           std::string(15, ' ') + "║");
  EXPECT_EQ(menuRows, (std::vector<std::string>{" 1 - Save changes  ", " 2 - Screen Colors ", " 1 - Save changes  "}));
  EXPECT_EQ(readFile(), odd);
}

// Esc in the colour menu goes back without undoing, so the change made there is still written by
// the main menu. The seventh line is cut to 10 characters: "reserved-and-long" becomes
// "reserved-a".
TEST_F(SetupTest, ChangesKeptFromTheColourMenuAreSavedWithTheReservedLineCut) {
  writeFile("3\r\n4\r\n5\r\n6\r\n7\r\n0\r\nreserved-and-long\r\n");
  std::vector<std::pair<int, int>> seen;
  script({kbDown, kbEnter});  // " 2 - Screen Colors "
  noteColorMenu(seen);        // in the file's colours
  script({kbDown, kbDown, kbEnter, kbEsc});  // text foreground 5 -> 6, then Esc
  script({kbHome, kbEnter});                 // " 1 - Save changes"
  runToTheEnd();
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{makeAttr(3, 4), makeAttr(7, 0)}}));
  EXPECT_EQ(readFile(), "3\r\n4\r\n6\r\n6\r\n7\r\n0\r\nreserved-a\r\n");
}

// The screen kind decides the starting colours only when there is no file; colours read from a
// file are shown as they are.
TEST_F(SetupTest, OnAMonochromeScreenTheColoursAreStillShownAndEdited) {
  useConsole(7, false);
  script(saveColorsFrom(1));  // no file: the monochrome defaults are saved
  runToTheEnd();
  EXPECT_EQ(readFile(), "15\r\n0\r\n7\r\n0\r\n0\r\n7\r\n\r\n");
  writeFile("3\r\n4\r\n5\r\n6\r\n7\r\n0\r\n\r\n");
  std::vector<std::pair<int, int>> seen;
  script({kbDown, kbEnter});
  noteColorMenu(seen);
  // The first Esc leaves the colour menu, the second the main menu.
  script(Keys{kbEsc, kbEsc});
  runToTheEnd();
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{makeAttr(3, 4), makeAttr(7, 0)}}));
}

TEST_F(SetupTest, AFileOfSixLinesGetsAnEmptySeventh) {
  writeFile("1\n2\n3\n4\n5\n6\n");
  // The main menu opens on its save item, so Enter alone rewrites the file, with CR LF line ends.
  script({kbEnter});
  runToTheEnd();
  EXPECT_EQ(readFile(), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\r\n");
}

TEST_F(SetupTest, ALineWithoutANumberIsRuntimeError106AndNothingIsWritten) {
  const std::string bad = "11\r\nblue\r\n1\r\n7\r\n14\r\n5\r\n\r\n";
  writeFile(bad);
  try {
    // No keys are queued, because the error must come before the program waits for one.
    runSetup(path());
    // ADD_FAILURE does not return, so the file is still compared below.
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kInvalidNumericFormat);
  }
  EXPECT_EQ(readFile(), bad);
}

TEST_F(SetupTest, AnEmptyFileCountsAsMissing) {
  writeFile("");
  // These keys fit the colour menu alone: the empty file must lead straight to it, not to the main
  // menu.
  script(saveColorsFrom(1));
  runToTheEnd();
  EXPECT_EQ(readFile(), kFactoryFile);
}

}  // namespace
}  // namespace ledgra
