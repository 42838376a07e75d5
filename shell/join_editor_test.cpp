// The join editor driven from the bar: both inputs required, its menu, the
// join method, the output-field sub-menus and their preview, loading, and
// what it saves and runs.
#include "shell/join_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

// Each test queues its keys and then() steps first and starts the shell last. A queued step sees
// the screen as the keys before it left it, so the order of the calls is the order of events.
class JoinEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "abcdefgh\r\nsecond A\r\n");
    dir().write("b.txt", "12345678\r\nsecond B\r\n");
  }
  // The names are set by a queued step, so this must be called before openTheEditor, which needs
  // both inputs in place.
  void withInputs(bool a = true, bool b = true) {
    then([this, a, b] {
      if (a) setFileName(shell(), FileKind::kInputA, here("a.txt"));
      if (b) setFileName(shell(), FileKind::kInputB, here("b.txt"));
    });
  }
  void openTheEditor() { openEditor(screen(), 'J', 'J'); }
  // A run without a batch file saves under this same name. What a test reads back after a run is
  // therefore the saved record and not the one written here.
  void withDirective(const JoinRecord& record) { dir().write("Ledgra.tjd", record.encode()); }
  std::string statusLine() { return screen().utf8Row(25); }
};

// The four key numbers all differ, so a start and a length, or A and B, that were swapped would
// show. A's key covers columns 2 to 4 and B's covers 4 to 8.
JoinRecord joinRecordOf(std::vector<ColumnRange> fieldsA, std::vector<ColumnRange> fieldsB) {
  JoinRecord record;
  record.fieldsA = std::move(fieldsA);
  record.fieldsB = std::move(fieldsB);
  record.keyStartA = 2;
  record.keyLengthA = 3;
  record.keyStartB = 4;
  record.keyLengthB = 5;
  record.joinMethod = JoinRecord::kManyToMany;
  return record;
}

// On the first lines of a.txt and b.txt this picks "abc" and "56".
const JoinRecord kAbcAnd56 = joinRecordOf({{1, 3}}, {{5, 2}});

TEST_F(JoinEditorTest, BothInputsAreNeededBeforeTheRecordIsCleared) {
  for (const bool withB : {false, true}) {
    // The first pass names only A, the second only B.
    withInputs(withB ? false : true, withB);
    // The planted record has to come through unchanged, since a refused opening must not reach
    // resetRecord.
    then([this] { shell().joinRecord = kAbcAnd56; });
    std::string message;
    openTheEditor();
    then([&] { message = screen().utf8Text(10, 11, 22); });
    screen().pushKey(kbPgDn);
    quitShell(screen());
    // The passes share one shell, and quitting sets this flag, so it is cleared before the next
    // run.
    shell().quit = false;
    runTheShell();
    // The 0 is the result number that messageText appends to this message.
    EXPECT_EQ(message, "Input file not found 0") << withB;
    EXPECT_EQ(shell().joinRecord.fieldsA, kAbcAnd56.fieldsA) << withB;
  }
}

