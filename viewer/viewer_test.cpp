// The viewer run headless on real files: what it shows, the message for a
// name that names no file, the configured colours, and how it ends.
#include "viewer/viewer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/console/cp437.h"
#include "platform/runtime_error.h"
#include "tests/support/program_runner.h"
#include "viewer/viewer_window.h"
#include "wind/screen.h"
#include "wind/toolkit_fixture.h"

namespace ledgra {
namespace {

using testing::TempDir;

constexpr uint8_t kShade = 177;
constexpr uint8_t kVertical = 0xBA;

std::string numberedLines(int count, const char* lineEnd = "\r\n") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "row " + std::to_string(i) + lineEnd;
  return text;
}

std::string padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The status of the viewer's bottom frame row, as much as fits before the
// corner.
std::string expectedStatus(const std::string& line, const std::string& name) {
  return (" Ln " + line + " Col   1  FileName : " + name).substr(0, 75);
}

// The screen as the viewer showed it at one moment.
struct Snapshot {
  std::vector<std::string> rows;
  uint8_t frameAttr = 0;
  uint8_t textAttr = 0;
  uint8_t messageAttr = 0;
};

// Drives viewFile by queueing everything beforehand: it returns only after a closing key, so the
// screen has to be copied into `shot_` by an action placed among the keys. The checks read `shot_`
// afterwards, when the live screen is already cleared.
class ViewerTest : public ToolkitTest {
 protected:
  // Queues a look at the screen, then the keys that follow it.
  void snapshotThen(HeadlessConsole& console, std::initializer_list<KeyCode> keys) {
    // The console is held by reference and must still exist when the action runs. The copy shows
    // the effect of the keys queued before it, not of those after.
    console.pushAction([this, &console] {
      shot_.rows = console.region(1, 1, 80, 25);
      // Column 1 of row 2 lies on the window's frame and column 3 is its first text column; column
      // 10 of row 12 is the first letter of the message.
      shot_.frameAttr = console.attrAt(1, 2);
      shot_.textAttr = console.attrAt(3, 2);
      shot_.messageAttr = console.attrAt(10, 12);
    });
    console.pushKeys(keys);
  }

  // Light grey on black is 0x07, looked at in column 1 of each row. The save stack must be empty,
  // or a window has left its saved area behind.
  void expectClearedScreen() {
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(screen().rowText(row), std::string(80, ' ')) << row;
      EXPECT_EQ(screen().attrAt(1, row), 0x07) << row;
    }
    EXPECT_EQ(saveStack().count(), 0);
  }

  const std::string& row(int n) const { return shot_.rows.at(static_cast<size_t>(n - 1)); }
  // As much of the status row as `expected` covers.
  std::string statusOf(const std::string& expected) const { return row(25).substr(4, expected.size()); }
  // The text area's columns of a screen row.
  std::string textOf(int n) const { return row(n).substr(2, 76); }

  TempDir dir_;
  Snapshot shot_;
  std::vector<std::string> pagedRows_;
};

TEST_F(ViewerTest, ShowsTheFileUnderItsTitleWithTheNameInTheStatus) {
  dir_.write("data.txt", numberedLines(30));
  const std::string name = dir_.file("data.txt");
  snapshotThen(screen(), {kbPgDn, kbPgDn});
  screen().pushAction([this] { pagedRows_ = screen().region(3, 2, 78, 24); });
  screen().pushKey(kbEsc);
  viewFile(name);

  EXPECT_EQ(row(1).substr(33, 13), " ZvView 2.0a ");
  // The casts matter where char is signed: 0xD6 would otherwise be compared as a negative number.
  EXPECT_EQ(static_cast<uint8_t>(row(1)[0]), 0xD6);
  EXPECT_EQ(static_cast<uint8_t>(row(2)[0]), kVertical);
  EXPECT_EQ(static_cast<uint8_t>(row(2)[79]), kVertical) << "the full 80 columns for short lines";
  for (int i = 1; i <= 23; ++i) EXPECT_EQ(textOf(i + 1), padded("row " + std::to_string(i), 76));
  EXPECT_EQ(statusOf(expectedStatus("   1", name)), expectedStatus("   1", name));
  // PgDn twice: to the bottom row, then the rest of the file.
  ASSERT_EQ(pagedRows_.size(), 23u);
  for (int i = 0; i < 23; ++i) {
    EXPECT_EQ(pagedRows_[static_cast<size_t>(i)], padded(i < 7 ? "row " + std::to_string(24 + i) : "", 76));
  }
  expectClearedScreen();
}

