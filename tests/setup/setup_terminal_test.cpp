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

#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr const char* kColorPrompt = "Select colors for Zelvor system. Select \"7\" to save colors";
constexpr const char* kMainPrompt = "Select item to change. Select \"1\" to save changes";

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// A tmux server of its own with one 80 x 25 pane running a shell whose
// prompt is "$ ".
class TmuxPane {
 public:
  explicit TmuxPane(std::string tmuxPath) : tmuxPath_(std::move(tmuxPath)) {
    scratch_.write("tmux.conf", "set -g status off\nset -g default-terminal tmux-256color\nset -g escape-time 0\n");
    run({"-f", scratch_.file("tmux.conf"), "new-session", "-d", "-x", "80", "-y", "25", "PS1='$ ' exec sh -i"});
    waitForText("$ ");
  }
  ~TmuxPane() { run({"kill-server"}); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  std::string run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-u", "-S", scratch_.file("socket")});
    return testing::runProgram(tmuxPath_, arguments, {.environment = {"LC_ALL=C.UTF-8"}}).out;
  }
  void press(const std::vector<std::string>& keys) {
    for (const auto& key : keys) run({"send-keys", key});
  }
  void typeLine(const std::string& line) {
    run({"send-keys", "-l", line});
    run({"send-keys", "Enter"});
  }
  std::string screen() { return run({"capture-pane", "-p", "-J"}); }
  // The pane with its colours as escape sequences.
  std::string colouredScreen() { return run({"capture-pane", "-p", "-e"}); }

  bool waitFor(const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(screen())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool waitForText(const std::string& text) {
    return waitFor([&](const std::string& shown) { return shown.find(text) != std::string::npos; });
  }
  // Waits until the coloured screen differs from `before`.
  std::string waitForChange(const std::string& before) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string now = colouredScreen();
    while (now == before && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      now = colouredScreen();
    }
    return now;
  }

 private:
  std::string tmuxPath_;
  TempDir scratch_;
};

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
    const std::string tmux = findOnPath("tmux");
    if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
    fs::copy_file(testing::programPath("ZvSetup"), dir_.file("ZvSetup"));
    pane_ = std::make_unique<TmuxPane>(tmux);
  }

  std::string configPath() const { return dir_.file("zelvor.cfg"); }

  // Starts the copy from the pane's shell; the shell shows its exit code
  // once it ends (the quotes keep the typed line from reading "rc=").
  void start(const std::string& expectedText) {
    pane_->typeLine("clear; cd '" + dir_.path().string() + "' && ./ZvSetup; echo \"r\"\"c=$?\"");
    ASSERT_TRUE(pane_->waitForText(expectedText)) << pane_->screen();
  }
  int exitCode() {
    std::string line;
    pane_->waitFor([&](const std::string& shown) { return !(line = lineWith(shown, "rc=")).empty(); });
    return line.rfind("rc=", 0) == 0 ? std::stoi(line.substr(3)) : -1;
  }

  TempDir dir_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(SetupTerminalTest, WithoutAFileTheColourMenuCyclesColoursAtOnceAndSaves) {
  start(kColorPrompt);
  const std::string shown = pane_->screen();
  EXPECT_NE(shown.find("Zelvor Installation Program 2.0a"), std::string::npos) << shown;
  EXPECT_NE(shown.find(" 7 - save color selections "), std::string::npos) << shown;
  // The menu's frame: light cyan (bright 96) on blue (44), then light red
  // (bright 91) on blue once the border foreground has cycled on.
  const std::string before = pane_->colouredScreen();
  const std::vector<int> frameBefore = sgrCodes(lineWith(before, "border foreground"));
  EXPECT_TRUE(hasCode(frameBefore, 96) && hasCode(frameBefore, 44) && !hasCode(frameBefore, 91));
  pane_->press({"Enter"});
  const std::vector<int> frameAfter = sgrCodes(lineWith(pane_->waitForChange(before), "border foreground"));
  EXPECT_TRUE(hasCode(frameAfter, 91) && hasCode(frameAfter, 44) && !hasCode(frameAfter, 96));
  for (int i = 0; i < 15; ++i) pane_->press({"Enter"});  // round to 11 again
  pane_->press({"Down", "Down", "Down", "Enter"});       // text background 7 -> 0
  pane_->press({"Down", "Down", "Down", "Enter"});       // " 7 - save color selections "
  EXPECT_EQ(exitCode(), 0) << pane_->screen();
  EXPECT_EQ(testing::readFile(configPath()), "11\r\n1\r\n1\r\n0\r\n14\r\n5\r\n\r\n");
}

TEST_F(SetupTerminalTest, WithoutAFileEscWritesNothing) {
  start(kColorPrompt);
  pane_->press({"Enter", "Escape"});
  EXPECT_EQ(exitCode(), 0) << pane_->screen();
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
    start(kMainPrompt);
    EXPECT_NE(pane_->screen().find(" 2 - Screen Colors "), std::string::npos);
    for (const auto& group : c.keys) {
      const std::string before = pane_->colouredScreen();
      pane_->press(group);
      pane_->waitForChange(before);
    }
    EXPECT_EQ(exitCode(), 0) << pane_->screen();
    EXPECT_EQ(testing::readFile(configPath()), c.expected);
    pane_->typeLine("clear");
    pane_->waitFor([](const std::string& shown) { return lineWith(shown, "rc=").empty(); });
  }
}

TEST_F(SetupTerminalTest, ALineWithoutANumberEndsWithRuntimeError106) {
  const std::string bad = "11\r\nblue\r\n1\r\n7\r\n14\r\n5\r\n\r\n";
  dir_.write("zelvor.cfg", bad);
  pane_->typeLine("clear; cd '" + dir_.path().string() + "' && ./ZvSetup; echo \"r\"\"c=$?\"");
  EXPECT_EQ(exitCode(), 106) << pane_->screen();
  const std::string shown = pane_->screen();
  // Written on the restored screen, after the program gave the terminal back.
  EXPECT_NE(shown.find("Runtime error 106: "), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Zelvor Installation"), std::string::npos) << shown;
  EXPECT_EQ(testing::readFile(configPath()), bad);
}

}  // namespace
}  // namespace ledgra
