// The column-cut editor driven from the bar: loading and saving directive
// files, the batch file's numbered names, the field list and its limits.
#include "shell/cut_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

// Each test first scripts its keys and its then() probes in order, and the script plays when
// runTheShell() is called. Expectations on captured locals therefore stand after that call, and
// locals captured by reference must live until it returns.
class CutEditorTest : public ShellTest {
 protected:
  // Input A is 'abcdefgh' once the shell is up.
  void withInputA(const std::string& name = "a.txt") {
    dir().write(name, "abcdefgh\r\nsecond line\r\n");
    // The name is copied into the lambda because it runs after this method has returned, when a
    // reference to the parameter would dangle.
    then([this, name] { setFileName(shell(), FileKind::kInputA, here(name)); });
  }
  void withDirective(const std::string& name, const CutRecord& record) { dir().write(name, record.encode()); }
  std::string statusLine() { return screen().utf8Row(25); }
  // No quotes are added, so this fits a directive name and a binary directory that need none; the
  // batch test writes its quoted name out itself.
  std::string toolLine(const std::string& directive) {
    return std::string(LEDGRA_BIN_DIR) + "/ZvTU2 " + directive;
  }
};

// The bottom row of a frame of style 3 around `inside` columns.
std::string bottomFrame(int inside) { return "╙" + repeated("─", inside) + "╜"; }

// Start 5 and length 3 take "efg" from "abcdefgh", and the literal follows, so the preview is
// "efg-".
const CutRecord kEfgDash = cutRecordOf({FieldSpec::columns(5, 3), FieldSpec::text("-")});

TEST_F(CutEditorTest, WithoutInputAItIsMessageTwo) {
  std::string message;
  openSelectsEditor(screen(), 'C');
  then([&] { message = screen().utf8Text(10, 11, 22); });
  // PgDn closes the message. No Esc follows, because the editor returned before it showed its
  // menu.
  screen().pushKey(kbPgDn);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "Input file not found 0");
}

