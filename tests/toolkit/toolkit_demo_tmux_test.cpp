// Runs the toolkit demonstration in a real 80 x 25 terminal under tmux and
// checks what the user sees, the keys that move the highlight, and the way
// out.
#include <gtest/gtest.h>

#include "tests/support/tmux_pane.h"

namespace ledgra {
namespace {

using testing::TmuxPane;

class ToolkitDemoInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    tmuxPath_ = testing::findOnPath("tmux");
    if (tmuxPath_.empty()) GTEST_SKIP() << "tmux is not installed";
    pane_ = std::make_unique<TmuxPane>(tmuxPath_, 80, 25);
    pane_->typeLine(std::string("clear; ") + TOOLKIT_DEMO);
    ASSERT_TRUE(pane_->waitForText("Exit")) << pane_->screen();
  }

  std::string line(int row) {
    const auto lines = pane_->lines();
    return row <= static_cast<int>(lines.size()) ? lines[row - 1] : "";
  }

  // The pane's row with its colour sequences, as capture-pane -e gives it.
  std::string colouredLine(int row) {
    const std::string screen = pane_->run({"capture-pane", "-p", "-e"});
    const auto lines = testing::splitLines(screen);
    return row <= static_cast<int>(lines.size()) ? lines[row - 1] : "";
  }

  std::string tmuxPath_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(ToolkitDemoInTmux, BarPullDownListAndQuit) {
  EXPECT_EQ(line(1), "   Lists      Question   Info       Exit");
  std::string shade;
  for (int i = 0; i < 80; ++i) shade += "▒";
  EXPECT_EQ(line(2), shade);

  // Enter opens the first pull-down, framed in box characters.
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Twelve months")) << pane_->screen();
  EXPECT_EQ(line(2).substr(0, std::string("▒┌────").size()), "▒┌────");
  EXPECT_NE(line(3).find("│  Twelve months │"), std::string::npos);
  // Its shadow: the column left of the box and the row below it go dark.
  EXPECT_EQ(line(3).substr(0, 1), " ");
  EXPECT_EQ(line(5).substr(0, 17), std::string(17, ' '));

  // Enter picks it: the list of twelve months in ten rows; Down twice moves
  // the highlight from January to March.
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Months")) << pane_->screen();
  EXPECT_NE(line(7).find(" January"), std::string::npos);
  EXPECT_NE(line(16).find(" October"), std::string::npos);
  const std::string marchBefore = colouredLine(9);
  pane_->press("Down");
  pane_->press("Down");
  ASSERT_TRUE(pane_->waitFor([&](const std::string&) { return colouredLine(9) != marchBefore; }));
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Picked: March")) << pane_->screen();

  // Esc on the bar asks the quit question; Yes (the first topic) ends the
  // demonstration with exit code 0.
  pane_->press("Escape");
  ASSERT_TRUE(pane_->waitForText("Quit the toolkit demo?")) << pane_->screen();
  ASSERT_TRUE(pane_->waitForText(" Yes ")) << pane_->screen();
  pane_->press("Enter");
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_TRUE(testing::shellTerminalIsUsable(*pane_)) << pane_->screen();
}

}  // namespace
}  // namespace ledgra
