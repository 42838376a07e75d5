// The report-writer editor driven from the bar: its menu, titles and
// footers in the line editor, the line size and page length, fields with
// their headings, loading, and what it saves and runs.
#include "shell/report_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

// A test queues its keys and its `then` captures first; they are played while the shell runs, so
// captured text and saved files are checked only after that.
class ReportEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    // The columns matter to the marks below: 1-4 hold the number, 6-10 the name, 12-19 the amount
    // and 21-24 the state.
    ShellTest::SetUp();
    dir().write("a.txt", "0042 Smith 01234.50 paid\r\n0043 Jones 00012.00 open\r\n");
  }
  // Queued as a step and not set at once, because runShell clears all names when it starts.
  void withInputA() {
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void openTheEditor() { openEditor(screen(), 'C', 'R'); }
  void withDirective(const ReportRecord& record) { dir().write("Ledgra.rw", record.encode()); }
  // The 'x' answers "Any key to continue...", which runCommand waits for after a tool; without it
  // the next queued key would be used up there.
  void runTheTool() {
    pick(screen(), 'R');
    screen().pushKey('x');
  }
  // Runs the shell to its end once more, from a fresh start.
  void runAgain() {
    // The run before left this true, and the main loop would then end before its first menu.
    shell().quit = false;
    runTheShell();
  }
  std::string statusLine() { return screen().utf8Row(25); }
  ReportRecord saved() { return readRecord<ReportRecord>(dir(), "Ledgra.rw"); }
};

// The line size and page length differ from the defaults 80 and 66, so a test can tell loaded
// values from defaults. The footer stands in the last of its three lines, with empty ones before
// it.
ReportRecord reportRecordOf(std::vector<ReportField> fields) {
  ReportRecord record;
  record.fields = std::move(fields);
  record.titles[0] = "Accounts";
  record.footers[2] = "End";
  record.lineSize = 100;
  record.pageLength = 40;
  return record;
}

// A field holds its heading, first column and width here: 1 and 4 mean columns 1-4, 6 and 5 mean
// columns 6-10. The second one has no heading.
const ReportRecord kTwoFields = reportRecordOf({{"Number", 1, 4, 0}, {"", 6, 5, 0}});

TEST_F(ReportEditorTest, WithoutInputAItIsMessageTwo) {
  std::string message;
  openTheEditor();
  then([&] { message = screen().utf8Text(10, 11, 22); });
  screen().pushKey(kbPgDn);
  quitShell(screen());
  runTheShell();
  // The number after the text is the last I/O result. No open has failed here, only no input was
  // named, so it is 0.
  EXPECT_EQ(message, "Input file not found 0");
}

TEST_F(ReportEditorTest, RunningAtOnceStoresTheDefaultsAndNoOutputName) {
  withInputA();
  std::vector<std::string> menu;
  openTheEditor();
  then([&] { menu = screen().utf8Region(35, 4, 59, 10); });
  runTheTool();
  quitShell(screen());
  runTheShell();
  const std::vector<std::string> expected{
      "╓───── Parameters ──────╖",
      "║  Page Layout          ║",
      "║  Options              ║",
      "║  Field Define         ║",
      "║  Load Directive File  ║",
      "║  Run ZvRW             ║",
      "╙" + repeated("─", 23) + "╜",
  };
  EXPECT_EQ(menu, expected);
  EXPECT_EQ(host.commandLines, std::vector<std::string>{std::string(LEDGRA_BIN_DIR) + "/ZvRW2 Ledgra.rw"});
  // The record has a fixed size on disk, even with no field defined.
  ASSERT_EQ(dir().read("Ledgra.rw").size(), ReportRecord::kSize);
  const auto record = saved();
  EXPECT_EQ(record.lineSize, 80);
  EXPECT_EQ(record.pageLength, 66);
  EXPECT_EQ(record.titles, (std::array<std::string, 3>{}));
  EXPECT_EQ(record.footers, (std::array<std::string, 3>{}));
  EXPECT_TRUE(record.fields.empty());
  EXPECT_EQ(record.inputFile, here("a.txt"));
  EXPECT_EQ(record.outputFile, "");
}

