// The row-selection editor driven from the bar: its menu and case item,
// loading and removing conditions, and what it saves.
#include "shell/find_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

class FindEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "abcdefgh\r\nsecond line\r\n");
    // Naming input A is a queued step, so it happens inside the running shell, ahead of the keys
    // that a test pushes afterwards.
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  // The editor also saves under this name, so a test that loads a record and executes it finds the
  // result in the same file.
  void withDirective(const FindRecord& record) { dir().write("Ledgra.tf", record.encode()); }
};

FindRecord threeConditions() {
  FindRecord record;
  record.ignoreCase = true;
  // Connective, start column, length and value: on the sample "abcdefgh" these are columns 1-2, 3
  // and 5-7.
  record.conditions = {condition(kConnectiveFirst, 1, 2, "ab"), condition(kConnectiveOr, 3, 1, "c"),
                       condition(kConnectiveAnd, 5, 3, "efg")};
  return record;
}

TEST_F(FindEditorTest, CheckCaseStartsOffAndToggles) {
  std::vector<std::string> labels;
  // Row 9 is the fifth menu line, below the four field actions. The 15 cells just fit the label
  // with "OFF", so the one with "ON" ends in a blank.
  auto noteLabel = [&] { then([&] { labels.push_back(screen().utf8Text(17, 9, 15)); }); };
  openSelectsEditor(screen(), 'R');
  noteLabel();
  pick(screen(), 'C');
  noteLabel();
  pick(screen(), 'C');
  noteLabel();
  // Case is ignored at the start, so it takes an odd number of toggles to save a record that
  // differs from the default.
  pick(screen(), 'C');
  pick(screen(), 'E');  // saved with case counting
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(labels, (std::vector<std::string>{" Check Case OFF", " Check Case ON ", " Check Case OFF"}));
  const auto saved = readRecord<FindRecord>(dir(), "Ledgra.tf");
  EXPECT_FALSE(saved.ignoreCase);
  // The byte in the file is checked too, since an error made alike in encoding and decoding would
  // pass the line above.
  EXPECT_EQ(dir().read("Ledgra.tf")[FindRecord::kIgnoreCase], '\0');
  EXPECT_EQ(host.commandLines, std::vector<std::string>{std::string(LEDGRA_BIN_DIR) + "/ZvFind2 Ledgra.tf"});
}

