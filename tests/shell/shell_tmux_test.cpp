// Runs the menu shell in a real 80 x 25 terminal under tmux, as a user
// would: the screen it shows, files named by typing, a column cut marked on
// the sample and run, the batch file, the DOS shell, and the way out.
#include <gtest/gtest.h>

#include "tests/support/tmux_pane.h"

namespace ledgra {
namespace {

using testing::TmuxPane;

class ShellInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    tmuxPath_ = testing::findOnPath("tmux");
    if (tmuxPath_.empty()) GTEST_SKIP() << "tmux is not installed";
    pane_ = std::make_unique<TmuxPane>(tmuxPath_, 80, 25);
  }

  void startShell() {
    pane_->typeLine("cd '" + dir_.path().string() + "' && clear && SHELL=/bin/sh " + LEDGRA_BIN_DIR +
                    "/Ledgra");
    ASSERT_TRUE(pane_->waitForText("Last cmd :")) << pane_->screen();
  }

  std::string line(int row) {
    const auto lines = pane_->lines();
    return row <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(row - 1)] : "";
  }
  bool waitForLine(int row, const std::string& text) {
    return testing::waitUntil([&] { return line(row).find(text) != std::string::npos; });
  }
  // A "Files" item by its first letter, "! Enter Name" and the name typed.
  void typeNameFor(const std::string& item, const std::string& name) {
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Run DOS shell")) << pane_->screen();
    pane_->type(item);
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("! Enter Name")) << pane_->screen();
    pane_->press("Down");
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Enter file name :")) << pane_->screen();
    pane_->type(name);
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitFor([](const std::string& screen) {
      return screen.find("Enter file name :") == std::string::npos && screen.find("Pick File") == std::string::npos;
    })) << pane_->screen();
  }
  void quit() {
    pane_->press("Escape");
    ASSERT_TRUE(pane_->waitForText("Do you want to Quit?")) << pane_->screen();
    pane_->press("Enter");
  }

  testing::TempDir dir_;
  std::string tmuxPath_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(ShellInTmux, StartUpScreenAndQuit) {
  startShell();
  EXPECT_EQ(line(1), "  Files     Selects   Join/Srt  Calc/Rpt  Misc Cmds Utilities Exit");
  std::string shade;
  for (int i = 0; i < 80; ++i) shade += "░";
  EXPECT_EQ(line(2), shade);
  EXPECT_NE(line(17).find("╔═══ Files ═══╗"), std::string::npos);
  EXPECT_NE(line(18).find("║  File A :   ║"), std::string::npos);
  EXPECT_EQ(line(25), "Last cmd :");
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_TRUE(testing::shellTerminalIsUsable(*pane_)) << pane_->screen();
}

TEST_F(ShellInTmux, FilesNamedByTyping) {
  dir_.write("data.txt", "abcdefgh\r\n");
  startShell();
  typeNameFor("A", "data.txt");
  typeNameFor("O", "Out.txt");
  typeNameFor("D", "daily.txt");
  ASSERT_TRUE(waitForLine(21, "Batch  : daily.BAT")) << pane_->screen();
  EXPECT_NE(line(18).find("║  File A : data.txt "), std::string::npos) << pane_->screen();
  EXPECT_NE(line(20).find("║  OutPut : Out.txt "), std::string::npos) << pane_->screen();
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_TRUE(dir_.exists("daily.BAT"));
}

TEST_F(ShellInTmux, ColumnsMarkedOnTheSampleAndCutByTheTool) {
  dir_.write("data.txt", "abcdefgh\r\n");
  startShell();
  typeNameFor("A", "data.txt");
  typeNameFor("O", "out.txt");
  typeNameFor("D", "daily.txt");
  pane_->press("Right");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Cols (ZvTU)")) << pane_->screen();
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("ZvTU Options")) << pane_->screen();
  ASSERT_TRUE(waitForLine(25, "Sample :")) << pane_->screen();
  pane_->press("Enter");  // " Add Field"
  ASSERT_TRUE(pane_->waitForText("Literal")) << pane_->screen();
  pane_->press("Enter");  // " From file "
  ASSERT_TRUE(pane_->waitForText("S   0 E   0")) << pane_->screen();
  EXPECT_NE(line(11).find("abcdefgh"), std::string::npos) << pane_->screen();
  for (int i = 0; i < 4; ++i) pane_->press("Right");
  pane_->press("Enter");
  pane_->press("Right");
  pane_->press("Right");
  pane_->press("Enter");
  ASSERT_TRUE(waitForLine(25, "Sample : efg")) << pane_->screen();
  pane_->type("E");
  pane_->press("Enter");  // " Execute ZvTU "
  ASSERT_TRUE(pane_->waitForText("Any key to continue...")) << pane_->screen();
  pane_->press("Space");
  const std::string command = std::string(LEDGRA_BIN_DIR) + "/ZvTU2 daily.T1";
  ASSERT_TRUE(waitForLine(25, "Last cmd : ")) << pane_->screen();
  EXPECT_EQ(line(25), ("Last cmd : " + command).substr(0, 80)) << pane_->screen();
  EXPECT_NE(line(17).find("Files"), std::string::npos);
  EXPECT_EQ(dir_.read("out.txt"), "efg\r\n");
  EXPECT_EQ(dir_.read("daily.BAT"), "# ZvTU --input data.txt --output out.txt --columns 5-7\n" + command + "\n");
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_TRUE(testing::shellTerminalIsUsable(*pane_)) << pane_->screen();
}