TEST_F(JoinEditorTest, TheMenuHasItsOwnSixItems) {
  withInputs();
  std::vector<std::string> menu;
  openTheEditor();
  // The region is the whole box: 25 columns, which is 23 inside the frame, and 8 rows, which is
  // six items and two borders.
  then([&] { menu = screen().utf8Region(35, 4, 59, 11); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  const std::vector<std::string> expected{
      "╓─────── Options ───────╖",
      "║  Key flds             ║",
      "║  A Output flds        ║",
      "║  B Output flds        ║",
      "║  Join method          ║",
      "║  Load Directive File  ║",
      "║  Run ZvJoin           ║",
      "╙" + repeated("─", 23) + "╜",
  };
  EXPECT_EQ(menu, expected);
}

TEST_F(JoinEditorTest, TheJoinMethodIsTheChosenLineLessOneAndEscKeepsIt) {
  struct Case {
    std::vector<uint16_t> keys;
    uint8_t stored;
  };
  // The first case shows the default left by Esc. The last opens the list twice: 2 is chosen, then
  // Esc on the second list must keep 2 and not go back to the default.
  const Case cases[] = {
      {{kbEsc}, JoinRecord::kManyToOne},
      {{keyWordForChar('2'), kbEnter}, JoinRecord::kManyToMany},
      {{keyWordForChar('0'), kbEnter}, JoinRecord::kByPosition},
      {{keyWordForChar('2'), kbEnter, keyWordForChar('J'), kbEnter, kbEsc}, JoinRecord::kManyToMany},
  };
  std::vector<std::string> list;
  for (const auto& c : cases) {
    withInputs();
    openTheEditor();
    pick(screen(), 'J');
    // Taken while the list is open, before any of the case's keys is handled. The 22 columns are
    // 21 of box and one of shadow.
    then([&] { list = screen().utf8Region(15, 4, 36, 8); });
    for (const uint16_t key : c.keys) screen().pushKey(key);
    pick(screen(), 'R');
    screen().pushKey('x');
    quitShell(screen());
    shell().quit = false;
    runTheShell();
    // The method is read from the saved file, so this covers the encoding as well as the choice.
    EXPECT_EQ(readRecord<JoinRecord>(dir(), "Ledgra.tjd").joinMethod, c.stored);
  }
  const std::string shade = "░";
  const std::vector<std::string> expected{
      "╓─── Join Method ───╖" + shade,
      "║  0 No keys        ║" + shade,
      "║  1 Many to one    ║" + shade,
      "║  2 Many to many   ║" + shade,
      "╙" + repeated("─", 19) + "╜" + shade,
  };
  for (size_t row = 0; row < expected.size(); ++row) EXPECT_EQ(firstCells(list[row], 22), expected[row]) << row;
}

TEST_F(JoinEditorTest, LoadSaysSoAndTheFieldListsShowBothSamples) {
  withInputs();
  withDirective(kAbcAnd56);
  std::vector<std::string> statuses;
  std::string bList;
  // Queues the look at the status line, so each call records the state at its own place in the key
  // sequence.
  auto noteStatus = [&] { then([&] { statuses.push_back(statusLine().substr(0, 30)); }); };
  openTheEditor();
  loadFirstDirective(screen());
  noteStatus();
  pick(screen(), 'A');  // the A list, left at once
  noteStatus();
  // Leaving the list is what replaces the loaded notice by the preview, even though no entry was
  // changed.
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'B');
  pick(screen(), 'R');
  // B's single entry is start 5, length 2, and the list shows its text on sample B, "56", beside
  // the entry number.
  then([&] { bList = screen().utf8Text(15, 5, 9); });
  screen().pushKey(kbEsc);
  pick(screen(), 'D');
  noteStatus();
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : Directives loaded    ", "Sample : Directives loaded    ",
                                                "Sample : abc56                ", "Sample : abc56                "}));
  EXPECT_EQ(bList, "║  1 56 ║");
}

TEST_F(JoinEditorTest, RemovingFromTheBListLeavesTheAList) {
  withInputs();
  // A's entries read "abc" and "gh", B's read "56" and "1". With B's first entry gone the preview
  // must be "abcgh1".
  withDirective(joinRecordOf({{1, 3}, {7, 2}}, {{5, 2}, {1, 1}}));
  std::string status;
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'B');
  pick(screen(), 'R');
  // The line number counts from 1, so this removes the entry at start 5 and leaves the one at
  // start 1.
  pickLine(screen(), 1);
  pick(screen(), 'D');
  then([&] { status = statusLine().substr(0, 16); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(status, "Sample : abcgh1 ");
  EXPECT_EQ(shell().joinRecord.fieldsA, (std::vector<ColumnRange>{{1, 3}, {7, 2}}));
  EXPECT_EQ(shell().joinRecord.fieldsB, (std::vector<ColumnRange>{{1, 1}}));
}

TEST_F(JoinEditorTest, RunWithoutAnOutputWritesToConAndNamesBothInputs) {
  withInputs();
  withDirective(kAbcAnd56);
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'R');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(host.commandLines, std::vector<std::string>{std::string(LEDGRA_BIN_DIR) + "/ZvJoin2 Ledgra.tjd"});
  // Stops the test on a file of the wrong size, since the fields decoded from it would say
  // nothing.
  ASSERT_EQ(dir().read("Ledgra.tjd").size(), JoinRecord::kSize);
  const auto saved = readRecord<JoinRecord>(dir(), "Ledgra.tjd");
  // No output name was set, so outputOrConsole supplied this one.
  EXPECT_EQ(saved.outputFile, "CON");
  EXPECT_EQ(saved.inputFile, here("a.txt"));
  EXPECT_EQ(saved.inputFileB, here("b.txt"));
  EXPECT_EQ(saved.fieldsA, kAbcAnd56.fieldsA);
  EXPECT_EQ(saved.fieldsB, kAbcAnd56.fieldsB);
  EXPECT_EQ(saved.keyStartA, 2);
  EXPECT_EQ(saved.keyLengthB, 5);
  EXPECT_EQ(saved.joinMethod, JoinRecord::kManyToMany);
}

