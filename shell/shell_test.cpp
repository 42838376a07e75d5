// The shell's start-up screen, its main loop, the quit question and the
// "Files" items that need no file picker.
#include "shell/shell.h"

#include "setup/config_file.h"
#include "shell/files_menu.h"
#include "shell/display_command.h"
#include "shell/shell_test_fixture.h"
#include "wind/save_stack.h"
#include "wind/screen.h"

namespace ledgra {
namespace {

using MainLoopTest = ShellTest;
using Rows = std::vector<std::string>;

// One full screen row of background shade; rows read back as UTF-8 are compared with it.
const std::string kShade = repeated("░", 80);
constexpr uint8_t kShadeAttr = 0x07;
constexpr uint8_t kBarText = 0x71;       // blue on light grey
constexpr uint8_t kBarHighlight = 0x5E;  // yellow on magenta
constexpr uint8_t kFrame = 0x1B;         // light cyan on blue

// The "Files" box with nothing named: double frame, shadow to the lower left.
const Rows kEmptyFilesBox{
    "░░╔═══ Files ═══╗░",
    "░ ║  File A :   ║░",
    "░ ║  File B :   ║░",
    "░ ║  OutPut :   ║░",
    "░ ║  Batch  :   ║░",
    "░ ╚═════════════╝░",
    "░              ░░░",
};

// Chooses "Files" item by its first letter, from the bar with "Files" shown.
void chooseFilesItem(HeadlessConsole& screen, char first) {
  // Enter opens the menu under the current title, the letter moves to the item and the second
  // Enter chooses it. The keys are only queued here, so "Files" must be the current title when the
  // shell gets to them.
  screen.pushKey(kbEnter);
  screen.pushKey(keyWordForChar(first));
  screen.pushKey(kbEnter);
}

// Ends a scripted run: the letter moves along the bar to "Exit" and Enter chooses it, with no
// question asked. A script that lacks an ending leaves the main loop waiting for keys.
void quitByTheExitTitle(HeadlessConsole& screen) {
  screen.pushKey(keyWordForChar('E'));
  screen.pushKey(kbEnter);
}

// The screen has to be copied while the shell waits for its first key, because the shell clears it
// on leaving. The step therefore only stores what it sees, and the checks follow after the run.
TEST_F(MainLoopTest, StartUpScreen) {
  Rows rows;
  std::vector<uint8_t> rowOneAttrs;
  int savedAreas = 0;
  then([&] {
    for (int row = 1; row <= 25; ++row) rows.push_back(screen().utf8Row(row));
    for (int col = 1; col <= 80; ++col) rowOneAttrs.push_back(screen().attrAt(col, 1));
    savedAreas = saveStack().count();
  });
  quitByTheExitTitle(screen());
  EXPECT_EQ(runTheShell(), 0);

  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], "  Files     Selects   Join/Srt  Calc/Rpt  Misc Cmds Utilities Exit              ");
  EXPECT_EQ(rowOneAttrs[0], kBarText);
  // Columns count from 1 and the vector from 0, so index 2 is column 3, the "F" of "Files".
  EXPECT_EQ(rowOneAttrs[2], kBarHighlight);  // "Files", the current title
  EXPECT_EQ(rowOneAttrs[12], kBarText);
  EXPECT_EQ(rowOneAttrs[79], kBarText);
  // The information box is not shown: shade everywhere but the box.
  for (int row = 2; row <= 16; ++row) EXPECT_EQ(rows[static_cast<size_t>(row - 1)], kShade) << row;
  EXPECT_EQ(rows[23], kShade);
  // The table's rows cover columns 1 to 18, shadow and shade included; 62 more cells of shade fill
  // the row to 80.
  for (int row = 17; row <= 23; ++row) {
    const auto& text = rows[static_cast<size_t>(row - 1)];
    EXPECT_EQ(text, kEmptyFilesBox[static_cast<size_t>(row - 17)] + repeated("░", 62)) << row;
  }
  EXPECT_EQ(rows[24], "Last cmd : " + std::string(69, ' '));
  EXPECT_EQ(savedAreas, 2);  // the bar and the "Files" box
}

