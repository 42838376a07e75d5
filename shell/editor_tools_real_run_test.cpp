// The column-sum, count- and delete-multiples, comma-delimited, fixed-field
// and line-combining tools run for real through /bin/sh from their editors,
// on files whose names hold the shell's special characters.
#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

using EditorToolsRealRunTest = ShellTest;
using Keys = std::function<void(HeadlessConsole&)>;

// "Type" line `type`, then columns first .. last: the sum editor's order.
Keys typeThenMark(int type, int first, int last) {
  // The numbers are copied into the closure, since the keys are pushed later, when this call has
  // returned.
  return [=](HeadlessConsole& screen) {
    pick(screen, 'A');
    pickLine(screen, type);
    markColumnsOnSample(screen, first, last);
  };
}

// Columns first .. last, then "Type" line `type` (0: no type asked).
Keys markThenType(int first, int last, int type) {
  return [=](HeadlessConsole& screen) {
    pick(screen, 'A');
    markColumnsOnSample(screen, first, last);
    if (type != 0) pickLine(screen, type);
  };
}

Keys steps(std::vector<Keys> parts) {
  return [parts](HeadlessConsole& screen) {
    // Order matters: the parts push onto one script, and the shell takes the keys in that
    // sequence.
    for (const auto& part : parts) part(screen);
  };
}

Keys barItem(char title, char item) {
  return [=](HeadlessConsole& screen) { openBarItem(screen, title, item); };
}

Keys chosen(char first) {
  return [=](HeadlessConsole& screen) { pick(screen, first); };
}

Keys typed(std::string text) {
  return [text](HeadlessConsole& screen) { typeLine(screen, text); };
}

// The cases share one shell and one screen, so what a case leaves behind must be cleared before
// the next one runs.
TEST_F(EditorToolsRealRunTest, EachToolWritesTheOutputFileFromTheEditorsSettings) {
  const std::string input = "in 'a';touch pwned1.txt";
  const std::string output = "out $(touch pwned2) `touch pwned3`.txt";
  struct Case {
    const char* name;
    std::string input;
    Keys keys;  // up to the run of the tool
    std::string output;
  };
  // In "sum", 12 - 3 gives 9 with the x adding nothing, and 1.25 + 2 - 0.5 gives 2.75. In
  // "delete", A2 goes because it follows A1 with the same key, while A3 stays because B1 stands
  // between. In "comma-delimited", type 3 keeps the trailing blank of "Smith " and type 1 drops it
  // from "Jones". In "combine", the last group holds d alone and still gets three separators; an
  // empty count joins two lines.
  const Case cases[] = {
      {"sum", "12 1.25\r\n-3 2\r\n x -0.5\r\n",
       steps({barItem('C', 'S'), typeThenMark(1, 1, 2), typeThenMark(2, 4, 7), chosen('E')}), "9 2.75 \r\n"},
      {"count key fields", "A1\r\nA2\r\nB1\r\n", steps({barItem('M', 'C'), markThenType(1, 1, 0), chosen('E')}),
       "A     2\r\nB     1\r\n"},
      {"count whole lines", "A1\r\nA2\r\nB1\r\n",
       steps({barItem('M', 'C'), markThenType(1, 1, 0), chosen('O'), [](HeadlessConsole& s) { pickLine(s, 2); },
              chosen('E')}),
       "A1    2\r\nB1    1\r\n"},
      {"delete", "A1\r\nA2\r\nB1\r\nA3\r\n", steps({barItem('M', 'D'), markThenType(1, 1, 0), chosen('E')}),
       "A1\r\nB1\r\nA3\r\n"},
      {"comma-delimited", "Smith Jones   1,234.5-\r\n",
       steps({barItem('U', 'C'), markThenType(1, 6, 3), markThenType(7, 12, 1), markThenType(13, 22, 2),
              chosen('E')}),
       "\"Smith \",\"Jones\",-1234.5\r\n"},
      {"fixed-field", "John Smith,42\r\nAl,7\r\n", steps({barItem('U', 'F'), chosen('E'), typed(","), chosen('R')}),
       "John Smith42\r\nAl        7 \r\n"},
      {"combine", "a\r\nb\r\nc\r\nd\r\n", steps({openCombineLines, typed("3"), typed(", ")}),
       "a, b, c, \r\nd, , , \r\n"},
      {"combine, shell characters in the separator", "a\r\nb\r\n",
       steps({openCombineLines, typed(""), typed("$(touch pwned4) `x` \"\\")}),
       "a$(touch pwned4) `x` \\b$(touch pwned4) `x` \\\r\n"},
  };
  host.runForReal = true;
  for (const auto& c : cases) {
    dir().write(input, c.input);
    // Without this, a tool that wrote nothing could pass on an output left by the case before.
    std::filesystem::remove(here(output));
    then([&] {
      setFileName(shell(), FileKind::kInputA, input);
      setFileName(shell(), FileKind::kOutput, output);
    });
    c.keys(screen());
    screen().pushKey('x');
    quitShell(screen());
    // The case before left through Exit; the flag is cleared so that the same shell can run again.
    shell().quit = false;
    runTheShell();
    EXPECT_EQ(dir().read(output), c.output) << c.name;
    // Keys left over mean that the shell ended before the script did, and they would run into the
    // next case.
    EXPECT_EQ(screen().scriptLeft(), 0u) << c.name;
  }
  for (const char* trace : {"pwned1", "pwned2", "pwned3", "pwned4"}) EXPECT_FALSE(dir().exists(trace)) << trace;
}

}  // namespace
}  // namespace ledgra
