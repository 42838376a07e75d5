// The column-sum editor driven from the bar: its menu and "Type" list,
// fields added, updated, inserted and removed with their cancel paths, and
// the preview on the status line.
#include "shell/sum_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

class SumEditorTest : public ShellTest {
 protected:
  // The sample line has "1234" in columns 1 to 4, "5.25" in 6 to 9 and letters from 11, with
  // blanks in 5 and 10; the expected status texts depend on these positions. The file name is set
  // in a queued step, which runs in its turn among the keys once runTheShell is called.
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "1234 5.25 abcdefg\r\n");
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void open() { openBarItem(screen(), 'C', 'S'); }
  // Queues a look at the status line for this point of the key script rather than reading it at
  // once. The 24 cells hold "Sample : " and 15 characters of preview, so expected texts are padded
  // with blanks to that width.
  void noteStatus() {
    then([this] { statuses.push_back(screen().utf8Text(1, 25, 24)); });
  }
  std::vector<std::string> statuses;
};

SumField sumField(uint8_t start, uint8_t length, uint8_t sumType) { return {start, length, sumType, {}}; }

TEST_F(SumEditorTest, TheMenuAndTheTypeList) {
  std::vector<std::string> menu;
  std::vector<std::string> types;
  open();
  // Columns 15 to 40 take in the 25-cell box and its column of shade, and rows 4 to 11 the two
  // borders and six entries. A longer title or one more entry needs a larger region.
  then([&] { menu = screen().utf8Region(15, 4, 40, 11); });
  pick(screen(), 'A');
  then([&] { types = screen().utf8Region(15, 4, 31, 7); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  const std::string shade = "░";
  const std::string bottom = "╙" + repeated("─", 23) + "╜" + shade;
  EXPECT_EQ(menu, (std::vector<std::string>{
                      "╓──── ZvSum Options ────╖" + shade,
                      "║  Add Field            ║" + shade,
                      "║  Remove Field         ║" + shade,
                      "║  Update Field         ║" + shade,
                      "║  Insert Field         ║" + shade,
                      "║  Load Directive File  ║" + shade,
                      "║  Execute ZvSum        ║" + shade,
                      bottom,
                  }));
  EXPECT_EQ(types, (std::vector<std::string>{
                       "╓──── Type ────╖" + shade,
                       "║  Integer Sum ║" + shade,
                       "║  Real Sum    ║" + shade,
                       "╙" + repeated("─", 14) + "╜" + shade,
                   }));
}

// The record goes through these states, written as start, length and type: (1,4,0) and (6,4,1)
// after the two adds; (10,5,1) in place of the first after the update; (1,2,0) between them after
// the insert; and (1,2,0), (6,4,1) after the removal. A cancelled step must leave the status as it
// was, which is why the same text is expected several times in a row.
TEST_F(SumEditorTest, FieldsWithTheirTypesAndTheCancelPaths) {
  open();
  pick(screen(), 'A');  // integer sum over columns 1 .. 4
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 1, 4);
  noteStatus();
  pick(screen(), 'A');  // real sum over columns 6 .. 9
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 6, 9);
  noteStatus();
  pick(screen(), 'A');  // a cancelled marking adds nothing
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'U');  // Esc in the field list
  screen().pushKey(kbEsc);
  pick(screen(), 'U');  // Esc in "Type"
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  pick(screen(), 'U');  // Esc while marking
  pickLine(screen(), 1);
  pickLine(screen(), 2);
  screen().pushKey(kbEsc);
  // One note covers all three cancelled updates, since none of them may change the fields.
  noteStatus();
  pick(screen(), 'U');  // field 1 becomes a real sum over columns 10 .. 14
  pickLine(screen(), 1);
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 10, 14);
  noteStatus();
  pick(screen(), 'I');  // Esc in "Type", then while marking: nothing inserted
  pickLine(screen(), 2);
  screen().pushKey(kbEsc);
  pick(screen(), 'I');
  pickLine(screen(), 2);
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'I');  // an integer sum over columns 1 .. 2 before field 2
  pickLine(screen(), 2);
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 1, 2);
  noteStatus();
  pick(screen(), 'R');  // Esc in the field list, then field 1 removed
  screen().pushKey(kbEsc);
  pick(screen(), 'R');
  pickLine(screen(), 1);
  noteStatus();
  pick(screen(), 'A');  // Esc in "Type" leaves the editor
  screen().pushKey(kbEsc);
  // Outside the editor the line shows the last command again; 11 cells are just its label.
  then([&] { statuses.push_back(screen().utf8Text(1, 25, 11)); });
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{
                          "Sample : 1234           ",
                          "Sample : 1234 5.25      ",
                          "Sample : 1234 5.25      ",
                          "Sample : 1234 5.25      ",
                          "Sample :  abcd 5.25     ",
                          "Sample :  abcd 5.25     ",
                          "Sample :  abcd 12 5.25  ",
                          "Sample : 12 5.25        ",
                          "Last cmd : ",
                      }));
  EXPECT_EQ(shell().sumRecord.fields, (std::vector<SumField>{sumField(1, 2, 0), sumField(6, 4, 1)}));
}

// Follows a marked field into the directive file that Execute leaves behind, checking the raw
// bytes first and then the decoded record.
TEST_F(SumEditorTest, MarkedFieldsAreStoredWithZeroTotals) {
  open();
  pick(screen(), 'A');
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 10, 14);
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  const std::string saved = dir().read("Ledgra.sum");
  ASSERT_EQ(saved.size(), SumRecord::kSize);
  // The bytes are the count 1, start 10, length 5 (columns 10 to 14 inclusive), type 1 for a real
  // sum, and six zero bytes of total.
  EXPECT_EQ(saved.substr(SumRecord::kFieldCount, 1 + SumField::kSize), std::string("\x01\x0A\x05\x01", 4) + std::string(6, '\0'));
  EXPECT_EQ(readRecord<SumRecord>(dir(), "Ledgra.sum").fields, (std::vector<SumField>{sumField(10, 5, 1)}));
}

TEST_F(SumEditorTest, PreviewIsEachFieldsTextAndABlankKeptTo255) {
  SumRecord record;
  // The second field starts at column 30, past the 17-character sample, so it adds no text but
  // still its blank. That gives the two blanks between "1234" and "5.25".
  record.fields = {SumField::integerSum(1, 4), SumField::realSum(30, 5), SumField::realSum(6, 4)};
  EXPECT_EQ(sumPreview(record, "1234 5.25 abcdefg"), "1234  5.25 ");
  // Each field gives nine characters and a blank, so 50 of them would make 500. The limit of 255
  // keeps 25 whole texts and the first five characters of the next.
  record.fields.assign(50, SumField::integerSum(1, 9));
  std::string expected;
  for (int i = 0; i < 25; ++i) expected += "1234 5.25 ";
  EXPECT_EQ(sumPreview(record, "1234 5.25 abcdefg"), expected + "1234 ");
}

}  // namespace
}  // namespace ledgra