TEST_F(ReportEditorTest, TitlesAndFootersAreEditedInTheLineEditor) {
  withInputA();
  std::vector<std::string> lineList;
  std::string editorTop;
  openTheEditor();
  pick(screen(), 'P');
  pick(screen(), 'T');
  then([&] { lineList = screen().utf8Region(35, 4, 44, 8); });
  pick(screen(), '2');
  then([&] { editorTop = screen().utf8Text(35, 4, 35); });
  screen().pushText("Monthly sales");
  screen().pushKey(kbEnter);
  pick(screen(), 'F');
  pick(screen(), '3');
  screen().pushText("Page end");
  screen().pushKey(kbEnter);
  // The same footer is opened a second time to show that Esc drops the new typing and leaves the
  // stored line.
  pick(screen(), 'F');
  pick(screen(), '3');
  screen().pushText("XX");
  screen().pushKey(kbEsc);  // keeps "Page end"
  pick(screen(), 'T');
  screen().pushKey(kbEsc);  // no line chosen
  pick(screen(), 'D');
  runTheTool();
  quitShell(screen());
  runTheShell();
  // The title is wider than the list and covers its left corner.
  EXPECT_EQ(lineList, (std::vector<std::string>{" Line ╖░░░", "║  1  ║░░░", "║  2  ║░░░",
                                                "║  3  ║░░░", "╙─────╜░░░"}));
  EXPECT_EQ(firstCells(editorTop, 1), "╓");
  EXPECT_NE(editorTop.find(" Enter Title "), std::string::npos) << editorTop;
  const auto record = saved();
  EXPECT_EQ(record.titles, (std::array<std::string, 3>{"", "Monthly sales", ""}));
  EXPECT_EQ(record.footers, (std::array<std::string, 3>{"", "", "Page end"}));
}

TEST_F(ReportEditorTest, LineSizeAndPageLengthTakeWholeNumbersAndPutBackTheirDefaults) {
  struct Case {
    char item;
    std::string typed;
    uint16_t endKey;
    int16_t lineSize;
    int16_t pageLength;
  };
  // Each case starts from 100 and 40. "12x" is no whole number and gives the default 80, not the
  // loaded 100; an empty entry or Esc keeps the loaded value, and "-1" is stored as it is.
  const Case cases[] = {
      {'L', "120", kbEnter, 120, 40}, {'L', "12x", kbEnter, 80, 40}, {'L', "", kbEnter, 100, 40},
      {'L', "4", kbEsc, 100, 40},     {'P', "30", kbEnter, 100, 30}, {'P', "", kbEsc, 100, 40},
      {'P', "-1", kbEnter, 100, -1},
  };
  std::vector<std::string> prompts;
  for (const auto& c : cases) {
    withInputA();
    // Written anew for each case, since the run before saved its own values under the same name.
    withDirective(kTwoFields);  // line size 100, page length 40
    openTheEditor();
    loadFirstDirective(screen());
    pick(screen(), 'O');
    pick(screen(), c.item);
    then([&] { prompts.push_back(screen().utf8Text(3, 11, 26)); });
    screen().pushText(c.typed);
    screen().pushKey(c.endKey);
    // Opens the other prompt as well, to show that passing through it with Enter changes nothing.
    pick(screen(), c.item == 'L' ? 'P' : 'L');
    screen().pushKey(kbEnter);  // nothing typed: the other one kept
    pick(screen(), 'D');
    runTheTool();
    quitShell(screen());
    runAgain();
    const auto record = saved();
    EXPECT_EQ(record.lineSize, c.lineSize) << c.item << c.typed;
    EXPECT_EQ(record.pageLength, c.pageLength) << c.item << c.typed;
  }
  // The fields begin two columns after the colons with the current values.
  EXPECT_EQ(prompts[0], "║ LineSize : 100_║░░░░░░░░");
  // Case 4 is the first one that opens the page length prompt.
  EXPECT_EQ(prompts[4], "║ Page Length: 40_║░░░░░░░");
}

// Esc means two things here: in the heading window the field is still added, without the typed
// text, while during marking no field is added at all.
TEST_F(ReportEditorTest, AFieldLeftWithEscInItsHeadingHasAnEmptyHeading) {
  withInputA();
  std::string headingWindow;
  openTheEditor();
  pick(screen(), 'F');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 10, 14);
  then([&] { headingWindow = screen().utf8Text(35, 4, 35); });
  screen().pushText("Name");
  screen().pushKey(kbEsc);
  pick(screen(), 'A');
  // These columns overlap the first field's 10-14, which is allowed.
  markColumnsOnSample(screen(), 12, 19);
  screen().pushText("Amount in dollars and cents");
  screen().pushKey(kbEnter);
  pick(screen(), 'A');
  screen().pushKey(kbEsc);  // marking cancelled
  pick(screen(), 'D');
  runTheTool();
  quitShell(screen());
  runTheShell();
  EXPECT_NE(headingWindow.find(" Field Heading "), std::string::npos) << headingWindow;
  // The width counts both ends: 10 to 14 is 5, 12 to 19 is 8. The second heading is cut to its
  // first 20 characters.
  EXPECT_EQ(saved().fields, (std::vector<ReportField>{{"", 10, 5, 0}, {"Amount in dollars an", 12, 8, 0}}));
}

