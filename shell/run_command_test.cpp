// Running a child program: the saved screen, the inputs, the redirections
// of the line combiner, the batch file, the key at the end and the failures.
#include "shell/run_command.h"

#include "shell/messages.h"
#include "shell/samples.h"
#include "shell/shell_test_fixture.h"
#include "wind/save_stack.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

using RunCommandTest = ShellTest;
using Events = std::vector<std::string>;

// Passing the current open flag lets a file still open from an earlier case be closed first.
// openInput reads the first line into the sample, so the file then stands at its second line.
void openA(ShellState& state, const std::string& name) {
  state.inputAOpen = openInput(state, state.inputAOpen, state.inputA, state.fileNameA, name, state.sampleA);
}

TEST_F(RunCommandTest, AToolRunsWhileTheScreenIsSavedAndAKeyEndsIt) {
  // A full screen of one letter in its own colours shows at the end whether the saved area came
  // back.
  fillChar(1, 1, 80, 25, 1, 7, 'S');
  const std::string line = programCommandLine("/opt/ledgra/", "ZvTU2", "Ledgra.tu");
  EXPECT_EQ(line, "/opt/ledgra/ZvTU2 Ledgra.tu");
  state().commandLine = line;
  std::string screenMeanwhile;
  // Taken while the child runs, when runCommand has saved the screen and blanked it.
  host.duringRun = [&] { screenMeanwhile = screen().rowText(1); };
  screen().pushKey('x');
  runCommand(state(), host);

  EXPECT_EQ(host.commandLines, (Events{line}));
  EXPECT_EQ(screenMeanwhile, std::string(80, ' '));
  EXPECT_EQ(host.transcript, "Any key to continue...");
  // The key comes before takeBack: the host still holds the terminal, so the prompt and the wait
  // go through it and not through the shell's screen.
  EXPECT_EQ(host.events, (Events{"handOver", "key", "takeBack"}));
  EXPECT_EQ(screen().log(), (Events{"suspend", "resume"}));
  EXPECT_EQ(state().lastCommand, line);
  EXPECT_EQ(state().commandLine, "");
  EXPECT_EQ(screen().rowText(1), std::string(80, 'S'));
  EXPECT_EQ(screen().attrAt(80, 25), makeAttr(1, 7));
  EXPECT_EQ(saveStack().count(), 0);
}

TEST_F(RunCommandTest, NamesInTheCommandLineAreQuoted) {
  // The blank and the semicolon would split the words or end the command, so both are quoted; the
  // plain path in the test before needs no quotes.
  EXPECT_EQ(programCommandLine("/my tools/", "ZvView", "a;rm -rf x"), "'/my tools/ZvView' 'a;rm -rf x'");
}

TEST_F(RunCommandTest, TheBatchFileGetsEachToolLineButNotTheDosShell) {
  state().batchFile.open(here("DAILY.BAT"));
  state().batchOpen = true;
  screen().pushKey('x');
  state().commandLine = "ZvTU2 DAILY.T1";
  runCommand(state(), host);
  // No key is queued for this run, because runChild returns before the prompt after the
  // interactive interpreter, and before the batch file is written.
  state().commandLine = kDosShellCommand;
  runCommand(state(), host);
  screen().pushKey('x');
  state().commandLine = "ZvTU2 DAILY.T2";
  runCommand(state(), host);
  EXPECT_EQ(dir().read("DAILY.BAT"), "ZvTU2 DAILY.T1\nZvTU2 DAILY.T2\n");
  EXPECT_EQ(host.shellPrompts, (Events{"Type EXIT to return to Ledgra"}));
  EXPECT_EQ(host.commandLines, (Events{"ZvTU2 DAILY.T1", "ZvTU2 DAILY.T2"}));
  EXPECT_EQ(state().lastCommand, "ZvTU2 DAILY.T2");
}

TEST_F(RunCommandTest, TheDosShellAsksForNoKeyAndBecomesTheLastCommand) {
  state().commandLine = kDosShellCommand;
  runCommand(state(), host);
  EXPECT_EQ(host.events, (Events{"handOver", "takeBack"}));
  EXPECT_EQ(host.transcript, "");
  EXPECT_EQ(state().lastCommand, "COMMAND");
  EXPECT_EQ(screen().scriptLeft(), 0u);
}

// Both names get quotes in the redirections, one for its blank and one for its semicolon.
TEST_F(RunCommandTest, TheLineCombinerGetsInputAAndTheOutputRedirected) {
  dir().write("in put.txt", "one\r\n");
  struct Case {
    std::string output;
    std::string line;
    std::string transcript;
  };
  // With an output file the child's text does not reach the terminal, so a "Running" line is shown
  // instead; without one that line is left out.
  const Case cases[] = {
      {"out;x.txt", "/bin/ZvComb 2 \",\" < '" + here("in put.txt") + "' > 'out;x.txt'",
       "Running /bin/ZvComb \nAny key to continue..."},
      {"", "/bin/ZvComb 2 \",\" < '" + here("in put.txt") + "'", "Any key to continue..."},
  };
  for (const auto& c : cases) {
    openA(state(), here("in put.txt"));
    state().outputName = c.output;
    state().commandLine = "/bin/ZvComb 2 \",\"";
    // The host serves both cases and would otherwise still hold the first one's text.
    host.transcript.clear();
    screen().pushKey('x');
    runCommand(state(), host);
    EXPECT_EQ(host.commandLines.back(), c.line);
    EXPECT_EQ(state().lastCommand, c.line);
    EXPECT_EQ(host.transcript, c.transcript);
  }
}

