// Runs the built column-cut tool on real files and compares bytes.
#include <gtest/gtest.h>

#include "tests/support/program_runner.h"
#include "tools/frame/records/cut_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::TempDir;

// Runs ZvTU on a directive that lists the pieces of each output line, and compares the file it
// writes. fiveToSevenThenDash gives the starting record, columns 5 to 7 and then a dash, so
// "abcdefgh" becomes "efg-". Tests change its fields or file names as needed, and runCut then
// stores input and directive in the temporary directory and starts the tool. The caller reads the
// output file afterwards, from the same directory.
CutRecord fiveToSevenThenDash(const TempDir& dir) {
  CutRecord record;
  record.inputFile = dir.file("in.txt");
  record.outputFile = dir.file("out.txt");
  record.fields = {FieldSpec::columns(5, 3), FieldSpec::text("-")};
  return record;
}

// The input goes to in.txt whatever record.inputFile says, so a record that names another input
// will not see it. The output name is left to the record, which lets the failure tests point it
// elsewhere.
testing::RunResult runCut(const TempDir& dir, const CutRecord& record, const std::string& input) {
  dir.write("in.txt", input);
  dir.write("cut.dir", record.encode());
  return runProgram(programPath("ZvTU"), {dir.file("cut.dir")});
}

struct CutCase {
  const char* name;
  std::string input;
  std::string expected;
};

TEST(CutProgram, LinesAndTheirEnds) {
  // Columns 5 to 7 of this 300-character line are all x. The "efg-" expected right after it shows
  // that the rest of the line is not taken for a line of its own.
  const std::string longLine = std::string(255, 'x') + std::string(45, 'y');
  const CutCase cases[] = {
      {"cuts and appends", "abcdefgh\r\nabcdef\r\nabc\r\n", "efg-\r\nef-\r\n-\r\n"},
      {"empty input", "", ""},
      {"no final line end", "abcdefgh", "efg-\r\n"},
      {"ctrl-z ends the file", "abcdefgh\r\n\x1a" "abcdefgh\r\n", "efg-\r\n"},
      {"unix line ends", "abcdefgh\nabcdefgh\n", "efg-\r\nefg-\r\n"},
      {"bare carriage return", "abcdefgh\rabcdefgh", "efg-\r\nefg-\r\n"},
      {"empty lines", "\r\n\r\n", "-\r\n-\r\n"},
      {"long line is cut", longLine + "\r\nabcdefgh\r\n", "xxx-\r\nefg-\r\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto result = runCut(dir, fiveToSevenThenDash(dir), c.input);
    EXPECT_EQ(result.exitCode, 0) << c.name;
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
  }
}

TEST(CutProgram, WholeLineFieldAndLongLines) {
  TempDir dir;
  CutRecord record = fiveToSevenThenDash(dir);
  // One field over the largest length, 255: the short line "ab" comes out unpadded, and the line
  // of 300 loses its last 45 characters.
  record.fields = {FieldSpec::columns(1, 255)};
  const std::string line300(300, 'q');
  runCut(dir, record, "ab\r\n" + line300 + "\r\nend\r\n");
  EXPECT_EQ(dir.read("out.txt"), "ab\r\n" + std::string(255, 'q') + "\r\nend\r\n");
}

TEST(CutProgram, NoFieldsGivesEmptyLines) {
  TempDir dir;
  CutRecord record = fiveToSevenThenDash(dir);
  // Without fields a line has no content but is still written, so two input lines give two bare CR
  // LF pairs.
  record.fields.clear();
  runCut(dir, record, "one\r\ntwo\r\n");
  EXPECT_EQ(dir.read("out.txt"), "\r\n\r\n");
}

TEST(CutProgram, OutputLineMayExceed255) {
  TempDir dir;
  CutRecord record = fiveToSevenThenDash(dir);
  record.fields.assign(50, FieldSpec::columns(1, 255));
  const std::string line(200, 'z');
  runCut(dir, record, line);
  // Each of the 50 fields yields the 200 characters the line has, not 255, which makes 10000 plus
  // CR LF.
  EXPECT_EQ(dir.read("out.txt").size(), 200u * 50 + 2);
}

TEST(CutProgram, EmptyNamesUseStandardStreams) {
  TempDir dir;
  CutRecord record = fiveToSevenThenDash(dir);
  record.inputFile.clear();
  record.outputFile.clear();
  dir.write("cut.dir", record.encode());
  const auto result = runProgram(programPath("ZvTU"), {dir.file("cut.dir")}, {.input = "abcdefgh\n"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "efg-\r\n");
}

// Directive files the tool reads; those it refuses are in the frame table.
TEST(CutProgram, DirectiveFileSizesAndLengths) {
  TempDir dir;
  const auto good = fiveToSevenThenDash(dir).encode();
  std::string longer(good.begin(), good.end());
  longer += "trailing bytes that carry nothing";
  std::string oversizedLengths(good.begin(), good.end());
  oversizedLengths[CutRecord::kFields + 1] = static_cast<char>(255);  // literal length
  // Turns the first field from columns into a literal, so that the 255 set above is read as its
  // length. The output is then 40 + 1 + 2 = 43 bytes, against 3 + 1 + 2 = 6 for the good record.
  oversizedLengths[CutRecord::kFields] = 1;
  const struct {
    const char* name;
    std::string directive;
    size_t outputSize;
  } cases[] = {
      {"exact size", std::string(good.begin(), good.end()), 6},
      {"extra bytes", longer, 6},
      // The literal reads as its 40-character capacity, then '-' and CR LF.
      {"oversized literal length", oversizedLengths, 43},
  };
  dir.write("in.txt", "abcdefgh\r\n");
  for (const auto& c : cases) {
    dir.write("cut.dir", c.directive);
    // Started directly because runCut encodes a CutRecord, which could not carry these altered
    // bytes.
    const auto result = runProgram(programPath("ZvTU"), {dir.file("cut.dir")});
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    EXPECT_EQ(dir.read("out.txt").size(), c.outputSize) << c.name;
  }
}

TEST(CutProgram, FullDiskIsReported) {
  TempDir dir;
  CutRecord record = fiveToSevenThenDash(dir);
  // /dev/full can be opened but refuses writes, so the error arises while writing, unlike the next
  // test, where creating the file already fails.
  record.outputFile = "/dev/full";
  const auto result = runCut(dir, record, "abcdefgh\r\n");
  EXPECT_EQ(result.exitCode, 101);
  EXPECT_EQ(result.err, "ZvTU: Runtime error 101: disk write error: /dev/full\n");
}

TEST(CutProgram, UncreatableOutputIsReported) {
  TempDir dir;
  CutRecord record = fiveToSevenThenDash(dir);
  record.outputFile = dir.file("no-such-dir/out.txt");
  const auto result = runCut(dir, record, "abcdefgh\r\n");
  EXPECT_EQ(result.exitCode, 3);  // the directory is missing: path not found
  EXPECT_EQ(result.err, "ZvTU: Runtime error 3: path not found: " + record.outputFile + "\n");
}

}  // namespace
}  // namespace ledgra
