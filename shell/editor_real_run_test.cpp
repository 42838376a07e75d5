// The sort, join, calc and report-writer editors driven through their whole
// path, from marking on the sample to the built tool run through /bin/sh on
// files whose names hold the shell's special characters.
#include <cctype>

#include "shell/editor_test_support.h"
#include "shell/files_menu.h"
#include "shell/shell_test_fixture.h"

namespace ledgra {
namespace {

// mm/dd/yy
bool isShortDate(const std::string& text) {
  // Checks the shape alone, digits around slashes at indexes 2 and 5, so 99/99/99 passes too.
  if (text.size() != 8) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool separator = i == 2 || i == 5;
    if (separator ? text[i] != '/' : !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// A test names its files with withFiles, queues the keys of its editor and ends with finish, which
// runs the shell; the output is there to be read after that.
class EditorRealRunTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    host.runForReal = true;
  }
  void withFiles(const std::string& inputA, const std::string& inputB, const std::string& output) {
    // An empty inputB leaves that name unset. The names are copied into the step, so it does not
    // hang on the arguments' lifetime.
    then([=, this] {
      setFileName(shell(), FileKind::kInputA, inputA);
      if (!inputB.empty()) setFileName(shell(), FileKind::kInputB, inputB);
      setFileName(shell(), FileKind::kOutput, output);
    });
  }
  // Queues the way out before starting the shell, so a test's keys must all be pushed by now. A
  // name part that /bin/sh expanded, such as $(touch pwned1), would leave the file pwned1 behind.
  void finish() {
    screen().pushKey('x');
    quitShell(screen());
    runTheShell();
    for (const char* trace : {"pwned1", "pwned2", "pwned3"}) EXPECT_FALSE(dir().exists(trace)) << trace;
  }
};

TEST_F(EditorRealRunTest, SortOnAMarkedDescendingKey) {
  const std::string input = "in $(touch pwned1).txt";
  const std::string output = "sorted 'x' `touch pwned2`.txt";
  dir().write(input, "b 2\r\na 1\r\nc 3\r\n");
  withFiles(input, "", output);
  openEditor(screen(), 'J', 'S');
  pick(screen(), 'A');
  // The key is column 1 alone, so the lines order by their letters: c, b, a.
  markColumnsOnSample(screen(), 1, 1);
  pick(screen(), 'D');
  pick(screen(), 'E');
  finish();
  EXPECT_EQ(dir().read(output), "c 3\r\nb 2\r\na 1\r\n");
}

TEST_F(EditorRealRunTest, JoinManyToOneOnMarkedKeysAndFields) {
  const std::string inputA = "a;touch pwned1.txt";
  const std::string inputB = "b|touch pwned2.txt";
  const std::string output = "joined \"x\" & y.txt";
  dir().write(inputA, "1 x\r\n2 y\r\n3 z\r\n");
  dir().write(inputB, "1 p\r\n3 r\r\n");
  withFiles(inputA, inputB, output);
  openEditor(screen(), 'J', 'J');
  pick(screen(), 'K');
  // The key is marked twice, on column 1 both times. The line "1 x" then meets "1 p" and gives its
  // three columns plus the p: "1 xp".
  markColumnsOnSample(screen(), 1, 1);
  markColumnsOnSample(screen(), 1, 1);
  pick(screen(), 'A');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 3);
  pick(screen(), 'D');
  pick(screen(), 'B');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 3, 3);
  pick(screen(), 'D');
  pick(screen(), 'R');
  finish();
  // A line without a match gets a blank field of B's length.
  EXPECT_EQ(dir().read(output), "1 xp\r\n2 y \r\n3 zr\r\n");
}

TEST_F(EditorRealRunTest, CalcOfATypedEquationOnMarkedFieldsInReals) {
  const std::string input = "c&touch pwned1&.txt";
  const std::string output = "calc\\out $HOME.txt";
  dir().write(input, "012 10\r\n003 04\r\n");
  withFiles(input, "", output);
  openEditor(screen(), 'C', 'C');
  pick(screen(), 'E');
  screen().pushText("f1*f2+1");
  screen().pushKey(kbEnter);
  pick(screen(), 'M');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 3);
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 5, 6);
  pick(screen(), 'D');
  pick(screen(), 'O');
  pick(screen(), 'R');
  pick(screen(), 'R');
  finish();
  // 12 * 10 + 1 = 121 and 3 * 4 + 1 = 13; the leading zero of 012 does not make it octal, which
  // would give 101.
  EXPECT_EQ(dir().read(output), "121.00\r\n13.00\r\n");
}

TEST_F(EditorRealRunTest, ReportWithATitleAndAHeadedField) {
  const std::string input = "r>touch pwned1.txt";
  const std::string output = "report (1) *.txt";
  dir().write(input, "0042 Smith\r\n0043 Jones\r\n");
  withFiles(input, "", output);
  openEditor(screen(), 'C', 'R');
  pick(screen(), 'P');
  pick(screen(), 'T');
  pick(screen(), '1');
  screen().pushText("T");
  screen().pushKey(kbEnter);
  pick(screen(), 'D');
  pick(screen(), 'O');
  pick(screen(), 'L');
  screen().pushText("40");
  screen().pushKey(kbEnter);
  pick(screen(), 'D');
  pick(screen(), 'F');
  pick(screen(), 'A');
  markColumnsOnSample(screen(), 1, 4);
  screen().pushText("N");
  screen().pushKey(kbEnter);
  pick(screen(), 'D');
  pick(screen(), 'R');
  finish();
  const std::string report = dir().read(output);
  // A shorter report would make substr(8) throw, so the test stops here instead.
  ASSERT_GE(report.size(), 8u);
  // The date depends on the day of the run, so its shape is checked and the exact comparison
  // starts after it.
  EXPECT_TRUE(isShortDate(report.substr(0, 8))) << report;
  const std::string margin(16, ' ');
  // T stands in 20 columns, 9 blanks before and 10 after; the heading and the values fill 7
  // columns behind the margin of 16.
  EXPECT_EQ(report.substr(8), " " + std::string(9, ' ') + "T" + std::string(10, ' ') + " PAGE    1\r\n\r\n" + margin +
                                  " N     \r\n" + margin + "0042   \r\n" + margin + "0043   \r\n");
}

}  // namespace
}  // namespace ledgra
