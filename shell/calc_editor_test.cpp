// The calc editor driven from the bar: its menu, the equation entry, the
// output type, the field sub-menu and the status line's equation with the
// sample's values, loading, and what it saves and runs.
#include "shell/calc_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/pick_file.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

// Queues keys and checks for the shell, then plays them with runTheShell. Input A's first line,
// "12 3 xyz", is the sample: columns 1-2 hold "12", column 4 "3" and columns 6-8 "xyz".
class CalcEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "12 3 xyz\r\n40 5 abc\r\n");
  }
  void withInputA() {
    // Queued like a key, so the name is set inside the running shell, ahead of the keys that open
    // the editor.
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void openTheEditor() { openEditor(screen(), 'C', 'C'); }
  // A run saves under this same name, so saved() reads what the run wrote over the loaded record.
  void withDirective(const CalcRecord& record) { dir().write("Ledgra.clc", record.encode()); }
  // Equation, then the text and the key that ends the entry.
  void enterEquation(const std::string& text, uint16_t endKey = kbEnter) {
    pick(screen(), 'E');
    // The first character typed replaces the text the field starts with; empty text leaves it
    // standing.
    screen().pushText(text);
    screen().pushKey(endKey);
  }
  void runTheTool() {
    pick(screen(), 'R');
    screen().pushKey('x');
  }
  std::string statusLine() { return screen().utf8Row(25); }
  CalcRecord saved() { return readRecord<CalcRecord>(dir(), "Ledgra.clc"); }
};

// Goes through storeCalcFields so that the count and the filled slots agree.
CalcRecord calcRecordOf(std::vector<ColumnRange> fields, std::string equation = "") {
  CalcRecord record;
  storeCalcFields(record, fields);
  record.equation = std::move(equation);
  return record;
}

// A range is a first column and a length, so these are columns 1-2 and column 4: "12" and "3" in
// the sample.
const CalcRecord kTwoFields = calcRecordOf({{1, 2}, {4, 1}});

TEST_F(CalcEditorTest, WithoutInputAItIsMessageTwo) {
  std::string message;
  openTheEditor();
  then([&] { message = screen().utf8Text(10, 11, 22); });
  // Dismisses the message, so that the keys after it reach the bar.
  screen().pushKey(kbPgDn);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "Input file not found 0");
}

TEST_F(CalcEditorTest, TheMenuAndTheEquationPrompt) {
  withInputA();
  std::vector<std::string> menu;
  std::vector<std::string> prompt;
  openTheEditor();
  then([&] { menu = screen().utf8Region(35, 4, 59, 10); });
  pick(screen(), 'E');
  then([&] { prompt = screen().utf8Region(3, 10, 56, 12); });
  // The first Esc leaves the prompt, the second the editor's menu.
  screen().pushKeys({kbEsc, kbEsc});
  quitShell(screen());
  runTheShell();
  const std::vector<std::string> expected{
      "╓─────── Options ───────╖",
      "║  Equation             ║",
      "║  Mark fields          ║",
      "║  Output Type          ║",
      "║  Load Directive File  ║",
      "║  Run ZvCalc           ║",
      "╙" + repeated("─", 23) + "╜",
  };
  EXPECT_EQ(menu, expected);
  // The field, drawn as underscores, begins two columns after the colon and
  // reaches the frame; it starts with the equation, 0 while there is none.
  EXPECT_EQ(prompt[1], "║ Enter equation : 0" + std::string(32, '_') + "║░");
}

