// Runs the menu shell in a real 80 x 25 terminal under tmux, as a user
// would: the screen it shows, files named by typing, a column cut marked on
// the sample and run, the batch file and its replay, loading saved
// directives, jumping to a column, the DOS shell, and the way out.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/tmux_pane.h"

namespace ledgra {
namespace {

using testing::TmuxPane;

// Sends keystrokes to the menu shell in a tmux pane and checks what the screen shows and which
// files appear in a temporary directory. A typical test starts the shell, names its files, opens
// an editor, marks columns, runs the tool, quits and then reads the exit code from the outer
// shell. The helpers depend on where the menu bar stands, so their order matters. Most steps wait
// for a text that belongs to the next screen before more keys are sent, since a key sent too early
// could act on the previous one.
class ShellInTmux : public ::testing::Test {
 protected:
  // A skip here also keeps the test body from running, so the tests can use pane_ without checking
  // it.
  void SetUp() override {
    tmuxPath_ = testing::findOnPath("tmux");
    if (tmuxPath_.empty()) GTEST_SKIP() << "tmux is not installed";
    pane_ = std::make_unique<TmuxPane>(tmuxPath_, 80, 25);
  }

  // The shell of `binDir` (the build's programs unless given), run in the
  // test's directory.
  void startShell(const std::string& binDir = LEDGRA_BIN_DIR) {
    // The cd makes relative file names and everything the shell writes land in the test's
    // directory. The quotes allow blanks in both paths, which the long folder test needs. SHELL is
    // set for this one command only.
    pane_->typeLine("cd '" + dir_.path().string() + "' && clear && SHELL=/bin/sh '" + binDir + "/Ledgra'");
    // A failed ASSERT leaves just the helper it stands in; the calling test goes on with its next
    // statement.
    ASSERT_TRUE(pane_->waitForText("Last cmd :")) << pane_->screen();
  }

  // Rows count from 1, as on the terminal, so row must be at least 1. A row below the captured
  // lines reads as empty instead of going out of range. Each call captures the screen again.
  std::string line(int row) {
    const auto lines = pane_->lines();
    return row <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(row - 1)] : "";
  }
  // Polls with a fresh capture each time, and looks at one row only, so the same text elsewhere on
  // the screen does not count.
  bool waitForLine(int row, const std::string& text) {
    return testing::waitUntil([&] { return line(row).find(text) != std::string::npos; });
  }
  // A "Files" item by its first letter, "! Enter Name" and the name typed.
  void typeNameFor(const std::string& item, const std::string& name) {
    // The bar must stand on "Files", because Enter opens whichever title is current. "Run DOS
    // shell" is the sign that this menu is open.
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Run DOS shell")) << pane_->screen();
    pane_->type(item);
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("! Enter Name")) << pane_->screen();
    // One step down leads from the first line of the picker to "! Enter Name".
    pane_->press("Down");
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Enter file name :")) << pane_->screen();
    pane_->type(name);
    pane_->press("Enter");
    // Both the prompt and the picker must be gone before the next keys are sent, or those could
    // still go into the name.
    ASSERT_TRUE(pane_->waitFor([](const std::string& screen) {
      return screen.find("Enter file name :") == std::string::npos && screen.find("Pick File") == std::string::npos;
    })) << pane_->screen();
  }
  // From the bar: "Selects", then " Cols (ZvTU)" (Enter alone reopens the
  // title used last).
  void openCutEditor(bool fromFiles) {
    // Pass true while the bar stands on "Files". After an editor has been used the bar is already
    // on "Selects", and another Right would move past it.
    if (fromFiles) pane_->press("Right");
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Cols (ZvTU)")) << pane_->screen();
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("ZvTU Options")) << pane_->screen();
  }
  // In the column marker: each column typed, jumped to with Enter, then
  // marked with Enter.
  void markTypedColumns(int first, int last) {
    // Both ends belong to the field: 5 and 7 mark three columns, which are "efg" in "abcdefgh".
    for (const int col : {first, last}) {
      pane_->type(std::to_string(col));
      pane_->press("Enter");
      pane_->press("Enter");
    }
  }
  // " Add Field", " From file ", the columns marked.
  void addFieldFromFile(int first, int last) {
    // " Add Field" has to be the current item of the editor, as it is just after opening; Enter
    // then takes it and after that the first kind of field offered.
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Literal")) << pane_->screen();
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("input A")) << pane_->screen();
    markTypedColumns(first, last);
    ASSERT_TRUE(waitForLine(25, "Sample : ")) << pane_->screen();
  }
  // " Load Directive File " and line `n` of the picker.
  void loadListed(int n) {
    pane_->type("L");
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Load File")) << pane_->screen();
    // The first line is current when the picker opens, so line n takes n - 1 steps: 4 means three
    // times Down.
    for (int i = 1; i < n; ++i) pane_->press("Down");
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitFor([](const std::string& screen) { return screen.find("Load File") == std::string::npos; }))
        << pane_->screen();
  }
  // The editor's item that runs its tool (" Execute ZvTU " unless told), and
  // the key after the run.
  void runTool(const std::string& firstLetter = "E") {
    // The letter moves to the item and Enter runs it. The editor closes after the run, so a
    // further change means opening it again.
    pane_->type(firstLetter);
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Any key to continue...")) << pane_->screen();
    pane_->press("Space");
    // The blank after the colon matters: before any command the row reads "Last cmd :" with
    // nothing behind it, so this waits until a command is named.
    ASSERT_TRUE(waitForLine(25, "Last cmd : ")) << pane_->screen();
  }
  // Works from the main screen, with no editor or menu open. Enter accepts the question as it
  // stands. The tests read the exit code afterwards, once the outer shell is back.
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
  // The shade character takes several bytes in UTF-8, so the row is built by appending it 80
  // times; a string filled with one char could not hold it.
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
  // The extension typed is replaced: daily.txt becomes daily.BAT.
  ASSERT_TRUE(waitForLine(21, "Batch  : daily.BAT")) << pane_->screen();
  EXPECT_NE(line(18).find("║  File A : data.txt "), std::string::npos) << pane_->screen();
  EXPECT_NE(line(20).find("║  OutPut : Out.txt "), std::string::npos) << pane_->screen();
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  // No tool was run, so naming the batch file is enough to have it on disk after quitting.
  EXPECT_TRUE(dir_.exists("daily.BAT"));
}

