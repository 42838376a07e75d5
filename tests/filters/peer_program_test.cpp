// Checks the row selection tool, the column sum tool and the line combiner
// against awk and paste on one generated file of a few thousand lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <vector>

#include "tests/support/program_runner.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/sum_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::TempDir;

// The full path of a program found on PATH, or "" when there is none.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // A std::string can't be built from a null pointer, so an unset PATH is replaced by the usual
  // folders.
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = folder + "/" + name;
    // Empty entries, as between two colons, would turn the candidate into a path at the root and
    // are passed over. The first match in PATH order wins.
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// The C locale makes awk compare text by byte value and use a point in decimals, whatever the
// machine's own settings are.
const testing::RunOptions kCLocale{.environment = {"LC_ALL=C"}};

// Columns: 1-6 id, 8-17 name, 19-26 city, 28-36 amount, 38-43 quantity.
// Every 37th line stops after the name, so windows also run past line ends.
std::string generatedLines(int count) {
  std::mt19937 random(4711);
  const char* cities[] = {"Aarhus", "berlin", "Cork", "dover", "Essen", "faro", "Graz", "hull"};
  std::string text;
  char line[128];
  for (int i = 0; i < count; ++i) {
    // Each draw has its own statement, as the order in which function arguments are evaluated
    // isn't fixed and could change the file between compilers.
    const int name = static_cast<int>(random() % 5000);
    // The cast comes before the subtraction because the generator's numbers are unsigned and would
    // wrap below zero. A draw of 0 gives -5000.00 and one of 1999999 gives 14999.99, so the text
    // always fits its 9 columns.
    const double amount = (static_cast<int>(random() % 2000000) - 500000) / 100.0;
    const int quantity = static_cast<int>(random() % 200000) - 50000;
    std::snprintf(line, sizeof line, "%06d %-10s %-8s %9.2f %6d", i, (std::string(name % 2 ? "Nm" : "nm") + std::to_string(name)).c_str(),
                  cities[random() % 8], amount, quantity);
    // Keeping 17 characters cuts the line right after the name column. It happens at i = 5, 42, 79
    // and so on.
    text += i % 37 == 5 ? std::string(line, 17) : std::string(line);
    text += '\n';
  }
  return text;
}

// GoogleTest builds a new fixture for each test, so each one has its own directory. The fixed seed
// gives them all the same input.
class PeerTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.write("in.txt", generatedLines(5000)); }
  std::string input() const { return dir_.file("in.txt"); }
  TempDir dir_;
};

// The awk test for one condition, on the field text f of the condition.
std::string awkCondition(const FindCondition& condition, bool ignoreCase) {
  std::string field = "substr($0, " + std::to_string(condition.start) + ", " + std::to_string(condition.length) + ")";
  // The quotes make awk compare as text, so the blanks in "   100.00" count. A value must not
  // contain a double quote or backslash, which awk would read as syntax.
  std::string value = "\"" + condition.value + "\"";
  if (ignoreCase) {
    field = "toupper(" + field + ")";
    value = "toupper(" + value + ")";
  }
  // The operator code is the index here, so the order must follow the codes. The containment
  // operator has no entry and is handled before the lookup.
  const char* comparisons[] = {"", "==", "<", ">", "<=", ">=", "!="};
  if (condition.operatorCode == kOperatorIn) return "index(" + field + ", " + value + ") > 0";
  return field + " " + comparisons[condition.operatorCode] + " " + value;
}

// An awk program that joins the conditions left to right as the tool does.
std::string awkSelection(const FindRecord& record) {
  // Starting from 0 lets the first condition be joined like the others: 0 || x is x. If the first
  // connective is AND, 0 && x stays 0 and that condition selects nothing, as in the last list of
  // the test.
  std::string program = "{ r = 0;";
  for (const FindCondition& condition : record.conditions) {
    const char* join = condition.connective == kConnectiveAnd ? "&&" : "||";
    // One assignment per condition gives strict left-to-right joining. In a single awk expression
    // && would bind tighter than ||, and "x OR y AND z" would select other lines.
    program += " r = r " + std::string(join) + " (" + awkCondition(condition, record.ignoreCase) + ");";
  }
  return program + " if (r) printf \"%s\\r\\n\", $0 }";
}