// Compares single cells as character and attribute. The characters are code page 437 bytes: 0xB0
// is the shade, 0xC9 the double upper left corner and 0xBA the double upright.
TEST_F(MainLoopTest, StartUpColours) {
  std::vector<std::pair<uint8_t, uint8_t>> probes;
  then([&] {
    // The list of cells and the expected list below run in the same order, so a cell added to one
    // needs its partner in the other. Row 18 is crossed from the shadow at column 2 to the right
    // frame at column 17; {15, 23} is the last shadow cell below the box.
    for (const auto& [col, row] : std::vector<std::pair<int, int>>{
             {1, 2}, {80, 24}, {3, 17}, {4, 18}, {6, 18}, {15, 18}, {16, 18}, {17, 18}, {2, 18}, {15, 23}, {1, 25}, {80, 25}}) {
      probes.push_back({screen().charAt(col, row), screen().attrAt(col, row)});
    }
  });
  quitByTheExitTitle(screen());
  runTheShell();
  const std::vector<std::pair<uint8_t, uint8_t>> expected{
      {0xB0, kShadeAttr}, {0xB0, kShadeAttr},  // shade
      {0xC9, kFrame},                          // the box's corner
      {' ', kFrame},                           // blank column before the topics
      {'F', kBarText},                         // topic text
      {' ', kBarText},                         // padding to the width
      {' ', kFrame},                           // blank column after the topics
      {0xBA, kFrame},                          // right frame
      {' ', 0x00},  {' ', 0x00},               // shadow
      {'L', kBarText}, {' ', kBarText},        // status line
  };
  EXPECT_EQ(probes, expected);
}

// Goes through the quit question three times: No, Esc and Yes. Only the last may end the run.
TEST_F(MainLoopTest, EscAsksToQuitAndNoOrEscGoBackToFiles) {
  std::string question;
  std::string answers;
  uint8_t filesAttrAfterNo = 0;
  // Starts from another title, so that the highlight found on "Files" after No shows that the bar
  // went back to it and did not merely stay there.
  screen().pushKey(kbRight);  // "Selects" current
  screen().pushKey(kbEsc);
  then([&] {
    question = screen().utf8Text(30, 5, 24);
    answers = screen().utf8Text(40, 8, 3);
  });
  screen().pushKeys({kbDown, kbEnter});  // No
  then([&] { filesAttrAfterNo = screen().attrAt(3, 1); });
  screen().pushKeys({kbEsc, kbEsc});  // the question left with Esc
  screen().pushKeys({kbEsc, kbEnter});  // Yes
  EXPECT_EQ(runTheShell(), 0);
  EXPECT_EQ(question, "║ Do you want to Quit? ║");
  EXPECT_EQ(answers, "Yes");
  EXPECT_EQ(filesAttrAfterNo, kBarHighlight);
  // No key left over means that the run ended at the last Yes and not at one of the earlier
  // questions.
  EXPECT_EQ(screen().scriptLeft(), 0u);
}

// Both ways out are tried on the same Shell, one after the other, and each must end the run on its
// own keys with nothing left in the script.
TEST_F(MainLoopTest, TheExitItemAndTheExitTitleEndWithoutAQuestion) {
  for (bool byItem : {true, false}) {
    if (byItem) {
      chooseFilesItem(screen(), 'E');
    } else {
      quitByTheExitTitle(screen());
    }
    // The second round reuses the Shell that the first one ended, so its quit flag is put back
    // before each run.
    shell().quit = false;
    EXPECT_EQ(runTheShell(), 0);
    EXPECT_EQ(screen().scriptLeft(), 0u);
    // The shell leaves a cleared screen behind.
    EXPECT_EQ(screen().utf8Row(1), std::string(80, ' '));
    EXPECT_EQ(screen().attrAt(1, 1), 0x07);
    // Every screen area saved during the run must have been released by its end, or the second
    // round would start with leftovers on the stack.
    EXPECT_EQ(saveStack().count(), 0);
  }
}

// If the first Esc and Enter reached the bar they would answer Yes and end the run with the rest
// of the script unread, which the check of scriptLeft would show. The right click then brings up
// the quit question, answered with No.
TEST_F(MainLoopTest, TypeaheadIsDroppedAtStartUp) {
  screen().pushKeys({kbEsc, kbEnter});  // typed before the menu was up
  screen().pushRightClick(40, 12);      // leaves the bar
  screen().pushKeys({kbDown, kbEnter});  // No
  quitByTheExitTitle(screen());
  // runTheShell switches the dropping of typeahead off, so this test fills in its own options and
  // leaves discardTypeahead at its default.
  ShellOptions options;
  options.shellDir = std::string(LEDGRA_BIN_DIR) + "/";
  EXPECT_EQ(runShell(shell(), options), 0);
  EXPECT_EQ(screen().scriptLeft(), 0u);
}