// Goes through the steps of openCutEditor, addFieldFromFile and runTool one at a time, with the
// arrow keys in place of typed column numbers, and checks the screens that those helpers pass
// over.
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
  // S and E are both 0 while no column is marked, and the cursor starts on column 1.
  ASSERT_TRUE(pane_->waitForText("S   0 E   0 Col   1")) << pane_->screen();
  EXPECT_NE(line(11).find("abcdefgh"), std::string::npos) << pane_->screen();
  // Four steps lead from column 1 to column 5, where Enter marks the start; two more lead to 7,
  // where Enter marks the end.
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
  ASSERT_TRUE(waitForLine(25, "Last cmd : ")) << pane_->screen();
  // With a batch file named, the directive takes its name and a number, daily.T1. Without one it
  // is Ledgra.tu, as the long folder test shows.
  EXPECT_EQ(line(25), "Last cmd : ZvTU2 daily.T1") << pane_->screen();
  EXPECT_NE(line(17).find("Files"), std::string::npos);
  EXPECT_EQ(dir_.read("out.txt"), "efg\r\n");
  // The replay depends on each of these lines: set -e ends it at the first command that fails, the
  // cd lets the relative names inside daily.T1 work from any folder, and the tool is called by its
  // full path. The comment line repeats the directive as command-line options.
  EXPECT_EQ(dir_.read("daily.BAT"), "#!/bin/sh\nset -e\ncd " + dir_.path().string() + "\n" +
                                        "# ZvTU --input data.txt --output out.txt --columns 5-7\n" + LEDGRA_BIN_DIR +
                                        "/ZvTU2 daily.T1\n");
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_TRUE(testing::shellTerminalIsUsable(*pane_)) << pane_->screen();
}

TEST_F(ShellInTmux, LoadOffersTheNumberedFileOfABatchRunAndLoadsIt) {
  dir_.write("data.txt", "abcdefgh\r\n");
  startShell();
  typeNameFor("A", "data.txt");
  typeNameFor("O", "out.txt");
  typeNameFor("D", "daily.txt");
  openCutEditor(true);
  addFieldFromFile(5, 7);
  runTool();
  ASSERT_TRUE(dir_.exists("daily.T1"));
  // Makes sure that the picker below has just the numbered file to offer; the default directive
  // was not written beside it.
  ASSERT_FALSE(dir_.exists("Ledgra.tu"));
  openCutEditor(false);
  pane_->type("L");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Load File")) << pane_->screen();
  // The tool's files only: not the data, the output or the batch file.
  EXPECT_NE(line(5).find("! Chg Drive"), std::string::npos) << pane_->screen();
  EXPECT_NE(line(7).find("../"), std::string::npos) << pane_->screen();
  EXPECT_NE(line(8).find("daily.T1"), std::string::npos) << pane_->screen();
  // Only the first 30 bytes of each row are searched, and a frame character uses up three of them.
  for (int row = 4; row <= 10; ++row) {
    for (const char* other : {"data.txt", "out.txt", "daily.BAT"})
      EXPECT_EQ(line(row).substr(0, 30).find(other), std::string::npos) << pane_->screen();
  }
  pane_->press("Down");
  pane_->press("Down");
  pane_->press("Down");
  pane_->press("Enter");
  // The sample is made again from the loaded columns 5 to 7, so "efg" shows that the directive was
  // read and applied.
  ASSERT_TRUE(waitForLine(25, "Sample : efg")) << pane_->screen();
  pane_->press("Escape");
  ASSERT_TRUE(waitForLine(25, "Last cmd : ")) << pane_->screen();
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
}