TEST_F(CutEditorTest, TheMenuItsItemsAndEscBackToTheBar) {
  withInputA();
  std::vector<std::string> menu;
  openSelectsEditor(screen(), 'C');
  // Columns 15 to 40 are 26 cells, 25 for the frame and one for its shade; rows 4 to 11 take the
  // title, six items and the bottom.
  then([&] { menu = screen().utf8Region(15, 4, 40, 11); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  const std::string shade = "░";
  const std::vector<std::string> expected{
      "╓──── ZvTU Options ─────╖" + shade,
      "║  Add Field            ║" + shade,
      "║  Remove Field         ║" + shade,
      "║  Update Field         ║" + shade,
      "║  Insert Field         ║" + shade,
      "║  Load Directive File  ║" + shade,
      "║  Execute ZvTU         ║" + shade,
      bottomFrame(23) + shade,
  };
  EXPECT_EQ(menu, expected);
}

TEST_F(CutEditorTest, LoadShowsThePreviewAndExecuteSavesAndRuns) {
  withInputA();
  withDirective("Ledgra.tu", kEfgDash);
  std::string status;
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  then([&] { status = statusLine(); });
  pick(screen(), 'E');
  // This key goes with a run that took place; the refused run in the long-name test is scripted
  // without it.
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(status.substr(0, 14), "Sample : efg- ");
  EXPECT_EQ(host.commandLines, std::vector<std::string>{toolLine("Ledgra.tu")});
  const auto saved = readRecord<CutRecord>(dir(), "Ledgra.tu");
  EXPECT_EQ(saved.fields, kEfgDash.fields);
  // Saving fills in input A's name, and an empty output name because none was set.
  EXPECT_EQ(saved.inputFile, here("a.txt"));
  EXPECT_EQ(saved.outputFile, "");
  EXPECT_EQ(dir().read("Ledgra.tu").size(), CutRecord::kSize);
}

TEST_F(CutEditorTest, DirectiveFilesThatCannotBeLoadedLeaveTheRecord) {
  std::string shortFile(100, '\0');
  RecordBytes tooMany = kEfgDash.encode();
  // The size stays right and just the stored count is wrong, one above the limit, so this reaches
  // a check on the content.
  tooMany[CutRecord::kFieldCount] = 51;
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::string message;
    bool typed = false;  // a name the picker does not list, typed
  };
  const Case cases[] = {
      {"missing", [] {}, "Directive file not found", true},
      {"directory", [this] { std::filesystem::create_directory(here("Ledgra.tu")); }, "Directive file not found", true},
      {"short", [&] { dir().write("Ledgra.tu", shortFile); }, "Error reading directive file 100"},
      {"long", [&] { dir().write("Ledgra.tu", shortFile + std::string(CutRecord::kSize, '\0')); },
       "Error reading directive file 100"},
      {"count above 50", [&] { dir().write("Ledgra.tu", tooMany); }, "Error reading directive file 100"},
      {"unreadable", [this] {
         withDirective("Ledgra.tu", kEfgDash);
         std::filesystem::permissions(here("Ledgra.tu"), std::filesystem::perms::none);
       }, "Error reading directive file 5"},
  };
  for (const auto& c : cases) {
    // A previous case may have left a file or a directory under this name; removing what does not
    // exist is no error.
    std::filesystem::remove_all(here("Ledgra.tu"));
    c.prepare();
    // Where the permissions do not stop reading, the file would load and no error 5 appear. The
    // skip comes before any key is scripted, so nothing is left over for the next case.
    if (c.message.ends_with(" 5") && ::access(here("Ledgra.tu").c_str(), R_OK) == 0) continue;  // run as root
    withInputA();
    std::string message;
    std::string status;
    openSelectsEditor(screen(), 'C');
    if (c.typed) {
      loadTypedDirective(screen(), "Ledgra.tu");
    } else {
      loadFirstDirective(screen());
    }
    then([&] { message = screen().utf8Text(10, 11, static_cast<int>(c.message.size())); });
    screen().pushKey(kbPgDn);
    then([&] { status = statusLine(); });
    screen().pushKey(kbEsc);
    quitShell(screen());
    // A previous pass ended by quitting, so the flag is cleared before the same shell runs again.
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(status, "Sample : " + std::string(71, ' ')) << c.name;
    // Opening the editor clears the record, so a refused load shows as an empty one, also when the
    // file held fields.
    EXPECT_TRUE(shell().cutRecord.fields.empty()) << c.name;
  }
}

TEST_F(CutEditorTest, SavingTwiceLeavesOneDefaultFileWithTheSecondRecord) {
  withInputA();
  withDirective("Ledgra.tu", kEfgDash);
  openSelectsEditor(screen(), 'C');
  // Executing without a load saves the record as it was reset on opening, over the two fields
  // already in the file.
  pick(screen(), 'E');  // no fields
  screen().pushKey('x');
  then([&] { EXPECT_TRUE(readRecord<CutRecord>(dir(), "Ledgra.tu").fields.empty()); });
  screen().pushKeys({kbEnter, keyWordForChar('C'), kbEnter});  // "Selects" is current again
  // This loads the empty record the first run saved, so the second save has no fields either.
  loadFirstDirective(screen());
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_TRUE(readRecord<CutRecord>(dir(), "Ledgra.tu").fields.empty());
  EXPECT_EQ(host.commandLines.size(), 2u);
}

TEST_F(CutEditorTest, WithABatchFileEachRunKeepsItsOwnNumberedFileAndLine) {
  withInputA();
  // The blank in the directory name makes the numbered file need quotes in the batch line.
  std::filesystem::create_directory(here("jobs dir"));
  then([&] { setFileName(shell(), FileKind::kBatch, here("jobs dir/daily.txt")); });
  withDirective("Ledgra.tu", kEfgDash);
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'E');
  screen().pushKey('x');
  for (int run = 2; run <= 3; ++run) {
    // The run before moved the default file to its numbered name, so the next load needs a new
    // one.
    then([&] { withDirective("Ledgra.tu", kEfgDash); });
    screen().pushKeys({kbEnter, keyWordForChar('C'), kbEnter});
    loadFirstDirective(screen());
    pick(screen(), 'E');
    screen().pushKey('x');
  }
  // A load right after such a run finds no default file.
  std::string message;
  screen().pushKeys({kbEnter, keyWordForChar('C'), kbEnter});
  loadTypedDirective(screen(), "Ledgra.tu");
  then([&] { message = screen().utf8Text(10, 11, 24); });
  screen().pushKeys({kbPgDn, kbEsc});
  quitShell(screen());
  runTheShell();

  std::string expectedBatch;
  for (int n = 1; n <= 3; ++n) {
    const std::string name = here("jobs dir/daily.T" + std::to_string(n));
    EXPECT_EQ(readRecord<CutRecord>(dir(), "jobs dir/daily.T" + std::to_string(n)).fields, kEfgDash.fields);
    // Start 5 with length 3 reads as 5-7, since 5 + 3 - 1 = 7, and the output that was not named
    // reads as "-".
    expectedBatch += "# ZvTU --input " + here("a.txt") + " --output - --columns 5-7 --text -\n";
    expectedBatch += std::string(LEDGRA_BIN_DIR) + "/ZvTU2 '" + name + "'\n";
  }
  EXPECT_EQ(dir().read("jobs dir/daily.BAT"), newBatchHeader() + expectedBatch);
  EXPECT_FALSE(dir().exists("Ledgra.tu"));
  EXPECT_EQ(message, "Directive file not found");
}

