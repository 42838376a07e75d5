// The count-multiples editor driven from the bar: its menu, the output
// option and what the status line shows for it, and key fields added,
// updated, inserted and removed with their cancel paths.
#include "shell/count_multiples_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

class CountMultiplesEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The columns used below: 1 to 2 hold "A1", 4 to 6 "xyz" and 8 to 9 "12".
    dir().write("a.txt", "A1 xyz 12\r\n");
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void open() { openBarItem(screen(), 'M', 'C'); }
  // Of the 21 cells read, "Sample : " takes 9 and the preview gets 12. The trailing blanks in the
  // expected texts therefore also prove that a longer, earlier preview has been wiped.
  void noteStatus() {
    then([this] { statuses.push_back(screen().utf8Text(1, 25, 21)); });
  }
  // Picks a line of the "Output" list, counted from 1; 0 stands for leaving it with Esc.
  void chooseOutput(int line) {
    pick(screen(), 'O');
    if (line == 0) {
      screen().pushKey(kbEsc);
    } else {
      pickLine(screen(), line);
    }
  }
  void execute() {
    pick(screen(), 'E');
    screen().pushKey('x');
  }
  // The flag's byte in the directive file, which exists only once execute() has run.
  char savedWholeLine() { return dir().read("Ledgra.cnt")[CountMultiplesRecord::kWholeLine]; }
  std::vector<std::string> statuses;
};

TEST_F(CountMultiplesEditorTest, TheMenuHasSevenRowsAndTheOutputListTwo) {
  std::vector<std::string> menu;
  std::vector<std::string> output;
  open();
  // Nine screen rows: the top frame, seven items and the bottom frame, so menu[5] is the fifth
  // item.
  then([&] { menu = screen().utf8Region(15, 4, 40, 12); });
  pick(screen(), 'O');
  then([&] { output = screen().utf8Region(15, 4, 32, 7); });
  // The first Esc closes the "Output" list, the second the editor's menu.
  screen().pushKeys({kbEsc, kbEsc});
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(firstCells(menu[0], 20), "╓─── ZvCntM Options ");
  EXPECT_EQ(firstCells(menu[5], 17), "║  Output Option ");
  EXPECT_EQ(firstCells(menu[6], 23), "║  Load Directive File ");
  EXPECT_EQ(firstCells(menu[7], 18), "║  Execute ZvCntM ");
  EXPECT_EQ(firstCells(menu[8], 2), "╙─");
  const std::string shade = "░";
  EXPECT_EQ(output, (std::vector<std::string>{
                        "╓─── Output ────╖" + shade,
                        "║   Only Field  ║" + shade,
                        "║   Whole Line  ║" + shade,
                        "╙" + repeated("─", 15) + "╜" + shade,
                    }));
}

// Runs the editor twice in one shell. The first run saves the whole-line choice as 1; the second
// starts with no fields and the flag off, so its preview is empty and it saves 0.
TEST_F(CountMultiplesEditorTest, TheOutputOptionIsSavedShownAndResetAtEachStart) {
  std::vector<char> saved;
  // Queues the reading between the two runs, because the second execute writes the same file
  // again.
  auto noteSaved = [&] { then([&] { saved.push_back(savedWholeLine()); }); };
  open();
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 1);
  noteStatus();
  chooseOutput(2);  // "  Whole Line "
  noteStatus();
  chooseOutput(0);  // Esc keeps it
  noteStatus();
  chooseOutput(1);  // "  Only Field"
  noteStatus();
  chooseOutput(2);
  execute();
  noteSaved();
  open();
  noteStatus();
  execute();
  noteSaved();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : A           ", "Sample : A1 xyz 12   ",
                                                "Sample : A1 xyz 12   ", "Sample : A           ",
                                                "Sample :             "}));
  EXPECT_EQ(saved, (std::vector<char>{1, 0}));
  EXPECT_TRUE(shell().countMultiplesRecord.fields.empty());
}

// Follows one list through each action: {1,2} is added, becomes {4,3} by the update, gets {8,2}
// inserted before it, and is then removed as field 2. A status noted after each cancelled step
// shows the list unchanged.
TEST_F(CountMultiplesEditorTest, KeyFieldsWithTheirCancelPaths) {
  open();
  pick(screen(), 'A');  // columns 1 .. 2
  markColumnsOnSample(screen(), 1, 2);
  pick(screen(), 'A');  // a cancelled marking adds nothing
  screen().pushKey(kbEsc);
  noteStatus();
  // Updating asks for the field first and the columns second, so each prompt needs a cancelled
  // attempt of its own.
  pick(screen(), 'U');  // Esc in the field list, then while marking
  screen().pushKey(kbEsc);
  pick(screen(), 'U');
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'U');  // field 1 becomes columns 4 .. 6
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 4, 6);
  noteStatus();
  pick(screen(), 'I');  // Esc in the field list, then while marking
  screen().pushKey(kbEsc);
  pick(screen(), 'I');
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  noteStatus();
  // The new field goes in front of the picked one, which moves "xyz" to second place in the
  // preview.
  pick(screen(), 'I');  // columns 8 .. 9 before field 1
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 8, 9);
  noteStatus();
  pick(screen(), 'R');  // field 2 removed
  pickLine(screen(), 2);
  noteStatus();
  execute();
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : A1          ", "Sample : A1          ",
                                                "Sample : xyz         ", "Sample : xyz         ",
                                                "Sample : 12 xyz      ", "Sample : 12          "}));
  // Columns 8 to 9 are saved as start 8 and length 2.
  const auto saved = readRecord<CountMultiplesRecord>(dir(), "Ledgra.cnt");
  EXPECT_EQ(saved.fields, (std::vector<ColumnRange>{{8, 2}}));
  EXPECT_FALSE(saved.wholeLine);
}

// The sample has 90 characters. {89,5} runs past its end and yields just "bb"; {95,1} lies wholly
// beyond it and yields nothing, yet still adds its blank, hence the two blanks at the end.
TEST_F(CountMultiplesEditorTest, PreviewOfKeyFieldsOrTheWholeLine) {
  const std::string sample = std::string(70, 'a') + std::string(20, 'b');
  CountMultiplesRecord record;
  record.fields = {{1, 2}, {89, 5}, {95, 1}};
  EXPECT_EQ(countMultiplesPreview(record, sample), "aa bb  ");
  // The fields stay in the record but no longer affect the preview.
  record.wholeLine = true;
  EXPECT_EQ(countMultiplesPreview(record, sample), sample.substr(0, 79));
  EXPECT_EQ(countMultiplesPreview(record, "short"), "short");
}

}  // namespace
}  // namespace ledgra
