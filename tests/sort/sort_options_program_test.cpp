// The sort tool's options beyond its directive record, through the built
// program: number keys ascending and descending (against an order computed
// here from the numbers the lines were made from), --memory and its work
// files, and what --save and --print do with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>

#include "tests/sort/sort_test_files.h"

namespace ledgra {
namespace {

using testing::asc;
using testing::desc;
using testing::programPath;
using testing::runProgram;
using testing::RunResult;
using testing::TempDir;

class SortOptionsTest : public ::testing::Test {
 protected:
  RunResult sort(std::vector<std::string> arguments, std::vector<std::string> environment = {}) const {
    return runProgram(programPath("ZvSort"), arguments,
                      {.workingDirectory = dir.path().string(), .environment = std::move(environment)});
  }
  // The exit code of a sort of `arguments` into standard output that may
  // write at most 1,024 blocks (512K or 1M) into any file: past them a
  // write fails.
  int sortWithFileSizeLimit(std::vector<std::string> arguments) const {
    std::replace(arguments.begin(), arguments.end(), std::string("out.txt"), std::string("-"));
    // The signal ignored, a write past the limit fails instead of ending the sort.
    const std::string limited = "trap '' XFSZ; ulimit -f 1024; exec \"$0\" \"$@\"";
    arguments.insert(arguments.begin(), {"-c", limited, programPath("ZvSort")});
    return runProgram("/bin/sh", arguments, {.workingDirectory = dir.path().string()}).exitCode;
  }
  // The first letters of the lines that a sort of in.txt gives.
  std::string order(const std::vector<std::string>& keys) const {
    std::vector<std::string> arguments = {"-i", "in.txt", "-o", "out.txt"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    const RunResult result = sort(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string out = dir.read("out.txt");
    std::string letters;
    for (size_t at = 0; at < out.size(); at = out.find('\n', at) + 1) letters += out[at];
    return letters;
  }
  TempDir dir;
};

TEST_F(SortOptionsTest, NumberKeysReadSignsBlanksAndTrailingMinusAndPutOtherTextsFirstInInputOrder) {
  // A letter, then a number in columns 3-10 and a class in 11.
  dir.write("in.txt", testing::joinLines({
                          "a    1.50 x",
                          "b   -0.25 y",
                          "c  12.00- x",  // -12
                          "d     abc y",  // no number
                          "e   +0.5  x",
                          "f",            // too short: an empty key
                          "g 10      y",
                          "h      -0 x",  // zero
                          "i  9.     y",
                          "j    1 2  x",  // no number
                          "k    .5   y",
                          "l    0.00 y",  // zero, as h
                      },
                                          "\n"));
  struct Case {
    std::vector<std::string> keys;
    std::string letters;
  };
  const std::vector<Case> cases = {
      {{"--number-key", "3-10"}, "dfjcbhlekaig"},
      {{"-n", "3+8"}, "dfjcbhlekaig"},
      {{"--number-descending", "3-10"}, "dfjgiaekhlbc"},
      // As texts the same columns sort otherwise.
      {{"--key", "3-10"}, "fhdkljaebcig"},
      // A text key first, the number key deciding within each class.
      {{"--key", "11-11", "--number-key", "3-10"}, "fjcheadblkig"},
      {{"--descending", "11-11", "--number-descending", "3-10"}, "dgiklbjaehcf"},
      // The number key first; equal numbers, and the texts that are none,
      // then by the text key.
      {{"--number-key", "3-10", "--descending", "11-11"}, "djfcblhkeaig"},
  };
  for (const Case& c : cases) EXPECT_EQ(order(c.keys), c.letters) << ::testing::PrintToString(c.keys);
}

// A line made for the number-key sorts: a number (or not) in columns 1-12,
// two letters in 13-14 and its place in the input after them.
struct NumberLine {
  std::optional<long long> hundredths;  // the number's value, none when it is no number
  std::string text;
};

std::string numberText(long long hundredths, std::mt19937& random) {
  const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
  std::string digits = std::to_string(magnitude / 100);
  const long long cents = magnitude % 100;
  switch (random() % 3) {
    case 0: digits += "." + std::string(cents < 10 ? "0" : "") + std::to_string(cents); break;
    case 1:
      if (cents != 0) digits += "." + std::to_string(cents / 10) + (cents % 10 ? std::to_string(cents % 10) : "");
      break;
    default: digits += "." + std::string(cents < 10 ? "0" : "") + std::to_string(cents) + "00";
  }
  if (hundredths < 0) return random() % 2 ? "-" + digits : digits + "-";
  return random() % 4 == 0 ? "+" + digits : digits;
}

std::vector<NumberLine> numberLines(int count, unsigned seed) {
  static const std::vector<std::string> kNoNumbers = {"", "   ", "abc", "1 2", "--5", "1,234", ".", "+"};
  std::mt19937 random(seed);
  std::vector<NumberLine> lines;
  for (int k = 0; k < count; ++k) {
    NumberLine line;
    std::string field;
    if (random() % 10 == 0) {
      field = kNoNumbers[random() % kNoNumbers.size()];
    } else {
      // A narrow range, so that many lines share a number.
      line.hundredths = static_cast<long long>(random() % 4001) - 2000;
      if (random() % 5 == 0) line.hundredths = *line.hundredths * 997;
      field = numberText(*line.hundredths, random);
    }
    field.resize(12, ' ');
    // Left or right in the columns, blanks on the other side.
    const size_t used = field.find_last_not_of(' ') + 1;
    if (random() % 2) std::rotate(field.begin(), field.begin() + static_cast<long>(used), field.end());
    line.text = field + static_cast<char>('a' + random() % 3) + static_cast<char>('a' + random() % 3) +
                std::to_string(k);
    lines.push_back(std::move(line));
  }
  return lines;
}

// A key of the reference order: the number in columns 1-12, or the
// letters in 13-14, each either way.
struct ReferenceKey {
  bool number;
  bool ascending;
};

// Below, at or above zero as `a` sorts before, level with or after `b`.
int compareReference(const NumberLine& a, const NumberLine& b, const ReferenceKey& key) {
  if (key.number) {
    if (!a.hundredths || !b.hundredths) return int{a.hundredths.has_value()} - int{b.hundredths.has_value()};
    const int sign = *a.hundredths < *b.hundredths ? -1 : *a.hundredths > *b.hundredths ? 1 : 0;
    return key.ascending ? sign : -sign;
  }
  const int sign = a.text.compare(12, 2, b.text, 12, 2);
  return key.ascending ? sign : -sign;
}

// The lines in the order of `keys`, equal lines in input order.
std::string referenceOrder(std::vector<NumberLine> lines, const std::vector<ReferenceKey>& keys) {
  std::stable_sort(lines.begin(), lines.end(), [&](const NumberLine& a, const NumberLine& b) {
    for (const ReferenceKey& key : keys)
      if (const int sign = compareReference(a, b, key)) return sign < 0;
    return false;
  });
  std::string text;
  for (const NumberLine& line : lines) text += line.text + "\r\n";
  return text;
}

std::vector<std::string> keyOptions(const std::vector<ReferenceKey>& keys) {
  std::vector<std::string> options;
  for (const ReferenceKey& key : keys) {
    if (key.number)
      options.insert(options.end(), {key.ascending ? "--number-key" : "--number-descending", "1-12"});
    else
      options.insert(options.end(), {key.ascending ? "--key" : "--descending", "13-14"});
  }
  return options;
}

TEST_F(SortOptionsTest, NumberKeySortsGiveTheReferenceOrderInMemoryAndThroughWorkFiles) {
  struct Case {
    int lines;
    std::vector<ReferenceKey> keys;
    std::vector<std::string> memory;
  };
  const std::vector<Case> cases = {
      {3'000, {{true, true}}, {}},
      {3'000, {{true, false}, {false, true}}, {}},
      {3'000, {{false, false}, {true, true}}, {}},
      {40'000, {{true, true}}, {}},
      {40'000, {{true, true}}, {"--memory", "256K"}},
      {40'000, {{true, false}, {false, false}}, {"-S", "300K"}},
      {40'000, {{false, true}, {true, false}}, {"--memory=1M"}},
  };
  for (const Case& c : cases) {
    const std::vector<NumberLine> lines = numberLines(c.lines, static_cast<unsigned>(c.lines + c.keys.size()));
    std::string input;
    for (const NumberLine& line : lines) input += line.text + "\n";
    dir.write("in.txt", input);
    std::vector<std::string> arguments = {"-i", "in.txt", "-o", "out.txt"};
    const std::vector<std::string> keys = keyOptions(c.keys);
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    arguments.insert(arguments.end(), c.memory.begin(), c.memory.end());
    const RunResult result = sort(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(dir.read("out.txt") == referenceOrder(lines, c.keys))
        << c.lines << " lines: " << ::testing::PrintToString(arguments);
  }
}

// Lines of 79 characters with few distinct keys.
std::string textLines(int count) {
  std::mt19937 random(static_cast<unsigned>(count));
  std::string text;
  for (int k = 0; k < count; ++k) {
    std::string line(79, ' ');
    for (char& c : line) c = static_cast<char>('a' + random() % 3);
    text += line + "\n";
  }
  return text;
}

TEST_F(SortOptionsTest, ASmallMemoryGoesThroughWorkFilesAndGivesTheSameBytes) {
  // 30,000 lines stay in the engine, which pages through a work file past
  // its budget; 60,000 go to the stable sort's runs and their merge.
  for (const int count : {30'000, 60'000}) {
    dir.write("in.txt", textLines(count));
    const std::vector<std::string> run = {"-i", "in.txt", "-o", "out.txt", "-k", "3-4", "-r", "1-2"};
    ASSERT_EQ(sort(run).exitCode, 0);
    const std::string byDefault = dir.read("out.txt");
    std::vector<std::string> small = run;
    small.insert(small.end(), {"--memory", "256K"});
    const RunResult smallRun = sort(small);
    ASSERT_EQ(smallRun.exitCode, 0) << smallRun.err;
    EXPECT_TRUE(dir.read("out.txt") == byDefault) << count;

    // Written to standard output (a pipe), the sorted lines pass no file
    // size limit; only the small budget writes work files, which do.
    EXPECT_EQ(sortWithFileSizeLimit(run), 0) << count;
    EXPECT_EQ(sortWithFileSizeLimit(small), 10) << count;
  }
}

TEST_F(SortOptionsTest, AMemorySizeTooSmallTooLargeOrNoSizeIsRefusedBeforeAnyFileIsTouched) {
  dir.write("in.txt", "b\na\n");
  for (const std::string size : {"0", "255K", "100k", "", "abc", "64MB", "-1", "1.5G", "100000T",
                                 "99999999999999999999999G"}) {
    const RunResult result = sort({"-i", "in.txt", "-o", "out.txt", "--memory", size});
    EXPECT_EQ(result.exitCode, 2) << size;
    EXPECT_TRUE(result.err.starts_with("ZvSort: --memory: ")) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_FALSE(dir.exists("out.txt")) << size;
  }
  // Sizes in either case, a plain number in megabytes, the smallest taken.
  for (const std::string size : {"256K", "256k", "1m", "2", "1G", "1g"}) {
    const RunResult result = sort({"-i", "in.txt", "-o", "out.txt", "--memory", size});
    EXPECT_EQ(result.exitCode, 0) << size << ": " << result.err;
    EXPECT_EQ(dir.read("out.txt"), "a\r\nb\r\n");
  }
}

TEST_F(SortOptionsTest, SaveRefusesMemoryAndNumberKeysAndPrintShowsTheRecordAlone) {
  struct Case {
    std::vector<std::string> options;
    std::string refused;
  };
  const std::vector<Case> cases = {
      {{"-k", "1-2", "--memory", "16M"}, "--memory 16M"},
      {{"-S", "1G", "-k", "1-2"}, "--memory 1G"},
      {{"-k", "1-2", "--number-key", "3-9"}, "--number-key 3-9"},
      {{"--number-descending", "3-9", "--memory", "1M"}, "--number-descending 3-9"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--save", "saved.srt", "-i", "in.txt", "-o", "out.txt"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const RunResult result = sort(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ZvSort: --save: a directive file cannot hold " + c.refused +
                              "; run with the options instead (nothing was saved)\n");
    EXPECT_FALSE(dir.exists("saved.srt"));
  }
  // The default budget changes nothing, so it saves.
  const RunResult saved =
      sort({"--save", "saved.srt", "-i", "in.txt", "-o", "out.txt", "-k", "1-2", "-r", "3+4", "--memory", "64M"});
  EXPECT_EQ(saved.exitCode, 0) << saved.err;
  EXPECT_EQ(sort({"--print", "saved.srt"}).out,
            "ZvSort \\\n  --input in.txt \\\n  --output out.txt \\\n  --key 1-2 \\\n  --descending 3-6\n");
}

TEST_F(SortOptionsTest, OptionRunsWithoutTheNewOptionsGiveTheDirectiveRunsBytes) {
  // Up to 32,767 lines equal keys come out in the engine's own order, which
  // a stable sort would change.
  dir.write("in.txt", textLines(5'000));
  for (const std::vector<SortKey>& keys : std::vector<std::vector<SortKey>>{{asc(1, 1)}, {desc(2, 2), asc(1, 1)}, {}}) {
    const SortRecord record{"in.txt", "file.out", 80, keys};
    dir.write("run.srt", record.encode());
    const RunResult fromFile = sort({"run.srt"});
    std::vector<std::string> arguments = {"-i", "in.txt", "-o", "options.out"};
    for (const SortKey& key : keys)
      arguments.insert(arguments.end(), {key.ascending() ? "-k" : "-r",
                                         std::to_string(key.start) + "+" + std::to_string(key.length)});
    const RunResult fromOptions = sort(arguments);
    EXPECT_EQ(fromOptions.exitCode, fromFile.exitCode);
    EXPECT_EQ(fromOptions.err, fromFile.err);
    EXPECT_TRUE(dir.read("options.out") == dir.read("file.out")) << keys.size() << " keys";
    arguments.insert(arguments.end(), {"--memory", "64M"});
    EXPECT_EQ(sort(arguments).exitCode, 0);
    EXPECT_TRUE(dir.read("options.out") == dir.read("file.out")) << keys.size() << " keys, --memory 64M";
  }
}

TEST_F(SortOptionsTest, HelpTellsTheNumberReadingTheStableSortAndTheMemory) {
  // The help as one line, wherever it wraps.
  std::string help;
  for (const char c : sort({"--help"}).out)
    if (c != ' ' && c != '\n')
      help += c;
    else if (!help.empty() && help.back() != ' ')
      help += ' ';
  for (const std::string text : {"--number-key RANGE", "--number-descending RANGE", "--memory SIZE",
                                 "a trailing - as", "sorts before every number", "(a stable sort)", "64M by"})
    EXPECT_NE(help.find(text), std::string::npos) << text << "\n" << help;
}

}  // namespace
}  // namespace ledgra