// The message is read while it waits for a key, and PgDn closes it. No command line may have
// reached the host.
TEST_F(MainLoopTest, ViewFileNeedsInputA) {
  std::string message;
  chooseFilesItem(screen(), 'V');
  then([&] { message = screen().utf8Text(10, 11, 22); });
  screen().pushKey(kbPgDn);
  quitByTheExitTitle(screen());
  runTheShell();
  EXPECT_EQ(message, "Input file not found 0");
  EXPECT_TRUE(host.commandLines.empty());
}

// The blank in the file's name shows that the name is quoted in the command line, both in what is
// run and in what row 25 displays.
TEST_F(MainLoopTest, ViewFileRunsTheViewerOnInputAAndTheStatusLineShowsIt) {
  dir().write("my data.txt", "abc\r\n");
  // The name is set while the bar waits for its first key, so the menu choice queued behind it
  // already finds input A.
  then([&] { setFileName(shell(), FileKind::kInputA, here("my data.txt")); });
  chooseFilesItem(screen(), 'V');
  screen().pushKey('x');  // Any key to continue...
  std::string status;
  then([&] { status = screen().utf8Row(25); });
  quitByTheExitTitle(screen());
  runTheShell();
  const std::string line = std::string(LEDGRA_BIN_DIR) + "/ZvView '" + here("my data.txt") + "'";
  EXPECT_EQ(host.commandLines, Rows{line});
  // Row 25 names the viewer without its directory, and keeps the end of
  // the file's name in sight.
  std::string expected = "Last cmd : " + fitCommand("ZvView '" + here("my data.txt") + "'", 69);
  // A row read back is always 80 cells wide, so the expected text is padded with blanks to that
  // length.
  expected.resize(80, ' ');
  EXPECT_EQ(status, expected);
  EXPECT_TRUE(status.starts_with("Last cmd : ZvView ")) << status;
  EXPECT_NE(status.find("my data.txt' "), std::string::npos) << status;
}

TEST_F(MainLoopTest, ClearAllNamesKeepsTheSampleTheTextAndTheLastCommand) {
  dir().write("a.txt", "first line\r\n");
  then([&] {
    setFileName(shell(), FileKind::kInputA, here("a.txt"));
    setFileName(shell(), FileKind::kInputB, here("a.txt"));
    setFileName(shell(), FileKind::kOutput, here("out.txt"));
    setFileName(shell(), FileKind::kBatch, here("daily.txt"));
    state().enteredText = "typed";
    state().markFirst = 3;
    state().markLast = 5;
  });
  // The viewer is run first so that there is a last command to keep and a line in the batch file
  // to find after the clearing.
  chooseFilesItem(screen(), 'V');
  screen().pushKey('x');
  Rows boxBefore;
  Rows boxAfter;
  then([&] { boxBefore = screen().utf8Region(3, 18, 17, 21); });
  chooseFilesItem(screen(), 'C');
  then([&] { boxAfter = screen().utf8Region(1, 17, 18, 23); });
  quitByTheExitTitle(screen());
  runTheShell();

  EXPECT_EQ(firstCells(boxBefore[0], 13), "║  File A : /");
  EXPECT_EQ(boxAfter, kEmptyFilesBox);
  EXPECT_EQ(state().sampleA, "first line");
  EXPECT_EQ(state().enteredText, "typed");
  // The state keeps the whole line as it was run, directory included; only the display on row 25
  // shortens it.
  EXPECT_EQ(state().lastCommand, host.commandLines.at(0));
  EXPECT_FALSE(state().inputAOpen || state().inputBOpen || state().batchOpen);
  // The joined text is empty only if each of the four names is.
  EXPECT_EQ(state().fileNameA + state().fileNameB + state().outputName + state().batchName, "");
  EXPECT_EQ(state().markFirst, 0);
  EXPECT_EQ(state().markLast, 0);
  // The batch file was closed with its line in it.
  EXPECT_EQ(dir().read("daily.BAT"), newBatchHeader() + host.commandLines.at(0) + "\n");
}

