// Runs the built sort tool on inputs past 32,767 lines: the same bytes as
// `LC_ALL=C sort -s` with the same keys, and the hygiene of its work files
// while it merges.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/sort/sort_test_files.h"

namespace ledgra {
namespace {

using testing::asc;
using testing::desc;
using testing::namesIn;
using testing::programPath;
using testing::runProgram;
using testing::runSort;
using testing::sortRecord;
using testing::TempDir;


// Lines of up to `width` characters: a few characters that repeat often
// (so that many lines share a key), then random ones; every 97th is short.
std::string generatedLines(int count, size_t width, unsigned seed, const char* end) {
  std::mt19937 random(seed);
  std::string text;
  text.reserve(static_cast<size_t>(count) * (width + 2));
  for (int k = 0; k < count; ++k) {
    const size_t length = k % 97 == 0 ? random() % 6 : width;
    for (size_t c = 0; c < length; ++c)
      text += static_cast<char>(c < 3 ? 'a' + random() % 4 : c < 8 ? '0' + random() % 10 : 'A' + random() % 26);
    text += end;
  }
  return text;
}

// The GNU sort key for a column range: characters of the one field.
std::string sortKeyOption(const SortKey& key) {
  return "-k1." + std::to_string(key.start) + ",1." + std::to_string(key.start + key.length - 1) +
         (key.ascending() ? "" : "r");
}

std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

bool haveSort() { return std::filesystem::exists("/usr/bin/sort"); }

// Sorts `lines` generated lines on `keys` with ZvSort and with GNU sort -s
// and expects the same bytes (line ends aside).
void expectSameBytesAsStableSort(int lines, const std::vector<SortKey>& keys) {
  TempDir dir;
  dir.write("in.txt", generatedLines(lines, 79, static_cast<unsigned>(lines) + keys.size(), "\n"));
  const auto ours = runSort(dir, sortRecord(dir, keys), {.workingDirectory = dir.path().string()});
  ASSERT_EQ(ours.exitCode, 0) << ours.out << ours.err;
  std::vector<std::string> arguments = {"-c", "LC_ALL=C exec /usr/bin/sort -s -t '|'"};
  for (const SortKey& key : keys) arguments[1] += " " + sortKeyOption(key);
  arguments[1] += " in.txt > theirs.txt";
  ASSERT_EQ(runProgram("/bin/sh", arguments, {.workingDirectory = dir.path().string()}).exitCode, 0);
  EXPECT_TRUE(withoutCarriageReturns(dir.read("out.txt")) == dir.read("theirs.txt"))
      << lines << " lines, first key " << sortKeyOption(keys[0]);
}

TEST(SortLargeProgram, SameBytesAsStableSortAt100000Lines) {
  if (!haveSort()) GTEST_SKIP() << "no /usr/bin/sort";
  expectSameBytesAsStableSort(100'000, {asc(1, 10)});
  expectSameBytesAsStableSort(100'000, {desc(2, 2), asc(4, 5)});
  expectSameBytesAsStableSort(100'000, {desc(1, 3)});
}

// Past the memory of the sort: sorted runs in a work file, merged.
TEST(SortLargeProgram, SameBytesAsStableSortAt1000000Lines) {
  if (!haveSort()) GTEST_SKIP() << "no /usr/bin/sort";
  expectSameBytesAsStableSort(1'000'000, {asc(1, 4), desc(6, 3)});
}

bool holdsRemovedFileIn(pid_t pid, const std::string& folder) {
  for (const std::string& target : testing::openFiles(pid))
    if (target.rfind(folder, 0) == 0 && target.find("(deleted)") != std::string::npos) return true;
  return false;
}

TEST(SortLargeProgram, TerminatedWhileMergingLeavesNothing) {
  // More than the memory of the sort holds: sorted runs in a work file in
  // $TMPDIR, merged into an output that is a pipe nobody reads, so the
  // merge waits with its work file open.
  TempDir dir, work;
  dir.write("in.txt", generatedLines(1'000'000, 79, 3, "\r\n"));
  ASSERT_EQ(::mkfifo(dir.file("out.txt").c_str(), 0600), 0);
  dir.write("sort.srt", sortRecord(dir, {asc(1, 10)}).encode());
  ::setenv("TMPDIR", work.path().c_str(), 1);
  testing::ChildProcess sort(programPath("ZvSort"), {dir.file("sort.srt")}, dir.path().string());
  ::unsetenv("TMPDIR");
  const int pipe = ::open(dir.file("out.txt").c_str(), O_RDONLY);
  ASSERT_GE(pipe, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  char first = 0;
  ASSERT_EQ(::read(pipe, &first, 1), 1);  // the merge has begun
  while (!holdsRemovedFileIn(sort.pid(), work.path().string()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(holdsRemovedFileIn(sort.pid(), work.path().string()));
  ::kill(sort.pid(), SIGTERM);
  EXPECT_EQ(sort.wait(), 128 + SIGTERM);
  ::close(pipe);
  EXPECT_TRUE(std::filesystem::is_empty(work.path()));
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"in.txt", "out.txt", "sort.srt"}));
}

TEST(SortLargeProgram, FullDiskIsTheErrorReport) {
  TempDir dir;
  dir.write("in.txt", generatedLines(40'000, 40, 4, "\r\n"));
  SortRecord record = sortRecord(dir, {asc(1, 10)});
  record.outputFile = "/dev/full";
  const auto result = runSort(dir, record);
  EXPECT_EQ(result.exitCode, 101);
  EXPECT_NE(result.err.find("Runtime error 101"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace ledgra
