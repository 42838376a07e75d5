// ZvView started from a shell in an 80 x 25 tmux pane on real files: what
// the terminal shows, the keys that page and scroll, and how it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

using testing::TempDir;

// The frame's glyphs as the terminal shows them.
const std::string kVertical = "\u2551";
const std::string kHorizontal = "\u2500";

// A screen row that shows `text` at the start of the viewer's text area.
bool rowShows(const std::string& row, const std::string& text) { return row.rfind(kVertical + " " + text, 0) == 0; }

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// A tmux server of its own with one 80 x 25 pane running a shell in `dir`
// with the prompt "$ ".
class TmuxPane {
 public:
  TmuxPane(std::string tmuxPath, const TempDir& dir) : tmuxPath_(std::move(tmuxPath)), scratch_(dir) {
    scratch_.write(".tmux.conf", "set -g status off\nset -g default-terminal tmux-256color\nset -g escape-time 0\n");
    run({"-f", scratch_.file(".tmux.conf"), "new-session", "-d", "-x", "80", "-y", "25", "-c", scratch_.path().string(),
         "PS1='$ ' exec sh -i"});
    waitFor("$");  // the pane shows its rows without trailing blanks
  }
  ~TmuxPane() { run({"kill-server"}); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  std::string run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-u", "-S", scratch_.file(".tmux.socket")});
    return testing::runProgram(tmuxPath_, arguments, {.environment = {"LC_ALL=C.UTF-8"}}).out;
  }

  void typeLine(const std::string& line) {
    run({"send-keys", "-l", line});
    press("Enter");
    lastLine_ = line;
  }
  void press(const std::string& key) { run({"send-keys", key}); }

  // The pane's 25 rows.
  std::vector<std::string> rows() {
    std::vector<std::string> lines;
    std::istringstream stream(run({"capture-pane", "-p"}));
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    lines.resize(25);
    return lines;
  }
  std::string screen() {
    std::string text;
    for (const auto& row : rows()) text += row + "\n";
    return text;
  }

  // Polls the screen until it shows `text` or ten seconds have passed.
  bool waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Waits for the shell to show its screen again, with the line that
  // started the program, then asks it for the program's exit code.
  bool exitedWith(int code) {
    if (!waitFor("$ " + lastLine_ + "\n")) return false;
    typeLine("echo exit=$?");
    return waitFor("exit=" + std::to_string(code) + "\n");
  }

 private:
  std::string tmuxPath_;
  const TempDir& scratch_;
  std::string lastLine_;
};

class ViewerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmuxPath_ = findOnPath("tmux");
    if (tmuxPath_.empty()) GTEST_SKIP() << "tmux is not installed";
    pane_ = std::make_unique<TmuxPane>(tmuxPath_, dir_);
  }

  std::string viewer() const { return testing::programPath("ZvView"); }

  TempDir dir_;
  std::string tmuxPath_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(ViewerProgramTest, ShowsAFilePagesThroughItAndEndsWithEsc) {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "row " + std::to_string(i) + (i == 46 ? " is longer" : "") + "\r\n";
  dir_.write("data.txt", text);
  TmuxPane& pane = *pane_;
  pane.typeLine("'" + viewer() + "' data.txt");
  // Loaded: the status no longer says "loading...".
  ASSERT_TRUE(pane.waitFor(" Ln    1 Col   1  FileName : data.txt" + kHorizontal)) << pane.screen();
  std::vector<std::string> rows = pane.rows();
  EXPECT_NE(rows[0].find(" ZvView 2.0a "), std::string::npos) << rows[0];
  for (int i = 1; i <= 23; ++i) EXPECT_TRUE(rowShows(rows[static_cast<size_t>(i)], "row " + std::to_string(i) + " ")) << i;

  pane.press("NPage");
  ASSERT_TRUE(pane.waitFor(" Ln   23 Col   1")) << pane.screen();
  EXPECT_TRUE(rowShows(pane.rows()[1], "row 1 ")) << "the first PgDn only moves the caret";
  pane.press("NPage");
  ASSERT_TRUE(pane.waitFor(" Ln   46 Col   1")) << pane.screen();
  rows = pane.rows();
  EXPECT_TRUE(rowShows(rows[1], "row 24 ")) << rows[1];
  EXPECT_TRUE(rowShows(rows[23], "row 46 is longer ")) << rows[23];
  pane.press("End");
  ASSERT_TRUE(pane.waitFor(" Ln   46 Col  16")) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.exitedWith(0)) << pane.screen();
}

TEST_F(ViewerProgramTest, MissingFileShowsTheMessageAndEndsWithExitCode0) {
  TmuxPane& pane = *pane_;
  pane.typeLine("'" + viewer() + "' nothere.txt");
  ASSERT_TRUE(pane.waitFor("Input file not found.")) << pane.screen();
  EXPECT_NE(pane.screen().find("PgDn to continue"), std::string::npos);
  pane.press("Escape");
  ASSERT_TRUE(pane.exitedWith(0)) << pane.screen();
}

TEST_F(ViewerProgramTest, NoArgumentEndsAtOnceWithExitCode0) {
  TmuxPane& pane = *pane_;
  pane.typeLine("'" + viewer() + "'; echo done=$?");
  ASSERT_TRUE(pane.waitFor("done=0\n")) << pane.screen();
  EXPECT_EQ(pane.screen().find("ZvView 2.0a"), std::string::npos);
}

}  // namespace
}  // namespace ledgra