// Choosing the item twice covers both cases: a named output becomes input A and gives up its own
// name, and an empty output name leaves input A closed.
TEST_F(MainLoopTest, MoveOutputToAOpensTheOutputAsInputA) {
  dir().write("a.txt", "from a\r\n");
  dir().write("out.txt", "from the output\r\nsecond\r\n");
  then([&] {
    setFileName(shell(), FileKind::kInputA, here("a.txt"));
    setFileName(shell(), FileKind::kOutput, here("out.txt"));
  });
  chooseFilesItem(screen(), 'M');
  // These checks run inside the step, because the second choice changes the same fields before the
  // run is over.
  then([&] {
    EXPECT_EQ(state().fileNameA, here("out.txt"));
    EXPECT_EQ(state().sampleA, "from the output");
    EXPECT_TRUE(state().inputAOpen);
    EXPECT_EQ(state().outputName, "");
  });
  // Once more, now without an output name: input A is closed and unnamed.
  chooseFilesItem(screen(), 'M');
  quitByTheExitTitle(screen());
  runTheShell();
  EXPECT_FALSE(state().inputAOpen);
  EXPECT_EQ(state().fileNameA, "");
}

// Rows 5 to 18 hold the box: info[0] is the top frame, info[1] the empty first topic and info[2]
// the title. Afterwards rows 2 to 16, 15 in all, must be plain shade again.
TEST_F(MainLoopTest, InfoIsShownOnRequestAndTheScreenComesBack) {
  Rows info;
  Rows after;
  chooseFilesItem(screen(), 'I');
  then([&] { info = screen().utf8Region(19, 5, 45, 18); });
  screen().pushKey(kbPgDn);
  then([&] { after = screen().utf8Region(1, 2, 80, 16); });
  quitByTheExitTitle(screen());
  runTheShell();
  ASSERT_EQ(info.size(), 14u);
  EXPECT_EQ(firstCells(info[0], 2), "╔═");
  EXPECT_EQ(firstCells(info[2], 23), "║  Ledgra verison 2.0a ");
  EXPECT_EQ(firstCells(info[4], 11), "║  Zelvor  ");
  EXPECT_NE(info[12].find("PgDn to continue"), std::string::npos);
  EXPECT_EQ(after, Rows(15, kShade));
}

// The host only records the request, so no real interpreter starts. The status text is 11
// characters of label, 7 of COMMAND and 2 blanks.
TEST_F(MainLoopTest, RunDosShellStartsTheInteractiveInterpreter) {
  chooseFilesItem(screen(), 'R');
  std::string status;
  then([&] { status = screen().utf8Text(1, 25, 20); });
  quitByTheExitTitle(screen());
  runTheShell();
  EXPECT_EQ(host.shellPrompts, Rows{"Type EXIT to return to Ledgra"});
  EXPECT_EQ(status, "Last cmd : COMMAND  ");
}

// The configuration is rewritten while the shell runs. The frame takes the file's first two
// numbers as foreground and background: 15 on 2 at the start, 14 on 4 once "Clear" has read the
// file again.
TEST_F(MainLoopTest, ConfiguredColoursReachTheWindowsAndClearReadsThemAgain) {
  writeConfigFile(here("zelvor.cfg"), {{15, 2, 0, 3, 1, 6}, ""});
  uint8_t frameAtStart = 0;
  uint8_t frameAfterClear = 0;
  then([&] {
    frameAtStart = screen().attrAt(3, 17);
    writeConfigFile(here("zelvor.cfg"), {{14, 4, 0, 3, 1, 6}, ""});
  });
  chooseFilesItem(screen(), 'C');
  then([&] { frameAfterClear = screen().attrAt(3, 17); });
  quitByTheExitTitle(screen());
  ShellOptions options;
  options.discardTypeahead = false;
  // The shell directory is the test's own here, since that is where zelvor.cfg is written.
  options.shellDir = dir().path().string() + "/";
  runShell(shell(), options);
  EXPECT_EQ(frameAtStart, makeAttr(15, 2));
  EXPECT_EQ(frameAfterClear, makeAttr(14, 4));
}

TEST_F(MainLoopTest, AMissingOrEmptyConfigurationKeepsTheBuiltInColours) {
  // The round without a file has to come first: the empty file written in the second round stays
  // in the directory.
  for (const bool empty : {false, true}) {
    if (empty) dir().write("zelvor.cfg", "");
    uint8_t frame = 0;
    then([&] { frame = screen().attrAt(3, 17); });
    quitByTheExitTitle(screen());
    ShellOptions options;
    options.discardTypeahead = false;
    options.shellDir = dir().path().string() + "/";
    shell().quit = false;
    runShell(shell(), options);
    EXPECT_EQ(frame, kFrame) << empty;
  }
}

}  // namespace
}  // namespace ledgra
