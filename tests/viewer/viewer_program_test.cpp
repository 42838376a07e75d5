// ZvView started from a shell in an 80 x 25 tmux pane on real files: what
// the terminal shows, the keys that page and scroll, the colours of the
// zelvor.cfg beside the program, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tmux_pane.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TmuxPane;

// The frame's glyphs as the terminal shows them.
const std::string kVertical = "\u2551";
const std::string kHorizontal = "\u2500";

// A screen row that shows `text` at the start of the viewer's text area.
bool rowShows(const std::string& row, const std::string& text) { return row.rfind(kVertical + " " + text, 0) == 0; }

// The numbers of the SGR sequences on the line of a coloured capture that
// holds `text`.
std::vector<int> sgrCodesOfLineWith(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  std::string line;
  while (std::getline(lines, line) && line.find(text) == std::string::npos) {
  }
  std::vector<int> codes;
  for (size_t at = line.find("\x1b["); at != std::string::npos; at = line.find("\x1b[", at + 1)) {
    const size_t end = line.find('m', at);
    if (end == std::string::npos) break;
    std::istringstream numbers(line.substr(at + 2, end - at - 2));
    for (std::string number; std::getline(numbers, number, ';');) {
      if (!number.empty()) codes.push_back(std::stoi(number));
    }
  }
  return codes;
}

bool hasCode(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

class ViewerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string tmux = testing::findOnPath("tmux");
    if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
    pane_ = std::make_unique<TmuxPane>(tmux, 80, 25);
  }

  // Starts `program` from the pane's shell in the test's directory.
  void start(const std::string& program, const std::string& arguments) {
    pane_->typeLine("clear; cd '" + dir_.path().string() + "' && '" + program + "'" + arguments);
  }
  void startViewer(const std::string& arguments) { start(testing::programPath("ZvView"), arguments); }

  TempDir dir_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(ViewerProgramTest, ShowsAFilePagesThroughItAndEndsWithEsc) {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "row " + std::to_string(i) + (i == 46 ? " is longer" : "") + "\r\n";
  dir_.write("data.txt", text);
  TmuxPane& pane = *pane_;
  startViewer(" data.txt");
  // Loaded: the status no longer says "loading...".
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col   1  FileName : data.txt" + kHorizontal)) << pane.screen();
  std::vector<std::string> rows = pane.lines();
  ASSERT_GE(rows.size(), 25u);
  EXPECT_NE(rows[0].find(" ZvView 2.0a "), std::string::npos) << rows[0];
  for (int i = 1; i <= 23; ++i) EXPECT_TRUE(rowShows(rows[static_cast<size_t>(i)], "row " + std::to_string(i) + " ")) << i;

  pane.press("NPage");
  ASSERT_TRUE(pane.waitForText(" Ln   23 Col   1")) << pane.screen();
  EXPECT_TRUE(rowShows(pane.lines()[1], "row 1 ")) << "the first PgDn only moves the caret";
  pane.press("NPage");
  ASSERT_TRUE(pane.waitForText(" Ln   46 Col   1")) << pane.screen();
  rows = pane.lines();
  EXPECT_TRUE(rowShows(rows[1], "row 24 ")) << rows[1];
  EXPECT_TRUE(rowShows(rows[23], "row 46 is longer ")) << rows[23];
  pane.press("End");
  ASSERT_TRUE(pane.waitForText(" Ln   46 Col  16")) << pane.screen();
  pane.press("Escape");
  EXPECT_EQ(testing::lastExitCode(pane), 0) << pane.screen();
  EXPECT_TRUE(testing::shellTerminalIsUsable(pane));
}

TEST_F(ViewerProgramTest, MissingFileShowsTheMessageAndEndsWithExitCode0) {
  dir_.write("Data.txt", "row 1\r\n");
  TmuxPane& pane = *pane_;
  startViewer(" data.txt");
  ASSERT_TRUE(pane.waitForText("Input file not found.")) << pane.screen();
  EXPECT_NE(pane.screen().find("PgDn to continue"), std::string::npos);
  EXPECT_EQ(pane.screen().find("ZvView 2.0a"), std::string::npos) << "the name is used as given";
  pane.press("Escape");
  EXPECT_EQ(testing::lastExitCode(pane), 0) << pane.screen();
  EXPECT_TRUE(testing::shellTerminalIsUsable(pane));
}

TEST_F(ViewerProgramTest, NoArgumentEndsAtOnceWithExitCode0) {
  TmuxPane& pane = *pane_;
  startViewer("");
  EXPECT_EQ(testing::lastExitCode(pane), 0) << pane.screen();
  EXPECT_EQ(pane.screen().find("ZvView 2.0a"), std::string::npos);
}