// Cancelling the very first entry stores "0" rather than nothing, since that is what the field
// started with. Later entries start from the last equation, so an empty or cancelled one leaves
// "F1" as it was.
TEST_F(CalcEditorTest, TheEquationIsStoredUpperCasedAndAnEmptyOrCancelledEntryKeepsTheLast) {
  struct Entry {
    std::string text;
    uint16_t endKey;
  };
  struct Case {
    std::vector<Entry> entries;
    std::string equation;
  };
  const Case cases[] = {
      {{{"", kbEsc}}, "0"},
      {{{"abc", kbEsc}}, "0"},
      {{{"f1*f2", kbEnter}}, "F1*F2"},
      {{{"f1", kbEnter}, {"", kbEnter}}, "F1"},
      {{{"f1", kbEnter}, {"x", kbEsc}}, "F1"},
      {{{"f1", kbEnter}, {"2+f3", kbEnter}}, "2+F3"},
  };
  for (const auto& c : cases) {
    withInputA();
    // Stale text from elsewhere must reach neither the prompt nor the record.
    then([this] { state().enteredText = "left by another editor"; });
    openTheEditor();
    for (const auto& entry : c.entries) enterEquation(entry.text, entry.endKey);
    std::string status;
    then([&] { status = statusLine().substr(0, 20); });
    runTheTool();
    quitShell(screen());
    // The case before ended by quitting the shell, so the flag is cleared for it to run again.
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(saved().equation, c.equation) << c.equation;
    // "Sample : " takes 9 columns and 11 blanks fill the rest of 20, so leftovers of a longer
    // status behind a short equation would be noticed.
    EXPECT_EQ(status, ("Sample : " + c.equation + std::string(11, ' ')).substr(0, 20)) << c.equation;
  }
}

// Entering an equation shows it as typed, "F1*F2". The values come in when the field sub-menu is
// left, even with no field changed: "12*3".
TEST_F(CalcEditorTest, LeavingTheFieldsShowsTheEquationWithTheSampleValues) {
  withInputA();
  withDirective(kTwoFields);
  std::vector<std::string> statuses;
  // Each call queues one reading at the current place in the script; the row itself is read during
  // the run.
  auto noteStatus = [&] { then([&] { statuses.push_back(statusLine().substr(0, 30)); }); };
  openTheEditor();
  loadFirstDirective(screen());
  noteStatus();
  enterEquation("f1*f2");
  noteStatus();
  pick(screen(), 'M');
  pick(screen(), 'D');
  noteStatus();
  runTheTool();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : Directives loaded    ", "Sample : F1*F2                ",
                                                "Sample : 12*3                 "}));
  EXPECT_EQ(saved().fieldCount, 2);
}

TEST_F(CalcEditorTest, FieldsMarkedInTheSubMenu) {
  withInputA();
  std::vector<std::string> statuses;
  auto noteStatus = [&] { then([&] { statuses.push_back(statusLine().substr(0, 20)); }); };
  openTheEditor();
  enterEquation("f1+f2");
  pick(screen(), 'M');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 4, 4);
  noteStatus();
  pick(screen(), 'A');
  // The abandoned addition must leave no empty field, or the final count would be 3.
  screen().pushKey(kbEsc);  // marking cancelled
  pick(screen(), 'I');
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 1, 2);
  noteStatus();
  pick(screen(), 'U');
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 6, 8);
  screen().pushKey(kbEsc);
  noteStatus();
  runTheTool();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : 3+F2       ", "Sample : 12+3       ", "Sample : 12+xyz     "}));
  const auto record = saved();
  EXPECT_EQ(record.fieldCount, 2);
  // Columns 6 to 8 are stored as first column 6 and length 3.
  EXPECT_EQ(calcFieldsInUse(record), (std::vector<ColumnRange>{{1, 2}, {6, 3}}));
}

// Removing the second of three fields moves the third into its place. Its old slot must be
// cleared, or the same columns would still be there as F3.
TEST_F(CalcEditorTest, ARemovedFieldLeavesNoCopyInTheSlotsTheToolReads) {
  withInputA();
  withDirective(calcRecordOf({{1, 2}, {4, 1}, {6, 3}}));
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'M');
  pick(screen(), 'R');
  pickLine(screen(), 2);
  pick(screen(), 'D');
  runTheTool();
  quitShell(screen());
  runTheShell();
  const auto record = saved();
  EXPECT_EQ(record.fieldCount, 2);
  EXPECT_EQ(record.fields[0], (ColumnRange{1, 2}));
  EXPECT_EQ(record.fields[1], (ColumnRange{6, 3}));
  EXPECT_EQ(record.fields[2], (ColumnRange{0, 0}));  // F3 now gives 0
}