TEST_F(ShellInTmux, TheCalcEquationIsKeptAfterLoadAndEsc) {
  dir_.write("data.txt", "12 3\r\n");
  startShell();
  typeNameFor("A", "data.txt");
  typeNameFor("O", "out.txt");
  // Opens the equation editor from the main screen by letters alone: C for the title on the bar,
  // then C for the item. It works wherever the bar stands, so it serves again after a run.
  const auto openCalc = [&] {
    pane_->type("C");
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Calc (ZvCalc)")) << pane_->screen();
    pane_->type("C");
    pane_->press("Enter");
    ASSERT_TRUE(pane_->waitForText("Output Type")) << pane_->screen();
  };
  openCalc();
  pane_->type("E");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Enter equation : 0_")) << pane_->screen();
  // The typed text replaces the 0 shown at the prompt, and the equation comes back in capitals as
  // F1*2.
  pane_->type("f1*2");
  pane_->press("Enter");
  ASSERT_TRUE(waitForLine(25, "Sample : F1*2")) << pane_->screen();
  pane_->type("M");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Field Options")) << pane_->screen();
  pane_->press("Enter");  // " Add Field"
  ASSERT_TRUE(pane_->waitForText("input A")) << pane_->screen();
  // Defines field 1 as columns 1 and 2, which hold "12" in the data, so the sample turns from F1*2
  // into 12*2.
  markTypedColumns(1, 2);
  pane_->type("D");
  pane_->press("Enter");
  ASSERT_TRUE(waitForLine(25, "Sample : 12*2")) << pane_->screen();
  runTool("R");
  EXPECT_EQ(line(25), "Last cmd : ZvCalc2 Ledgra.clc") << pane_->screen();
  // Kept for comparison with the run after the load. The search for 24, the value of 12*2, makes
  // sure that it is a real result and not just two equal failures.
  const std::string firstOutput = dir_.read("out.txt");
  ASSERT_NE(firstOutput.find("24"), std::string::npos) << firstOutput;

  // A fresh start of the editor, the saved directive loaded, the equation
  // prompt left with Esc: the equation is still the one loaded.
  openCalc();
  loadListed(1);
  ASSERT_TRUE(waitForLine(25, "Sample : Directives loaded")) << pane_->screen();
  pane_->type("E");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Enter equation : F1*2_")) << pane_->screen();
  pane_->press("Escape");
  ASSERT_TRUE(waitForLine(25, "Sample : F1*2")) << pane_->screen();
  // With the first output gone, a match below can only come from the second run.
  std::filesystem::remove(dir_.file("out.txt"));
  runTool("R");
  EXPECT_EQ(dir_.read("out.txt"), firstOutput);
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
}