TEST_F(JoinEditorTest, AFailedLoadDoesNotClaimTheDirectivesWereLoaded) {
  withInputs();
  std::string status;
  openTheEditor();
  // Nothing has written this file, so the load finds no directives.
  loadTypedDirective(screen(), toolInfo(ToolId::join).defaultDirectiveName());
  screen().pushKey(kbPgDn);  // "Directive file not found"
  then([&] { status = statusLine(); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  // The label takes 9 cells and 71 blanks fill the row of 80, so neither a notice nor a preview is
  // there.
  EXPECT_EQ(status, "Sample : " + std::string(71, ' '));
}

TEST_F(JoinEditorTest, WithABatchFileTheRunKeepsItsNumberedFile) {
  withInputs();
  withDirective(kAbcAnd56);
  // With a batch name set, the record goes to a numbered file beside it and the command is added
  // to the batch file.
  then([&] { setFileName(shell(), FileKind::kBatch, here("daily.txt")); });
  openTheEditor();
  loadFirstDirective(screen());
  pick(screen(), 'R');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(readRecord<JoinRecord>(dir(), "daily.J1").fieldsB, kAbcAnd56.fieldsB);
  // The first added line is a comment that spells the record out; the second is the command
  // itself. Ranges are written as first and last column, not start and length: A's key, start 2
  // and length 3, becomes 2-4, and B's field, start 5 and length 2, becomes 5-6.
  EXPECT_EQ(dir().read("daily.BAT"), newBatchHeader() + "# ZvJoin --input " + here("a.txt") + " --input-b " + here("b.txt") +
                                         " --output CON --method many-to-many --key-a 2-4 --key-b 4-8 --field-a 1-3 "
                                         "--field-b 5-6\n" +
                                         std::string(LEDGRA_BIN_DIR) + "/ZvJoin2 " + here("daily.J1") + "\n");
}

TEST_F(JoinEditorTest, AFiftyFirstOutputFieldIsRefusedInEitherList) {
  withInputs();
  // Both lists are filled exactly to the limit, so the very next entry is one too many.
  withDirective(joinRecordOf(std::vector<ColumnRange>(50, {1, 1}), std::vector<ColumnRange>(50, {2, 1})));
  std::vector<std::string> messages;
  openTheEditor();
  loadFirstDirective(screen());
  for (const char list : {'A', 'B'}) {
    pick(screen(), list);
    // Adding and inserting both lengthen a list, so both must refuse. No marking keys are queued:
    // the refusal has to come before the marker opens.
    for (const char item : {'A', 'I'}) {
      pick(screen(), item);
      then([&] { messages.push_back(screen().utf8Text(10, 11, 18)); });
      screen().pushKey(kbPgDn);
    }
    pick(screen(), 'D');
  }
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  // Two items in each of two lists give four messages.
  EXPECT_EQ(messages, std::vector<std::string>(4, "At most 50 entries"));
  EXPECT_EQ(shell().joinRecord.fieldsA.size(), 50u);
  EXPECT_EQ(shell().joinRecord.fieldsB.size(), 50u);
}

TEST_F(JoinEditorTest, KeyFieldsAreMarkedOnSampleAThenSampleB) {
  struct Case {
    const char* name;
    std::function<void()> keys;
    int16_t startA, lengthA, startB, lengthB;
  };
  // Marks are first and last columns while the record keeps start and length, so 2 and 4 are
  // stored as 2 and 3. The zeros of a cancelled side also show that opening the editor cleared
  // what the case before had stored.
  const Case cases[] = {
      {"both", [&] { markColumnsOnSample(screen(), 2, 4); markColumnsOnSample(screen(), 5, 6); }, 2, 3, 5, 2},
      {"A cancelled", [&] { screen().pushKey(kbEsc); markColumnsOnSample(screen(), 5, 6); }, 0, 0, 5, 2},
      {"B cancelled", [&] { markColumnsOnSample(screen(), 1, 8); screen().pushKey(kbEsc); }, 1, 8, 0, 0},
  };
  for (const auto& c : cases) {
    withInputs();
    openTheEditor();
    pick(screen(), 'K');
    c.keys();
    pick(screen(), 'R');
    screen().pushKey('x');
    quitShell(screen());
    shell().quit = false;
    runTheShell();
    const auto saved = readRecord<JoinRecord>(dir(), "Ledgra.tjd");
    EXPECT_EQ(saved.keyStartA, c.startA) << c.name;
    EXPECT_EQ(saved.keyLengthA, c.lengthA) << c.name;
    EXPECT_EQ(saved.keyStartB, c.startB) << c.name;
    EXPECT_EQ(saved.keyLengthB, c.lengthB) << c.name;
  }
}

TEST_F(JoinEditorTest, TheSecondMarkingShowsSampleB) {
  withInputs();
  std::string shown;
  openTheEditor();
  pick(screen(), 'K');
  // Cancels A's marking, after which the marker opens again for B.
  screen().pushKey(kbEsc);
  then([&] { shown = screen().utf8Text(5, 11, 8); });
  // The first Esc cancels B's marking, the second leaves the editor.
  screen().pushKeys({kbEsc, kbEsc});
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(shown, "12345678");
}

TEST_F(JoinEditorTest, OutputFieldsMarkedInBothListsMakeThePreview) {
  withInputs();
  std::vector<std::string> statuses;
  auto noteStatus = [&] { then([&] { statuses.push_back(statusLine().substr(0, 16)); }); };
  openTheEditor();
  pick(screen(), 'A');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 3);
  noteStatus();
  // A cancelled marking must add no entry, so A's list still holds only columns 1 to 3 when it is
  // saved.
  pick(screen(), 'A');
  screen().pushKey(kbEsc);  // marking cancelled
  pick(screen(), 'D');
  pick(screen(), 'B');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 5, 6);
  pick(screen(), 'I');
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 8, 8);
  pick(screen(), 'U');
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 4, 6);
  screen().pushKey(kbEsc);  // Esc leaves the sub-menu too
  noteStatus();
  pick(screen(), 'R');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : abc    ", "Sample : abc8456"}));
  const auto saved = readRecord<JoinRecord>(dir(), "Ledgra.tjd");
  EXPECT_EQ(saved.fieldsA, (std::vector<ColumnRange>{{1, 3}}));
  EXPECT_EQ(saved.fieldsB, (std::vector<ColumnRange>{{8, 1}, {4, 3}}));
}

