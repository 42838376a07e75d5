// The sort editor driven from the bar: its menu, the record size, loading,
// the keys' preview, what it saves and the run's command line.
#include "shell/sort_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

// Each test starts with an a.txt whose first line, "abcdefgh", is the sample. With eight different
// letters, a preview tells exactly which columns were taken and in which order.
class SortEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "abcdefgh\r\nsecond line\r\n");
  }
  void withInputA() {
    // Queued as a step of the script, so it has to be called before the keys that open the editor.
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void openTheEditor() { openEditor(screen(), 'J', 'S'); }
  // Writes a ready record under the name the editor itself saves to, so a later Execute without a
  // batch file replaces it.
  void withDirective(const SortRecord& record, const std::string& name = "Ledgra.srt") {
    dir().write(name, record.encode());
  }
  std::string statusLine() { return screen().utf8Row(25); }
};

SortRecord sortRecordOf(std::vector<SortKey> keys, int16_t recordSize = 80) {
  SortRecord record;
  record.keys = std::move(keys);
  record.recordSize = recordSize;
  return record;
}

// A key is order, first column and length: columns 3 to 5 descending give "cde", columns 1 to 2
// ascending give "ab". The size 120 differs from the default 80, so a test can tell a loaded size
// from a reset one.
const SortRecord kTwoKeys = sortRecordOf({{SortKey::kDescending, 3, 3}, {SortKey::kAscending, 1, 2}}, 120);

TEST_F(SortEditorTest, WithoutInputAItIsMessageTwo) {
  std::string message;
  openTheEditor();
  then([&] { message = screen().utf8Text(10, 11, 22); });
  screen().pushKey(kbPgDn);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "Input file not found 0");
}