TEST_F(ShellInTmux, AnOutputThatIsInputAIsNotRunByAnEditorOrCombineLines) {
  dir_.write("data.txt", "abcdefgh\r\n");
  startShell();
  typeNameFor("A", "data.txt");
  typeNameFor("O", "./data.txt");
  pane_->press("Right");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Cols (ZvTU)")) << pane_->screen();
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("ZvTU Options")) << pane_->screen();
  pane_->type("E");
  pane_->press("Enter");  // " Execute ZvTU "
  ASSERT_TRUE(pane_->waitForText("The output file ./data.txt is also input A; nothing was run")) << pane_->screen();
  pane_->press("PageDown");
  ASSERT_TRUE(pane_->waitFor([](const std::string& screen) {
    return screen.find("nothing was run") == std::string::npos;
  })) << pane_->screen();
  EXPECT_NE(pane_->screen().find("ZvTU Options"), std::string::npos) << "the editor stays open";
  pane_->press("Escape");
  ASSERT_TRUE(waitForLine(25, "Last cmd :")) << pane_->screen();

  // Combine lines, whose redirection would empty input A, is refused too.
  pane_->type("M");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Combine lines")) << pane_->screen();
  pane_->type("D");
  pane_->press("Down");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("The output file ./data.txt is also input A; nothing was run")) << pane_->screen();
  EXPECT_EQ(pane_->screen().find("Enter line count"), std::string::npos);
  pane_->press("PageDown");
  ASSERT_TRUE(pane_->waitFor([](const std::string& screen) {
    return screen.find("nothing was run") == std::string::npos;
  })) << pane_->screen();
  EXPECT_EQ(line(25), "Last cmd :") << "nothing ran";
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_EQ(dir_.read("data.txt"), "abcdefgh\r\n");
  EXPECT_FALSE(dir_.exists("Ledgra.tu"));
}

// What a tool shows before "Any key to continue..." ends its line: the
// join's "Writing out.txt..." once stood on one line with it.
TEST_F(ShellInTmux, TheToolsProgressLineEndsBeforeAnyKey) {
  dir_.write("a.txt", "1a\r\n");
  dir_.write("b.txt", "1b\r\n");
  startShell();
  typeNameFor("A", "a.txt");
  typeNameFor("B", "b.txt");
  typeNameFor("O", "out.txt");
  pane_->type("J");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Join(ZvJoin)")) << pane_->screen();
  pane_->type("J");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Run ZvJoin")) << pane_->screen();
  pane_->type("R");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Any key to continue...")) << pane_->screen();
  EXPECT_EQ(pane_->screen().rfind("Writing out.txt...\nAny key to continue...", 0), 0u) << pane_->screen();
  pane_->press("Space");
  ASSERT_TRUE(waitForLine(25, "Last cmd : ")) << pane_->screen();
  EXPECT_EQ(dir_.read("out.txt"), "\r\n");  // no output fields: an empty line
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
}

TEST_F(ShellInTmux, DosShellAndBackWithExit) {
  startShell();
  pane_->press("Enter");
  pane_->type("R");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Type EXIT to return to Ledgra\n" + dir_.path().string() + ">")) << pane_->screen();
  pane_->typeLine("echo from the shell");
  ASSERT_TRUE(pane_->waitForText("\nfrom the shell\n")) << pane_->screen();
  pane_->typeLine("exit");
  ASSERT_TRUE(waitForLine(25, "Last cmd : COMMAND")) << pane_->screen();
  EXPECT_NE(line(17).find("Files"), std::string::npos);
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_TRUE(testing::shellTerminalIsUsable(*pane_)) << pane_->screen();
}

}  // namespace
}  // namespace ledgra
