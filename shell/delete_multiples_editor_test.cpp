// The delete-multiples editor driven from the bar: its menu, and key
// fields added, updated, inserted and removed, with the preview.
#include "shell/delete_multiples_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

class DeleteMultiplesEditorTest : public ShellTest {
 protected:
  // The base fixture is set up first, since the file and the script step need it. In "A1 xyz 12",
  // "A" is column 1, "xyz" 4 to 6 and "12" 8 to 9.
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "A1 xyz 12\r\n");
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void open() { openBarItem(screen(), 'M', 'D'); }
};

TEST_F(DeleteMultiplesEditorTest, TheRunItemReadsZDelMUnderTheTitleZvDelM) {
  std::vector<std::string> menu;
  open();
  then([&] { menu = screen().utf8Region(15, 4, 40, 11); });
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  const std::string shade = "░";
  // The whole frame is compared, so the order of the rows is held along with the two labels.
  EXPECT_EQ(menu, (std::vector<std::string>{
                      "╓─── ZvDelM Options ────╖" + shade,
                      "║  Add Field            ║" + shade,
                      "║  Remove Field         ║" + shade,
                      "║  Update Field         ║" + shade,
                      "║  Insert Field         ║" + shade,
                      "║  Load Directive File  ║" + shade,
                      "║  Execute ZDelM        ║" + shade,
                      "╙" + repeated("─", 23) + "╜" + shade,
                  }));
}

// Add Field goes straight to marking here: there is no "Type" list to answer first, as the cut
// editor has.
TEST_F(DeleteMultiplesEditorTest, KeyFieldsAddedUpdatedInsertedAndRemoved) {
  std::vector<std::string> statuses;
  auto noteStatus = [&] { then([&] { statuses.push_back(screen().utf8Text(1, 25, 21)); }); };
  open();
  pick(screen(), 'A');  // columns 10 .. 14 of the sample, past its end
  // The sample ends at column 9, so this field's text is empty but its blank still stands: hence
  // the two blanks before "A" in the first status.
  markColumnsOnSample(screen(), 10, 14);
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 1);
  noteStatus();
  pick(screen(), 'U');  // field 1 becomes columns 4 .. 6; Esc while marking first
  pickLine(screen(), 1);
  screen().pushKey(kbEsc);
  pick(screen(), 'U');
  pickLine(screen(), 1);
  markColumnsOnSample(screen(), 4, 6);
  noteStatus();
  pick(screen(), 'I');  // columns 8 .. 9 before field 2; Esc while marking first
  pickLine(screen(), 2);
  screen().pushKey(kbEsc);
  pick(screen(), 'I');
  pickLine(screen(), 2);
  // Goes between "xyz" and "A": the preview follows the order of the fields, not of the columns.
  markColumnsOnSample(screen(), 8, 9);
  noteStatus();
  pick(screen(), 'R');
  pickLine(screen(), 1);
  noteStatus();
  pick(screen(), 'E');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample :  A          ", "Sample : xyz A       ",
                                                "Sample : xyz 12 A    ", "Sample : 12 A        "}));
  // Columns 8 to 9 are stored as start 8, length 2. They come first because the field before them
  // was removed ahead of the run.
  EXPECT_EQ(readRecord<DeleteMultiplesRecord>(dir(), "Ledgra.del").fields, (std::vector<ColumnRange>{{8, 2}, {1, 1}}));
}

}  // namespace
}  // namespace ledgra
