// Runs the built calculation tool on real files and compares bytes.
#include <gtest/gtest.h>

#include "tests/support/program_runner.h"
#include "tools/frame/records/calc_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runProgram;
using testing::TempDir;

// Field 1 is columns 1-3, field 2 columns 5-6; the others are undefined.
CalcRecord calcRecord(const TempDir& dir, const std::string& equation, bool realOutput) {
  // The file names are full paths inside the test's own directory, so a run does not depend on the
  // working directory. Tests change single members of the returned record before it is encoded.
  CalcRecord record;
  record.inputFile = dir.file("in.txt");
  record.outputFile = dir.file("out.txt");
  record.equation = equation;
  record.realOutput = realOutput;
  record.fieldCount = 2;
  record.fields[0] = {1, 3};
  record.fields[1] = {5, 2};
  return record;
}

// Both files must be written before the program starts, as the directive is its only argument and
// names the input. Results are left in out.txt for the caller to read, unless the record names
// another output.
testing::RunResult runCalc(const TempDir& dir, const CalcRecord& record, const std::string& input) {
  dir.write("in.txt", input);
  dir.write("calc.dir", record.encode());
  return runProgram(programPath("ZvCalc"), {dir.file("calc.dir")});
}

struct FieldCase {
  const char* name;
  std::string equation;
  bool realOutput;
  std::string input;
  std::string expected;
};

TEST(CalcProgram, FieldsAndResults) {
  // Field texts are put into the equation before it is computed, and positions in messages count
  // in that text: "1,2+34" fails at 2, the comma. With "012" in field 1, "F10+1" becomes "0120+1",
  // which is 121. Operators of one rank group from the right, so 12-10+1 is 12-(10+1) = 1, not 3.
  // A short line gives a short field: "F1*" on "2" becomes "2*", and position 3 is just past its
  // end.
  const FieldCase cases[] = {
      {"integer result", "F1*F2+1", false, "012 10\r\n", "121\r\n"},
      {"real result", "F1*F2+1", true, "012 10\r\n", "121.00\r\n"},
      {"groups from the right", "F1-F2+1", false, "012 10\r\n", "1\r\n"},
      {"halves", "7/2", true, "x\r\n", "3.50\r\n"},
      {"truncated", "7/2", false, "x\r\n", "3\r\n"},
      {"truncated toward zero", "-7/2", false, "x\r\n", "-3\r\n"},
      {"negative real", "F1-F2", true, "001 13\r\n", "-12.00\r\n"},
      {"one result per line", "F1+F2", false, "001 02\r\n010 20\r\n\r\n", "3\r\n30\r\n0\r\n"},
      {"no reference, same value", "2*3", false, "a\r\nb\r\nc", "6\r\n6\r\n6\r\n"},
      {"line shorter than field 2", "F1+F2", false, "5\r\n", "5\r\n"},
      {"line ends inside field 2", "F1+F2", false, "001 7\r\n", "8\r\n"},
      {"F0 is zero", "F0+5", false, "123 45\r\n", "5\r\n"},
      {"undefined field is zero", "F3+F9+1", false, "123 45\r\n", "1\r\n"},
      {"F10 is field 1 and a digit", "F10+1", false, "012 10\r\n", "121\r\n"},
      {"blanks of a field stay", "F1 +1", false, " 1 \r\n", "2\r\n"},
      {"comma in a field", "F1+F2", false, "1,2 34\r\n",
       "Invalid data in equation at pos 2\r\n0\r\n"},
      {"comma with real output", "F1+F2", true, "1,2 34\r\n",
       "Invalid data in equation at pos 2\r\n0.00\r\n"},
      {"inserted F not scanned again", "F1+1", false, "F2 12\r\n",
       "Invalid data in equation at pos 1\r\n0\r\n"},
      {"F at the end", "1+F", false, "x\r\n", "Invalid data in equation at pos 3\r\n0\r\n"},
      {"F before a non-digit", "F+1", false, "x\r\n", "Invalid data in equation at pos 1\r\n0\r\n"},
      {"F before a field", "FF1", false, "123\r\n", "Invalid data in equation at pos 1\r\n0\r\n"},
      {"missing parenthesis still computes", "(F1+1", false, "2\r\n",
       "close parenthesis expected.\r\n3\r\n"},
      {"illegal token", "F1*", false, "2\r\n", "illegal expression. Char [] pos 3\r\n0\r\n"},
      {"empty input is one line", "F1+7", false, "", "7\r\n"},
      {"ctrl-z ends the input", "F1", false, "4\r\n\x1a" "5\r\n", "4\r\n"},
      {"unix line ends", "F1", false, "4\n5\n", "4\r\n5\r\n"},
  };
  for (const auto& c : cases) {
    // A new directory for each case keeps one case from reading the output of another.
    TempDir dir;
    const auto result = runCalc(dir, calcRecord(dir, c.equation, c.realOutput), c.input);
    // Faults in an equation are reported among the results in the output file, so the exit code
    // stays 0 and the console stays empty even for the cases that expect a message.
    EXPECT_EQ(result.exitCode, 0) << c.name;
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
    EXPECT_EQ(result.out + result.err, "") << c.name;
  }
}