TEST_F(JoinEditorTest, AnInputBNameTooLongEvenFromHereRefusesTheRun) {
  // The directory name alone is 85 characters, so the path stays too long even when it is given
  // relative to the current directory.
  const std::string longDir(85, 'b');
  std::filesystem::create_directory(here(longDir));
  dir().write(longDir + "/b.txt", "12345678\r\n");
  withInputs(true, false);
  then([&] { setFileName(shell(), FileKind::kInputB, here(longDir + "/b.txt")); });
  std::string message;
  openTheEditor();
  pick(screen(), 'R');
  then([&] { message = screen().utf8Text(10, 11, 41); });
  // The first key closes the message. The Esc is for the editor's menu, which must still be open
  // to take it.
  screen().pushKeys({kbPgDn, kbEsc});  // still in the editor
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "File name too long for a directive file: ");
  // B's name is the last one checked, yet nothing may have been saved or run by then.
  EXPECT_TRUE(host.commandLines.empty());
  EXPECT_FALSE(dir().exists("Ledgra.tjd"));
}

TEST_F(JoinEditorTest, PreviewIsAFieldsThenBFieldsKeptTo255) {
  EXPECT_EQ(joinPreview(kAbcAnd56, "abcdefgh", "12345678"), "abc56");
  // Columns past the end of a sample give no text: start 7, length 5 finds only "gh" in eight
  // characters, and start 9 finds nothing.
  EXPECT_EQ(joinPreview(joinRecordOf({{7, 5}}, {{9, 1}, {1, 1}}), "abcdefgh", "12345678"), "gh1");
  // A's 200 characters leave room for 55 of B's 200.
  const JoinRecord wide = joinRecordOf({{1, 200}}, {{1, 200}});
  EXPECT_EQ(joinPreview(wide, std::string(200, 'a'), std::string(200, 'b')),
            std::string(200, 'a') + std::string(55, 'b'));
}

}  // namespace
}  // namespace ledgra
