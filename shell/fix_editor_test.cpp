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
    then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  }
  void open() { openBarItem(screen(), 'U', 'F'); }
  void noteStatus() {
    then([this] { statuses.push_back(screen().text(1, 25, 14)); });
  }
  std::vector<std::string> statuses;
};

TEST_F(FixEditorTest, TheMenuOfThreeOptions) {
  std::vector<std::string> menu;
  open();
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
  pick(screen(), 'E');  // an empty entry: the blank separates fields
  screen().pushKey(kbEnter);
  noteStatus();
  then([this] { EXPECT_EQ(shell().fixRecord.delimiters, ""); });
  pick(screen(), 'E');  // Esc keeps what was typed
  screen().pushText("ab");
  screen().pushKey(kbEsc);
  noteStatus();
  screen().pushKey(kbEsc);
  then([this] { statuses.push_back(screen().text(1, 25, 11)); });
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(statuses, (std::vector<std::string>{"Sample : |\t   ", "Sample :      ", "Sample : ab   ", "Last cmd : "}));
  EXPECT_EQ(shell().fixRecord.delimiters, "ab");
}

}  // namespace
}  // namespace ledgra