TEST_F(CalcEditorTest, TheOutputTypeIsTheEditorsOwnAndWrittenAtTheRun) {
  // The file says real throughout, while the editor starts with integer, so a load that took over
  // the file's type would show up.
  CalcRecord realRecord = kTwoFields;
  realRecord.realOutput = true;
  struct Case {
    const char* name;
    std::vector<char> choices;  // 'R' Real, 'I' Integer, 'L' a load between
    bool realOutput;
  };
  const Case cases[] = {
      {"untouched", {}, false},
      {"real", {'R'}, true},
      {"real, then a load", {'R', 'L'}, true},
      {"a load of a real record", {'L'}, false},
      {"real, then integer", {'R', 'I'}, false},
  };
  for (const auto& c : cases) {
    withInputA();
    withDirective(realRecord);
    openTheEditor();
    for (const char choice : c.choices) {
      if (choice == 'L') {
        loadFirstDirective(screen());
        continue;
      }
      pick(screen(), 'O');
      pick(screen(), choice);
    }
    runTheTool();
    quitShell(screen());
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(saved().realOutput, c.realOutput) << c.name;
    // The raw byte is checked as well, since a matching mistake in writing and reading the record
    // would cancel out above.
    EXPECT_EQ(dir().read("Ledgra.clc")[CalcRecord::kRealOutput], c.realOutput ? 1 : 0) << c.name;
  }
}

// Row 25 showing "Last cmd : " proves that Esc in the list closed the whole editor and not just
// the list. The equation entered before stays in the shell's record, and no tool was started.
TEST_F(CalcEditorTest, EscInTheTypeListLeavesTheEditorAndTheRecordStays) {
  withInputA();
  std::vector<std::string> typeList;
  std::string bar;
  openTheEditor();
  enterEquation("7/2");
  pick(screen(), 'O');
  then([&] { typeList = screen().utf8Region(35, 4, 47, 7); });
  screen().pushKey(kbEsc);
  then([&] { bar = screen().utf8Row(25); });
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(typeList, (std::vector<std::string>{"╓── Type ───╖", "║  Real     ║",
                                                "║  Integer  ║", "╙" + repeated("─", 11) + "╜"}));
  EXPECT_EQ(bar.substr(0, 11), "Last cmd : ");
  EXPECT_EQ(shell().calcRecord.equation, "7/2");
  EXPECT_TRUE(host.commandLines.empty());
}

TEST_F(CalcEditorTest, RunWithoutAnOutputWritesToCon) {
  withInputA();
  withDirective(calcRecordOf({{1, 2}}, "F1+1"));
  openTheEditor();
  loadFirstDirective(screen());
  runTheTool();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(host.commandLines, std::vector<std::string>{std::string(LEDGRA_BIN_DIR) + "/ZvCalc2 Ledgra.clc"});
  // A file of the wrong size ends the test here, before its contents are compared.
  ASSERT_EQ(dir().read("Ledgra.clc").size(), CalcRecord::kSize);
  const auto record = saved();
  EXPECT_EQ(record.inputFile, here("a.txt"));
  // With no output name set, the run falls back to the console's name.
  EXPECT_EQ(record.outputFile, "CON");
  EXPECT_EQ(record.equation, "F1+1");
  EXPECT_FALSE(record.realOutput);
}

