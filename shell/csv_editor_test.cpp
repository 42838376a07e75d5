// The comma-delimited editor driven from the bar: its menu and "Type"
// list, the order of marking and typing in each field action, and their
// cancel paths.
#include "shell/csv_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

constexpr const char* kSample = "Smith Jones   1,234.5-";

class CsvEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", std::string(kSample) + "\r\n");
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void open() { openBarItem(screen(), 'U', 'C'); }
  void noteStatus() {
    then([this] { statuses.push_back(screen().utf8Text(1, 25, 30)); });
  }
  // Which dialog is up: the "Type" list or the column marker with the sample.
  void noteDialog() {
    then([this] {
      if (screen().utf8Text(15, 4, 12) == "╓───── Type ") dialogs.push_back("type");
      if (screen().utf8Text(5, 11, 5) == "Smith") dialogs.push_back("marker");
    });
  }
  std::vector<std::string> statuses;
  std::vector<std::string> dialogs;
};

TEST_F(CsvEditorTest, TheMenuAndTheThreeTypes) {
  std::vector<std::string> menu;
  std::vector<std::string> types;
  open();
  then([&] { menu = screen().utf8Region(15, 4, 40, 11); });
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 6);
  then([&] { types = screen().utf8Region(15, 4, 34, 8); });
  screen().pushKeys({kbEsc, kbEsc});
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(firstCells(menu[0], 20), "╓──── ZvCsv Options ");
  EXPECT_EQ(firstCells(menu[6], 17), "║  Execute ZvCsv ");
  EXPECT_EQ(firstCells(menu[7], 2), "╙─");
  const std::string shade = "░";
  EXPECT_EQ(types, (std::vector<std::string>{
                       "╓───── Type ──────╖" + shade,
                       "║  Trimmed Alpha  ║" + shade,
                       "║  Numeric        ║" + shade,
                       "║  Alpha          ║" + shade,
                       "╙" + repeated("─", 17) + "╜" + shade,
                   }));
  EXPECT_TRUE(shell().csvRecord.fields.empty());
}

TEST_F(CsvEditorTest, AddAndUpdateMarkFirstInsertAsksTheTypeFirst) {
  open();
  pick(screen(), 'A');  // columns 1 .. 6 as alpha
  noteDialog();
  markColumnsOnSample(screen(), 1, 6);
  noteDialog();
  pickLine(screen(), 3);
  noteStatus();
  pick(screen(), 'A');  // Esc in "Type" after marking adds nothing
  markColumnsOnSample(screen(), 7, 12);
  screen().pushKey(kbEsc);
  pick(screen(), 'A');  // nor does a cancelled marking
  screen().pushKey(kbEsc);
  pick(screen(), 'A');  // columns 7 .. 12 trimmed
  markColumnsOnSample(screen(), 7, 12);
  pickLine(screen(), 1);
  noteStatus();
  pick(screen(), 'U');  // Esc in the field list, while marking, in "Type"
  screen().pushKey(kbEsc);
  pick(screen(), 'U');
  pickLine(screen(), 2);
  noteDialog();
  screen().pushKey(kbEsc);
  pick(screen(), 'U');
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 13, 22);
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'U');  // field 2 becomes columns 13 .. 22, numeric
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 13, 22);
  pickLine(screen(), 2);
  noteStatus();
  pick(screen(), 'I');  // Esc in "Type", then while marking: nothing inserted
  pickLine(screen(), 1);
  noteDialog();
  screen().pushKey(kbEsc);
  pick(screen(), 'I');
  pickLine(screen(), 1);
  pickLine(screen(), 1);
  noteDialog();
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'I');  // columns 7 .. 12, numeric, before field 1
  pickLine(screen(), 1);
  pickLine(screen(), 2);
  markColumnsOnSample(screen(), 7, 12);
  noteStatus();
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(dialogs, (std::vector<std::string>{"marker", "type", "marker", "type", "marker"}));
  EXPECT_EQ(statuses, (std::vector<std::string>{
                          "Sample : Smith                ",
                          "Sample : Smith  Jones         ",
                          "Sample : Smith  Jones         ",
                          "Sample : Smith    1,234.5-    ",
                          "Sample : Smith    1,234.5-    ",
                          "Sample : Jones  Smith    1,234",
                      }));
  const std::string saved = dir().read("Ledgra.csv");
  EXPECT_EQ(saved.substr(CsvRecord::kReserved, 256), std::string(256, '\0'));
  EXPECT_EQ(readRecord<CsvRecord>(dir(), "Ledgra.csv").fields,
            (std::vector<CsvField>{{7, 6, kCsvNumeric}, {1, 6, kCsvAlpha}, {13, 10, kCsvNumeric}}));
}

}  // namespace
}  // namespace ledgra
