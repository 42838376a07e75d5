// Runs the built column sum tool on real files and compares bytes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/program_runner.h"
#include "tools/frame/records/sum_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::TempDir;

// Changes only its own copy, so the shared fields of the table stay as they are. An integer sum
// starts from the first four bytes, low byte first: {100, 0, 0, 0, ...} and an input of 5 give
// 105, whatever the last two bytes hold.
SumField startingFrom(SumField field, std::array<uint8_t, 6> total) {
  field.total = total;
  return field;
}

// Writes the input as in.txt, so the directive must name that file in the same directory, as
// sumDirective() does. The totals aren't in the result; callers read them from out.txt.
testing::RunResult runSum(const TempDir& dir, const RecordBytes& directive, const std::string& input) {
  dir.write("in.txt", input);
  dir.write("sum.dir", directive);
  return runProgram(programPath("ZvSum"), {dir.file("sum.dir")});
}

// Only puts the paths into the record, so it can be called before in.txt exists.
RecordBytes sumDirective(const TempDir& dir, std::vector<SumField> fields) {
  return SumRecord{dir.file("in.txt"), dir.file("out.txt"), std::move(fields)}.encode();
}

// The expected text has one total per field in field order, each followed by a blank, then CR LF.
// With no fields just the CR LF is left.
struct SumCase {
  const char* name;
  std::vector<SumField> fields;
  std::string input;
  std::string expected;
};

TEST(SumProgram, TotalsColumns) {
  const SumField int1to4 = SumField::integerSum(1, 4);
  const SumField real1to6 = SumField::realSum(1, 6);
  // A text that isn't a number of the field's kind adds nothing: "3.5" and "2" in the same columns
  // give 2 as integer and 5.50 as real. Reals are rounded only when written, so 0.333 + 0.333 +
  // 1000 becomes 1000.67. The ctrl-z literal is split in two because the hex escape would
  // otherwise take the 2 as another digit.
  const SumCase cases[] = {
      {"empty input gives starting totals", {int1to4, real1to6}, "", "0 0.00 \r\n"},
      {"no fields gives an empty line", {}, "12\r\n", "\r\n"},
      {"integer texts", {int1to4}, "  12\r\n-3  \r\n+5\r\n$1F\r\n", "45 \r\n"},
      {"bad integer texts add nothing", {int1to4}, "1 2\r\n12a\r\n1.5\r\n    \r\n\r\n7\r\n", "7 \r\n"},
      {"real texts", {real1to6}, "1.25\r\n2\r\n-0.5\r\n", "2.75 \r\n"},
      {"bad real texts add nothing", {real1to6}, "1,5\r\n1.2.3\r\n.\r\n$1F\r\nabc\r\n3\r\n", "3.00 \r\n"},
      {"negative real total", {real1to6}, "-0.25\r\n", "-0.25 \r\n"},
      {"two decimals", {real1to6}, "0.333\r\n0.333\r\n1e3\r\n", "1000.67 \r\n"},
      {"total cancelling to zero has no sign", {real1to6}, "-0.10\r\n-0.20\r\n0.30\r\n", "0.00 \r\n"},
      {"tiny negative total has no sign", {real1to6}, "-0.004\r\n", "0.00 \r\n"},
      {"negative total rounding away from zero", {real1to6}, "-0.006\r\n", "-0.01 \r\n"},
      {"short line adds nothing", {SumField::integerSum(5, 2)}, "abc\r\n1234 9\r\n", "9 \r\n"},
      {"integer wraps around", {SumField::integerSum(1, 11)}, "2147483647\r\n1\r\n", "-2147483648 \r\n"},
      {"integer above the range adds nothing", {SumField::integerSum(1, 11)}, "2147483648\r\n5\r\n", "5 \r\n"},
      {"same columns, both kinds", {int1to4, SumField::realSum(1, 4)}, "3.5\r\n2\r\n", "2 5.50 \r\n"},
      {"window cuts the text", {SumField::integerSum(2, 2)}, "x12y\r\n 3 \r\n", "15 \r\n"},
      {"unix lines", {int1to4}, "1\n2\n3", "6 \r\n"},
      {"ctrl-z ends the input", {int1to4}, "1\r\n\x1a" "2\r\n", "1 \r\n"},
      {"any sum type but 0 is real", {{1, 4, 9, {}}}, "1.5\r\n", "1.50 \r\n"},
      {"integer starting total", {startingFrom(int1to4, {100, 0, 0, 0, 0xEE, 0xEE})}, "5\r\n", "105 \r\n"},
      {"negative starting total", {startingFrom(int1to4, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0})}, "", "-1 \r\n"},
      {"real starting total", {startingFrom(real1to6, {0x8B, 0, 0, 0, 0x50, 0x1A})}, "0.25\r\n", "1234.75 \r\n"},
      {"real starting total, negative", {startingFrom(real1to6, {0x7F, 0, 0, 0, 0, 0x80})}, "", "-0.25 \r\n"},
      {"real exponent 0 is zero", {startingFrom(real1to6, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}, "", "0.00 \r\n"},
      {"largest real starting total", {startingFrom(real1to6, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})}, "",
       "170141183460314489226776631181521715200.00 \r\n"},
  };
  for (const auto& c : cases) {
    // A new directory for each case, so an out.txt from the case before can't be mistaken for this
    // one's.
    TempDir dir;
    const auto result = runSum(dir, sumDirective(dir, c.fields), c.input);
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
  }
}

TEST(SumProgram, FiftyFields) {
  TempDir dir;
  std::vector<SumField> fields;
  // Field i reads the single column i + 1, integer for even i and real for odd i. Fifty is the
  // highest field count a directive may have.
  for (uint8_t i = 0; i < 50; ++i) fields.push_back(i % 2 ? SumField::realSum(i + 1, 1) : SumField::integerSum(i + 1, 1));
  const std::string line = "12345678901234567890123456789012345678901234567890";
  runSum(dir, sumDirective(dir, fields), line + "\r\n" + line + "\r\n");
  std::string expected;
  for (int i = 0; i < 50; ++i) {
    // Column n of the line holds the last digit of n, and two equal lines double it: i = 6 reads
    // column 7 and gives "14 ", i = 7 reads column 8 and gives "16.00 ".
    const int digit = (i + 1) % 10;
    expected += i % 2 ? std::to_string(2 * digit) + ".00 " : std::to_string(2 * digit) + " ";
  }
  EXPECT_EQ(dir.read("out.txt"), expected + "\r\n");
}

}  // namespace
}  // namespace ledgra
