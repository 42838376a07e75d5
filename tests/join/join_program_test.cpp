// Runs the built join tool on real files and compares bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tools/frame/column_text.h"
#include "tools/frame/records/join_record.h"

namespace ledgra {
namespace {

using testing::programPath;
using testing::RunResult;
using testing::runProgram;
using testing::TempDir;

constexpr uint8_t kByPosition = JoinRecord::kByPosition;
constexpr uint8_t kManyToOne = JoinRecord::kManyToOne;
constexpr uint8_t kManyToMany = JoinRecord::kManyToMany;

// Keys in column 1 of both files; each side's first three columns go out.
JoinRecord keyInColumnOne(const TempDir& dir, uint8_t method) {
  JoinRecord record;
  record.inputFile = dir.file("a.txt");
  record.inputFileB = dir.file("b.txt");
  record.outputFile = dir.file("out.txt");
  // The one-column key lies inside the three columns written, so the output shows which lines met:
  // 1A1 and 1B1 give 1A11B1.
  record.keyStartA = record.keyStartB = 1;
  record.keyLengthA = record.keyLengthB = 1;
  record.fieldsA = {{1, 3}};
  record.fieldsB = {{1, 3}};
  record.joinMethod = method;
  return record;
}

// The inputs go to the names keyInColumnOne puts in the record; a record naming another file does
// not read `a` or `b`. The record is encoded here, so a caller makes its changes to it before the
// call.
RunResult runJoin(const TempDir& dir, const JoinRecord& record, const std::string& a,
                  const std::string& b, const testing::RunOptions& options = {}) {
  dir.write("a.txt", a);
  dir.write("b.txt", b);
  dir.write("join.dir", record.encode());
  return runProgram(programPath("ZvJoin"), {dir.file("join.dir")}, options);
}

// `a`, `b` and `expected` are whole file contents, line ends included. The expected lines end in
// CR LF whatever ends the input lines have.
struct JoinCase {
  const char* name;
  uint8_t method;
  std::string a;
  std::string b;
  std::string expected;
};

// An A line without a partner is written with blanks for B's fields. Many to one does this for
// every such line; many to many does it only for keys below B's last key, so 3A1 against a B
// ending in key 2 gives nothing, and so does an empty B. In the first many to one case 1A1 and 1A2
// both take 1B1, 2A3 takes 2B2, 4A4 gets three blanks, and 3B3 is never written.
TEST(JoinProgram, MethodsPairLinesAsDescribed) {
  // Literals such as "\xe9" "A2" are split because A and 2 are hex digits and would otherwise join
  // the escape. Compared as signed chars, \xe9 would sort below a, and those inputs would count as
  // out of order.
  const JoinCase cases[] = {
      {"by position stops at the shorter file", kByPosition, "1A1\r\n2A2\r\n3A3\r\n",
       "7B1\r\n8B2\r\n9B3\r\n9B4\r\n9B5\r\n", "1A17B1\r\n2A28B2\r\n3A39B3\r\n"},
      {"by position, empty A", kByPosition, "", "1B1\r\n", ""},
      {"by position, empty B", kByPosition, "1A1\r\n", "", ""},
      {"many to one", kManyToOne, "1A1\r\n1A2\r\n2A3\r\n4A4\r\n", "1B1\r\n2B2\r\n3B3\r\n",
       "1A11B1\r\n1A21B1\r\n2A32B2\r\n4A4   \r\n"},
      {"many to one takes the first of equal B keys", kManyToOne, "2A1\r\n", "1B1\r\n2B2\r\n2B3\r\n",
       "2A12B2\r\n"},
      {"many to one, empty B", kManyToOne, "1A1\r\n", "", "1A1   \r\n"},
      {"many to many", kManyToMany, "1A1\r\n2A2\r\n2A3\r\n", "1B1\r\n2B2\r\n2B3\r\n",
       "1A11B1\r\n2A22B2\r\n2A22B3\r\n2A32B2\r\n2A32B3\r\n"},
      {"many to many, A key above B's last", kManyToMany, "3A1\r\n", "1B1\r\n2B2\r\n", ""},
      {"many to many, A key below B's first", kManyToMany, "1A1\r\n", "2B1\r\n3B2\r\n", "1A1   \r\n"},
      {"many to many, matches after unmatched keys", kManyToMany, "1A1\r\n3A2\r\n5A3\r\n",
       "2B1\r\n3B2\r\n3B3\r\n4B4\r\n", "1A1   \r\n3A23B2\r\n3A23B3\r\n"},
      {"many to many, empty B", kManyToMany, "1A1\r\n", "", ""},
      {"keys compare as unsigned bytes", kManyToOne, "aA1\r\n\xe9" "A2\r\n", "aB1\r\n\xe9" "B2\r\n",
       "aA1aB1\r\n\xe9" "A2\xe9" "B2\r\n"},
      // An A line with an empty key meets B's first line, not a line not yet read.
      {"empty A key, many to one", kManyToOne, "\r\n1A1\r\n", "1B1\r\n", "   \r\n1A11B1\r\n"},
      {"empty A key, many to many", kManyToMany, "\r\n1A1\r\n", "1B1\r\n", "   \r\n1A11B1\r\n"},
      {"empty keys on both sides", kManyToMany, "\r\n1A1\r\n", "\r\n\r\n1B1\r\n", "\r\n\r\n1A11B1\r\n"},
      {"unix and mac line ends", kManyToMany, "1A1\n2A2\r", "1B1\r2B2\n2B3", "1A11B1\r\n2A22B2\r\n2A22B3\r\n"},
      {"ctrl-z ends B", kManyToMany, "1A1\r\n2A2\r\n", "1B1\r\n\x1a" "2B2\r\n", "1A11B1\r\n"},
  };
  for (const auto& c : cases) {
    // A new directory for each case keeps an earlier case's out.txt from being read as this one's
    // result.
    TempDir dir;
    const auto result = runJoin(dir, keyInColumnOne(dir, c.method), c.a, c.b);
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err;
    EXPECT_EQ(result.err, "") << c.name;
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
    EXPECT_EQ(result.out, "Writing " + dir.file("out.txt") + "...\n") << c.name;
  }
}

// `breaks` counts lines from 1. The message also names the line before, so an entry is at least 2,
// and a.txt stands ahead of b.txt because the messages are compared in that order.
struct OrderCase {
  const char* name;
  uint8_t method;
  std::string a;
  std::string b;
  std::string expected;  // the same lines as a join that checks nothing
  std::vector<std::pair<const char*, int>> breaks;  // file, first line out of order
};

// An input out of key order is joined as it stands; afterwards each such
// input is named on standard error with its first line out of order, once,
// and the exit code is 1.
TEST(JoinProgram, KeysOutOfOrderAreReportedAfterTheJoin) {
  const OrderCase cases[] = {
      {"B out of order, many to one", kManyToOne, "1A1\r\n4A4\r\n", "1B1\r\n3B3\r\n2B2\r\n4B4\r\n",
       "1A11B1\r\n4A44B4\r\n", {{"b.txt", 3}}},
      {"B read again, many to many", kManyToMany, "2A1\r\n2A2\r\n", "2B1\r\n2B2\r\n1B3\r\n",
       "2A12B1\r\n2A12B2\r\n2A22B1\r\n2A22B2\r\n", {{"b.txt", 3}}},
      {"A out of order", kManyToOne, "2A1\r\n1A2\r\n", "1B1\r\n2B2\r\n", "2A12B2\r\n1A2   \r\n",
       {{"a.txt", 2}}},
      {"both out of order, the first break of each", kManyToMany, "1A1\r\n3A2\r\n2A3\r\n1A4\r\n",
       "1B1\r\n3B2\r\n2B3\r\n4B4\r\n", "1A11B1\r\n3A23B2\r\n2A3   \r\n1A4   \r\n",
       {{"a.txt", 3}, {"b.txt", 3}}},
      {"equal keys and empty keys are in order", kManyToMany, "\r\n1A1\r\n1A2\r\n", "\r\n1B1\r\n1B2\r\n",
       "\r\n1A11B1\r\n1A11B2\r\n1A21B1\r\n1A21B2\r\n", {}},
      {"B lines never read are not checked", kManyToOne, "1A1\r\n", "1B1\r\n3B2\r\n2B3\r\n", "1A11B1\r\n",
       {}},
      {"by position has no key order", kByPosition, "2A1\r\n1A2\r\n", "2B1\r\n1B2\r\n",
       "2A12B1\r\n1A21B2\r\n", {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto result = runJoin(dir, keyInColumnOne(dir, c.method), c.a, c.b);
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
    // With no breaks this stays empty, so the comparison below then requires a silent standard
    // error.
    std::string messages;
    for (const auto& [file, line] : c.breaks)
      messages += "ZvJoin: " + dir.file(file) + " is not sorted by its key: line " + std::to_string(line) +
                  " has a lower key than line " + std::to_string(line - 1) +
                  "; lines may be missing from the join\n";
    EXPECT_EQ(result.err, messages) << c.name;
    EXPECT_EQ(result.exitCode, c.breaks.empty() ? 0 : 1) << c.name;
  }
}

// An `a` line starting with 5 meets the B line; one starting with 1 finds no partner and shows the
// blanks written in place of B's fields.
struct FieldCase {
  const char* name;
  std::string a;  // B is one line of key 5
  std::vector<ColumnRange> fieldsA;
  std::vector<ColumnRange> fieldsB;
  std::string expected;
};

TEST(JoinProgram, FieldsAndBlanks) {
  // 300 characters, so that fields can start before, at and beyond column 255 of B.
  const std::string lineB = "5" + std::string(299, 'b');
  const std::string longA = "5" + std::string(299, 'a');
  // A blank B field is at most 54 long: lengths 60 and 2 give 54 + 2 blanks. A matched field is
  // cut at the line's end and not padded, so later fields move left: from 5aa, columns 2-11 give
  // aa and column 1 gives 5. A field starting past the end, such as column 250 of 5aa, adds
  // nothing. With no fields at all, each A line still makes an empty line.
  const FieldCase cases[] = {
      {"blank field longer than the filler", "1aa\r\n", {{1, 1}}, {{1, 60}, {1, 2}},
       "1" + std::string(54, ' ') + "  \r\n"},
      {"A line shorter than the field's start", "5aa\r\n", {{1, 1}, {250, 5}, {2, 2}}, {{1, 3}},
       "5aa5bb\r\n"},
      {"fields running past the line end move left", "5aa\r\n", {{2, 10}, {1, 1}}, {{255, 10}, {1, 1}},
       "aa5" + std::string(10, 'b') + "5\r\n"},
      {"no output fields", "1aa\r\n5aa\r\n", {}, {}, "\r\n\r\n"},
      {"joined line kept past 255", longA + "\r\n", {{1, 200}}, {{1, 200}},
       longA.substr(0, 200) + lineB.substr(0, 200) + "\r\n"},
      {"fields across column 255 of long lines", "5" + std::string(4999, 'a') + "\r\n", {{250, 10}, {1, 255}},
       {{250, 10}}, std::string(10, 'a') + "5" + std::string(254, 'a') + std::string(10, 'b') + "\r\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    JoinRecord record = keyInColumnOne(dir, kManyToOne);
    record.fieldsA = c.fieldsA;
    record.fieldsB = c.fieldsB;
    runJoin(dir, record, c.a, lineB + "\r\n");
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
  }
}

TEST(JoinProgram, ConsoleOutputHasNoProgressText) {
  TempDir dir;
  JoinRecord record = keyInColumnOne(dir, kManyToOne);
  // CON sends the joined lines to standard output, where a progress line would mix with them. The
  // last check makes sure that no file of that name appears.
  record.outputFile = "CON";
  const auto result = runJoin(dir, record, "1A1\r\n", "1B1\r\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "1A11B1\r\n");
  EXPECT_FALSE(dir.exists("CON"));
}

// File B read from standard input: a file there can seek, a pipe cannot,
// so many to many refuses a pipe before it creates the output.
TEST(JoinProgram, FileBFromStandardInput) {
  // Many to many returns to the first of a run of equal B keys for the next A line, which needs an
  // input that can seek. Many to one goes forward only, so a pipe serves it as well as a file.
  struct {
    uint8_t method;
    bool pipe;
    int exitCode;
    std::string output;
  } cases[] = {
      {kManyToOne, false, 0, "1A1   \r\n2A22B1\r\n"},
      {kManyToOne, true, 0, "1A1   \r\n2A22B1\r\n"},
      {kManyToMany, false, 0, "1A1   \r\n2A22B1\r\n"},
      {kManyToMany, true, 100, "keep me"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    JoinRecord record = keyInColumnOne(dir, c.method);
    // A record without a name for B makes the tool read B from standard input.
    record.inputFileB.clear();
    dir.write("a.txt", "1A1\r\n2A2\r\n");
    dir.write("b.txt", "2B1\r\n");
    // The old text shows whether the output was touched: a join that runs replaces it, a refusal
    // must leave it.
    dir.write("out.txt", "keep me");
    dir.write("join.dir", record.encode());
    // The shell sets up the pipe or the redirection, and the single quotes keep each path one
    // word. In the pipe the join is the last command, so the shell's exit code is the join's.
    const std::string join = "'" + programPath("ZvJoin") + "' '" + dir.file("join.dir") + "'";
    const std::string command =
        c.pipe ? "cat '" + dir.file("b.txt") + "' | " + join : join + " < '" + dir.file("b.txt") + "'";
    const auto result = runProgram("/bin/sh", {"-c", command});
    EXPECT_EQ(result.exitCode, c.exitCode) << int(c.method) << " pipe " << c.pipe << ": " << result.err;
    EXPECT_EQ(dir.read("out.txt"), c.output) << int(c.method) << " pipe " << c.pipe;
  }
}

// The join's own refusals; those of every tool's frame (the banner, a
// short record, a count above 50, a missing input) are in the frame table.
TEST(JoinProgram, RefusalsCreateNoOutput) {
  // All cases share this directory, because their records and expected messages hold its paths.
  // Each turn therefore has to reset the inputs and the output itself.
  TempDir dir;
  auto withMethod = [&](uint8_t method) {
    const RecordBytes bytes = keyInColumnOne(dir, method).encode();
    return std::string(bytes.begin(), bytes.end());
  };
  JoinRecord missingB = keyInColumnOne(dir, kManyToOne);
  missingB.inputFileB = dir.file("no-such-b.txt");
  const RecordBytes missingBBytes = missingB.encode();
  const std::string directive = dir.file("join.dir");
  // `directive` here holds the bytes of the record, while the variable of the same name outside is
  // the path of its file. The method 255 case runs without inputs: if the files were opened first,
  // the result would be a file not found error with exit code 2 and not the message about the
  // method.
  const struct {
    const char* name;
    std::string directive;
    bool writeInputs;
    int exitCode;
    std::string err;
  } cases[] = {
      {"method 3", withMethod(3), true, 1,
       "ZvJoin: the directive file " + directive +
           " has the unknown join method 3 (0 = no keys, 1 = many to one, 2 = many to many)\n"},
      {"method 255 before any input is opened", withMethod(255), false, 1,
       "ZvJoin: the directive file " + directive +
           " has the unknown join method 255 (0 = no keys, 1 = many to one, 2 = many to many)\n"},
      {"missing B", std::string(missingBBytes.begin(), missingBBytes.end()), true, 2,
       "ZvJoin: Runtime error 2: file not found: " + dir.file("no-such-b.txt") + "\n"},
  };
  for (const auto& c : cases) {
    // Removing a file that does not exist only returns false, so the first turn and the turns
    // without inputs need no special case.
    std::filesystem::remove(dir.file("a.txt"));
    std::filesystem::remove(dir.file("b.txt"));
    if (c.writeInputs) {
      dir.write("a.txt", "1A1\r\n");
      dir.write("b.txt", "1B1\r\n");
    }
    dir.write("out.txt", "keep me");
    dir.write("join.dir", c.directive);
    const auto result = runProgram(programPath("ZvJoin"), {directive});
    EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(dir.read("out.txt"), "keep me") << c.name;
  }
}

// Large files of long lines with every kind of line end, repeated keys on
// both sides, and keys in different columns of A and B.
struct GeneratedFiles {
  // The bytes and the lines describe the same file and must grow together through addLine. The
  // lines carry no line ends, and text after B's end mark is in the bytes only.
  std::string bytesA, bytesB;
  std::vector<std::string> linesA, linesB;  // as the tool reads them
};

// An empty line must not follow another line: a "\r" and then the "\n" of the empty line would
// read as a single line end, and the tool would see one line fewer than `lines` holds. The
// generator's only empty line is A's first.
void addLine(std::string& bytes, std::vector<std::string>& lines, const std::string& line,
             std::mt19937& random) {
  const char* ends[] = {"\r\n", "\n", "\r"};
  bytes += line + ends[random() % 3];
  lines.push_back(line);
}

GeneratedFiles generateFiles() {
  // The fixed seed gives the same files on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  GeneratedFiles files;
  auto filler = [&](size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('A' + random() % 26);
    return text;
  };
  // Zero padding makes the order of the texts the order of the numbers, which the join needs. Keys
  // stay far below a million: they rise by at most 3 per group, and there are at most 5,000
  // groups.
  auto keyText = [](int key) {
    char text[16];
    std::snprintf(text, sizeof text, "%06d", key);
    return std::string(text);
  };
  // B: key in columns 5-10, groups of 1 to 6 equal keys, gaps between them.
  addLine(files.bytesB, files.linesB, "bb", random);  // empty key
  int key = 0;
  // The size is tested between groups, so the last group is always complete and B may end a few
  // lines above 5,000.
  while (files.linesB.size() < 5000) {
    // Steps of 1 to 3 keep the keys rising and skip some numbers, so that A also has keys without
    // a partner inside B's range.
    key += 1 + random() % 3;
    const int group = 1 + random() % 6;
    for (int i = 0; i < group; ++i) {
      // Columns 1-4: "b" and the line's number, so every B line is told apart.
      std::string line = keyText(static_cast<int>(files.linesB.size()) % 1000);
      line[2] = 'b';
      line = line.substr(2) + keyText(key) + filler(random() % 300);
      addLine(files.bytesB, files.linesB, line, random);
    }
  }
  // Ctrl-Z ends the file for the tool, so this text is not added to linesB. Were it read, its line
  // would be an extra one in B and its key would be out of order.
  files.bytesB += "\x1a" "000000 after the end of the file\r\n";
  // A: key in columns 1-6, up to three lines per key, keys past B's last.
  addLine(files.bytesA, files.linesA, "", random);
  // About half the keys are left out of A, so B has keys without a partner too. The five numbers
  // past B's last key reach the rule that many to many drops such lines.
  for (int k = 0; k <= key + 5; ++k) {
    if (random() % 2) continue;
    const int copies = 1 + random() % 3;
    for (int i = 0; i < copies; ++i)
      addLine(files.bytesA, files.linesA, keyText(k) + "|" + filler(random() % 60), random);
  }
  return files;
}

// The join of the generated files, computed the plain way.
std::string referenceJoin(const JoinRecord& record, const GeneratedFiles& files) {
  // columnText gives only what the line holds, so a line too short for its key has an empty key:
  // A's first line and B's "bb" meet this way.
  auto keyA = [&](const std::string& line) {
    return std::string(columnText(line, record.keyStartA, record.keyLengthA));
  };
  auto keyB = [&](const std::string& line) {
    return std::string(columnText(line, record.keyStartB, record.keyLengthB));
  };
  // A null `b` means no partner and gives blanks up to 54 per field, the same filler as in the
  // field cases above.
  auto joined = [&](const std::string& a, const std::string* b) {
    std::string line;
    for (const auto& field : record.fieldsA) line += columnText(a, field.start, field.length);
    for (const auto& field : record.fieldsB)
      line += b ? std::string(columnText(*b, field.start, field.length))
                : std::string(std::min<int>(field.length, 54), ' ');
    return line + "\r\n";
  };
  std::string out;
  if (record.joinMethod == kByPosition) {
    for (size_t i = 0; i < std::min(files.linesA.size(), files.linesB.size()); ++i)
      out += joined(files.linesA[i], &files.linesB[i]);
    return out;
  }
  // The pointers refer to lines in `files`, which does not change here. Pushing them in file order
  // keeps equal keys in B's order, which both key methods depend on.
  std::map<std::string, std::vector<const std::string*>> byKey;
  for (const auto& line : files.linesB) byKey[keyB(line)].push_back(&line);
  // B must have at least one line. Its last key is also its highest, since the generated keys only
  // rise.
  const std::string lastKeyB = keyB(files.linesB.back());
  for (const auto& a : files.linesA) {
    const auto found = byKey.find(keyA(a));
    if (found == byKey.end()) {
      // An unmatched key equal to B's last cannot occur, so "below" is enough: many to many writes
      // unmatched A lines up to there and drops those after it.
      if (record.joinMethod == kManyToOne || keyA(a) < lastKeyB) out += joined(a, nullptr);
      continue;
    }
    for (const std::string* b : found->second) {
      out += joined(a, b);
      // Many to one takes only the first B line of a key.
      if (record.joinMethod == kManyToOne) break;
    }
  }
  return out;
}

// A run of equal B keys far longer than B's buffer: each A line of the key
// goes back to the run's start outside the buffer, and meets the whole run.
TEST(JoinProgram, ManyToManyOverARunLongerThanTheBuffer) {
  std::string b = "1" + std::string(20, 'x') + "\r\n";
  std::vector<std::string> run;
  // Each line takes 1 + 6 + 40 characters and a CR LF, 49 bytes; 3,000 of them make 147,000 bytes,
  // above the 131,072 asserted below.
  for (int i = 0; i < 3000; ++i) {
    run.push_back("2" + std::to_string(100000 + i) + std::string(40, 'b'));
    b += run.back() + "\r\n";
  }
  b += "3" + std::string(20, 'y') + "\r\n";
  ASSERT_GT(b.size(), 2 * (size_t{1} << 16));
  std::string expected;
  for (const char* a : {"2A1", "2A2", "2A3"})
    for (const std::string& line : run) expected += a + line.substr(0, 3) + "\r\n";
  // Key 3 comes after the run, so this line shows that reading goes on correctly past it once the
  // last return is done.
  expected += "3A43yy\r\n";
  TempDir dir;
  const auto result = runJoin(dir, keyInColumnOne(dir, kManyToMany), "2A1\r\n2A2\r\n2A3\r\n3A4\r\n", b);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Comparing inside EXPECT_TRUE keeps a failure from printing both texts of some 9,000 lines.
  EXPECT_TRUE(dir.read("out.txt") == expected);
}

TEST(JoinProgram, LargeFilesMatchAPlainJoin) {
  const GeneratedFiles files = generateFiles();
  ASSERT_GT(files.linesB.size(), 4000u);
  for (uint8_t method : {kByPosition, kManyToOne, kManyToMany}) {
    TempDir dir;
    JoinRecord record = keyInColumnOne(dir, method);
    // These columns must match the layout of generateFiles: A's key in 1-6, B's in 5-10 behind the
    // line's number.
    record.keyStartA = 1;
    record.keyLengthA = 6;
    record.keyStartB = 5;
    record.keyLengthB = 6;
    record.fieldsA = {{1, 6}, {7, 12}};
    // The last field covers columns 230-269. B's lines have 10 to 309 characters after the first,
    // so some end before this field, some inside it and some beyond it, across column 255.
    record.fieldsB = {{1, 4}, {5, 6}, {20, 40}, {230, 40}};
    const auto result = runJoin(dir, record, files.bytesA, files.bytesB);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string expected = referenceJoin(record, files);
    const std::string actual = dir.read("out.txt");
    // The sizes are compared first because they print as two numbers and tell missing or extra
    // output from changed bytes.
    EXPECT_EQ(actual.size(), expected.size()) << "method " << int(method);
    EXPECT_TRUE(actual == expected) << "method " << int(method);
  }
}

}  // namespace
}  // namespace ledgra