TEST_F(PeerTest, RowSelectionMatchesAwk) {
  const std::string awk = onPath("awk");
  if (awk.empty()) GTEST_SKIP() << "no awk on PATH";
  auto c = [](uint8_t connective, uint8_t op, uint8_t start, uint8_t length, const char* value) {
    return FindCondition{connective, op, start, length, 0, value};
  };
  const uint8_t first = kConnectiveFirst, OR = kConnectiveOr, AND = kConnectiveAnd;
  const struct {
    bool ignoreCase;
    std::vector<FindCondition> conditions;
  } lists[] = {
      {false, {c(first, kOperatorLess, 28, 9, "   100.00")}},
      {false, {c(first, kOperatorIn, 19, 8, "er"), c(OR, kOperatorGreaterOrEqual, 1, 6, "004000"),
               c(AND, kOperatorNotEqual, 38, 6, "     0")}},
      {false, {c(first, kOperatorEqual, 19, 1, "E"), c(AND, kOperatorLessOrEqual, 8, 4, "nm25"),
               c(OR, kOperatorGreater, 40, 2, "99")}},
      {true, {c(first, kOperatorEqual, 8, 3, "NM1"), c(OR, kOperatorIn, 19, 8, "OR")}},
      {false, {c(AND, kOperatorLess, 1, 6, "002000"), c(OR, kOperatorEqual, 18, 2, "")}},
  };
  for (const auto& list : lists) {
    // The same record is encoded for the tool and translated for awk, so both sides work from one
    // list of conditions.
    const FindRecord record{input(), dir_.file("find.out"), list.ignoreCase, list.conditions};
    dir_.write("find.dir", record.encode());
    ASSERT_EQ(runProgram(programPath("ZvFind"), {dir_.file("find.dir")}).exitCode, 0);
    const std::string program = awkSelection(record);
    const auto peer = runProgram(awk, {program, input()}, kCLocale);
    ASSERT_EQ(peer.exitCode, 0) << peer.err;
    const std::string ours = dir_.read("find.out");
    // Two empty results would be equal without showing anything, so each list has to select at
    // least one line.
    EXPECT_FALSE(ours.empty()) << program;
    EXPECT_EQ(ours, peer.out) << program;
  }
}

TEST_F(PeerTest, ColumnSumMatchesAwk) {
  const std::string awk = onPath("awk");
  if (awk.empty()) GTEST_SKIP() << "no awk on PATH";
  // The quantity column is summed as integer and as real, so the awk program prints its b twice.
  // Each sum stays well below 2147483647, past which the tool's integers wrap and awk's don't: the
  // ids add up to 12497500.
  const SumRecord record{input(), dir_.file("sum.out"),
                         {SumField::realSum(28, 9), SumField::integerSum(38, 6), SumField::integerSum(1, 6),
                          SumField::realSum(38, 6)}};
  dir_.write("sum.dir", record.encode());
  ASSERT_EQ(runProgram(programPath("ZvSum"), {dir_.file("sum.dir")}).exitCode, 0);
  const std::string program =
      "{ a += substr($0, 28, 9); b += substr($0, 38, 6); c += substr($0, 1, 6) }"
      " END { printf \"%.2f %d %d %.2f \\r\\n\", a, b, c, b }";
  const auto peer = runProgram(awk, {program, input()}, kCLocale);
  ASSERT_EQ(peer.exitCode, 0) << peer.err;
  EXPECT_EQ(dir_.read("sum.out"), peer.out);
}

TEST_F(PeerTest, LineCombinerMatchesPaste) {
  const std::string paste = onPath("paste");
  if (paste.empty()) GTEST_SKIP() << "no paste on PATH";
  const struct {
    int count;
    const char* separatorArgument;
    // The separator as the combiner should write it, which paste is given directly. The quoted #
    // of the argument column stands for a blank.
    const char* separator;
  } cases[] = {{1, ",", ","}, {2, "\"#\"", " "}, {3, ",", ","}, {7, ";", ";"}};
  for (const auto& c : cases) {
    const std::string lines = dir_.read("in.txt");
    const auto ours = runProgram(programPath("ZvComb"), {std::to_string(c.count), c.separatorArgument},
                                 {.input = lines});
    ASSERT_EQ(ours.exitCode, 0);
    // paste puts the separator between the lines; the combiner writes it
    // after each, and ends lines with CR LF.
    std::vector<std::string> arguments = {"-d", c.separator};
    // Each "-" makes paste take the next line of standard input, so three of them join three lines
    // into one.
    for (int i = 0; i < c.count; ++i) arguments.push_back("-");
    testing::RunOptions options = kCLocale;
    options.input = lines;
    const auto peer = runProgram(paste, arguments, options);
    ASSERT_EQ(peer.exitCode, 0) << peer.err;
    std::string expected;
    // With count 3, "a,b,c" and LF becomes "a,b,c," and CR LF. 5000 lines leave two over for
    // counts 3 and 7; paste still writes the separators of the lines that are lacking, so the
    // combiner must too.
    for (const char ch : peer.out) expected += ch == '\n' ? c.separator + std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(ours.out, expected) << c.count;
  }
}

}  // namespace
}  // namespace ledgra