TEST(CalcProgram, EntriesPastTheCountAreUsed) {
  TempDir dir;
  CalcRecord record = calcRecord(dir, "F1+F2", false);
  // The count says no fields, yet both entries are still read: 100 + 23 = 123. Code that stopped
  // at the count would change this result.
  record.fieldCount = 0;
  runCalc(dir, record, "100 23\r\n");
  EXPECT_EQ(dir.read("out.txt"), "123\r\n");
}

TEST(CalcProgram, LongFieldTextsAreComputedWhole) {
  TempDir dir;
  CalcRecord record = calcRecord(dir, "F1+F2*F3", true);
  record.fields[0] = {1, 200};
  record.fields[1] = {201, 5};
  record.fields[2] = {206, 50};
  // The substituted text is 257 characters, its last number at the very end.
  const std::string line = std::string(199, ' ') + "4" + "  2.5" + std::string(47, ' ') + "100";
  runCalc(dir, record, line + "\r\n");
  EXPECT_EQ(dir.read("out.txt"), "254.00\r\n");
}

// A field across column 255 of a 5,000-character line is read whole, and
// lines after the long one are read from their own start.
TEST(CalcProgram, FieldsOfLongLinesAreReadWhole) {
  TempDir dir;
  CalcRecord record = calcRecord(dir, "F1+1", false);
  record.fieldCount = 1;
  // Columns 250 to 259 hold 1234567891, and a cut at column 255 would leave only its first six
  // digits. The nines after the field show that reading stops at its end, and the 7 at column 250
  // of the second line shows that the rest of the long line is not taken for a new one.
  record.fields[0] = {250, 10};
  const std::string longLine = std::string(249, ' ') + "1234567891" + std::string(4741, '9');
  runCalc(dir, record, longLine + "\r\n" + std::string(249, ' ') + "7\r\n");
  EXPECT_EQ(dir.read("out.txt"), "1234567892\r\n8\r\n");
}

struct RangeCase {
  const char* name;
  std::string equation;
  bool realOutput;
  std::string expected;
};

// Division by zero and results beyond a range give a message and 0, and the
// run goes on with the next line.
TEST(CalcProgram, ArithmeticFailuresNeverStopTheRun) {
  const std::string digits200(200, '9');
  // Each expected text covers both input lines, so a failure on the first also shows that the
  // second is computed. With F1 = 2, 2/1000 - 2/500 is -0.002, which must come out as 0.00 without
  // a sign. F3*F3 is about 1e400, beyond a double, while F3 alone is a readable real that is far
  // too large for a 64-bit integer.
  const RangeCase cases[] = {
      {"division by zero", "F2/F1", false, "division by zero.\r\n0\r\n2\r\n"},
      {"division by zero, real", "F2/F1", true, "division by zero.\r\n0.00\r\n2.50\r\n"},
      {"a result rounding to zero has no sign", "F1/1000-F1/500", true, "0.00\r\n0.00\r\n"},
      {"beyond the real range", "F3*F3+F1", true,
       "result beyond the real range.\r\n0.00\r\nresult beyond the real range.\r\n0.00\r\n"},
      {"64-bit integers are whole", "F2*1000000000+F1", false, "5000000000\r\n5000000002\r\n"},
      {"beyond the integer range", "F3+F1", false,
       "result beyond the integer range.\r\n0\r\nresult beyond the integer range.\r\n0\r\n"},
  };
  // Both lines have 5 in column 3 and 200 nines from column 5; only column 1 differs, 0 and then
  // 2, so division by F1 fails on the first line alone. The field entries set in the loop must
  // match this layout.
  const std::string input = "0 5 " + digits200 + "\r\n2 5 " + digits200 + "\r\n";
  for (const auto& c : cases) {
    TempDir dir;
    CalcRecord record = calcRecord(dir, c.equation, c.realOutput);
    record.fields[0] = {1, 1};
    record.fields[1] = {3, 1};
    record.fields[2] = {5, 200};
    const auto result = runCalc(dir, record, input);
    EXPECT_EQ(result.exitCode, 0) << c.name;
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
  }
}