// The picked "daily.txt" gives daily.BAT, and the first free number gives daily.C1. The script
// names that numbered file and not Ledgra.clc, which a later run would overwrite. The field of
// column 4, length 1, appears as 4-4 in the comment line.
TEST_F(CalcEditorTest, WithABatchFileTheRunKeepsItsNumberedFile) {
  withInputA();
  withDirective(kTwoFields);
  then([&] { setFileName(shell(), FileKind::kBatch, here("daily.txt")); });
  openTheEditor();
  loadFirstDirective(screen());
  runTheTool();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(calcFieldsInUse(readRecord<CalcRecord>(dir(), "daily.C1")), calcFieldsInUse(kTwoFields));
  EXPECT_EQ(dir().read("daily.BAT"), newBatchHeader() + "# ZvCalc --input " + here("a.txt") + " --output CON --field 1-2 --field 4-4\n" +
                                         std::string(LEDGRA_BIN_DIR) + "/ZvCalc2 " + here("daily.C1") + "\n");
}

// C2 is listed before C10, so the numbers are ordered by value: as text, C10 would come first. The
// CV1 file is left out although its extension also begins with C.
TEST_F(CalcEditorTest, LoadOffersTheNumberedFilesOfABatchAndEscLeavesTheRecord) {
  withInputA();
  dir().write("daily.C2", calcRecordOf({{1, 2}}, "F1*2").encode());
  dir().write("daily.C10", calcRecordOf({{1, 2}}, "F1*10").encode());
  dir().write("daily.CV1", std::string(CsvRecord::kSize, '\0'));  // the comma-delimited tool's
  // Holds "7" so that the empty equation seen after Esc shows that this file was not loaded.
  withDirective(calcRecordOf({}, "7"));
  std::vector<std::string> listed;
  std::string title;
  std::string afterEsc;
  openTheEditor();
  pick(screen(), 'L');
  then([&] {
    title = screen().utf8Text(8, 4, 22);
    for (int row = 5; row <= 10; ++row) listed.push_back(screen().utf8Text(9, row, 14));
  });
  screen().pushKey(kbEsc);
  then([&] { afterEsc = shell().calcRecord.equation; });
  pick(screen(), 'L');
  // Lines count from the top of the list, the three fixed entries included.
  pickLine(screen(), 6);  // daily.C10
  then([&] { EXPECT_EQ(shell().calcRecord.equation, "F1*10"); });
  pick(screen(), 'L');
  pickLine(screen(), 5);  // daily.C2
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(title, "╓─── Load File ───╖░░░");
  EXPECT_EQ(listed, (std::vector<std::string>{"  Ledgra.clc  ", "  ! Chg Drive ", "  ! Enter Name",
                                              "  ../         ", "  daily.C2    ", "  daily.C10   "}));
  EXPECT_EQ(afterEsc, "");
  EXPECT_EQ(shell().calcRecord.equation, "F1*2");
  // Loading a numbered file changes the record but not the name that the next save uses.
  EXPECT_EQ(state().directiveName, "Ledgra.clc");  // the next save's name
}

TEST_F(CalcEditorTest, ALoadedEquationIsTheFieldsStartAndEscOrAnEmptyEntryKeepsIt) {
  withInputA();
  withDirective(calcRecordOf({{1, 2}, {4, 1}}, "F1*F2"));
  std::string field;
  std::vector<std::string> equations;
  const auto note = [&] { then([&] { equations.push_back(shell().calcRecord.equation); }); };
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'E');
  then([&] { field = screen().utf8Text(3, 11, 30); });
  screen().pushKey(kbEsc);
  note();
  enterEquation("", kbEnter);  // Enter on the field as it stands
  note();
  pick(screen(), 'E');
  // Ctrl+D clears the field, and Enter on the empty field keeps the equation.
  screen().pushKeys({kbCtrlD, kbEnter});  // emptied
  note();
  pick(screen(), 'E');
  // Backspace as the first key edits the starting text instead of replacing it: "F1*F2" loses its
  // 2 and gains a 1.
  screen().pushKeys({kbBackspace, keyWordForChar('1'), kbEnter});
  note();
  runTheTool();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(field, "║ Enter equation : F1*F2______");
  EXPECT_EQ(equations, (std::vector<std::string>{"F1*F2", "F1*F2", "F1*F2", "F1*F1"}));
  EXPECT_EQ(saved().equation, "F1*F1");
}

