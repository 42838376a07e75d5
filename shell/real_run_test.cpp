// The column-cut editor running the built tool through /bin/sh on files
// whose names hold the shell's special characters, and the batch file that
// repeats the run.
#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

using RealRunTest = ShellTest;

const CutRecord kEfg = cutRecordOf({FieldSpec::columns(5, 3)});

TEST_F(RealRunTest, NamesWithShellCharactersReachTheToolWhole) {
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
  EXPECT_EQ(dir().read("my jobs/daily.BAT"), std::string(LEDGRA_BIN_DIR) + "/ZvTU2 'my jobs/daily.T1'\n");

  std::filesystem::remove(here("out put.txt"));
  const auto rerun = testing::runProgram("/bin/sh", {"my jobs/daily.BAT"}, {.workingDirectory = dir().path().string()});
  EXPECT_EQ(rerun.exitCode, 0) << rerun.err;
  EXPECT_EQ(dir().read("out put.txt"), "efg\r\n");
}

}  // namespace
}  // namespace ledgra
