// The column-cut editor running the built tool through /bin/sh on files
// whose names hold the shell's special characters, and the batch file that
// repeats the run.
#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

using RealRunTest = ShellTest;

// Three columns from column 5, so "abcdefgh" gives "efg" and "12345678" gives "567".
const CutRecord kEfg = cutRecordOf({FieldSpec::columns(5, 3)});

TEST_F(RealRunTest, NamesWithShellCharactersReachTheToolWhole) {
  // If the shell interpreted either name, one of the touch commands would leave a file behind; the
  // last check looks for those files.
  const std::string input = "a;touch pwned1 'q' $(touch pwned2).txt";
  const std::string output = "out `touch pwned3` \"x\" \\ & |.txt";
  dir().write(input, "abcdefgh\r\n12345678\r\n");
  dir().write("Ledgra.tu", kEfg.encode());
  host.runForReal = true;
  then([&] {
    setFileName(shell(), FileKind::kInputA, input);
    setFileName(shell(), FileKind::kOutput, output);
  });
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(dir().read(output), "efg\r\n567\r\n");
  for (const char* trace : {"pwned1", "pwned2", "pwned3"}) EXPECT_FALSE(dir().exists(trace)) << trace;
}

TEST_F(RealRunTest, TheBatchFileRepeatsTheRunsWithSh) {
  std::filesystem::create_directory(here("my jobs"));
  dir().write("in put.txt", "abcdefgh\r\n");
  dir().write("Ledgra.tu", kEfg.encode());
  host.runForReal = true;
  then([&] {
    setFileName(shell(), FileKind::kInputA, "in put.txt");
    setFileName(shell(), FileKind::kOutput, "out put.txt");
    setFileName(shell(), FileKind::kBatch, "my jobs/daily.txt");
  });
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(dir().read("out put.txt"), "efg\r\n");
  // The batch file takes the name daily with the extension BAT, and the directive file is expected
  // beside it as daily.T1. The run adds two lines, the readable comment and the command itself.
  EXPECT_EQ(dir().read("my jobs/daily.BAT"), newBatchHeader() + "# ZvTU --input 'in put.txt' --output 'out put.txt' --columns 5-7\n" +
                                                 std::string(LEDGRA_BIN_DIR) + "/ZvTU2 'my jobs/daily.T1'\n");

  // With the first output gone, only the rerun can bring it back.
  std::filesystem::remove(here("out put.txt"));
  // The names in the batch file are relative here, so sh starts in the folder where the shell ran.
  const auto rerun = testing::runProgram("/bin/sh", {"my jobs/daily.BAT"}, {.workingDirectory = dir().path().string()});
  EXPECT_EQ(rerun.exitCode, 0) << rerun.err;
  EXPECT_EQ(dir().read("out put.txt"), "efg\r\n");
}

TEST_F(RealRunTest, ANewBatchFileReplaysFromAnotherFolderAndStopsAtTheFirstFailure) {
  std::filesystem::create_directory(here("my jobs"));
  std::filesystem::create_directory(here("elsewhere"));
  dir().write("in put.txt", "abcdefgh\r\n");
  dir().write("gone.txt", "abcdefgh\r\n");
  host.runForReal = true;
  bool first = true;
  const auto runWith = [&](const std::string& input, const std::string& output) {
    // The names are captured by value because the callback runs only in runTheShell, after runWith
    // has returned and its arguments are gone.
    then([&, input, output] {
      setFileName(shell(), FileKind::kInputA, input);
      setFileName(shell(), FileKind::kOutput, output);
      dir().write("Ledgra.tu", kEfg.encode());  // each run's file moves beside the batch file
    });
    // The first run walks the menus from the start; later runs find the menu where the previous
    // one left it and need other keys.
    if (first) {
      openSelectsEditor(screen(), 'C');
    } else {
      screen().pushKeys({kbEnter, keyWordForChar('C'), kbEnter});  // "Selects" is current again
    }
    first = false;
    loadFirstDirective(screen());
    pick(screen(), 'E');
    screen().pushKey('x');
  };
  // This callback is queued before the runs, so all three are recorded in the same batch file.
  then([&] { setFileName(shell(), FileKind::kBatch, "my jobs/daily.txt"); });
  runWith("in put.txt", "first.txt");
  runWith("gone.txt", "second.txt");
  runWith("in put.txt", "third.txt");
  quitShell(screen());
  runTheShell();
  // All three runs must have worked the first time, or the missing files after the replay would
  // prove nothing.
  ASSERT_EQ(dir().read("third.txt"), "efg\r\n");
  // Removing gone.txt makes the second command fail in the replay, and removing the outputs means
  // that any found later were made by it.
  for (const char* name : {"first.txt", "second.txt", "third.txt", "gone.txt"}) std::filesystem::remove(here(name));

  // The replay starts in another folder and names the batch file by its full path, so its relative
  // names resolve only if the script changes to the original folder itself.
  const auto rerun =
      testing::runProgram("/bin/sh", {here("my jobs/daily.BAT")}, {.workingDirectory = here("elsewhere")});
  EXPECT_EQ(rerun.exitCode, 1) << rerun.err;  // the cut tool's exit code for a missing input
  EXPECT_EQ(dir().read("first.txt"), "efg\r\n");
  // The second run fails for want of its input, and the third must not start although its own
  // input is still there.
  EXPECT_FALSE(dir().exists("second.txt"));
  EXPECT_FALSE(dir().exists("third.txt"));
  EXPECT_FALSE(std::filesystem::exists(here("elsewhere/first.txt")));
}

}  // namespace
}  // namespace ledgra