TEST_F(CalcEditorTest, AnEquationLongerThanTheFieldStartsItEmptyAndIsKept) {
  withInputA();
  // 63 characters against a field of 33. Since the field cannot hold it, the entry starts empty,
  // and Esc must keep the full equation rather than a cut one.
  const std::string longEquation = "F1+" + std::string(60, '1');
  withDirective(calcRecordOf({{1, 2}}, longEquation));
  std::string field;
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'E');
  then([&] { field = screen().utf8Text(3, 11, 53); });
  screen().pushKey(kbEsc);
  runTheTool();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(field, "║ Enter equation : " + std::string(33, '_') + "║");
  EXPECT_EQ(saved().equation, longEquation);
}

TEST_F(CalcEditorTest, TheDirectiveFilesOfATool) {
  const ToolInfo& calc = toolInfo(ToolId::calc);
  // A numbered name needs a base name, the tool's own letter in either case, and digits up to the
  // end. Of the .clc names, Ledgra.clc counts and job.clc does not.
  const std::pair<const char*, bool> cases[] = {
      {"Ledgra.clc", true}, {"daily.C1", true},   {"daily.c12", true}, {"daily.C", false}, {"daily.CV1", false},
      {"daily.C1x", false}, {"job.clc", false},   {".C1", false},      {"C1", false},      {"a.txt", false},
  };
  for (const auto& [name, listed] : cases) EXPECT_EQ(isDirectiveFileOf(calc, name), listed) << name;
}

TEST_F(CalcEditorTest, AFiftyFirstFieldIsRefused) {
  withInputA();
  // Fifty one-column fields fill the list exactly, so both adding and inserting have to be
  // refused.
  withDirective(calcRecordOf(std::vector<ColumnRange>(50, {1, 1})));
  std::vector<std::string> messages;
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'M');
  for (const char item : {'A', 'I'}) {
    pick(screen(), item);
    then([&] { messages.push_back(screen().utf8Text(10, 11, 18)); });
    screen().pushKey(kbPgDn);
  }
  // Leaves the sub-menu, which stores the list again; the count must still be 50 afterwards.
  pick(screen(), 'D');
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(messages, std::vector<std::string>(2, "At most 50 entries"));
  EXPECT_EQ(shell().calcRecord.fieldCount, 50);
}

TEST_F(CalcEditorTest, PreviewReplacesTheFirstReferenceOfEachField) {
  struct Case {
    std::string equation;
    std::vector<ColumnRange> fields;
    std::string preview;
  };
  const Case cases[] = {
      {"F1*F2", {{1, 2}, {4, 1}}, "12*3"},
      {"F1+F1", {{1, 2}}, "12+F1"},             // the first one only
      {"F2-F3", {{1, 2}}, "F2-F3"},             // beyond the fields in use
      {"F10+F2", {{1, 2}, {4, 1}}, "120+3"},    // F10 reads as F1 and 0
      {"F2+F1", {{4, 5}, {1, 1}}, "1+3 xyz"},   // F2's text holds no reference
      {"F1+F2", {{7, 2}, {20, 1}}, "yz+"},      // past the sample's end
      {"7/2", {{1, 2}}, "7/2"},
  };
  const std::string sample = "12 3 xyz";
  for (const auto& c : cases) EXPECT_EQ(calcPreview(calcRecordOf(c.fields, c.equation), sample), c.preview) << c.equation;
  // A text put in may itself hold the next field's reference.
  EXPECT_EQ(calcPreview(calcRecordOf({{1, 2}, {3, 1}}, "F1"), "F2x"), "x");
  // The first F1 becomes 255 characters, so the second one, pushed past the limit, is cut off.
  EXPECT_EQ(calcPreview(calcRecordOf({{1, 255}}, "F1F1"), std::string(255, 'z')), std::string(255, 'z'));
}

}  // namespace
}  // namespace ledgra