// The region spans columns 15 to 40 and rows 4 to 12, which is 26 cells by 9 rows: the seven items
// and the two frame lines.
TEST_F(SortEditorTest, TheMenuHasSevenRowsUnderItsTitle) {
  withInputA();
  std::vector<std::string> menu;
  openTheEditor();
  then([&] { menu = screen().utf8Region(15, 4, 40, 12); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  const std::vector<std::string> expected{
      "╓──── ZvSort Options ────╖",
      "║  Add Field             ║",
      "║  Remove Field          ║",
      "║  Update Field          ║",
      "║  Insert Field          ║",
      "║  Size of Input Record  ║",
      "║  Load Directive File   ║",
      "║  Execute ZvSort        ║",
      "╙" + repeated("─", 24) + "╜",
  };
  for (size_t row = 0; row < expected.size(); ++row) EXPECT_EQ(firstCells(menu[row], 26), expected[row]) << row;
}

TEST_F(SortEditorTest, TheRecordSizePromptTakesWholeNumbersAndPutsBack80Otherwise) {
  struct Case {
    std::string typed;
    uint16_t endKey;
    int16_t stored;
  };
  // A minus sign and a hexadecimal number after "$" are accepted, so "$1F" stores 31. A trailing
  // letter or blank makes the whole entry invalid, and Esc gives 80 even after digits were typed.
  const Case cases[] = {
      {"120", kbEnter, 120}, {"12x", kbEnter, 80}, {"", kbEnter, 80},  {"", kbEsc, 80},
      {"99", kbEsc, 80},     {"-5", kbEnter, -5},  {"1 ", kbEnter, 80}, {"$1F", kbEnter, 31},
  };
  std::string prompt;
  for (const auto& c : cases) {
    withInputA();
    openTheEditor();
    pick(screen(), 'S');
    then([&] { prompt = screen().utf8Text(3, 10, 40) + "|" + screen().utf8Text(3, 11, 40); });
    screen().pushText(c.typed);
    screen().pushKey(c.endKey);
    // Execute is what writes the directive file, so the stored size can be read back from disk
    // after the run.
    pick(screen(), 'E');
    screen().pushKey('x');
    quitShell(screen());
    // All rounds share one Shell, and the previous round ended with its quit flag set.
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(readRecord<SortRecord>(dir(), "Ledgra.srt").recordSize, c.stored) << c.typed;
  }
  // The field begins two columns after the colon with the current size.
  EXPECT_EQ(prompt, "╓" + repeated("─", 34) + "╖░░░░|║ Input record size (cr = 80) : 80_║░░░░");
}

TEST_F(SortEditorTest, LoadShowsTheKeysOfTheSampleAndExecuteSavesAndRuns) {
  withInputA();
  withDirective(kTwoKeys);
  std::string status;
  openTheEditor();
  loadFirstDirective(screen());
  then([&] { status = statusLine(); });
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  // Label and preview take 9 + 5 characters, and 66 blanks complete the row of 80.
  EXPECT_EQ(status, "Sample : cdeab" + std::string(66, ' '));
  EXPECT_EQ(host.commandLines, std::vector<std::string>{std::string(LEDGRA_BIN_DIR) + "/ZvSort2 Ledgra.srt"});
  ASSERT_EQ(dir().read("Ledgra.srt").size(), SortRecord::kSize);
  const auto saved = readRecord<SortRecord>(dir(), "Ledgra.srt");
  EXPECT_EQ(saved.keys, kTwoKeys.keys);
  EXPECT_EQ(saved.recordSize, 120);
  EXPECT_EQ(saved.inputFile, here("a.txt"));
  // With no output named, the record sends the result to the console as "CON".
  EXPECT_EQ(saved.outputFile, "CON");
}

// The first visit loads two keys and the size 120 and is left with Esc. The second must start from
// an empty record, so what it saves over the loaded file has no keys and the size 80.
TEST_F(SortEditorTest, ARestartClearsTheKeysAndPutsBackTheRecordSize) {
  withInputA();
  withDirective(kTwoKeys);
  then([this] { setFileName(shell(), FileKind::kOutput, "sorted out.txt"); });
  openTheEditor();
  loadFirstDirective(screen());
  screen().pushKey(kbEsc);
  openTheEditor();
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  const auto saved = readRecord<SortRecord>(dir(), "Ledgra.srt");
  EXPECT_TRUE(saved.keys.empty());
  EXPECT_EQ(saved.recordSize, 80);
  EXPECT_EQ(saved.outputFile, "sorted out.txt");
}

// With a batch file open, the directive goes to a numbered file named after the batch instead of
// Ledgra.srt. The batch gets two lines: a comment spelling out the record as options, then the
// command itself.
TEST_F(SortEditorTest, WithABatchFileTheRunKeepsItsNumberedFile) {
  withInputA();
  withDirective(kTwoKeys);
  then([&] { setFileName(shell(), FileKind::kBatch, here("daily.txt")); });
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(readRecord<SortRecord>(dir(), "daily.S1").keys, kTwoKeys.keys);
  // In the comment line a key is shown by its first and last column: start 3 and length 3 become
  // 3-5.
  EXPECT_EQ(dir().read("daily.BAT"), newBatchHeader() + "# ZvSort --input " + here("a.txt") +
                                         " --output CON --descending 3-5 --key 1-2 --record-size 120\n" +
                                         std::string(LEDGRA_BIN_DIR) + "/ZvSort2 " + here("daily.S1") + "\n");
  EXPECT_EQ(state().directiveName, here("daily.S1"));
}

TEST_F(SortEditorTest, RemoveChoosesAKeyByItsSampleText) {
  withInputA();
  withDirective(kTwoKeys);
  std::vector<std::string> list;
  std::string status;
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'R');
  then([&] { list = screen().utf8Region(15, 4, 24, 7); });
  pickLine(screen(), 1);
  then([&] { status = statusLine(); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(list, (std::vector<std::string>{"╓ Field ─╖", "║  1 cde ║", "║  2 ab  ║",
                                            "╙────────╜"}));
  EXPECT_EQ(status.substr(0, 12), "Sample : ab ");
  EXPECT_EQ(shell().sortRecord.keys, std::vector<SortKey>{kTwoKeys.keys[1]});
}

TEST_F(SortEditorTest, AFiftyFirstKeyIsRefused) {
  withInputA();
  // Starting from a directive with 50 keys already in it saves marking them one by one.
  withDirective(sortRecordOf(std::vector<SortKey>(50, SortKey{SortKey::kAscending, 1, 1})));
  std::vector<std::string> messages;
  // Queues a step that copies the message, so it must be called between the key that raises the
  // message and the PgDn that closes it.
  auto noteMessage = [&] { then([&] { messages.push_back(screen().utf8Text(10, 11, 18)); }); };
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'A');
  noteMessage();
  screen().pushKey(kbPgDn);
  pick(screen(), 'I');
  noteMessage();
  // PgDn closes the second message and Esc leaves the editor.
  screen().pushKeys({kbPgDn, kbEsc});
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(messages, (std::vector<std::string>{"At most 50 entries", "At most 50 entries"}));
  EXPECT_EQ(shell().sortRecord.keys.size(), 50u);
}

// Four visits to "Add Field", two of them cancelled at different points. The status line is noted
// after each, and a cancelled visit must leave it unchanged.
TEST_F(SortEditorTest, AddMarksTheColumnsThenAsksTheOrder) {
  withInputA();
  std::vector<std::string> statuses;
  std::vector<std::string> typeList;
  auto noteStatus = [&] { then([&] { statuses.push_back(statusLine().substr(0, 16)); }); };
  openTheEditor();
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 3, 5);
  then([&] { typeList = screen().utf8Region(15, 4, 34, 7); });
  // In the order list the letter stands for the order: "D" is descending here, and the second "A"
  // of the last visit is ascending, not another "Add Field".
  pick(screen(), 'D');
  noteStatus();
  pick(screen(), 'A');
  screen().pushKey(kbEsc);  // marking cancelled
  noteStatus();
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 1);
  screen().pushKey(kbEsc);  // order cancelled
  noteStatus();
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 8, 8);
  pick(screen(), 'A');
  noteStatus();
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(typeList, (std::vector<std::string>{"╓────── Type ──────╖",
                                                "║  Asending Order  ║", "║  Desending Order ║",
                                                "╙" + repeated("─", 18) + "╜"}));
  // Sixteen cells are compared: 9 of label and 7 of preview, enough to show that nothing follows
  // the keys.
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : cde    ", "Sample : cde    ", "Sample : cde    ",
                                                "Sample : cdeh   "}));
  const auto saved = readRecord<SortRecord>(dir(), "Ledgra.srt");
  EXPECT_EQ(saved.keys, (std::vector<SortKey>{{SortKey::kDescending, 3, 3}, {SortKey::kAscending, 8, 1}}));
}