// The shell's own line about the combiner shows a directory's control
// bytes visibly instead of sending them to the terminal.
TEST_F(RunCommandTest, TheRunningLineShowsControlBytesVisibly) {
  dir().write("in.txt", "one\r\n");
  openA(state(), here("in.txt"));
  // Needed for the "Running" line, which appears only when the output is redirected.
  state().outputName = "out.txt";
  state().commandLine = "'/opt/\x1b]0;x\a/ZvComb' 2 \"\"";
  screen().pushKey('x');
  runCommand(state(), host);
  // Escape and bell each come out as four printable characters. The blank before the line end
  // belongs to the first command word, which is returned with it.
  EXPECT_EQ(host.transcript, "Running '/opt/\\x1b]0;x\\x07/ZvComb' \nAny key to continue...");
}

TEST(StartsCombiner, OnlyTheProgramWordCounts) {
  // After the closing quote and the name are taken off, what is left must be empty, end in a slash
  // or be a lone quote: "/bin/ZvComb" leaves "/bin/" and counts, "/bin/XZvComb" leaves "/bin/X"
  // and does not.
  const struct {
    const char* line;
    bool combiner;
  } cases[] = {
      {"/bin/ZvComb 2 \",\"", true},
      {"ZvComb 3 \"\"", true},
      {"'/my progs/ZvComb' 2 \"\"", true},
      {"/bin/ZvSum2 /jobs/ZvCombo.SU1", false},
      {"'/ZvComb dir/ZvTU2' Ledgra.tu", false},
      {"/bin/XZvComb 2", false},
      {"COMMAND", false},
  };
  for (const auto& c : cases) EXPECT_EQ(startsCombiner(c.line), c.combiner) << c.line;
}

TEST_F(RunCommandTest, InputsAreClosedMeanwhileAndReadAgainFromTheirStart) {
  dir().write("a.txt", "first\r\nsecond\r\n");
  openA(state(), here("a.txt"));
  std::string line;
  // Opening the file already used up "first" for the sample, so this read gives the second line.
  state().inputA.readLine(line);
  EXPECT_EQ(line, "second");
  bool openMeanwhile = true;
  host.duringRun = [&] { openMeanwhile = state().inputA.isOpen(); };
  screen().pushKey('x');
  state().commandLine = "true";
  runCommand(state(), host);
  EXPECT_FALSE(openMeanwhile);
  EXPECT_TRUE(state().inputAOpen);
  EXPECT_EQ(state().sampleA, "first");  // the sample stays as it was shown
  state().inputA.readLine(line);
  EXPECT_EQ(line, "first");
  EXPECT_EQ(state().lastIoError, 0);
}

// The file vanishes during the run, so the failure shows only when runCommand opens the inputs
// again: 'x' ends the run first, and PgDn then closes the message.
TEST_F(RunCommandTest, AnInputGoneAfterTheRunIsMessageTwoAndCountsAsClosed) {
  dir().write("a.txt", "first\r\n");
  openA(state(), here("a.txt"));
  host.duringRun = [&] { std::filesystem::remove(here("a.txt")); };
  std::string message;
  screen().pushKey('x');
  then([&] { message = screen().text(10, 11, 22); });
  screen().pushKey(kbPgDn);
  state().commandLine = "true";
  runCommand(state(), host);
  EXPECT_EQ(message, "Input file not found 2");
  EXPECT_FALSE(state().inputAOpen);
  // The name stays although the input is closed, so requireInput can later advise to pick it again
  // and not to name it.
  EXPECT_EQ(state().fileNameA, here("a.txt"));
}

TEST_F(RunCommandTest, AChildWithoutMemoryToStartIsMessageEight) {
  host.result = ChildHost::kNoMemoryToRun;
  std::string message;
  std::string anyKey;
  // The message comes before the key prompt, so the captures and keys are queued in that order.
  then([&] { message = screen().text(10, 11, 38); });
  screen().pushKey(kbPgDn);
  then([&] { anyKey = screen().text(1, 1, 22); });
  screen().pushKey('x');
  state().commandLine = "ZvTU2 Ledgra.tu";
  runCommand(state(), host);
  EXPECT_EQ(message, messageText(kMsgNoMemoryToRun, 0));
  EXPECT_EQ(anyKey, "Any key to continue...");
  // There is no "key" event: the terminal was taken back to show the message, so the prompt is
  // drawn on the shell's screen and the key is read there.
  EXPECT_EQ(host.events, (Events{"handOver", "takeBack"}));
  EXPECT_EQ(state().lastCommand, "ZvTU2 Ledgra.tu");
  EXPECT_EQ(saveStack().count(), 0);
}

TEST_F(RunCommandTest, OtherStartFailuresShowNothing) {
  // runResultMessage gives a message only for kNoMemoryToRun; any other result runs on to the
  // usual prompt.
  host.result = 2;
  screen().pushKey('x');
  state().commandLine = "ZvTU2 Ledgra.tu";
  runCommand(state(), host);
  EXPECT_EQ(host.events, (Events{"handOver", "key", "takeBack"}));
  EXPECT_EQ(state().lastCommand, "ZvTU2 Ledgra.tu");
}

}  // namespace
}  // namespace ledgra