TEST_F(ViewerProgramTest, TakesTheColoursOfTheConfigurationBesideIt) {
  // A copy of the program with frame 0 on 7, text 15 on 1, highlight 14 on 5.
  fs::copy_file(testing::programPath("ZvView"), dir_.file("ZvView"));
  dir_.write("zelvor.cfg", "0\r\n7\r\n15\r\n1\r\n14\r\n5\r\n\r\n");
  dir_.write("data.txt", "row 1\r\n");
  TmuxPane& pane = *pane_;
  start("./ZvView", " data.txt");
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col   1  FileName : data.txt" + kHorizontal)) << pane.screen();
  const std::string screen = pane.run({"capture-pane", "-p", "-e"});
  const std::vector<int> textRow = sgrCodesOfLineWith(screen, "row 1");
  EXPECT_TRUE(hasCode(textRow, 97) && hasCode(textRow, 44)) << "white text on blue";
  EXPECT_TRUE(hasCode(textRow, 30) && hasCode(textRow, 47)) << "a black frame on light grey";
  pane.press("Escape");
  EXPECT_EQ(testing::lastExitCode(pane), 0) << pane.screen();
}

// A line longer than 255 characters is shown to its end, and the status
// counts its columns.
TEST_F(ViewerProgramTest, EndReachesTheLastColumnOfA400CharacterLine) {
  std::string line;
  for (int i = 0; i < 390; ++i) line += static_cast<char>('a' + i % 26);
  line += "0123456789";  // columns 391 to 400
  dir_.write("long.txt", line + "\r\nshort\r\n");
  TmuxPane& pane = *pane_;
  startViewer(" long.txt");
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col   1  FileName : long.txt" + kHorizontal)) << pane.screen();
  pane.press("End");
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col 400  FileName : long.txt")) << pane.screen();
  EXPECT_TRUE(rowShows(pane.lines()[1], line.substr(324) + " " + kVertical)) << pane.lines()[1];
  pane.press("Right");
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col 400")) << "no column beyond the longest line\n" << pane.screen();
  pane.press("Home");
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col   1")) << pane.screen();
  EXPECT_TRUE(rowShows(pane.lines()[1], line.substr(0, 76) + " " + kVertical)) << pane.lines()[1];
  pane.press("Escape");
  EXPECT_EQ(testing::lastExitCode(pane), 0) << pane.screen();
}

// Made smaller than 80 x 25 while it shows a file, the viewer asks for
// room; large enough again, it shows the file as before.
TEST_F(ViewerProgramTest, ASmallerWindowShowsANoticeAndALargerOneTheFileAgain) {
  dir_.write("data.txt", "row 1\r\nrow 2\r\n");
  TmuxPane& pane = *pane_;
  startViewer(" data.txt");
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col   1  FileName : data.txt" + kHorizontal)) << pane.screen();
  pane.run({"resize-window", "-x", "70", "-y", "20"});
  ASSERT_TRUE(pane.waitForText("Enlarge the terminal to 80 x 25 (now 70 x 20)")) << pane.screen();
  EXPECT_EQ(pane.screen().find("row 1"), std::string::npos) << pane.screen();
  pane.press("Down");
  pane.run({"resize-window", "-x", "80", "-y", "25"});
  ASSERT_TRUE(pane.waitForText(" Ln    2 Col   1  FileName : data.txt" + kHorizontal)) << pane.screen();
  const std::vector<std::string> rows = pane.lines();
  EXPECT_NE(rows[0].find(" ZvView 2.0a "), std::string::npos) << rows[0];
  EXPECT_TRUE(rowShows(rows[1], "row 1 ")) << rows[1];
  EXPECT_TRUE(rowShows(rows[2], "row 2 ")) << rows[2];
  EXPECT_EQ(pane.screen().find("Enlarge"), std::string::npos) << pane.screen();
  pane.press("Escape");
  EXPECT_EQ(testing::lastExitCode(pane), 0) << pane.screen();
  EXPECT_TRUE(testing::shellTerminalIsUsable(pane));
}

// With too little memory for the lines of a file, the viewer ends with the
// toolkit's fatal error and the terminal as it was.
TEST_F(ViewerProgramTest, RunningOutOfMemoryForTheLinesIsFatalError6) {
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer's own allocator needs far more than the limit.
  GTEST_SKIP() << "a memory limit and the address sanitizer do not go together";
#endif
  dir_.write("empty-lines.txt", std::string(8'000'000, '\n'));  // 64 MB of line ends to keep
  TmuxPane& pane = *pane_;
  pane.typeLine("clear; cd '" + dir_.path().string() + "' && (ulimit -v 40000; exec '" +
                testing::programPath("ZvView") + "' empty-lines.txt)");
  ASSERT_TRUE(pane.waitForText(" Ln    1 Col   1  FileName : empty-lines.txt" + kHorizontal)) << pane.screen();
  pane.press("C-NPage");
  EXPECT_TRUE(pane.waitForText("Fatal Error (RudaDed No. 6) Insufficient memory to register topic.")) << pane.screen();
  EXPECT_EQ(testing::lastExitCode(pane), 1) << pane.screen();
  EXPECT_TRUE(testing::shellTerminalIsUsable(pane));
}

}  // namespace
}  // namespace ledgra