// First cancels an update and an insertion at each of their two questions and a removal at its
// list, then carries out one update and one insertion.
TEST_F(SortEditorTest, UpdateAndInsertTakeTheirPlaceAndCancelledOnesChangeNothing) {
  withInputA();
  withDirective(kTwoKeys);
  auto chooseKey = [&](char item, int line) {
    pick(screen(), item);
    pickLine(screen(), line);
  };
  openTheEditor();
  loadFirstDirective(screen());
  chooseKey('U', 2);
  screen().pushKey(kbEsc);  // marking cancelled
  chooseKey('U', 2);
  markColumnsOnSample(screen(), 6, 7);
  screen().pushKey(kbEsc);  // order cancelled
  chooseKey('I', 1);
  markColumnsOnSample(screen(), 6, 7);
  screen().pushKey(kbEsc);  // order cancelled: the list as it was
  chooseKey('I', 1);
  screen().pushKey(kbEsc);
  pick(screen(), 'R');
  screen().pushKey(kbEsc);  // the field list left with Esc
  // Checked in the middle of the run, because the steps after it do change the keys.
  then([&] { EXPECT_EQ(shell().sortRecord.keys, kTwoKeys.keys); });
  chooseKey('U', 2);
  markColumnsOnSample(screen(), 6, 7);
  pick(screen(), 'D');
  // An insertion goes before the chosen line: column 8 takes second place and the key just updated
  // to columns 6 to 7 moves to third, so the preview reads "cde", "h", "fg".
  chooseKey('I', 2);
  markColumnsOnSample(screen(), 8, 8);
  pick(screen(), 'A');
  std::string status;
  then([&] { status = statusLine().substr(0, 16); });
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(readRecord<SortRecord>(dir(), "Ledgra.srt").keys,
            (std::vector<SortKey>{{SortKey::kDescending, 3, 3}, {SortKey::kAscending, 8, 1}, {SortKey::kDescending, 6, 2}}));
  EXPECT_EQ(status, "Sample : cdehfg ");
}

TEST_F(SortEditorTest, PreviewJoinsTheKeysAndKeeps255Characters) {
  const std::string sample = "abcdefgh";
  EXPECT_EQ(sortPreview(kTwoKeys, sample), "cdeab");
  // The sample has 8 columns. A key of 5 columns from column 7 gives only "gh", and one that
  // starts at column 20 adds nothing.
  EXPECT_EQ(sortPreview(sortRecordOf({{1, 7, 5}, {1, 20, 3}}), sample), "gh");
  // Fifty keys of 255 columns would join to 12750 characters, of which the first 255 are kept.
  EXPECT_EQ(sortPreview(sortRecordOf(std::vector<SortKey>(50, SortKey{1, 1, 255})), std::string(255, 'z')),
            std::string(255, 'z'));
}

}  // namespace
}  // namespace ledgra
