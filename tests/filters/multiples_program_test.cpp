// Runs the built count-multiples and delete-multiples tools on real files
// and compares bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tests/filters/filter_tool_run.h"
#include "tools/frame/records/count_multiples_record.h"
#include "tools/frame/records/delete_multiples_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::runFilter;
using testing::runProgram;
using testing::TempDir;

// Runs the delete tool once in a directory of its own and returns what it wrote. The record's
// first two members are the input and output names, as the last test here spells them out. A
// failed run is reported with EXPECT, because ASSERT can only be used in a function that returns
// void, and the caller still compares the output.
std::string deleted(const std::vector<ColumnRange>& fields, const std::string& input) {
  TempDir dir;
  const auto run = runFilter(dir, "ZvDelM", DeleteMultiplesRecord{"", "", fields}, input);
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  return run.output;
}

// Works like deleted() for the count tool. With wholeLine true each run of equal keys is reported
// by its first line, with false by its key fields, and the count follows in both.
std::string counted(const std::vector<ColumnRange>& fields, bool wholeLine, const std::string& input) {
  TempDir dir;
  const auto run = runFilter(dir, "ZvCntM", CountMultiplesRecord{"", "", wholeLine, fields}, input);
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  return run.output;
}

TEST(MultiplesPrograms, RunsOfEqualKeys) {
  // Both lines agree in columns 1 to 255 and differ only after them, so the key {1, 255} makes
  // them one run. The tail in the whole-line report shows that the line itself isn't cut to the
  // key.
  const std::string long1 = std::string(255, 'k') + "tail one";
  const std::string long2 = std::string(255, 'k') + "tail two";
  const std::string kept = std::string(255, 'k');
  // A field is a start column, counted from 1, and a length. {3, 2} takes "fg" from "defg" but
  // nothing from "a" or "bc", so those two have equal empty keys and form a run of 2.
  const struct {
    const char* name;
    // The order counts: {3, 1} then {1, 1} makes the key "ba" from both "a-b" and "a+b". With no
    // fields all keys are equal, so the whole input is one run.
    std::vector<ColumnRange> fields;
    std::string input;
    std::string deleted;    // ZvDelM
    std::string wholeLine;  // ZvCntM, whole first line
    // Each field is followed by a blank and the count fills five columns, so key "A" with count 2
    // has five blanks between them. The whole-line form has no such blank and shows four.
    std::string keyFields;  // ZvCntM, key fields only
  } cases[] = {
      {"first column", {{1, 1}}, "A1\r\nA2\r\nB1\r\n",
       "A1\r\nB1\r\n", "A1    2\r\nB1    1\r\n", "A     2\r\nB     1\r\n"},
      {"single line", {{1, 1}}, "X9\r\n", "X9\r\n", "X9    1\r\n", "X     1\r\n"},
      {"only neighbours compare", {{1, 1}}, "A\r\nB\r\nA\r\n",
       "A\r\nB\r\nA\r\n", "A    1\r\nB    1\r\nA    1\r\n", "A     1\r\nB     1\r\nA     1\r\n"},
      {"case matters", {{1, 1}}, "a\r\nA\r\n", "a\r\nA\r\n", "a    1\r\nA    1\r\n", "a     1\r\nA     1\r\n"},
      {"no key fields", {}, "p\r\nq\r\nr\r\n", "p\r\n", "p    3\r\n", "    3\r\n"},
      {"short lines give empty texts", {{3, 2}}, "a\r\nbc\r\ndefg\r\nxyfg\r\n",
       "a\r\ndefg\r\n", "a    2\r\ndefg    2\r\n", "     2\r\nfg     2\r\n"},
      {"fields are joined in order", {{3, 1}, {1, 1}}, "a-b\r\na+b\r\nb-a\r\n",
       "a-b\r\nb-a\r\n", "a-b    2\r\nb-a    1\r\n", "b a     2\r\na b     1\r\n"},
      {"empty lines", {{1, 1}}, "\r\n\r\nx\r\n", "\r\nx\r\n", "    2\r\nx    1\r\n", "     2\r\nx     1\r\n"},
      {"unix ends, no final end", {{1, 2}}, "k1\nk1 more\nk2", "k1\r\nk2\r\n",
       "k1    2\r\nk2    1\r\n", "k1     2\r\nk2     1\r\n"},
      {"long lines are written whole", {{1, 255}}, long1 + "\r\n" + long2 + "\r\n",
       long1 + "\r\n", long1 + "    2\r\n", kept + "     2\r\n"},
      {"empty input", {{1, 1}}, "", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(deleted(c.fields, c.input), c.deleted) << c.name;
    EXPECT_EQ(counted(c.fields, true, c.input), c.wholeLine) << c.name;
    EXPECT_EQ(counted(c.fields, false, c.input), c.keyFields) << c.name;
  }
}

// The count is right-aligned in five columns and grows when it needs more. 99999 just fills them,
// so it touches the line text as "same99999", and 123456 takes a sixth column rather than losing a
// digit.
TEST(MultiplesPrograms, CountWidensPastFiveColumns) {
  const struct {
    int lines;
    const char* report;
  } cases[] = {{9, "    9"}, {99999, "99999"}, {123456, "123456"}};
  for (const auto& c : cases) {
    std::string input;
    for (int i = 0; i < c.lines; ++i) input += "same\r\n";
    // A different last line ends the long run and shows that counting starts again at 1.
    input += "other\r\n";
    EXPECT_EQ(counted({{1, 4}}, true, input), "same" + std::string(c.report) + "\r\nother    1\r\n")
        << c.lines;
  }
}

TEST(MultiplesPrograms, KeysLongerThanALineAreComparedWhole) {
  // Three fields making a key of 383 characters; the lines differ only in
  // the last field's columns, which lie past the key's first 255 characters.
  const std::vector<ColumnRange> fields = {{1, 128}, {1, 128}, {129, 127}};
  const std::string head(128, 'h');
  // The lines have 131 characters, so the third window finds only "one" or "two". After two copies
  // of the head these letters are characters 257 to 259 of the key.
  const std::string input = head + "one\r\n" + head + "two\r\n";
  // A comparison that stopped at 255 characters would find equal keys and drop the second line, so
  // the output must equal the input.
  EXPECT_EQ(deleted(fields, input), input);
}

TEST(MultiplesPrograms, KeyFieldsReportKeepsEveryField) {
  // Each key field is written whole with its blank, however long the line gets.
  const std::vector<ColumnRange> fields(50, ColumnRange{1, 255});
  // The line is shorter than the 255 columns asked for and isn't padded: each field gives 200
  // characters and a blank, 50 * 201 = 10050 before the count.
  const std::string line(200, 'w');
  std::string expected;
  for (int i = 0; i < 50; ++i) expected += line + " ";
  EXPECT_EQ(counted(fields, false, line + "\r\n" + line + "\r\n"), expected + "    2\r\n");
}

// ZvDelM against uniq and awk on a file of a few thousand lines made of runs
// of repeated keys, some with differing case, and short and empty lines.
TEST(MultiplesPrograms, DeleteMatchesUniqAndAwk) {
  // The fixed seed gives the same draws on each run, so a mismatch can be reproduced.
  std::mt19937 random(7);
  auto pick = [&](const std::string& from) { return from[random() % from.size()]; };
  std::string input;
  for (int run = 0; run < 1500; ++run) {
    std::string key;
    // Having both "a" and "A" among the letters yields neighbouring keys that differ only in case,
    // which must stay separate runs.
    for (int i = 0; i < 6; ++i) key += pick("aAb");
    const int lines = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < lines; ++i) {
      std::string line;
      if (random() % 10 == 0) {
        line = key.substr(0, random() % 4);  // a line shorter than the key
      } else {
        // Two random characters fill columns 1 and 2, the key's first four letters columns 3 to 6,
        // another random one column 7, and the last two letters columns 8 and 9. The fields and
        // commands below rely on this layout.
        line = std::string(1, pick("xyz")) + pick("xyz") + key.substr(0, 4) + pick("xyz") + key.substr(4);
        for (int tail = static_cast<int>(random() % 12); tail > 0; --tail) line += pick("pqr ");
      }
      input += line + "\n";
    }
  }
  TempDir dir;
  dir.write("in.txt", input);
  // Each command must describe the same key as its fields: uniq skips 2 characters and compares 4,
  // which is {3, 4}. In awk, NR == 1 is needed because the unset last equals an empty key, and a
  // first line with such a key would be lost.
  const struct {
    const char* name;
    std::vector<ColumnRange> fields;
    std::string command;
  } cases[] = {
      {"uniq", {{3, 4}}, "uniq -s 2 -w 4 in.txt"},
      {"awk", {{3, 4}, {8, 2}},
       "awk '{ key = substr($0, 3, 4) substr($0, 8, 2) } NR == 1 || key != last { print } { last = key }' in.txt"},
  };
  for (const auto& c : cases) {
    // The C locale makes the peers work on bytes. The cd lets the commands name in.txt without a
    // path.
    const auto peer = runProgram("/bin/sh", {"-c", "cd " + dir.path().string() + " && LC_ALL=C " + c.command});
    ASSERT_EQ(peer.exitCode, 0) << c.name << ": " << peer.err;
    std::string ours = deleted(c.fields, input);
    // The tool ends lines with CR LF and the peers with LF. The input has no CR, so this removes
    // nothing but line-end bytes.
    std::erase(ours, '\r');
    EXPECT_LT(peer.out.size(), input.size()) << c.name;  // there were runs to drop
    EXPECT_EQ(ours, peer.out) << c.name;
  }
}

TEST(MultiplesPrograms, ReadOnlyDirectiveFileIsRead) {
  TempDir dir;
  dir.write("in.txt", "A1\r\nA2\r\n");
  dir.write("tool.dir", CountMultiplesRecord{dir.file("in.txt"), dir.file("out.txt"), true, {{1, 1}}}.encode());
  // This replaces all permissions, leaving no right to write, so the tool has to open its
  // directive for reading only. It must come after the file has been written.
  std::filesystem::permissions(dir.file("tool.dir"), std::filesystem::perms::owner_read);
  const auto result = runProgram(programPath("ZvCntM"), {dir.file("tool.dir")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(dir.read("out.txt"), "A1    2\r\n");
}

}  // namespace
}  // namespace ledgra
