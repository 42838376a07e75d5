// The combine-lines action: the count and separator dialogs, and the
// command line it runs with its quoting and redirections.
#include "shell/combine_editor.h"

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/display_command.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

// Calls the builder directly, without a screen. In the last row the count gets single quotes for
// its ";" and blank, while in the separator the "$", the backquote, the backslash and the double
// quote each get a backslash.
TEST(CombinerCommandLine, CountAsTypedAndTheSeparatorEncodedAndQuoted) {
  struct Case {
    std::string count;
    std::string separator;
    std::string line;
  };
  const Case cases[] = {
      {"3", ", ", "/opt/bin/ZvComb 3 \",#\""},
      {"", "", "/opt/bin/ZvComb 2 \"\""},
      {"x", "#", "/opt/bin/ZvComb x \"#\""},  // the combiner turns a typed "#" into a blank too
      {"1;rm x", "$(id)`\\\"", "/opt/bin/ZvComb '1;rm x' \"\\$(id)\\`\\\\\\\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(combinerCommandLine("/opt/bin/", c.count, c.separator), c.line) << c.count;
  // The directory is joined to the program's name before quoting, so one blank in it puts the
  // whole path between quotes.
  EXPECT_EQ(combinerCommandLine("/my tools/", "2", ""), "'/my tools/ZvComb' 2 \"\"");
}

class CombineLinesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    dir().write("a.txt", "a\r\nb\r\n");
  }
  // Used unquoted in the expected lines, so the tests need a build directory whose path has no
  // blanks or shell characters.
  std::string combiner() const { return std::string(LEDGRA_BIN_DIR) + "/ZvComb"; }
};

TEST_F(CombineLinesTest, TheCountDialog) {
  then([this] { setFileName(shell(), FileKind::kInputA, here("a.txt")); });
  std::vector<std::string> dialog;
  openCombineLines(screen());
  // Queued before the keys, so the dialog is noted while its field is still empty.
  then([&] { dialog = screen().utf8Region(45, 4, 74, 6); });
  // The two Enters leave the count and the separator empty; "x" is the key pressed after the
  // command.
  screen().pushKeys({kbEnter, kbEnter, 'x'});
  quitShell(screen());
  runTheShell();
  // The field of six begins two columns after the colon.
  const std::string shade = "░";
  EXPECT_EQ(dialog, (std::vector<std::string>{
                        "╓" + repeated("─", 27) + "╖" + shade,
                        "║ Enter line count : ______ ║" + shade,
                        "╙" + repeated("─", 27) + "╜" + shade,
                    }));
}

TEST_F(CombineLinesTest, TheLineRunWithItsCountSeparatorAndRedirections) {
  struct Case {
    const char* name;
    std::function<void(HeadlessConsole&)> count;
    std::string separator;
    std::string output;
    std::string arguments;
  };
  // Makes the step that types a count and ends the field with Enter or Esc. Text and key are
  // captured by value because the step outlives this call.
  auto typed = [](std::string text, uint16_t end) {
    return [text, end](HeadlessConsole& screen) {
      screen.pushText(text);
      screen.pushKey(end);
    };
  };
  const std::string inputA = here("a.txt");
  const Case cases[] = {
      {"count and separator", typed("3", kbEnter), ", ", "out.txt", " 3 \",#\" < " + inputA + " > out.txt"},
      {"empty count", typed("", kbEnter), "", "", " 2 \"\" < " + inputA},
      {"Esc keeps the count typed", typed("4", kbEsc), "-", "", " 4 \"-\" < " + inputA},
      {"shell characters", typed("1;x", kbEnter), "$`", "o ut", " '1;x' \"\\$\\`\" < " + inputA + " > 'o ut'"},
  };
  for (const auto& c : cases) {
    // The host gathers lines across cases; without this the comparison with a single line would
    // fail from the second case on.
    host.commandLines.clear();
    // The queued steps refer to `c` and `status`, which is sound because runTheShell uses the
    // steps up within the same pass of the loop.
    then([&] {
      setFileName(shell(), FileKind::kInputA, inputA);
      setFileName(shell(), FileKind::kOutput, c.output);
    });
    std::string status;
    openCombineLines(screen());
    c.count(screen());
    typeLine(screen(), c.separator);
    screen().pushKey('x');
    // "Last cmd : " takes 11 of the row's 80 columns, which leaves the 69 given to fitCommand
    // below.
    then([&] { status = screen().utf8Row(25); });
    quitShell(screen());
    // The case before ended by quitting, so the flag is cleared to let the same shell run again.
    shell().quit = false;
    runTheShell();
    const std::string line = combiner() + c.arguments;
    EXPECT_EQ(host.commandLines, std::vector<std::string>{line}) << c.name;
    // The status line names the combiner without its directory.
    EXPECT_EQ(status, ("Last cmd : " + fitCommand("ZvComb" + c.arguments, 69) + std::string(80, ' ')).substr(0, 80))
        << c.name;
    // A key left over would mean that a dialog did not open as expected, and it would spill into
    // the next case.
    EXPECT_EQ(screen().scriptLeft(), 0u) << c.name;
  }
}

}  // namespace
}  // namespace ledgra
