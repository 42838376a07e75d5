// Runs the built line combiner on standard input and compares bytes.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;

// Starts ZvComb with a line count and a joining text, feeds it bytes on standard input, and checks
// its exit code and what it prints. The first table fixes the joining rule: the text follows each
// line of a group, the last one included, and a short final group is filled up as if with empty
// lines. The other tests cover the top of the count's range, refused counts and a failing write.
struct CombCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string expected;
};

TEST(CombProgram, JoinsGroupsOfLines) {
  // Four lines do not divide by 3, so d is alone in the second group and takes its own comma plus
  // two for the missing lines: "d,,,".
  const std::string abcd = "a\r\nb\r\nc\r\nd\r\n";
  const std::string line300 = std::string(255, 'x') + std::string(45, 'y');
  const CombCase cases[] = {
      {"three with a comma", {"3", ","}, abcd, "a,b,c,\r\nd,,,\r\n"},
      {"no arguments joins pairs", {}, "a\r\nb\r\nc\r\n", "ab\r\nc\r\n"},
      {"count alone", {"2"}, abcd, "ab\r\ncd\r\n"},
      {"count 0 means 2", {"0", "-"}, "a\r\nb\r\nc\r\n", "a-b-\r\nc--\r\n"},
      {"negative count means 2", {"-5", "-"}, "a\r\nb\r\n", "a-b-\r\n"},
      {"far below the range means 2", {"-99999999999", "-"}, "a\r\nb\r\n", "a-b-\r\n"},
      {"count 1", {"1", ";"}, "a\r\nb\r\n", "a;\r\nb;\r\n"},
      {"leading blanks and sign", {"  +3", ","}, abcd, "a,b,c,\r\nd,,,\r\n"},
      {"hexadecimal count", {"$3", ","}, abcd, "a,b,c,\r\nd,,,\r\n"},
      {"hash is a blank", {"2", "a#b"}, "1\r\n2\r\n", "1a b2a b\r\n"},
      {"quotes removed", {"2", "\"#,#\""}, "1\r\n2\r\n", "1 , 2 , \r\n"},
      {"only quotes is empty", {"2", "\"\""}, "1\r\n2\r\n", "12\r\n"},
      {"further arguments ignored", {"2", ",", "extra"}, "1\r\n2\r\n", "1,2,\r\n"},
      {"empty input gives nothing", {"3", ","}, "", ""},
      {"ctrl-z ends the input", {"2", ","}, "a\r\n\x1a" "b\r\n", "a,,\r\n"},
      {"unix and bare cr lines", {"3", ","}, "a\nb\rc", "a,b,c,\r\n"},
      {"empty lines count", {"2", ","}, "\r\n\r\nz\r\n", ",,\r\nz,,\r\n"},
      {"long line kept whole", {"2", ","}, line300 + "\r\nend\r\n", line300 + ",end,\r\n"},
  };
  for (const auto& c : cases) {
    const auto result = runProgram(programPath("ZvComb"), c.arguments, {.input = c.input});
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    EXPECT_EQ(result.out, c.expected) << c.name;
    EXPECT_EQ(result.err, "") << c.name;
  }
}

// The line a takes one comma and the 32766 missing lines one each, 32767 in all.
TEST(CombProgram, LargestCount) {
  const auto result = runProgram(programPath("ZvComb"), {"32767", ","}, {.input = "a\r\n"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "a" + std::string(32767, ',') + "\r\n");
}

// Counts below 1 fall back to 2 in the first table, but those above 32767 are refused; $8000 is
// hexadecimal for 32768. Blanks may stand before the number but not after it.
TEST(CombProgram, BadCounts) {
  const struct {
    const char* count;
    const char* err;
  } cases[] = {
      {"x", "ZvComb: the line count x is not a number\n"},
      {"", "ZvComb: the line count  is not a number\n"},
      {"3 ", "ZvComb: the line count 3  is not a number\n"},
      {"1.5", "ZvComb: the line count 1.5 is not a number\n"},
      {"--2", "ZvComb: the line count --2 is not a number\n"},
      {"\x1b[2J", "ZvComb: the line count \\x1b[2J is not a number\n"},
      {"32768", "ZvComb: the line count 32768 is above 32767\n"},
      {"$8000", "ZvComb: the line count $8000 is above 32767\n"},
      {"99999999999", "ZvComb: the line count 99999999999 is above 32767\n"},
      {"$FFFFFFFF", "ZvComb: the line count $FFFFFFFF is above 32767\n"},
  };
  for (const auto& c : cases) {
    // This input gives output under a valid count, so an empty out shows that a refused one stops
    // the tool before it writes.
    const auto result = runProgram(programPath("ZvComb"), {c.count, ","}, {.input = "a\r\nb\r\n"});
    EXPECT_EQ(result.exitCode, 1) << c.count;
    EXPECT_EQ(result.out, "") << c.count;
    EXPECT_EQ(result.err, c.err) << c.count;
  }
}

TEST(CombProgram, FullOutputIsReported) {
  // The shell is needed for the redirection to /dev/full, where writes fail for lack of space. The
  // single quotes keep a path with blanks in one piece.
  std::string command = "exec '";
  command += programPath("ZvComb");
  command += "' 2 , >/dev/full";
  const auto result = runProgram("/bin/sh", {"-c", command}, {.input = "a\r\nb\r\n"});
  EXPECT_EQ(result.exitCode, 101);
  EXPECT_NE(result.err.find("Runtime error 101"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace ledgra