TEST_F(ShellInTmux, LastCmdNamesTheToolAndTheDirectiveWhenTheProgramsLiveInALongFolder) {
  testing::TempDir install;
  // Blanks in several parts of the path also test that the shell can start its tools from such a
  // folder.
  const std::string binDir =
      install.file("an install folder with a rather long name/ledgra version 2.0a/for the daily jobs/bin");
  // Just the parent is created; the recursive copy makes the last folder itself.
  std::filesystem::create_directories(std::filesystem::path(binDir).parent_path());
  std::filesystem::copy(LEDGRA_BIN_DIR, binDir,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
  // A path wider than the 80 columns of the terminal could not be shown whole in row 25, so the
  // short name expected below is really put to the test.
  ASSERT_GT(binDir.size(), 80u);
  dir_.write("data.txt", "abcdefgh\r\n");
  startShell(binDir);
  typeNameFor("A", "data.txt");
  typeNameFor("O", "out.txt");
  openCutEditor(true);
  addFieldFromFile(2, 3);
  runTool();
  EXPECT_EQ(line(25), "Last cmd : ZvTU2 Ledgra.tu") << pane_->screen();
  EXPECT_EQ(dir_.read("out.txt"), "bc\r\n");
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
}

// The sample is 300 columns long, wider than the screen and past the marker's limit of 255, so one
// line serves for both scrolling and the stop at the end.
TEST_F(ShellInTmux, TypingAColumnNumberJumpsThereOnALongSample) {
  std::string sample;
  for (int c = 0; c < 300; ++c) sample += static_cast<char>('A' + c % 26);
  dir_.write("wide.txt", sample + "\r\n");
  startShell();
  typeNameFor("A", "wide.txt");
  typeNameFor("O", "out.txt");
  openCutEditor(true);
  pane_->press("Enter");  // " Add Field"
  ASSERT_TRUE(pane_->waitForText("Literal")) << pane_->screen();
  pane_->press("Enter");  // " From file "
  ASSERT_TRUE(pane_->waitForText("S   0 E   0 Col   1")) << pane_->screen();
  pane_->type("144");
  // The underscore stands after a number still being typed; once Enter has made the jump it is
  // gone, which is how the two waits differ.
  ASSERT_TRUE(pane_->waitForText("S   0 E   0 Col 144_")) << pane_->screen();
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("S   0 E   0 Col 144 ")) << pane_->screen();
  // Columns 72 to 144 are shown, the cursor on the last of them.
  EXPECT_NE(line(11).find(sample.substr(71, 73)), std::string::npos) << pane_->screen();
  // Marks column 144 as the start; the next number then moves the cursor to 146.
  pane_->press("Enter");
  pane_->type("146");
  pane_->press("Enter");
  // E already shows the cursor's column before the end is marked. The Enter that follows makes the
  // field final.
  ASSERT_TRUE(pane_->waitForText("S 144 E 146 Col 146 ")) << pane_->screen();
  pane_->press("Enter");
  // Columns count from 1 and the string from 0, so columns 144 to 146 are the three characters
  // from index 143, "NOP".
  ASSERT_TRUE(waitForLine(25, "Sample : " + sample.substr(143, 3))) << pane_->screen();
  // Past 255 the marker stops there.
  pane_->press("Enter");  // " Add Field"
  ASSERT_TRUE(pane_->waitForText("Literal")) << pane_->screen();
  pane_->press("Enter");  // " From file "
  ASSERT_TRUE(pane_->waitForText("Col   1")) << pane_->screen();
  pane_->type("300");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Col 255 ")) << pane_->screen();
  // Esc leaves the marker without adding a field, so the output below holds the first field alone.
  pane_->press("Escape");
  ASSERT_TRUE(pane_->waitFor([](const std::string& screen) { return screen.find("input A") == std::string::npos; }))
      << pane_->screen();
  runTool();
  EXPECT_EQ(dir_.read("out.txt"), sample.substr(143, 3) + "\r\n");
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
}

TEST_F(ShellInTmux, TheBatchFileReplaysFromAnotherFolderAndStopsAtTheFailingLine) {
  dir_.write("data.txt", "abcdefgh\r\n");
  // The second input exists while the batch file is recorded and is deleted before the replay, so
  // that the middle command of three is the one to fail.
  dir_.write("gone.txt", "abcdefgh\r\n");
  std::filesystem::create_directory(dir_.file("elsewhere"));
  startShell();
  typeNameFor("A", "data.txt");
  typeNameFor("O", "out1.txt");
  typeNameFor("D", "daily.txt");
  openCutEditor(true);
  addFieldFromFile(1, 3);
  runTool();
  // typeNameFor starts from "Files", but the bar stays on "Selects" after a run, so each round
  // steps left to name files and right again for the editor.
  pane_->press("Left");  // back to "Files"
  typeNameFor("A", "gone.txt");
  typeNameFor("O", "out2.txt");
  pane_->press("Right");
  openCutEditor(false);
  // Loading brings back the columns of the first run while the file names just typed stay in
  // force, so nothing has to be marked again.
  loadListed(4);  // "! Chg Drive", "! Enter Name", "../", "daily.T1"
  runTool();
  pane_->press("Left");
  typeNameFor("A", "data.txt");
  typeNameFor("O", "out3.txt");
  pane_->press("Right");
  openCutEditor(false);
  loadListed(4);
  runTool();
  quit();
  ASSERT_EQ(testing::lastExitCode(*pane_), 0);
  ASSERT_EQ(dir_.read("out3.txt"), "abc\r\n");
  // The outputs of the recorded runs are removed, so any that exist later were made by the replay;
  // without gone.txt the second command has no input.
  for (const char* name : {"out1.txt", "out2.txt", "out3.txt", "gone.txt"}) std::filesystem::remove(dir_.file(name));

  // The quotes keep the typed line itself from reading "replayed=", a word
  // of its own so that the exit code of the shell above is not taken for it.
  pane_->typeLine("cd elsewhere && sh ../daily.BAT; echo \"re\"\"played=$?\"");
  ASSERT_TRUE(pane_->waitForText("\nreplayed=")) << pane_->screen();
  // The status comes from the command that failed and reaches the caller through set -e.
  EXPECT_NE(pane_->screen().find("\nreplayed=1\n"), std::string::npos) << pane_->screen();
  // One output for the three commands: the first ran, the second failed without creating its file,
  // and the third was never reached.
  EXPECT_EQ(dir_.read("out1.txt"), "abc\r\n");
  EXPECT_FALSE(dir_.exists("out2.txt"));
  EXPECT_FALSE(dir_.exists("out3.txt"));
  // The replay was started from this folder, yet its output went to the test's directory, because
  // the batch file changes there first.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.file("elsewhere")));
}

