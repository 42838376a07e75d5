// The three full-screen programs, started from a shell in tmux, refuse a
// terminal they cannot use before drawing anything: one that cannot
// position the cursor, and one smaller than 80 x 25.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tmux_pane.h"

namespace ledgra {
namespace {

using testing::TempDir;
using testing::TmuxPane;

// Runs each of the three programs on each of the two terminals, six runs, each in a fresh pane so
// that no screen or exit code carries over.
TEST(FullScreenProgramsTest, RefuseATerminalTheyCannotUse) {
  const std::string tmux = testing::findOnPath("tmux");
  if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  dir.write("data.txt", "row 1\r\n");
  const struct {
    const char* program;
    const char* arguments;
  } programs[] = {{"Ledgra", ""}, {"ZvView", " data.txt"}, {"ZvSetup", ""}};
  const struct {
    const char* terminal;
    int width;
    int height;
    const char* setting;
    std::string reason;
  } terminals[] = {
      {"dumb", 80, 25, "TERM=dumb ", "the terminal type \"dumb\" cannot position the cursor"},
      {"60 x 20", 60, 20, "", "the terminal is 60 x 20 characters; it must be at least 80 x 25"},
  };
  for (const auto& program : programs) {
    for (const auto& terminal : terminals) {
      SCOPED_TRACE(std::string(program.program) + " on " + terminal.terminal);
      TmuxPane pane(tmux, terminal.width, terminal.height);
      // The setting stands directly before the program's path, so TERM=dumb changes the type for
      // that program alone and the shell keeps its own. The cd lets ZvView's relative data.txt
      // name the file written above.
      pane.typeLine("clear; cd '" + dir.path().string() + "' && " + terminal.setting + "'" +
                    testing::programPath(program.program) + "'" + program.arguments);
      EXPECT_EQ(testing::lastExitCode(pane), 1) << pane.screen();
      const std::string screen = pane.screen();
      // The 60 x 20 message with its program name is longer than 60 characters, so this search
      // needs screen() to give a wrapped line as one.
      EXPECT_NE(screen.find(std::string(program.program) + ": " + terminal.reason), std::string::npos) << screen;
      EXPECT_EQ(pane.format("alternate_on"), "0");
      EXPECT_TRUE(testing::shellTerminalIsUsable(pane)) << pane.screen();
    }
  }
}

}  // namespace
}  // namespace ledgra