TEST(CalcProgram, HugeRealsAreWrittenInFull) {
  TempDir dir;
  CalcRecord record = calcRecord(dir, "F1*1000", true);
  record.fields[0] = {1, 20};
  // The product is 1e20, larger than a 64-bit integer can hold, so this covers reals whose whole
  // part does not fit one. It must be written with all its digits and no exponent.
  runCalc(dir, record, "100000000000000000\r\n");
  EXPECT_EQ(dir.read("out.txt"), "100000000000000000000.00\r\n");
}

TEST(CalcProgram, UnreadableNumberEndsTheRunWithExitCode1) {
  TempDir dir;
  CalcRecord record = calcRecord(dir, "F1F1", false);
  record.fields[0] = {1, 255};
  const std::string nines(255, '9');
  const auto result = runCalc(dir, record, "1\r\n" + nines + "\r\n2\r\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(dir.read("out.txt"),
            "11\r\ninvalid expression - getreal. line = (" + nines + nines + ")\r\n");
  EXPECT_EQ(result.out, "");
  // The output file gets the text that could not be read; the error stream gets the input's name
  // and the line number.
  EXPECT_EQ(result.err, "ZvCalc: line 2 of " + dir.file("in.txt") +
                            " gives a number that cannot be read; the results end there\n");
}

TEST(CalcProgram, ConMeansStandardOutput) {
  // Either name sends the results to standard output, and no file may be created in their place.
  for (const char* name : {"CON", ""}) {
    TempDir dir;
    CalcRecord record = calcRecord(dir, "F1*2", true);
    record.outputFile = name;
    const auto result = runCalc(dir, record, "21\r\n");
    EXPECT_EQ(result.exitCode, 0) << name;
    EXPECT_EQ(result.out, "42.00\r\n") << name;
    EXPECT_FALSE(dir.exists("out.txt")) << name;
  }
}

TEST(CalcProgram, AnyNonZeroByteMeansRealOutput) {
  TempDir dir;
  RecordBytes bytes = calcRecord(dir, "1+1", false).encode();
  // The byte is changed after encoding, so that the program meets a value other than 0 or 1. The
  // ".00" in the result shows that it was taken as true.
  bytes[CalcRecord::kRealOutput] = 0x80;
  dir.write("in.txt", "x\r\n");
  dir.write("calc.dir", bytes);
  runProgram(programPath("ZvCalc"), {dir.file("calc.dir")});
  EXPECT_EQ(dir.read("out.txt"), "2.00\r\n");
}

// The calculation's own file problems; those of every tool's frame are in
// the frame table.
TEST(CalcProgram, FileProblemsAreReported) {
  TempDir dir;
  const auto good = calcRecord(dir, "1", false).encode();
  std::string longer(good.begin(), good.end());
  longer += "more bytes";
  CalcRecord badOutput = calcRecord(dir, "1", false);
  badOutput.outputFile = dir.file("no-such-dir/out.txt");
  CalcRecord fullDisk = calcRecord(dir, "1", false);
  // On Linux this device can be opened but refuses every write, so the failure comes from writing
  // and not from creating the file.
  fullDisk.outputFile = "/dev/full";
  const auto text = [](const CalcRecord& record) {
    const RecordBytes bytes = record.encode();
    return std::string(bytes.begin(), bytes.end());
  };

  struct FileCase {
    const char* name;
    std::string directive;
    int exitCode;
    // The exit code of a failed run is the number of its runtime error, 3 or 101. Bytes after the
    // end of the record are ignored.
    std::string err;
  } cases[] = {
      {"exact size", std::string(good.begin(), good.end()), 0, ""},
      {"extra bytes", longer, 0, ""},
      {"uncreatable output", text(badOutput), 3, "ZvCalc: Runtime error 3: path not found: " + badOutput.outputFile + "\n"},
      {"full disk", text(fullDisk), 101, "ZvCalc: Runtime error 101: disk write error: /dev/full\n"},
  };
  dir.write("in.txt", "x\r\n");
  for (const auto& c : cases) {
    // The cases share one directory, so an earlier result is removed first; otherwise it could
    // pass for the output of this run. Removing a file that does not exist is no error.
    std::filesystem::remove(dir.file("out.txt"));
    dir.write("calc.dir", c.directive);
    const auto result = runProgram(programPath("ZvCalc"), {dir.file("calc.dir")});
    EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    // The failing cases name other outputs, so out.txt is read only after a successful run.
    if (c.exitCode == 0) {
      EXPECT_EQ(dir.read("out.txt"), "1\r\n") << c.name;
    }
  }
}

}  // namespace
}  // namespace ledgra