TEST_F(ShellInTmux, AnOutputThatIsInputAIsNotRunByAnEditorOrCombineLines) {
  dir_.write("data.txt", "abcdefgh\r\n");
  startShell();
  typeNameFor("A", "data.txt");
  // The same file spelled another way, so comparing the two names as text would not find the
  // clash.
  typeNameFor("O", "./data.txt");
  pane_->press("Right");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("Cols (ZvTU)")) << pane_->screen();
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("ZvTU Options")) << pane_->screen();
  pane_->type("E");
  pane_->press("Enter");  // " Execute ZvTU "
  ASSERT_TRUE(pane_->waitForText("The output file ./data.txt is also input A; nothing was run")) << pane_->screen();
  // A key closes the message; the editor behind it must still be there, so the user can correct
  // the name without starting over.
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
  // The letter leads to the item just above "Combine lines", and one step down reaches it.
  pane_->type("D");
  pane_->press("Down");
  pane_->press("Enter");
  ASSERT_TRUE(pane_->waitForText("The output file ./data.txt is also input A; nothing was run")) << pane_->screen();
  // The refusal comes before the question for a line count, so the user is not asked for a value
  // that would be thrown away.
  EXPECT_EQ(pane_->screen().find("Enter line count"), std::string::npos);
  pane_->press("PageDown");
  ASSERT_TRUE(pane_->waitFor([](const std::string& screen) {
    return screen.find("nothing was run") == std::string::npos;
  })) << pane_->screen();
  // An exact comparison: a command that had run would stand behind the colon.
  EXPECT_EQ(line(25), "Last cmd :") << "nothing ran";
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  // The input is unchanged, and no directive file was saved for the run that was refused.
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
  // rfind with position 0 tests the beginning only, so the screen must open with these two lines,
  // with nothing before or between them.
  EXPECT_EQ(pane_->screen().rfind("Writing out.txt...\nAny key to continue...", 0), 0u) << pane_->screen();
  pane_->press("Space");
  ASSERT_TRUE(waitForLine(25, "Last cmd : ")) << pane_->screen();
  EXPECT_EQ(dir_.read("out.txt"), "\r\n");  // no output fields: an empty line
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
}

TEST_F(ShellInTmux, DosShellAndBackWithExit) {
  startShell();
  // Enter opens "Files" and R moves to "Run DOS shell", the item the helper above uses as its sign
  // that the menu is open.
  pane_->press("Enter");
  pane_->type("R");
  pane_->press("Enter");
  // The prompt is the working directory followed by ">", so this also shows that the inner shell
  // starts in the test's directory.
  ASSERT_TRUE(pane_->waitForText("Type EXIT to return to Ledgra\n" + dir_.path().string() + ">")) << pane_->screen();
  pane_->typeLine("echo from the shell");
  // The line feeds on both sides match the echoed output alone; in the typed command a blank
  // stands before these words.
  ASSERT_TRUE(pane_->waitForText("\nfrom the shell\n")) << pane_->screen();
  pane_->typeLine("exit");
  // The inner shell is listed under the name COMMAND, and the wait also proves that leaving it
  // brought the menu back.
  ASSERT_TRUE(waitForLine(25, "Last cmd : COMMAND")) << pane_->screen();
  EXPECT_NE(line(17).find("Files"), std::string::npos);
  quit();
  EXPECT_EQ(testing::lastExitCode(*pane_), 0);
  EXPECT_TRUE(testing::shellTerminalIsUsable(*pane_)) << pane_->screen();
}

}  // namespace
}  // namespace ledgra
