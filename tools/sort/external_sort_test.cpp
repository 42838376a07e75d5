/*
 * Runs whole sorts and compares their output with a reference made by std::stable_sort, so that
 * both the order and the input order of equal lines are checked. Small memory budgets force runs
 * and merge passes, and work files held by a test double count calls and fail on demand. The last
 * test uses a real folder shared by two sorts at once.
 */
#include "tools/sort/external_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/memory_work_files.h"

namespace ledgra {
namespace {

using testing::MemoryWorkFiles;
using Lines = std::vector<std::string>;

constexpr SortKey asc(uint8_t start, uint8_t length) { return {SortKey::kAscending, start, length}; }
constexpr SortKey desc(uint8_t start, uint8_t length) { return {SortKey::kDescending, start, length}; }

// Lines with a two-letter key from a small alphabet, so that thousands
// share each key, and their input number behind it; some are short.
Lines keyedLines(int count, unsigned seed) {
  // A fixed seed gives the same lines in each run, so a failure can be repeated.
  std::mt19937 random(seed);
  Lines lines;
  for (int k = 0; k < count; ++k) {
    // 3 x 4 letters make 12 keys, about 5,000 lines a key at 60,000 lines. The input number behind
    // the key makes nearly all lines distinct, so equal keys in the wrong order show up in the
    // comparison.
    std::string line{static_cast<char>('a' + random() % 3), static_cast<char>('a' + random() % 4)};
    if (random() % 50 == 0) line.resize(random() % 2);  // a key past the end of the line
    else line += " " + std::to_string(k) + std::string(random() % 60, 'x');
    lines.push_back(line);
  }
  return lines;
}

struct Outcome {
  SortResult result;
  Lines output;
};

// Feeds, finishes and drains one sort. After a refused line finish() returns the failure that
// add() met, and next() then gives nothing. The sort is destroyed on return, so callers can check
// afterwards that its work file is closed.
Outcome sortLines(const Lines& lines, const LineOrder& order, SortToolSettings settings, WorkFileSystem& files) {
  ExternalSort sort(order, settings, files);
  for (const std::string& line : lines)
    if (!sort.add(line)) break;
  Outcome outcome{sort.finish(), {}};
  std::string_view line;
  while (sort.next(line)) outcome.output.emplace_back(line);
  // A read can fail while lines are being handed out, after finish() returned SortOk. next() then
  // returns false just as at the end, and only result() tells the two apart.
  if (outcome.result == SortOk) outcome.result = sort.result();
  return outcome;
}

// Uses the same LineOrder as the sort under test, so it checks the sorting and merging but not the
// order itself.
Lines stableReference(Lines lines, const LineOrder& order) {
  std::stable_sort(lines.begin(), lines.end(),
                   [&](const std::string& a, const std::string& b) { return order.before(a, b); });
  return lines;
}

TEST(ExternalSort, StableThroughRunsAndMergePasses) {
  const Lines lines = keyedLines(60'000, 3);
  // Each of the two batches gets half the budget, and the fan-in is that half divided by 64 KiB,
  // but at least 2. A budget of 2 MiB thus merges up to 16 runs at once, while 256 KiB, unless
  // raised to the smallest budget, merges only pairs and needs passes.
  const struct {
    const char* name;
    std::vector<SortKey> keys;
    size_t budget;
    unsigned threads;
    bool usesWorkFile;
  } cases[] = {
      {"in memory, one thread", {asc(1, 2)}, size_t{64} << 20, 1, false},
      {"in memory, parts on four threads", {asc(1, 2)}, size_t{64} << 20, 4, false},
      {"runs in one merge", {asc(1, 2)}, size_t{2} << 20, 4, true},
      {"runs merged in passes", {asc(1, 2)}, size_t{256} << 10, 2, true},
      {"descending", {desc(1, 2)}, size_t{256} << 10, 3, true},
      {"two keys, mixed directions", {desc(1, 1), asc(2, 1)}, size_t{1} << 20, 2, true},
      {"no keys: input order", {}, size_t{256} << 10, 2, true},
  };
  for (const auto& c : cases) {
    const LineOrder order(c.keys);
    MemoryWorkFiles files;
    const Outcome outcome = sortLines(lines, order, {.memoryBudget = c.budget, .threads = c.threads}, files);
    EXPECT_EQ(outcome.result, SortOk) << c.name;
    EXPECT_EQ(outcome.output, stableReference(lines, order)) << c.name;
    // One work file is enough for any number of runs, since merge passes append their output
    // behind the runs they read.
    EXPECT_EQ(files.created, c.usesWorkFile ? 1 : 0) << c.name;
    EXPECT_EQ(files.open, 0) << c.name;
  }
}

TEST(ExternalSort, LongLinesAndEmptyLines) {
  // Lines of every length up to a 300-character one cross the buffers of the
  // runs at every place.
  std::mt19937 random(8);
  // A line repeats a single letter, so lines with equal keys differ in length, and a misplaced one
  // is noticed by its size.
  Lines lines;
  for (int k = 0; k < 20'000; ++k) lines.push_back(std::string(random() % 301, static_cast<char>('a' + random() % 26)));
  const LineOrder order({asc(1, 3)});
  MemoryWorkFiles files;
  const Outcome outcome = sortLines(lines, order, {.memoryBudget = size_t{256} << 10, .threads = 2}, files);
  EXPECT_EQ(outcome.result, SortOk);
  EXPECT_EQ(outcome.output, stableReference(lines, order));
}

TEST(ExternalSort, WorkFileFailuresEndTheSort) {
  const Lines lines = keyedLines(40'000, 5);
  const LineOrder order({asc(1, 2)});
  const SortToolSettings small{.memoryBudget = size_t{256} << 10, .threads = 2};
  // How many writes and reads the whole sort makes.
  MemoryWorkFiles counting;
  // This first sort measures where the last write and the late reads fall. The numbers carry over
  // to the failing sorts because each uses the same lines and settings, and spill() waits for one
  // batch to be written before it starts the next.
  ASSERT_EQ(sortLines(lines, order, small, counting).result, SortOk);
  ASSERT_GT(counting.writes, 4);
  ASSERT_GT(counting.reads, 4);
  // A 0 leaves that kind of failure out; other numbers pick the call that fails.
  const struct {
    const char* name;
    bool failCreate;
    int failWriteAt;
    int failReadAt;
    SortResult expected;
  } cases[] = {
      {"work file not created", true, 0, 0, SortCreateError},
      {"first run write", false, 1, 0, SortWriteError},
      {"last write: the disk full in a merge pass", false, counting.writes, 0, SortWriteError},
      {"a read of the merge", false, 0, counting.reads - 1, SortReadError},
  };
  for (const auto& c : cases) {
    MemoryWorkFiles files;
    files.failCreate = c.failCreate;
    files.failWriteAt = c.failWriteAt;
    files.failReadAt = c.failReadAt;
    const Outcome outcome = sortLines(lines, order, small, files);
    EXPECT_EQ(outcome.result, c.expected) << c.name;
    // Lines handed out before a read failure are kept, so the output need not be empty, only
    // incomplete.
    EXPECT_LT(outcome.output.size(), lines.size()) << c.name;
    EXPECT_EQ(files.open, 0) << c.name;
  }
}

TEST(ExternalSort, NumberKeysSortAsNumbersNonNumbersFirstInInputOrder) {
  // Values in hundredths written as ledgers write them, with texts that are
  // not numbers among them; the reference orders by the value itself.
  std::mt19937 random(12);
  // Keeps the value beside its text, so the reference never has to parse a number and stays
  // independent of LineOrder.
  struct Value {
    bool number;
    long hundredths;
    std::string text;
  };
  std::vector<Value> values;
  const char* notNumbers[] = {"", "   ", "n/a", "12a", "--5", "."};
  for (int k = 0; k < 50'000; ++k) {
    if (random() % 10 == 0) {
      values.push_back({false, 0, notNumbers[random() % 6]});
      continue;
    }
    // From -100,000 to 100,000 hundredths, that is -1000.00 to 1000.00. The longest text,
    // "-1000.00", has 8 characters and fits the 12-column key.
    const long hundredths = static_cast<long>(random() % 200'001) - 100'000;
    const long magnitude = hundredths < 0 ? -hundredths : hundredths;
    // The extra "0" keeps two decimals: 1205 gives "12" + "." + "0" + "5", or "12.05".
    std::string text = std::to_string(magnitude / 100) + "." + (magnitude % 100 < 10 ? "0" : "") +
                       std::to_string(magnitude % 100);
    // The minus may stand before or after the digits; "-12.05" and "12.05-" are equal keys and
    // must stay in input order.
    if (hundredths < 0) text = random() % 2 ? "-" + text : text + "-";
    else if (random() % 3 == 0) text = "+" + text;
    values.push_back({true, hundredths, text});
  }
  Lines lines;
  for (size_t k = 0; k < values.size(); ++k) {
    std::string field = values[k].text;
    // Right-aligns the text in the 12 key columns; an empty text becomes 12 blanks. The number
    // after "#" lies outside the key and shows the input order.
    field.insert(0, 12 - std::min<size_t>(field.size(), 12), ' ');
    lines.push_back(field + " #" + std::to_string(k));
  }
  for (const bool ascending : {true, false}) {
    std::vector<size_t> expected(values.size());
    for (size_t k = 0; k < expected.size(); ++k) expected[k] = k;
    std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
      const Value& x = values[a];
      const Value& y = values[b];
      // Not reversed for descending keys: texts that are not numbers come first in both
      // directions.
      if (x.number != y.number) return !x.number;
      // Two such texts count as equal, whatever they say, so the stable sort leaves them in input
      // order.
      if (!x.number) return false;
      return ascending ? x.hundredths < y.hundredths : x.hundredths > y.hundredths;
    });
    Lines expectedLines;
    for (size_t k : expected) expectedLines.push_back(lines[k]);
    const LineOrder order({ascending ? asc(1, 12) : desc(1, 12)}, {SortKeyKind::number});
    MemoryWorkFiles files;
    const Outcome outcome = sortLines(lines, order, {.memoryBudget = size_t{512} << 10, .threads = 2}, files);
    EXPECT_EQ(outcome.result, SortOk);
    EXPECT_EQ(outcome.output, expectedLines) << (ascending ? "ascending" : "descending");
  }
}

TEST(ExternalSort, TwoSortsInOneFolderAtOnce) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ledgra-sorts-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so it needs the string's own writable
  // buffer.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  // Both ways of keeping work files are tried, as sorts with named files could clash in one
  // folder.
  for (const bool unnamed : {true, false}) {
    DirectoryWorkFiles files(folder.string(), unnamed);
    const LineOrder order({asc(1, 2)});
    const Lines first = keyedLines(30'000, 21), second = keyedLines(30'000, 22);
    Outcome outcomes[2];
    // Both sorts share the order and the work file system; each thread writes only its own
    // outcome, and these are read after the join.
    std::thread other([&] { outcomes[1] = sortLines(second, order, {.memoryBudget = size_t{256} << 10}, files); });
    outcomes[0] = sortLines(first, order, {.memoryBudget = size_t{256} << 10}, files);
    other.join();
    EXPECT_EQ(outcomes[0].output, stableReference(first, order)) << unnamed;
    EXPECT_EQ(outcomes[1].output, stableReference(second, order)) << unnamed;
    // `files` still exists here, so the folder must be emptied by the end of the sorts themselves.
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << unnamed;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ledgra
