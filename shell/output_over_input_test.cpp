// The shell refuses to run a tool, or the line combiner, whose output file
// is input A or input B by any name: the run would empty that input before
// reading it. Nothing is saved or run, and the box says why.
#include <filesystem>

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"
#include "tools/frame/tool_catalogue.h"

namespace ledgra {
namespace {

namespace fs = std::filesystem;

class OutputOverInputTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", kInputA);
    dir().write("b.txt", kInputB);
  }
  void withFiles(const std::string& output) {
    then([this, output] {
      setFileName(shell(), FileKind::kInputA, here("a.txt"));
      setFileName(shell(), FileKind::kInputB, here("b.txt"));
      setFileName(shell(), FileKind::kOutput, output);
    });
  }
  // The text of the message box's first two rows, up to its frame, when it
  // next waits for its key.
  void noteMessage(std::string& text) {
    then([this, &text] {
      text.clear();
      for (const int row : {11, 12}) {
        const std::string shown = screen().text(10, row, 70);
        text += shown.substr(0, shown.find(" \xBA"));
      }
      text.erase(text.find_last_not_of(' ') + 1);
    });
    screen().pushKey(kbPgDn);
  }
  // Quits from inside an editor, which the refusal keeps open.
  void leaveEditorAndQuit() {
    screen().pushKey(kbEsc);
    quitShell(screen());
    runTheShell();
  }
  void expectNothingRunOrChanged() {
    EXPECT_TRUE(host.commandLines.empty());
    EXPECT_EQ(dir().read("a.txt"), kInputA);
    EXPECT_EQ(dir().read("b.txt"), kInputB);
    for (const ToolInfo& tool : toolCatalogue()) {
      if (tool.takesDirective()) {
        EXPECT_FALSE(dir().exists(tool.defaultDirectiveName())) << tool.program;
      }
    }
  }

  static inline const std::string kInputA = "abcdefgh\r\n";
  static inline const std::string kInputB = "b line\r\n";
};

TEST_F(OutputOverInputTest, AnEditorsToolIsNotRun) {
  fs::create_symlink(here("a.txt"), here("link.txt"));
  fs::create_hard_link(here("b.txt"), here("hard.txt"));
  fs::create_symlink(here("a.txt"), here("esc\x1b[2J.txt"));
  const struct {
    const char* name;
    std::string output;
    std::string message;
  } cases[] = {
      {"input A by name", here("a.txt"), "The output file " + here("a.txt") + " is also input A; nothing was run"},
      {"input A by ./", "./a.txt", "The output file ./a.txt is also input A; nothing was run"},
      {"a symbolic link to input A", "link.txt", "The output file link.txt is also input A; nothing was run"},
      {"a hard link to input B", "hard.txt", "The output file hard.txt is also input B; nothing was run"},
      {"a name with an escape", "esc\x1b[2J.txt", "The output file esc\\x1b[2J.txt is also input A; nothing was run"},
  };
  for (const auto& c : cases) {
    std::string message;
    withFiles(c.output);
    openSelectsEditor(screen(), 'C');
    pick(screen(), 'E');  // " Execute ZvTU "
    noteMessage(message);
    leaveEditorAndQuit();
    shell().quit = false;
    EXPECT_EQ(message, c.message) << c.name;
    expectNothingRunOrChanged();
  }
}

// The sort editor names the console when no output is given, and the join
// editor saves through its own record; both go through the one check.
TEST_F(OutputOverInputTest, TheSortAndJoinEditorsAreNotRunEither) {
  std::string sortMessage, joinMessage;
  withFiles("a.txt");
  openEditor(screen(), 'J', 'S');
  pick(screen(), 'E');
  noteMessage(sortMessage);
  screen().pushKey(kbEsc);
  then([this] { setFileName(shell(), FileKind::kOutput, "b.txt"); });
  openEditor(screen(), 'J', 'J');
  pick(screen(), 'R');
  noteMessage(joinMessage);
  leaveEditorAndQuit();
  EXPECT_EQ(sortMessage, "The output file a.txt is also input A; nothing was run");
  EXPECT_EQ(joinMessage, "The output file b.txt is also input B; nothing was run");
  expectNothingRunOrChanged();
}

TEST_F(OutputOverInputTest, CombineLinesIsNotRunBeforeItsDialogs) {
  std::string message;
  withFiles("./a.txt");
  openCombineLines(screen());
  noteMessage(message);  // at once, no count asked for
  quitShell(screen());
  runTheShell();
  EXPECT_EQ(message, "The output file ./a.txt is also input A; nothing was run");
  expectNothingRunOrChanged();
  EXPECT_EQ(screen().scriptLeft(), 0u);
}

// A device, no output at all and another file run as before.
TEST_F(OutputOverInputTest, OtherOutputsRun) {
  for (const char* output : {"CON", "", "out.txt"}) {
    host.commandLines.clear();
    withFiles(output);
    openCombineLines(screen());
    typeLine(screen(), "2");
    typeLine(screen(), ",");
    screen().pushKey('x');
    quitShell(screen());
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(host.commandLines.size(), 1u) << output;
  }
}

}  // namespace
}  // namespace ledgra
