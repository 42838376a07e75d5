// ZvSetup in an 80 x 25 tmux pane, run from a copy of the program in a
// temporary directory so that its zelvor.cfg is written there: the colour
// menu without a file, the main menu with one, and a malformed file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tmux_pane.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TmuxPane;

constexpr const char* kColorPrompt = "Select colors for Zelvor system. Select \"7\" to save colors";
constexpr const char* kMainPrompt = "Select item to change. Select \"1\" to save changes";

// The line of a coloured capture that holds `text`.
std::string lineWith(const std::string& screen, const std::string& text) {
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(text) != std::string::npos) return line;
  }
  return "";
}

// The numbers of the SGR sequences in `text`.
std::vector<int> sgrCodes(const std::string& text) {
  std::vector<int> codes;
  for (size_t at = text.find("\x1b["); at != std::string::npos; at = text.find("\x1b[", at + 1)) {
    const size_t end = text.find('m', at);
    if (end == std::string::npos) break;
    std::istringstream numbers(text.substr(at + 2, end - at - 2));
    for (std::string number; std::getline(numbers, number, ';');) {
      if (!number.empty()) codes.push_back(std::stoi(number));
    }
  }
  return codes;
}

bool hasCode(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

class SetupTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string tmux = testing::findOnPath("tmux");
    if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
    fs::copy_file(testing::programPath("ZvSetup"), dir_.file("ZvSetup"));
    pane_ = std::make_unique<TmuxPane>(tmux, 80, 25);
  }

  std::string configPath() const { return dir_.file("zelvor.cfg"); }

  // Starts the copy from the pane's shell.
  void start() { pane_->typeLine("clear; cd '" + dir_.path().string() + "' && ./ZvSetup"); }
  void startShowing(const std::string& expectedText) {
    start();
    ASSERT_TRUE(pane_->waitForText(expectedText)) << pane_->screen();
  }
  std::string colouredScreen() { return pane_->run({"capture-pane", "-p", "-e"}); }
  // Presses the keys, then waits until the screen shows something else:
  // an Esc must stand alone before the next key comes.
  void pressAndWait(const std::vector<std::string>& keys) {
    const std::string before = colouredScreen();
    for (const auto& key : keys) pane_->press(key);
    testing::waitUntil([&] { return colouredScreen() != before; });
  }
  // The program's exit code, and the terminal given back as it was.
  int endOfRun() {
    const int exitCode = testing::lastExitCode(*pane_);
    EXPECT_TRUE(testing::shellTerminalIsUsable(*pane_)) << pane_->screen();
    return exitCode;
  }

  TempDir dir_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(SetupTerminalTest, WithoutAFileTheColourMenuCyclesColoursAtOnceAndSaves) {
  startShowing(kColorPrompt);
  const std::vector<std::string> lines = pane_->lines();
  ASSERT_GE(lines.size(), 24u);
  EXPECT_EQ(lines[1], "║                      Zelvor Installation Program 2.0a                        ║");
  EXPECT_NE(lines[13].find("║  7 - save color selections  ║"), std::string::npos) << lines[13];
  // The menu's frame: light cyan (bright 96) on blue (44), then light red
  // (bright 91) on blue once the border foreground has cycled on.
  const std::vector<int> frameBefore = sgrCodes(lineWith(colouredScreen(), "border foreground"));
  EXPECT_TRUE(hasCode(frameBefore, 96) && hasCode(frameBefore, 44) && !hasCode(frameBefore, 91));
  pressAndWait({"Enter"});
  const std::vector<int> frameAfter = sgrCodes(lineWith(colouredScreen(), "border foreground"));
  EXPECT_TRUE(hasCode(frameAfter, 91) && hasCode(frameAfter, 44) && !hasCode(frameAfter, 96));
  for (int i = 0; i < 15; ++i) pane_->press("Enter");  // round to 11 again
  for (const char* key : {"Down", "Down", "Down", "Enter"}) pane_->press(key);  // text background 7 -> 0
  for (const char* key : {"Down", "Down", "Down", "Enter"}) pane_->press(key);  // " 7 - save color selections "
  EXPECT_EQ(endOfRun(), 0);
  EXPECT_EQ(testing::readFile(configPath()), "11\r\n1\r\n1\r\n0\r\n14\r\n5\r\n\r\n");
}

TEST_F(SetupTerminalTest, WithoutAFileEscWritesNothing) {
  startShowing(kColorPrompt);
  pressAndWait({"Enter"});
  pane_->press("Escape");
  EXPECT_EQ(endOfRun(), 0);
  EXPECT_FALSE(fs::exists(configPath()));
}

TEST_F(SetupTerminalTest, WithAFileTheMainMenuComesFirst) {
  const std::string file = "3\r\n4\r\n5\r\n6\r\n7\r\n0\r\nreserved-and-long\r\n";
  const struct {
    const char* name;
    std::vector<std::vector<std::string>> keys;  // each group waits for the screen to change
    std::string expected;
  } cases[] = {
      {"Esc writes nothing", {{"Escape"}}, file},
      {"colours kept from the colour menu are saved",
       {{"Down", "Enter"}, {"Down", "Down", "Enter"}, {"Escape"}, {"Enter"}},
       "3\r\n4\r\n6\r\n6\r\n7\r\n0\r\nreserved-a\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.write("zelvor.cfg", file);
    startShowing(kMainPrompt);
    EXPECT_NE(pane_->screen().find("║  2 - Screen Colors  ║"), std::string::npos) << pane_->screen();
    for (const auto& group : c.keys) pressAndWait(group);
    EXPECT_EQ(endOfRun(), 0);
    EXPECT_EQ(testing::readFile(configPath()), c.expected);
  }
}

TEST_F(SetupTerminalTest, ALineWithoutANumberEndsWithRuntimeError106) {
  const std::string bad = "11\r\nblue\r\n1\r\n7\r\n14\r\n5\r\n\r\n";
  dir_.write("zelvor.cfg", bad);
  start();
  EXPECT_EQ(endOfRun(), 106);
  // Written on the shell's own screen, once the program gave the terminal back.
  const std::string shown = pane_->screen();
  EXPECT_NE(shown.find("Runtime error 106: invalid numeric format: " + configPath()), std::string::npos) << shown;
  EXPECT_EQ(testing::readFile(configPath()), bad);
}

}  // namespace
}  // namespace ledgra