// Two files are asked for in two spellings each, which needs a file system that tells upper from
// lower case. Esc closes the viewer and the message box alike, so one key script serves both
// outcomes.
TEST_F(ViewerTest, TheNameIsUsedAsGiven) {
  dir_.write("data.txt", "lower\n");
  dir_.write("Mixed.Txt", "mixed\n");
  struct Case {
    std::string name;
    bool shown;
  } const cases[] = {
      {"data.txt", true}, {"DATA.TXT", false}, {"Mixed.Txt", true}, {"mixed.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, false);
    snapshotThen(screen(), {kbEsc});
    viewFile(dir_.file(c.name));
    EXPECT_EQ(row(12).find("Input file not found.") != std::string::npos, !c.shown);
    expectClearedScreen();
  }
}

TEST_F(ViewerTest, NameOfNoFileGetsTheMessageOverTheShadedScreen) {
  struct Case {
    const char* name;
    int videoMode;
    std::string path;
    uint8_t attr;
  } const cases[] = {
      {"a missing file in colour", 3, "missing.txt", 0x4F},
      {"a missing file in monochrome", 7, "missing.txt", 0x70},
      {"a directory", 3, "", 0x4F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessConsole& console = useConsole(c.videoMode, false);
    // Enter comes before the snapshot, so the picture also proves that it leaves the box open.
    // Down adds the second chirp and PgDn closes.
    screen().pushKey(kbEnter);
    snapshotThen(console, {kbDown, kbPgDn});
    viewFile(c.path.empty() ? dir_.path().string() : dir_.file(c.path));
    EXPECT_EQ(console.bellCount(), 2) << "keys other than PgDn, Esc and the right button chirp";
    EXPECT_EQ(row(1), std::string(80, static_cast<char>(kShade)));
    // Index 7 is column 8, where the box begins; its 25 columns are two frame characters and 23
    // between them. A screen row holds one CP437 byte per column, hence the conversion after the
    // cut.
    EXPECT_EQ(cp437ToUtf8(row(10).substr(7, 25)), "╓" + repeated("─", 23) + "╖");
    EXPECT_EQ(cp437ToUtf8(row(12).substr(7, 25)), "║ Input file not found. ║");
    EXPECT_EQ(cp437ToUtf8(row(15).substr(7, 25)), "║   PgDn to continue    ║");
    // Column 6 still has the shade while columns 7 and 8 are blank: the shadow starts one column
    // left of the box.
    EXPECT_EQ(cp437ToUtf8(row(17).substr(5, 3)), "▒  ") << "the shadow";
    EXPECT_EQ(shot_.messageAttr, c.attr);
    expectClearedScreen();
  }
}

// Lines of any length are shown to their end: End, Right and the word keys
// reach the last column of the longest line, and the status counts on.
TEST_F(ViewerTest, LongLinesAreShownToTheirEnd) {
  std::string letters;
  for (int i = 0; i < 5000; ++i) letters += static_cast<char>('a' + i % 26);
  std::string words;  // "w0001 w0002 ..." : word n starts at column 6n - 5
  // The zeros pad the number to four digits, so that a word and its blank take 6 columns: word 80
  // starts at 6 * 80 - 5 = 475.
  for (int i = 1; i <= 80; ++i) words += "w" + std::string(4 - std::to_string(i).size(), '0') + std::to_string(i) + " ";
  words.pop_back();  // 479 characters, the last word at 475
  const std::string file = letters.substr(0, 300) + "\r\n" + letters + "\r\nshort\r\n" + words + "\r\n";
  // The text area is 76 columns wide and the expected text ends at the cursor column: with the
  // cursor at 300 it shows columns 225 to 300, so substr starts at 224. Two steps further right it
  // starts at 226, with 74 letters and two blanks.
  const struct {
    const char* name;
    std::vector<KeyCode> keys;  // then
    KeyCode repeatedKey;        // so many times
    int repeats;
    std::string status;  // " Ln ... Col ..."
    int row;             // of the text area
    std::string shown;   // at the start of that row
  } cases[] = {
      {"End on a 300-character line", {kbEnd}, kbEnd, 0, " Ln    1 Col 300", 1, letters.substr(224, 76)},
      {"Right past its end goes on towards the longest line's end", {kbEnd}, kbRight, 2, " Ln    1 Col 302", 1,
       letters.substr(226, 74) + "  "},
      {"End on a 5,000-character line", {kbDown, kbEnd}, kbEnd, 0, " Ln    2 Col 5000", 2, letters.substr(4924, 76)},
      {"Right stops at the last column of the longest line", {}, kbRight, 5100, " Ln    1 Col 5000", 2,
       letters.substr(4924, 76)},
      {"Ctrl+Right reaches the last word", {kbDown, kbDown, kbDown}, kbCtrlRight, 79, " Ln    4 Col 475", 4,
       words.substr(399, 76)},
      {"Ctrl+Left from the end goes back a word", {kbDown, kbDown, kbDown, kbEnd}, kbCtrlLeft, 1, " Ln    4 Col 469", 4,
       words.substr(393, 76)},
  };
  dir_.write("long.txt", file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useConsole(3, false);
    for (const KeyCode key : c.keys) screen().pushKey(key);
    for (int i = 0; i < c.repeats; ++i) screen().pushKey(c.repeatedKey);
    snapshotThen(screen(), {kbEsc});
    viewFile(dir_.file("long.txt"));
    EXPECT_EQ(row(25).substr(4, c.status.size()), c.status);
    EXPECT_EQ(textOf(c.row + 1), c.shown);
  }
}

// Both names pass namedFileExists, so the window opens and no message box appears. The socket then
// fails in openSource, which returns null and leaves the window without lines.
TEST_F(ViewerTest, EmptyAndUnreadableFilesShowAnEmptyWindow) {
  dir_.write("empty.txt", "");
  // A socket is a name that exists, is no directory, and cannot be opened.
  const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketFd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketName = dir_.file("held.txt");
  ASSERT_LT(socketName.size(), sizeof address.sun_path);
  // copy writes no terminating zero; the zeroed structure provides it, and the strict length check
  // above keeps room for it.
  socketName.copy(address.sun_path, socketName.size());
  ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    const char* file;
  } const cases[] = {{"empty.txt"}, {"held.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    useConsole(3, true);
    screen().pushKeys({kbDown, kbPgDn, kbCtrlPgDn, kbEnd, kbCtrlRight});
    snapshotThen(screen(), {});
    screen().pushRightClick(40, 12);
    const std::string name = dir_.file(c.file);
    viewFile(name);
    for (int i = 2; i <= 24; ++i) EXPECT_EQ(textOf(i), std::string(76, ' ')) << i;
    EXPECT_EQ(statusOf(expectedStatus("   1", name)), expectedStatus("   1", name));
    expectClearedScreen();
  }
  ::close(socketFd);
}

// An empty argument list returns before the configuration is read or the opener called; the dots
// are what the screen held beforehand.
TEST_F(ViewerTest, ProgramEndsAtOnceWithoutAnArgument) {
  bool opened = false;
  const auto opener = [&](std::string&) {
    opened = true;
    return std::unique_ptr<Console>();
  };
  EXPECT_EQ(runViewer({}, opener, dir_.file("zelvor.cfg")), 0);
  EXPECT_FALSE(opened);
  EXPECT_EQ(screen().rowText(1), std::string(80, '.')) << "nothing drawn";
}

TEST_F(ViewerTest, ProgramTakesTheConfiguredColoursOnAColourScreen) {
  dir_.write("data.txt", "one\r\ntwo\r\n");
  // The first two numbers show up as the frame, 0 on 7 or 7 * 16 + 0 = 0x70, and the next two as
  // the text, 15 on 1 or 0x1F. In video mode 7 the file changes neither.
  dir_.write("zelvor.cfg", "0\r\n7\r\n15\r\n1\r\n14\r\n5\r\n\r\n");
  struct Case {
    int videoMode;
    bool withConfig;
    uint8_t frameAttr;
    uint8_t textAttr;
  } const cases[] = {
      {3, true, 0x70, 0x1F},
      {3, false, 0x1B, 0x71},
      {7, true, 0x0F, 0x07},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.videoMode);
    // The defaults are shared state that a run with a configuration changes; without this reset
    // the second case would start from the first one's colours.
    colorDefaults() = kFactoryColorDefaults;
    auto console = std::make_unique<HeadlessConsole>(c.videoMode, false);
    snapshotThen(*console, {kbEsc});
    // Moving the pointer hands over ownership but leaves the console object in place, so the
    // reference in the queued action stays valid.
    const auto opener = [&](std::string&) { return std::unique_ptr<Console>(std::move(console)); };
    const std::string config = c.withConfig ? dir_.file("zelvor.cfg") : dir_.file("none.cfg");
    EXPECT_EQ(runViewer({dir_.file("data.txt"), "ignored"}, opener, config), 0);
    EXPECT_FALSE(hasConsole()) << "the console is given back";
    EXPECT_EQ(shot_.frameAttr, c.frameAttr);
    EXPECT_EQ(shot_.textAttr, c.textAttr);
    EXPECT_EQ(textOf(2).substr(0, 3), "one");
  }
}

TEST_F(ViewerTest, ProgramReportsAConsoleItCannotOpenAndABadConfiguration) {
  dir_.write("data.txt", "one\r\n");
  const auto refused = [](std::string& error) {
    error = "the terminal is too small";
    return std::unique_ptr<Console>();
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runViewer({dir_.file("data.txt")}, refused, dir_.file("none.cfg")), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "the terminal is too small\n");

  // A colour has to be a number, so this word makes runViewer throw before it calls the opener.
  dir_.write("bad.cfg", "blue\r\n");
  bool opened = false;
  const auto opener = [&](std::string&) {
    opened = true;
    return std::unique_ptr<Console>();
  };
  try {
    runViewer({dir_.file("data.txt")}, opener, dir_.file("bad.cfg"));
    ADD_FAILURE() << "a bad configuration is a run-time error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kInvalidNumericFormat);
  }
  EXPECT_FALSE(opened) << "reported before the terminal is taken";
}

TEST_F(ViewerTest, LoadsAHundredThousandLines) {
  dir_.write("big.txt", numberedLines(100000, "\n"));
  std::string status;
  screen().pushKey(kbCtrlPgDn);
  // Thirty characters from column 5 reach just to the colon, short of the temporary path. The line
  // number has six digits here, so its four-place field widens.
  screen().pushAction([&] { status = screen().text(5, 25, 30); });
  screen().pushKey(kbEsc);
  viewFile(dir_.file("big.txt"));
  EXPECT_EQ(status, " Ln 100000 Col   1  FileName :");
}

}  // namespace
}  // namespace ledgra