// The list goes from Number 1-4 and an unnamed 6-10 to Number 1-2 by the update; State is then
// inserted before entry 2, and a last field before entry 1. Each insertion moves the chosen entry
// down.
TEST_F(ReportEditorTest, UpdateAndInsertEditTheHeadingOfTheChosenField) {
  withInputA();
  withDirective(kTwoFields);
  std::string insertedHeading;
  std::string status;
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'F');
  pick(screen(), 'U');
  pickLine(screen(), 2);
  screen().pushKey(kbEsc);  // marking cancelled: unchanged
  pick(screen(), 'U');
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 1, 2);
  screen().pushKeys({kbEnd, kbEsc});  // the heading kept, the columns taken
  pick(screen(), 'I');
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 21, 24);
  screen().pushText("State");
  screen().pushKey(kbEnter);
  pick(screen(), 'I');
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 6, 6);
  then([&] { insertedHeading = screen().text(37, 5, 8); });
  // Del removes the first letter of the heading offered, so "Number" is stored as "umber" and the
  // entry it came from keeps its own.
  screen().pushKeys({kbDel, kbEnter});
  pick(screen(), 'D');
  then([&] { status = statusLine(); });
  runTheTool();
  quitShell(screen());
  runTheShell();
  // The inserted field starts from the heading of the one it moves down.
  EXPECT_EQ(insertedHeading, std::string("Number\0\0", 8));
  // The message has 26 characters, and 54 blanks fill the row to 80.
  EXPECT_EQ(status, "Sample : Directives loaded" + std::string(54, ' '));
  EXPECT_EQ(saved().fields, (std::vector<ReportField>{
                                {"umber", 6, 1, 0}, {"Number", 1, 2, 0}, {"State", 21, 4, 0}, {"", 6, 5, 0}}));
}

TEST_F(ReportEditorTest, TheFieldListShowsTheSampleText) {
  withInputA();
  withDirective(kTwoFields);
  std::vector<std::string> list;
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'F');
  pick(screen(), 'R');
  then([&] { list = screen().utf8Region(15, 4, 26, 7); });
  pickLine(screen(), 1);
  pick(screen(), 'D');
  runTheTool();
  quitShell(screen());
  runTheShell();
  // Each entry shows what its columns hold in the sample line: 1-4 give "0042", 6-10 give "Smith".
  // The shorter text is padded so that the right border stays in line.
  EXPECT_EQ(list[1], "║  1 0042  ║");
  EXPECT_EQ(list[2], "║  2 Smith ║");
  const auto record = saved();
  // Removing entry 1 leaves the former second field alone in the list, with the titles and line
  // size untouched.
  EXPECT_EQ(record.fields, std::vector<ReportField>{kTwoFields.fields[1]});
  EXPECT_EQ(record.titles, kTwoFields.titles);
  EXPECT_EQ(record.lineSize, 100);
}

TEST_F(ReportEditorTest, WithABatchFileTheRunKeepsItsNumberedFile) {
  withInputA();
  withDirective(kTwoFields);
  // Queued after input A for the same reason: names set before the shell starts would be cleared.
  then([&] {
    setFileName(shell(), FileKind::kBatch, here("daily.txt"));
    setFileName(shell(), FileKind::kOutput, "report.txt");
  });
  openTheEditor();
  loadFirstDirective(screen());
  runTheTool();
  quitShell(screen());
  runTheShell();
  // With a batch file named, the record goes to a numbered file that shares its base name, and not
  // to Ledgra.rw, so that the line in the batch file keeps its own directives.
  const auto record = readRecord<ReportRecord>(dir(), "daily.R1");
  EXPECT_EQ(record.fields, kTwoFields.fields);
  EXPECT_EQ(record.outputFile, "report.txt");
  // runCommand writes the readable comment before the command itself. The empty footers are
  // spelled out because "End" must stay the third, while the empty titles after "Accounts" are
  // left out, as is the second field's empty heading.
  EXPECT_EQ(dir().read("daily.BAT"), newBatchHeader() + "# ZvRW --input " + here("a.txt") +
                                         " --output report.txt --title Accounts --footer '' --footer '' --footer End "
                                         "--line-size 100 --page-length 40 --field 1-4 --heading Number --field 6-10\n" +
                                         std::string(LEDGRA_BIN_DIR) + "/ZvRW2 " + here("daily.R1") + "\n");
}

// The refusal comes as soon as the item is picked, before a line is chosen or columns are marked,
// so each round queues just the key that closes the message.
TEST_F(ReportEditorTest, AFiftyFirstFieldIsRefused) {
  withInputA();
  withDirective(reportRecordOf(std::vector<ReportField>(50, ReportField{"x", 1, 1, 0})));
  std::vector<std::string> messages;
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'F');
  for (const char item : {'A', 'I'}) {
    pick(screen(), item);
    then([&] { messages.push_back(screen().utf8Text(10, 11, 18)); });
    screen().pushKey(kbPgDn);
  }
  pick(screen(), 'D');
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(messages, std::vector<std::string>(2, "At most 50 entries"));
  // Looked up in the shell's own record, because Esc left the editor without a run that would save
  // it.
  EXPECT_EQ(shell().reportRecord.fields.size(), 50u);
}

}  // namespace
}  // namespace ledgra