TEST_F(CutEditorTest, RemoveChoosesFromTheFieldList) {
  withInputA();
  withDirective("Ledgra.tu", cutRecordOf({FieldSpec::columns(1, 2), FieldSpec::text("-"), FieldSpec::columns(5, 3)}));
  std::vector<std::string> list;
  std::string status;
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'R');
  then([&] { list = screen().utf8Region(15, 4, 24, 8); });
  screen().pushKey(kbEsc);  // nothing removed
  pick(screen(), 'R');
  pickLine(screen(), 2);
  then([&] { status = statusLine(); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(list, (std::vector<std::string>{"╓ Field ─╖", "║  1 ab  ║", "║  2 -   ║",
                                            "║  3 efg ║", bottomFrame(8)}));
  EXPECT_EQ(status.substr(0, 15), "Sample : abefg ");
  EXPECT_EQ(shell().cutRecord.fields.size(), 2u);
}

TEST_F(CutEditorTest, TheFieldListShowsTenRowsOfTwelveAndCutsLongTexts) {
  withInputA();
  std::vector<FieldSpec> fields;
  // The letters run from 'b' for entry 1 to 'm' for entry 12, so a row tells which entry it shows.
  for (int i = 1; i <= 12; ++i) fields.push_back(FieldSpec::text(std::string(40, static_cast<char>('a' + i))));
  withDirective("Ledgra.tu", cutRecordOf(fields));
  std::vector<std::string> list;
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'R');
  // End moves to entry 12; with ten rows the list then begins at 12 - 10 + 1 = 3.
  screen().pushKey(kbEnd);
  then([&] { list = screen().utf8Region(15, 4, 60, 16); });
  screen().pushKeys({kbEsc, kbEsc});
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(firstCells(list[1], 7), "║  3 dd");   // scrolled: entries 3 .. 12
  EXPECT_EQ(firstCells(list[10], 7), "║  12 m");
  EXPECT_EQ(firstCells(list[11], 2), "╙─");     // ten rows
}

