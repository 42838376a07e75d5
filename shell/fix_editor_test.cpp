// The fixed-field editor driven from the bar: its menu, the delimiters
// typed or loaded and shown on the status line, and what it saves.
#include "shell/fix_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

class FixEditorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "John Smith,42\r\n");
    // Queued ahead of the test's own keys, so input A is already open when the editor starts.
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void open() { openBarItem(screen(), 'U', 'F'); }
  void noteStatus() {
    // "Sample : " takes 9 of the 14 cells, which leaves 5 for the delimiters and the blanks after
    // them.
    then([this] { statuses.push_back(screen().text(1, 25, 14)); });
  }
  std::vector<std::string> statuses;
};

TEST_F(FixEditorTest, TheMenuOfThreeOptions) {
  std::vector<std::string> menu;
  open();
  // 26 columns: the box is 25 wide and the last column is its shadow.
  then([&] { menu = screen().utf8Region(35, 4, 60, 8); });
  noteStatus();
  screen().pushKey(kbEsc);
  quitShell(screen());
  runTheShell();
  const std::string shade = "░";
  EXPECT_EQ(menu, (std::vector<std::string>{
                      "╓─────── Options ───────╖" + shade,
                      "║  Enter delimiters     ║" + shade,
                      "║  Load Directive File  ║" + shade,
                      "║  Run ZvFix            ║" + shade,
                      "╙" + repeated("─", 23) + "╜" + shade,
                  }));
  // No delimiters are set yet, so only blanks follow the label.
  EXPECT_EQ(statuses, std::vector<std::string>{"Sample :      "});
}

TEST_F(FixEditorTest, TypedDelimitersAreShownAndStoredAsAString) {
  open();
  pick(screen(), 'E');
  typeLine(screen(), ",;");
  noteStatus();
  pick(screen(), 'R');
  screen().pushKey('x');
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, std::vector<std::string>{"Sample : ,;   "});
  const std::string saved = dir().read("Ledgra.fix");
  ASSERT_EQ(saved.size(), FixRecord::kSize);
  // A length byte of 2 comes first, then the two characters, then a zero from the unused part. The
  // explicit length 4 keeps that zero in the expected string.
  EXPECT_EQ(saved.substr(FixRecord::kDelimiters, 4), std::string("\x02,;\0", 4));
  EXPECT_EQ(readRecord<FixRecord>(dir(), "Ledgra.fix").delimiters, ",;");
}

TEST_F(FixEditorTest, LoadedEmptiedAndEscapedEntries) {
  FixRecord loaded;
  loaded.delimiters = "|\t";
  dir().write("Ledgra.fix", loaded.encode());
  open();
  loadFirstDirective(screen());
  noteStatus();
  std::string field;
  pick(screen(), 'E');  // the field starts with the delimiters; emptied, they stay
  // Read before any key reaches the field, so it shows the loaded delimiters as the starting text.
  then([&] { field = screen().text(3, 11, 20); });
  screen().pushKeys({kbCtrlD, kbEnter});
  noteStatus();
  pick(screen(), 'E');  // Esc keeps them too
  screen().pushText("ab");
  screen().pushKey(kbEsc);
  noteStatus();
  pick(screen(), 'E');  // a character typed first replaces them
  screen().pushText(",;");
  screen().pushKey(kbEnter);
  noteStatus();
  pick(screen(), 'E');  // an edit: End, then one more
  // End comes first so that ":" is added to ",;"; typed at once, it would replace them.
  screen().pushKeys({kbEnd, keyWordForChar(':'), kbEnter});
  noteStatus();
  screen().pushKey(kbEsc);
  // Read without noteStatus because the editor has been left: the line now has another label, 11
  // cells long.
  then([this] { statuses.push_back(screen().text(1, 25, 11)); });
  quitShell(screen());
  runTheShell();
  // text() gives the screen's code page 437 bytes, where \xBA is the double vertical border. The
  // tab fills one cell, and "_" marks the free part of the field.
  EXPECT_EQ(field, "\xBA Enter text : |\t___");
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : |\t   ", "Sample : |\t   ", "Sample : |\t   ",
                                                "Sample : ,;   ", "Sample : ,;:  ", "Last cmd : "}));
  EXPECT_EQ(shell().fixRecord.delimiters, ",;:");
}

}  // namespace
}  // namespace ledgra
