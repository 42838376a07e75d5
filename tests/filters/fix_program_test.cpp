// Runs the built fixed-field tool on real files and compares bytes.
#include <gtest/gtest.h>

#include "tests/filters/filter_tool_run.h"
#include "tools/frame/records/fix_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runFilter;
using testing::runProgram;
using testing::TempDir;

// Runs ZvFix, which splits lines at delimiters and pads each field to the widest text found in
// that position over the whole input. Widths are therefore known only after the last line: "a bb"
// and "ccc d" give widths 3 and 2, hence "a  bb" and "cccd ". The table goes through runFilter
// with named files, while the last test uses the standard streams. repeated builds the long inputs
// and returns an empty string for zero times.
std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(FixProgram, FieldsPaddedToTheirWidestText) {
  // 127 pairs of two characters and a final b fill 255 columns with 128 fields of width 1, so the
  // output is the letters without blanks.
  const std::string words128 = repeated("a ", 127) + "b";  // 255 characters
  const std::string longFirst = std::string(200, 'a') + " b";
  const std::string longSecond = "c " + std::string(200, 'd');
  // In "delimiter runs" the widths are 1, 1, 3 and 4. The run inside "a,,b" separates once,
  // leaving two fields and no padding after them, while the trailing commas of the second line
  // leave empty fields that are padded with 3 + 4 blanks.
  const struct {
    const char* name;
    std::string delimiters;
    std::string input;
    std::string expected;
  } cases[] = {
      {"blank by default", "", "a bb\r\nccc d\r\n", "a  bb\r\ncccd \r\n"},
      {"named delimiters only", ",", "John Smith,42\r\nAl,7\r\n", "John Smith42\r\nAl        7 \r\n"},
      {"blank among named ones", " ,", "a b,c\r\n", "abc\r\n"},
      {"control characters always separate", ",", "a\tb,c\r\nxx,y\r\n", "a bc\r\nxxy\r\n"},
      {"line is trimmed first", ",", "  a,b  \r\n", "ab\r\n"},
      {"delimiter runs", ",", "a,,b\r\na,b,,,\r\n1,2,333,4444\r\n",
       "ab\r\nab       \r\n123334444\r\n"},
      {"leading delimiters", ",", ",,a,b\r\n", "ab\r\n"},
      {"quotes are ordinary", ",", "\"a\",\"b\"\r\n", "\"a\"\"b\"\r\n"},
      {"empty and blank lines", ",", "\r\n   \r\nx\r\n", "\r\n\r\nx\r\n"},
      {"high bytes are ordinary", "", "\xe9t\xe9 \xa0\r\n", "\xe9t\xe9\xa0\r\n"},
      {"empty input", "", "", ""},
      {"128 fields", "", words128 + "\r\n", repeated("a", 127) + "b\r\n"},
      {"255 empty fields", ",", std::string(255, ',') + "\r\n", "\r\n"},
      {"a word and 254 empty fields", ",", "x" + std::string(254, ',') + "\r\n", "x\r\n"},
      {"lines past 255 kept whole", "", longFirst + "\r\n" + longSecond + "\r\n",
       std::string(200, 'a') + "b" + std::string(199, ' ') + "\r\n" + "c" + std::string(199, ' ') +
           std::string(200, 'd') + "\r\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto run = runFilter(dir, "ZvFix", FixRecord{"", "", c.delimiters}, c.input);
    EXPECT_EQ(run.result.exitCode, 0) << c.name << ": " << run.result.err;
    EXPECT_EQ(run.output, c.expected) << c.name;
  }
}

TEST(FixProgram, StandardStreamsWhenNamesAreEmpty) {
  TempDir dir;
  // Encoded here and not through runFilter, which would put file names into the record.
  dir.write("tool.dir", FixRecord{"", "", ""}.encode());
  // Standard input is a file here, so it can be read twice.
  const auto result = runProgram(programPath("ZvFix"), {dir.file("tool.dir")}, {.input = "a bb\nccc d\n"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "a  bb\r\ncccd \r\n");
}

}  // namespace
}  // namespace ledgra