TEST_F(CutEditorTest, RemoveUpdateAndInsertDoNothingOnAnEmptyList) {
  withInputA();
  openSelectsEditor(screen(), 'C');
  for (char item : {'R', 'U', 'I'}) pick(screen(), item);
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  // No key is left, so none of the three picks opened a list that would have taken the Esc meant
  // for the menu.
  EXPECT_EQ(screen().scriptLeft(), 0u);
  EXPECT_TRUE(shell().cutRecord.fields.empty());
}

TEST_F(CutEditorTest, AFiftyFirstFieldIsRefused) {
  withInputA();
  withDirective("Ledgra.tu", cutRecordOf(std::vector<FieldSpec>(50, FieldSpec::text("x"))));
  std::vector<std::string> messages;
  // The message must be read before its PgDn, so this is called between the pick and that key.
  auto noteMessage = [&] { then([&] { messages.push_back(screen().utf8Text(10, 11, 18)); }); };
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'A');
  noteMessage();
  screen().pushKey(kbPgDn);
  // Insert is refused before it asks for a position: no field is picked between this key and the
  // message.
  pick(screen(), 'I');
  noteMessage();
  screen().pushKeys({kbPgDn, kbEsc});
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(messages, (std::vector<std::string>{"At most 50 entries", "At most 50 entries"}));
  EXPECT_EQ(shell().cutRecord.fields.size(), 50u);
}

TEST_F(CutEditorTest, LongNamesAreStoredRelativeOrTheRunIsRefused) {
  // Longer than 79 characters from the root, but not from here.
  const std::string deep = std::string(30, 'd') + "/" + std::string(30, 'e');
  // The relative directory is 30 + 1 + 30 = 61 characters and "/a.txt" makes 67, which fits; the
  // absolute name passes 79 only if the test directory adds more than 12.
  ASSERT_GT(here(deep + "/a.txt").size(), 79u);
  std::filesystem::create_directories(here(deep));
  withInputA(deep + "/a.txt");
  withDirective("Ledgra.tu", kEfgDash);
  std::vector<std::string> message;
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'E');
  screen().pushKey('x');
  std::string storedInput;
  then([&] { storedInput = readRecord<CutRecord>(dir(), "Ledgra.tu").inputFile; });
  // An output name that cannot be held, even relative to here.
  std::string tooLong = "/";
  tooLong.append(90, 'o').append(".txt");
  then([&] { setFileName(shell(), FileKind::kOutput, tooLong); });
  screen().pushKeys({kbEnter, keyWordForChar('C'), kbEnter});
  loadFirstDirective(screen());
  // Removed after the load, so that a file found at the end could only come from the refused run.
  then([&] { std::filesystem::remove(here("Ledgra.tu")); });
  pick(screen(), 'E');
  then([&] { message = screen().utf8Region(10, 11, 73, 13); });
  screen().pushKey(kbPgDn);
  screen().pushKey(kbEsc);  // still in the editor
  quitShell(screen());
  runTheShell();

  ASSERT_EQ(host.commandLines.size(), 1u);
  EXPECT_EQ(storedInput, deep + "/a.txt");
  EXPECT_FALSE(dir().exists("Ledgra.tu"));
  // The text before the name has 41 characters, so a row of 64 cells takes the slash and 22 of the
  // 90 letters; 64 more fill the second row and the last 4 stand before ".txt".
  EXPECT_EQ(message[0], "File name too long for a directive file: /" + std::string(22, 'o'));
  EXPECT_EQ(message[1].substr(0, 64), std::string(64, 'o'));
  EXPECT_EQ(message[2].substr(0, 8), "oooo.txt");
}