TEST_F(FindEditorTest, TheMenuHasSevenRowsUnderItsTitle) {
  std::vector<std::string> menu;
  openSelectsEditor(screen(), 'R');
  // Rows 4 to 12 are the top border, seven lines and the bottom border, so menu[n] is the menu's
  // line n.
  then([&] { menu = screen().utf8Region(15, 4, 39, 12); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(firstCells(menu[0], 20), "╓─── ZvFind Options ");
  EXPECT_EQ(firstCells(menu[5], 16), "║  Check Case OF");
  EXPECT_EQ(firstCells(menu[6], 23), "║  Load Directive File ");
  EXPECT_EQ(firstCells(menu[7], 18), "║  Execute ZvFind ");
  EXPECT_EQ(firstCells(menu[8], 2), "╙─");
}

TEST_F(FindEditorTest, RemovingTheFirstOfThreeMakesTheSecondFirst) {
  withDirective(threeConditions());
  std::vector<std::string> statuses;
  std::string list;
  auto noteStatus = [&] { then([&] { statuses.push_back(screen().utf8Text(1, 25, 20)); }); };
  openSelectsEditor(screen(), 'R');
  loadFirstDirective(screen());
  noteStatus();
  pick(screen(), 'R');
  then([&] { list = screen().utf8Text(15, 5, 10) + "|" + screen().utf8Text(15, 7, 10); });
  pickLine(screen(), 1);
  noteStatus();
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  // The second condition loses its OR when it moves to the front; otherwise the preview would read
  // "+F1&F2".
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample :  F1+F2&F3  ", "Sample :  F1&F2     "}));
  EXPECT_EQ(list, "║  1 ab  ║|║  3 efg ║");
  const auto saved = readRecord<FindRecord>(dir(), "Ledgra.tf");
  ASSERT_EQ(saved.conditions.size(), 2u);
  EXPECT_EQ(saved.conditions[0].connective, kConnectiveFirst);
  EXPECT_EQ(saved.conditions[0].value, "c");
  // Only the new front condition is changed; the AND condition moves from place 3 to 2 as it was.
  EXPECT_EQ(saved.conditions[1], threeConditions().conditions[2]);
  EXPECT_TRUE(saved.ignoreCase);
  // The loaded record names no input file; saving fills in the current input A.
  EXPECT_EQ(saved.inputFile, here("a.txt"));
}

TEST_F(FindEditorTest, AFiftyFirstConditionIsRefused) {
  FindRecord full;
  full.conditions.assign(50, condition(kConnectiveOr, 1, 1, "a"));
  withDirective(full);
  std::string message;
  openSelectsEditor(screen(), 'R');
  loadFirstDirective(screen());
  pick(screen(), 'A');
  then([&] { message = screen().utf8Text(10, 11, 18); });
  // The room check comes before any question, so one key for the message and Esc for the menu are
  // enough.
  screen().pushKeys({kbPgDn, kbEsc});
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "At most 50 entries");
  EXPECT_EQ(shell().findRecord.conditions.size(), 50u);
}

TEST_F(FindEditorTest, PreviewOfConnectives) {
  FindRecord record = threeConditions();
  EXPECT_EQ(findPreview(record), " F1+F2&F3");
  // Two conditions with the first one's connective, as an insertion at place 1 leaves them: F2
  // follows a blank instead of "+" or "&".
  record.conditions.insert(record.conditions.begin(), condition(kConnectiveFirst, 1, 1));
  EXPECT_EQ(findPreview(record), " F1 F2+F3&F4");
  record.conditions.assign(50, condition(kConnectiveAnd, 1, 1));
  // Each condition gives "&F" and a digit, 150 characters, and the 41 numbers from 10 to 50 add a
  // second digit: 191 in all, with nothing cut off.
  EXPECT_EQ(findPreview(record).size(), 50u * 3 + 41u * 1);
}


// The "Op" list's line (Esc for EQ) and the value typed.
void operatorAndValue(HeadlessConsole& screen, int line, const std::string& value) {
  if (line == 0) {
    screen.pushKey(kbEsc);
  } else {
    pickLine(screen, line);
  }
  // The value is asked for after a chosen operator and after Esc alike.
  screen.pushText(value);
  screen.pushKey(kbEnter);
}

TEST_F(FindEditorTest, ConditionsAddedInsertedAndUpdated) {
  std::vector<std::string> statuses;
  std::vector<std::string> opList;
  auto noteStatus = [&] { then([&] { statuses.push_back(screen().utf8Text(1, 25, 22)); }); };
  openSelectsEditor(screen(), 'R');
  pick(screen(), 'A');  // the first asks no OR/AND question
  markColumnsOnSample(screen(), 1, 2);
  // Taken between the marking and the answer, the only time the "Op" list is on the screen.
  then([&] { opList = screen().utf8Region(15, 4, 24, 12); });
  operatorAndValue(screen(), 0, "ab");
  noteStatus();
  pick(screen(), 'A');
  pickLine(screen(), 2);  // " AND Search Window"
  markColumnsOnSample(screen(), 5, 7);
  operatorAndValue(screen(), 3, "efg");
  noteStatus();
  pick(screen(), 'A');  // a cancelled marking leaves no trace
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  pick(screen(), 'A');  // nor does Esc in "Type"
  screen().pushKey(kbEsc);
  // One note covers both cancelled additions: the status is the same as before them.
  noteStatus();
  pick(screen(), 'I');  // a new first condition
  pickLine(screen(), 1);
  // Place 1 has no OR/AND question, so the marking follows the choice of the entry directly.
  markColumnsOnSample(screen(), 1, 1);
  operatorAndValue(screen(), 6, "z");
  noteStatus();
  pick(screen(), 'I');  // a cancelled insertion leaves the list as it was
  pickLine(screen(), 2);
  // Place 2 does ask: this line is OR, and the Esc after it cancels the marking.
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'U');  // the third becomes an OR condition
  pickLine(screen(), 3);
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 8, 8);
  operatorAndValue(screen(), 7, "h");
  noteStatus();
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(firstCells(opList[0], 8), "╓── Op ─");
  EXPECT_EQ(firstCells(opList[1], 8), "║  EQ = ");
  EXPECT_EQ(firstCells(opList[7], 8), "║  IN ..");
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample :  F1          ", "Sample :  F1&F2       ",
                                                "Sample :  F1&F2       ", "Sample :  F1 F2&F3    ",
                                                "Sample :  F1 F2&F3    ", "Sample :  F1 F2+F3    "}));
  FindCondition first = condition(kConnectiveFirst, 1, 1, "z");
  first.operatorCode = kOperatorNotEqual;
  // Moved from place 1 to 2, it keeps the blank connective; its operator is the EQ that Esc gave.
  FindCondition second = condition(kConnectiveFirst, 1, 2, "ab");
  FindCondition third = condition(kConnectiveOr, 8, 1, "h");
  third.operatorCode = kOperatorIn;
  EXPECT_EQ(shell().findRecord.conditions, (std::vector<FindCondition>{first, second, third}));
}

TEST_F(FindEditorTest, SelectedLinesReachTheOutputFile) {
  dir().write("b.txt", "abcdefgh\r\nabcxxxgh\r\nzzcdefgh\r\n");
  // The tool itself has to run here, as the test reads the file it writes.
  host.runForReal = true;
  // Queued after the step from SetUp, so b.txt replaces a.txt as input A before the editor opens.
  then([&] {
    setFileName(shell(), FileKind::kInputA, here("b.txt"));
    setFileName(shell(), FileKind::kOutput, "selected.txt");
  });
  openSelectsEditor(screen(), 'R');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 5, 7);
  operatorAndValue(screen(), 0, "EFG");  // case is ignored at the start
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  // Columns 5-7 of the three lines are "efg", "xxg" and "efg"; with case ignored, "EFG" selects
  // the first and the third.
  EXPECT_EQ(dir().read("selected.txt"), "abcdefgh\r\nzzcdefgh\r\n");
}

}  // namespace
}  // namespace ledgra
