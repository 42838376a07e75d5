// Lines far longer than the 255 columns the records address, through the
// built tools: lines written whole stay byte for byte the input's lines, and
// lines built from them are not cut.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/filters/filter_tool_run.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/csv_record.h"
#include "tools/frame/records/cut_record.h"
#include "tools/frame/records/delete_multiples_record.h"
#include "tools/frame/records/find_record.h"
#include "tools/frame/records/fix_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runFilter;
using testing::runProgram;
using testing::TempDir;

// A line of `length` characters whose first eight are its own key.
std::string keyedLine(int key, size_t length) {
  std::mt19937 random(static_cast<unsigned>(key));
  std::string line = "L" + std::to_string(1000000 + key);
  while (line.size() < length) line += static_cast<char>(' ' + random() % 95);
  return line.substr(0, length);
}

// 80-, 311- and 5,000-character lines with CR LF, LF and CR ends, about
// 80 KB in all, so that a line crosses the end of the tools' first read.
struct LongLineInput {
  std::string bytes;
  std::vector<std::string> lines;
};

LongLineInput longLineInput() {
  LongLineInput input;
  const char* ends[] = {"\r\n", "\n", "\r"};
  int key = 0;
  for (int round = 0; round < 7; ++round) {
    for (size_t length : {80, 311, 5000, 80, 5000, 311, 311, 80}) {
      input.lines.push_back(keyedLine(++key, length));
      input.bytes += input.lines.back() + ends[key % 3];
    }
  }
  return input;
}

std::string dosLines(const std::vector<std::string>& lines, const std::string& tail = "") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + tail + "\r\n";
  return bytes;
}

using RunTool = std::function<testing::FilterRun(const TempDir& dir, const std::string& input)>;

template <class Record>
RunTool tool(const std::string& program, Record record) {
  return [=](const TempDir& dir, const std::string& input) { return runFilter(dir, program, record, input); };
}

struct LongLineCase {
  const char* name;
  RunTool run;
  std::string expected;
};

void expectOutputs(const std::string& input, const std::vector<LongLineCase>& cases) {
  for (const auto& c : cases) {
    TempDir dir;
    const auto run = c.run(dir, input);
    EXPECT_EQ(run.result.exitCode, 0) << c.name << ": " << run.result.err;
    EXPECT_EQ(run.output, c.expected) << c.name;
  }
}

TEST(LongLinePrograms, LinesWrittenWholeAreTheInputLines) {
  const LongLineInput input = longLineInput();
  FindCondition firstIsL;
  firstIsL.start = 1;
  firstIsL.length = 1;
  firstIsL.value = "L";
  expectOutputs(input.bytes,
                {
                    {"ZvFind", tool("ZvFind", FindRecord{"", "", false, {firstIsL}}), dosLines(input.lines)},
                    {"ZvDelM", tool("ZvDelM", DeleteMultiplesRecord{"", "", {{1, 8}}}), dosLines(input.lines)},
                    {"ZvCntM whole line", tool("ZvCntM", CountMultiplesRecord{"", "", true, {{1, 8}}}),
                     dosLines(input.lines, "    1")},
                });
  const auto comb = runProgram(programPath("ZvComb"), {"1"}, {.input = input.bytes});
  EXPECT_EQ(comb.exitCode, 0) << comb.err;
  EXPECT_EQ(comb.out, dosLines(input.lines));
}

// A run's first line is the one kept and counted, however long it is.
TEST(LongLinePrograms, RunsOfLongLinesKeepTheirFirstLine) {
  const std::string first = keyedLine(7, 5000);
  const std::string second = first.substr(0, 8) + std::string(4000, 'b');
  const std::string input = first + "\r\n" + second + "\n" + keyedLine(8, 311) + "\r\n";
  expectOutputs(input, {
                           {"ZvDelM", tool("ZvDelM", DeleteMultiplesRecord{"", "", {{1, 8}}}),
                            first + "\r\n" + keyedLine(8, 311) + "\r\n"},
                           {"ZvCntM", tool("ZvCntM", CountMultiplesRecord{"", "", true, {{1, 8}}}),
                            first + "    2\r\n" + keyedLine(8, 311) + "    1\r\n"},
                       });
}

// Columns 250 to 259 lie across the 255th column; they come whole.
TEST(LongLinePrograms, LinesBuiltFromLongLinesAreNotCut) {
  const std::string line = keyedLine(3, 311);
  const std::string acrossColumn255 = line.substr(249, 10);
  const std::string words = std::string(300, 'w') + " " + std::string(4000, 'v') + " x";
  expectOutputs(line + "\r\n",
                {
                    {"ZvTU pieces", tool("ZvTU", CutRecord{"", "", {FieldSpec::columns(250, 10),
                                                                    FieldSpec::columns(1, 255)}}),
                     acrossColumn255 + line.substr(0, 255) + "\r\n"},
                    {"ZvCSV field and closing quote past 255",
                     tool("ZvCSV", CsvRecord{"", "", {{1, 255, kCsvAlpha}, {250, 10, kCsvAlpha}}}),
                     "\"" + line.substr(0, 255) + "\",\"" + acrossColumn255 + "\"\r\n"},
                });
  expectOutputs(words + "\r\n", {{"ZvFix", tool("ZvFix", FixRecord{"", "", ""}), std::string(300, 'w') +
                                                                                    std::string(4000, 'v') + "x\r\n"}});
}

}  // namespace
}  // namespace ledgra
