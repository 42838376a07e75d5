// Runs the built comma-delimited tool on real files and compares bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/filters/filter_tool_run.h"
#include "tools/frame/records/csv_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runFilter;
using testing::runProgram;
using testing::TempDir;

// Runs ZvCSV on small inputs and compares the comma-separated lines it writes. A field is a start
// column counted from 1, a length and a type; alpha types come out in quotes, numeric ones bare.
// runCsv leaves both file names blank because runFilter fills them in, writes input and directive,
// and returns the output file beside the program's own result. The last test does these steps
// itself, since it changes the directive's permissions between writing it and starting the tool.
testing::FilterRun runCsv(const TempDir& dir, std::vector<CsvField> fields, const std::string& input) {
  return runFilter(dir, "ZvCSV", CsvRecord{"", "", std::move(fields)}, input);
}

TEST(CsvProgram, FieldsOfOneLine) {
  const std::string x100(100, 'x');
  // Three quoted fields of 102 characters and two commas make 308, so a line limited to 255 would
  // lose the last closing quote.
  const std::string whole = "\"" + x100 + "\",\"" + x100 + "\",\"" + x100 + "\"";
  // In the first row the numeric field covers columns 13 to 22, "  1,234.5-": blanks and comma are
  // dropped and the minus moves to the front, giving -1234.5. A field of unknown type leaves no
  // comma behind either, so "abcd" gives "a","d".
  const struct {
    const char* name;
    std::vector<CsvField> fields;
    std::string line;
    std::string expected;
  } cases[] = {
      {"alpha, trimmed and numeric",
       {{1, 6, kCsvAlpha}, {7, 6, kCsvTrimmedAlpha}, {13, 10, kCsvNumeric}},
       "Smith Jones   1,234.5-", "\"Smith \",\"Jones\",-1234.5"},
      {"numeric keeps its first word", {{1, 5, kCsvNumeric}}, "12 34", "12"},
      {"blank numeric alone", {{1, 3, kCsvNumeric}}, "   ", ""},
      {"blank numeric first", {{1, 3, kCsvNumeric}, {4, 1, kCsvAlpha}}, "   x", ",\"x\""},
      {"blank numeric last", {{1, 1, kCsvAlpha}, {2, 3, kCsvNumeric}}, "x   ", "\"x\","},
      {"lone minus", {{1, 3, kCsvNumeric}}, " - ", "-"},
      {"trailing minus moves to the front", {{1, 8, kCsvNumeric}}, "  1,000-", "-1000"},
      {"numbers are not checked", {{1, 4, kCsvNumeric}, {6, 3, kCsvNumeric}}, "+3.5 abc", "+3.5,abc"},
      {"control characters are trimmed", {{1, 5, kCsvNumeric}, {1, 5, kCsvTrimmedAlpha}}, "\t42\t ", "42,\"42\""},
      {"trimming keeps inner blanks", {{1, 7, kCsvTrimmedAlpha}}, "  a b  ", "\"a b\""},
      {"high bytes are not trimmed", {{1, 3, kCsvTrimmedAlpha}}, "\xe9t\xa0", "\"\xe9t\xa0\""},
      {"alpha past the line's end", {{10, 5, kCsvAlpha}}, "abc", "\"\""},
      {"quotes are not doubled", {{1, 8, kCsvAlpha}}, "say \"hi\"", "\"say \"hi\"\""},
      {"no fields", {}, "anything", ""},
      {"unknown types are left out", {{1, 1, kCsvAlpha}, {2, 1, 5}, {3, 1, 255}, {4, 1, kCsvAlpha}}, "abcd",
       "\"a\",\"d\""},
      {"closing quote kept past 255", {{1, 100, kCsvAlpha}, {1, 100, kCsvAlpha}, {1, 100, kCsvAlpha}}, x100, whole},
  };
  for (const auto& c : cases) {
    // A new directory for each case keeps one case's output file from being taken for the next
    // one's.
    TempDir dir;
    const auto run = runCsv(dir, c.fields, c.line + "\r\n");
    EXPECT_EQ(run.result.exitCode, 0) << c.name << ": " << run.result.err;
    EXPECT_EQ(run.output, c.expected + "\r\n") << c.name;
  }
}

TEST(CsvProgram, EveryInputLineGivesOneLine) {
  const struct {
    const char* name;
    std::string input;
    std::string expected;
  } cases[] = {
      {"lines and their ends", "abc\r\n\r\nde\nfghij", "\"abc\"\r\n\"\"\r\n\"de\"\r\n\"fgh\"\r\n"},
      {"empty input", "", ""},
      {"ctrl-z ends the file", "abc\r\n\x1a" "def\r\n", "\"abc\"\r\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // With a field of three columns "fghij" is cut to "fgh", "de" is not padded, and an empty line
    // still gives a pair of quotes.
    EXPECT_EQ(runCsv(dir, {{1, 3, kCsvAlpha}}, c.input).output, c.expected) << c.name;
  }
}

TEST(CsvProgram, ReadOnlyDirectiveFileIsRead) {
  TempDir dir;
  dir.write("in.txt", "abc\r\n");
  dir.write("tool.dir", CsvRecord{dir.file("in.txt"), dir.file("out.txt"), {{1, 3, kCsvAlpha}}}.encode());
  // Replaces all permission bits, so for an ordinary user an open that also asks for write access
  // would fail. It has to follow the write of tool.dir for the same reason.
  std::filesystem::permissions(dir.file("tool.dir"), std::filesystem::perms::owner_read);
  const auto result = runProgram(programPath("ZvCSV"), {dir.file("tool.dir")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(dir.read("out.txt"), "\"abc\"\r\n");
}

}  // namespace
}  // namespace ledgra