TEST_F(CutEditorTest, MarkedFieldsAndLiteralsMakeThePreviewAndEscInTypeLeaves) {
  withInputA();
  std::vector<std::string> statuses;
  auto noteStatus = [&] { then([&] { statuses.push_back(statusLine().substr(0, 16)); }); };
  openSelectsEditor(screen(), 'C');
  pick(screen(), 'A');
  pickLine(screen(), 1);  // " From file "
  // Columns 5 to 7 inclusive are stored as start 5 and length 7 - 5 + 1 = 3.
  markColumnsOnSample(screen(), 5, 7);
  noteStatus();
  pick(screen(), 'A');
  pickLine(screen(), 2);  // " Literal"
  screen().pushText("-");
  screen().pushKey(kbEnter);
  noteStatus();
  pick(screen(), 'A');
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);  // marking cancelled: nothing added
  noteStatus();
  pick(screen(), 'A');
  screen().pushKey(kbEsc);  // Esc in "Type" leaves the editor
  std::string status;
  // The status line no longer shows the preview, so the editor has ended without a further Esc.
  then([&] { status = statusLine().substr(0, 11); });
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : efg    ", "Sample : efg-   ", "Sample : efg-   "}));
  EXPECT_EQ(status, "Last cmd : ");
  EXPECT_EQ(shell().cutRecord.fields, kEfgDash.fields);
}

TEST_F(CutEditorTest, UpdateAndInsertWithTheirCancelPaths) {
  withInputA();
  withDirective("Ledgra.tu", kEfgDash);
  std::vector<std::string> statuses;
  auto noteStatus = [&] { then([&] { statuses.push_back(statusLine().substr(0, 18)); }); };
  openSelectsEditor(screen(), 'C');
  loadFirstDirective(screen());
  pick(screen(), 'U');  // field 2 becomes the literal "+"
  // First the field is chosen, then the type, so the two equal picks mean field 2 and " Literal".
  pickLine(screen(), 2);
  pickLine(screen(), 2);
  screen().pushText("+");
  screen().pushKey(kbEnter);
  noteStatus();
  pick(screen(), 'U');  // Esc in the field list
  screen().pushKey(kbEsc);
  pick(screen(), 'U');  // Esc in "Type"
  pickLine(screen(), 1);
  // The next key picks from the menu again, so the editor is still open here, while Esc at this
  // list under Add Field ends it.
  screen().pushKey(kbEsc);
  pick(screen(), 'U');  // Esc while marking
  pickLine(screen(), 1);
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'I');  // columns 1 .. 2 before field 1
  pickLine(screen(), 1);
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 1, 2);
  noteStatus();
  pick(screen(), 'I');  // a cancelled marking inserts nothing
  pickLine(screen(), 1);
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'I');  // a literal before field 2
  // Field 2 is "efg" since the insertion above, so the "*" lands between "ab" and "efg".
  pickLine(screen(), 2);
  pickLine(screen(), 2);
  screen().pushText("*");
  screen().pushKey(kbEnter);
  noteStatus();
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : efg+     ", "Sample : efg+     ", "Sample : abefg+   ",
                                                "Sample : abefg+   ", "Sample : ab*efg+  "}));
  // Entries made from a copy keep the bytes their kind does not use; the
  // record as stored is what counts.
  EXPECT_EQ(shell().cutRecord.encode(), cutRecordOf({FieldSpec::columns(1, 2), FieldSpec::text("*"),
                                                     FieldSpec::columns(5, 3), FieldSpec::text("+")})
                                            .encode());
}

TEST_F(CutEditorTest, MarkedColumnsRunTheToolIntoTheOutputFile) {
  withInputA();
  // The command is carried out, not just recorded, so the output file can be checked.
  host.runForReal = true;
  then([&] { setFileName(shell(), FileKind::kOutput, "out.txt"); });
  openSelectsEditor(screen(), 'C');
  pick(screen(), 'A');
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 5, 7);
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  // Columns 5 to 7 of "second line" are "nd ": the blank is kept, and each line ends in CR LF.
  EXPECT_EQ(dir().read("out.txt"), "efg\r\nnd \r\n");
}

}  // namespace
}  // namespace ledgra
