// Runs the built sort tool on real files and compares bytes.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/sort/sort_test_files.h"
#include "tests/support/straight_quicksort.h"

namespace ledgra {
namespace {

using testing::asc;
using testing::desc;
using testing::joinLines;
using testing::namesIn;
using testing::kAscending;
using testing::programPath;
using testing::runProgram;
using testing::runSort;
using testing::sortRecord;
using testing::TempDir;


// `count` distinct lines in random order: a number that keeps them apart,
// padded to `width` characters.
std::vector<std::string> distinctLines(int count, size_t width, unsigned seed) {
  std::vector<std::string> lines;
  for (int k = 0; k < count; ++k) {
    // The product scatters the leading numbers so that input order says nothing about sorted
    // order, and the appended k keeps lines distinct. For k = 13, 102947 % 100003 gives "2944-13".
    std::string line = std::to_string(k * 7919 % 100'003) + "-" + std::to_string(k);
    // resize cuts as well as pads, so `width` must cover the number and k, or lines could lose
    // what tells them apart. The longest prefix for k up to 32,766 has 11 characters, and the
    // callers ask for 30 or more.
    line.resize(width, static_cast<char>('a' + k % 26));
    lines.push_back(line);
  }
  // A fixed seed repeats the same shuffle on each run with the same standard library, so a failure
  // can be reproduced.
  std::shuffle(lines.begin(), lines.end(), std::mt19937(seed));
  return lines;
}

// Every input is sorted in a directory of its own and compared byte for byte. The expected texts
// end each line with CR LF whatever line ends the input used, and an empty input comes out as one
// empty line.
TEST(SortProgram, LinesInKeyOrder) {
  // The letter changes after character 255, so a line cut at 255 would lose all its r's and fail
  // the comparison.
  const std::string line300 = std::string(255, 'q') + std::string(45, 'r');
  const struct {
    const char* name;
    std::vector<SortKey> keys;
    // A record size of n holds lines of up to n - 1 characters: 80 takes the line of 79, 301 the
    // line of 300 and 2 a line of one.
    int16_t recordSize;
    std::string input;
    std::string expected;
  } cases[] = {
      {"one key", {asc(1, 5)}, 80, "pear\r\napple\r\nfig\r\n", "apple\r\nfig\r\npear\r\n"},
      {"mixed directions", {asc(1, 1), desc(3, 2)}, 80, "a 10\r\nb 05\r\na 30\r\nb 20\r\na 20\r\n",
       "a 30\r\na 20\r\na 10\r\nb 20\r\nb 05\r\n"},
      {"key beyond a short line, ascending", {asc(5, 3)}, 80, "abcdxyz\r\nab\r\nabcdaaa\r\n",
       "ab\r\nabcdaaa\r\nabcdxyz\r\n"},
      {"key beyond a short line, descending", {desc(5, 3)}, 80, "abcdxyz\r\nab\r\nabcdaaa\r\n",
       "abcdxyz\r\nabcdaaa\r\nab\r\n"},
      {"the first key decides", {desc(1, 1), asc(2, 1)}, 80, "az\r\nba\r\nbz\r\naa\r\n", "ba\r\nbz\r\naa\r\naz\r\n"},
      {"unsigned characters", {asc(1, 3)}, 80, "\xe9t\xe9\r\nzoo\r\n", "zoo\r\n\xe9t\xe9\r\n"},
      // No keys: the fixed order the quicksort leaves, not the input order.
      {"no keys", {}, 80, "1\r\n2\r\n3\r\n4\r\n5\r\n", "4\r\n5\r\n3\r\n1\r\n2\r\n"},
      {"empty input file", {asc(1, 5)}, 80, "", "\r\n"},
      {"empty lines", {asc(1, 1)}, 80, "b\r\n\r\n\r\na", "\r\n\r\na\r\nb\r\n"},
      {"unix and bare line ends", {asc(1, 1)}, 80, "c\nb\ra", "a\r\nb\r\nc\r\n"},
      {"ctrl-z ends the input", {asc(1, 1)}, 80, "b\r\na\r\n\x1azzz\r\n", "a\r\nb\r\n"},
      {"79 characters in the shell's record size", {asc(1, 1)}, 80, std::string(79, 'x') + "\r\nw",
       "w\r\n" + std::string(79, 'x') + "\r\n"},
      {"smallest record size", {asc(1, 1)}, 2, "b\r\na\r\n\r\n", "\r\na\r\nb\r\n"},
      {"a 300-character line kept whole", {asc(1, 1)}, 301, "s\r\n" + line300 + "\r\na",
       "a\r\n" + line300 + "\r\ns\r\n"},
      {"lines of 311 and 5,000 characters kept whole", {asc(1, 1)}, 5001,
       "s\r\n" + std::string(5000, 'r') + "\r\n" + std::string(311, 'p') + "\na",
       "a\r\n" + std::string(311, 'p') + "\r\n" + std::string(5000, 'r') + "\r\ns\r\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("in.txt", c.input);
    const auto result = runSort(dir, sortRecord(dir, c.keys, c.recordSize));
    EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.out << result.err;
    EXPECT_EQ(dir.read("out.txt"), c.expected) << c.name;
    // Each stage adds its word to standard output as it is reached, so this text also shows that
    // reading, sorting and writing all took place, in that order.
    EXPECT_EQ(result.out, "reading, sorting, writing " + dir.file("out.txt") + "... \n") << c.name;
  }
}

TEST(SortProgram, RecordSizeBelowTwoReadsNothing) {
  // The values run from just below the smallest legal size, 2, down to the lowest int16_t, so zero
  // and negative sizes are covered too.
  for (int16_t recordSize : {1, 0, -1, -32768}) {
    TempDir dir;
    // An output file with known content shows whether the refused sort touched it: a truncated or
    // rewritten file would no longer read "keep".
    dir.write("out.txt", "keep");
    SortRecord record = sortRecord(dir, {asc(1, 3)}, recordSize);
    record.inputFile = dir.file("missing.txt");  // reading it would be error 2
    const auto result = runSort(dir, record);
    EXPECT_EQ(result.exitCode, 8) << recordSize;
    // There is no "reading, " before the bell character, which places the size check ahead of the
    // first stage.
    EXPECT_EQ(result.out, "\aSort failed.\nIllegal item length. item length must be >= 2.\n") << recordSize;
    EXPECT_EQ(result.err, "ZvSort: the sort of " + record.inputFile +
                              " failed (result 8): Illegal item length. item length must be >= 2.\n")
        << recordSize;
    EXPECT_EQ(dir.read("out.txt"), "keep") << recordSize;
  }
}

TEST(SortProgram, LineLongerThanTheRecordHoldsFailsBeforeOutput) {
  const struct {
    int16_t recordSize;
    std::string input;
    std::string message;
    std::string err;  // "in.txt" stands for the input's full name
  } cases[] = {
      {80, "a\r\nb\r\n" + std::string(80, 'x') + "\r\nc\r\n", "Line 3 has 80 characters; a record size of 81 or more holds it.",
       "line 3 of in.txt has 80 characters, more than a record size of 80 holds; nothing was written\n"},
      {2, "ab\r\n", "Line 1 has 2 characters; a record size of 3 or more holds it.",
       "line 1 of in.txt has 2 characters, more than a record size of 2 holds; nothing was written\n"},
      {100, std::string(300, 'y'), "Line 1 has 300 characters; a record size of 301 or more holds it.",
       "line 1 of in.txt has 300 characters, more than a record size of 100 holds; nothing was written\n"},
      {256, "s\r\n" + std::string(5000, 'y'), "Line 2 has 5000 characters; a record size of 5001 or more holds it.",
       "line 2 of in.txt has 5000 characters, more than a record size of 256 holds; nothing was written\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("in.txt", c.input);
    dir.write("out.txt", "keep");
    const auto result = runSort(dir, sortRecord(dir, {asc(1, 1)}, c.recordSize));
    EXPECT_EQ(result.exitCode, 1) << c.message;
    // The output stops after "reading, ", so the long line is found while reading and neither the
    // sort nor the writing has begun.
    EXPECT_EQ(result.out, "reading, \aSort failed.\n" + c.message + "\n");
    std::string err = "ZvSort: " + c.err;
    // The directory's name is known only now, so the six characters of "in.txt" in the table's
    // text are swapped for the full path.
    err.replace(err.find("in.txt"), 6, dir.file("in.txt"));
    EXPECT_EQ(result.err, err);
    EXPECT_EQ(dir.read("out.txt"), "keep") << c.message;
  }
}

// With no input name the reading and sorting stages are left out of the progress text, yet the
// output file is still created, with nothing in it.
TEST(SortProgram, EmptyInputNameReadsNothing) {
  TempDir dir;
  SortRecord record = sortRecord(dir, {asc(1, 3)});
  record.inputFile.clear();
  const auto toFile = runSort(dir, record);
  EXPECT_EQ(toFile.exitCode, 0);
  EXPECT_EQ(toFile.out, "writing " + dir.file("out.txt") + "... \n");
  // Existence is checked separately because TempDir::read returns "" for a missing file as well as
  // for an empty one.
  EXPECT_TRUE(dir.exists("out.txt"));
  EXPECT_EQ(dir.read("out.txt"), "");

  record.outputFile = "CON";
  // Standard input is given a line here so that a sort that fell back to it would show the line in
  // its output.
  const auto toConsole = runSort(dir, record, {.input = "not read\n"});
  EXPECT_EQ(toConsole.exitCode, 0);
  EXPECT_EQ(toConsole.out, "");  // the screen is cleared only on a terminal
}

// The comparison with the console name is case-sensitive: "CON" sends the lines to standard
// output, while "con" is an ordinary relative file name.
TEST(SortProgram, ConIsStandardOutputButConIsAFile) {
  TempDir dir;
  dir.write("in.txt", "b\r\na\r\n");
  SortRecord record = sortRecord(dir, {asc(1, 1)});
  record.outputFile = "CON";
  const auto console = runSort(dir, record);
  EXPECT_EQ(console.exitCode, 0);
  EXPECT_EQ(console.out, "a\r\nb\r\n");  // only data: the progress goes to standard error
  EXPECT_EQ(console.err, "reading, sorting, \n");
  // The exact set of names proves that no file called CON was created beside the input.
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"in.txt", "sort.srt"}));

  record.outputFile = "con";
  // The relative name "con" is resolved against the working directory, which is set to `dir` so
  // that the file can be read back from there.
  const auto file = runSort(dir, record, {.workingDirectory = dir.path().string()});
  EXPECT_EQ(file.exitCode, 0);
  EXPECT_EQ(file.out, "reading, sorting, writing con... \n");
  EXPECT_EQ(dir.read("con"), "a\r\nb\r\n");
}

TEST(SortProgram, ThroughTheWorkFileUpTo32767Lines) {
  TempDir dir;
  std::vector<std::string> lines = distinctLines(32'767, 60, 1);
  dir.write("in.txt", joinLines(lines));
  const SortRecord record = sortRecord(dir, {kAscending});
  // The work file is made in the working directory, so running inside `dir` lets the check of its
  // file names catch one left behind.
  const auto result = runSort(dir, record, {.workingDirectory = dir.path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  // The lines are distinct and the key covers all 60 characters, so there is just one right order
  // and a plain std::sort can supply it.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(dir.read("out.txt"), joinLines(lines));
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"in.txt", "out.txt", "sort.srt"}));

  // Where no file can be created, the same sort needs its work file and
  // fails; what fits in memory still sorts there.
  std::filesystem::remove(dir.file("out.txt"));
  // Only the working directory changes. The input and output names are full paths into `dir`, so
  // the failure comes from the work file and not from them.
  const auto noWorkFile = runSort(dir, record, {.workingDirectory = "/proc"});
  EXPECT_EQ(noWorkFile.exitCode, 12);
  EXPECT_EQ(noWorkFile.out,
            "reading, sorting, \aSort failed.\nFile creation error. The directory may be full or\n"
            "non-existing directory.\n");
  EXPECT_FALSE(dir.exists("out.txt"));
  // 11 * 812 keeps the first 8,932 lines. They were sorted above, so the input is already in order
  // and the expected output equals it.
  lines.resize(11 * 812);  // the eleven pages in memory of 80-byte items
  dir.write("in.txt", joinLines(lines));
  EXPECT_EQ(runSort(dir, record, {.workingDirectory = "/proc"}).exitCode, 0);
  EXPECT_EQ(dir.read("out.txt"), joinLines(lines));
}

// 32,768 lines is one more than the largest int16_t, and from there on lines with equal keys keep
// their input order. EqualKeysComeOutAsTheQuicksortLeavesThem covers the other side of that
// boundary, where they need not.
TEST(SortProgram, PastLine32767TheSortIsStable) {
  // Two-letter keys from a small alphabet: equal keys keep their input order.
  std::mt19937 random(6);
  std::vector<std::string> lines;
  // Three first letters and four second letters give 12 keys, so about 2,700 lines share each one.
  // The number after the space records the input position and makes any swap of equal keys
  // visible.
  for (int k = 0; k < 32'768; ++k)
    lines.push_back(std::string{static_cast<char>('a' + random() % 3), static_cast<char>('a' + random() % 4)} + " " +
                    std::to_string(k));
  TempDir dir;
  dir.write("in.txt", joinLines(lines));
  const auto result = runSort(dir, sortRecord(dir, {desc(1, 2)}), {.workingDirectory = dir.path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "reading, sorting, writing " + dir.file("out.txt") + "... \n");
  // The comparison looks at the two key letters only. Using > puts higher keys first while
  // stable_sort still leaves ties in input order; reversing an ascending result would turn the
  // ties round as well.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return a.compare(0, 2, b, 0, 2) > 0; });
  EXPECT_EQ(dir.read("out.txt"), joinLines(lines));
  // The longer sort must also leave nothing in its working directory beyond the files listed.
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"in.txt", "out.txt", "sort.srt"}));
}

TEST(SortProgram, PastLine32767LinesAtTheRecordSize) {
  // Lines of 29 characters in items of 30 bytes sort; one of 30 is refused
  // with its number, and the output stays as it was.
  std::vector<std::string> lines;
  for (int k = 0; k < 40'000; ++k) {
    // 7919 and 40,009 have no common factor and k stays below 40,009, so no leading number
    // repeats. The padding letters after it cannot make two lines equal.
    std::string line = std::to_string(k * 7919 % 40'009);
    line.resize(29, static_cast<char>('a' + k % 26));
    lines.push_back(line);
  }
  TempDir dir;
  dir.write("in.txt", joinLines(lines));
  const auto fitting = runSort(dir, sortRecord(dir, {asc(1, 29)}, 30), {.workingDirectory = dir.path().string()});
  EXPECT_EQ(fitting.exitCode, 0) << fitting.err;
  std::vector<std::string> sorted = lines;
  // The key spans all 29 characters, so comparing whole strings gives the same order as comparing
  // keys.
  std::stable_sort(sorted.begin(), sorted.end());
  EXPECT_EQ(dir.read("out.txt"), joinLines(sorted));

  dir.write("out.txt", "keep");
  lines[35'000] += "!";
  dir.write("in.txt", joinLines(lines));
  const auto refused = runSort(dir, sortRecord(dir, {asc(1, 29)}, 30), {.workingDirectory = dir.path().string()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "reading, \aSort failed.\nLine 35001 has 30 characters; a record size of 31 or more holds it.\n");
  EXPECT_EQ(dir.read("out.txt"), "keep");
}

// Below 32,768 lines the order of equal keys is the one the quicksort produces, which is fixed but
// not the input order. The expected lines therefore come from testing::straightQuicksort and not
// from std::stable_sort.
TEST(SortProgram, EqualKeysComeOutAsTheQuicksortLeavesThem) {
  // Two-letter keys from a small alphabet: thousands of lines share each key.
  std::mt19937 random(4);
  std::vector<std::string> lines;
  for (int k = 0; k < 32'767; ++k)
    lines.push_back(std::string{static_cast<char>('a' + random() % 3), static_cast<char>('a' + random() % 4)} + " " +
                    std::to_string(k));
  // Both comparisons ignore the number after the key, so lines with the same letters count as
  // equal and their final places depend on the quicksort's exchanges alone.
  const auto keyLess = [](const std::string& a, const std::string& b) { return a.compare(0, 2, b, 0, 2) < 0; };
  const auto keyGreater = [](const std::string& a, const std::string& b) { return a.compare(0, 2, b, 0, 2) > 0; };
  const struct {
    SortKey key;
    int16_t recordSize;
    std::vector<std::string> expected;
  } cases[] = {
      {asc(1, 2), 80, testing::straightQuicksort(lines, keyLess)},
      {asc(1, 2), 256, testing::straightQuicksort(lines, keyLess)},
      {desc(1, 2), 80, testing::straightQuicksort(lines, keyGreater)},
  };
  TempDir dir;
  dir.write("in.txt", joinLines(lines));
  for (const auto& c : cases) {
    const auto result = runSort(dir, sortRecord(dir, {c.key}, c.recordSize));
    EXPECT_EQ(result.exitCode, 0) << c.recordSize;
    EXPECT_EQ(dir.read("out.txt"), joinLines(c.expected)) << c.recordSize;
  }
}

TEST(SortProgram, ConcurrentSortsInOneDirectory) {
  TempDir dir;
  std::vector<std::vector<std::string>> inputs;
  // ChildProcess can be neither copied nor moved, so the vector holds pointers to them.
  std::vector<std::unique_ptr<testing::ChildProcess>> sorts;
  for (int k = 0; k < 2; ++k) {
    const std::string n = std::to_string(k);
    // The two inputs differ in width, 40 and 60, and in seed, 10 and 11, so lines that strayed
    // from one sort into the other would spoil the comparison.
    inputs.push_back(distinctLines(32'767, 40 + 20 * static_cast<size_t>(k), 10 + static_cast<unsigned>(k)));
    dir.write("in" + n, joinLines(inputs.back()));
    // The names are relative and both sorts run in `dir`, so they also make their work files in
    // the same place.
    dir.write("sort" + n, SortRecord{"in" + n, "out" + n, 80, {kAscending}}.encode());
  }
  // Both sorts are started before either is waited for, which lets them overlap.
  for (int k = 0; k < 2; ++k)
    sorts.push_back(std::make_unique<testing::ChildProcess>(programPath("ZvSort"),
                                                            std::vector<std::string>{"sort" + std::to_string(k)},
                                                            dir.path().string()));
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(sorts[static_cast<size_t>(k)]->wait(), 0);
    std::sort(inputs[static_cast<size_t>(k)].begin(), inputs[static_cast<size_t>(k)].end());
    EXPECT_EQ(dir.read("out" + std::to_string(k)), joinLines(inputs[static_cast<size_t>(k)])) << k;
  }
  // Neither sort may leave a work file, whichever of them ends first.
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"in0", "in1", "out0", "out1", "sort0", "sort1"}));
}

// True once the process holds a removed file of `dir` open: its work file.
bool holdsWorkFile(pid_t pid, const TempDir& dir) {
  // On Linux the /proc link of an open file that has been removed ends in "(deleted)". The rfind
  // from position 0 tests that the path starts with the directory's name, which leaves out removed
  // files elsewhere.
  for (const std::string& target : testing::openFiles(pid))
    if (target.rfind(dir.path().string(), 0) == 0 && target.find("(deleted)") != std::string::npos) return true;
  return false;
}

TEST(SortProgram, InterruptedSortLeavesNoWorkFile) {
  // SIGKILL cannot be caught, so no cleanup code runs for it. The directory stays clean only
  // because the work file has already lost its name while it is open.
  for (int signal : {SIGTERM, SIGINT, SIGKILL}) {
    TempDir dir;
    // The fifo and the directive have to exist before the child starts, as it opens both by name.
    ASSERT_EQ(::mkfifo(dir.file("in.txt").c_str(), 0600), 0);
    dir.write("sort.srt", sortRecord(dir, {kAscending}).encode());
    testing::ChildProcess sort(programPath("ZvSort"), {dir.file("sort.srt")}, dir.path().string());
    // More lines than the pages in memory hold, and the input kept open: the
    // sort waits for more with its work file in use.
    const int fifo = ::open(dir.file("in.txt").c_str(), O_WRONLY);
    // Opening a fifo for writing waits for a reader, so from here on the sort has its input open.
    ASSERT_GE(fifo, 0);
    // 12,000 lines are more than the 8,932 items of 80 bytes that fit in memory, so the sort has
    // to turn to its work file before the input ends.
    const std::string text = joinLines(distinctLines(12'000, 30, 2));
    ASSERT_EQ(::write(fifo, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // The sort reaches its work file at a time of its own, so the test polls for it and gives up
    // after 20 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!holdsWorkFile(sort.pid(), dir) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(holdsWorkFile(sort.pid(), dir)) << signal;
    ::kill(sort.pid(), signal);
    // The signal shows in the exit code, for example 128 + 15 = 143 for SIGTERM.
    EXPECT_EQ(sort.wait(), 128 + signal);
    ::close(fifo);
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"in.txt", "sort.srt"})) << signal;
  }
}

// Writing through a symbolic link must change the file it points to. Replacing out.txt itself
// would turn the link into a plain file and leave target.txt with its old content.
TEST(SortProgram, AnOutputReplacedKeepsItsLinkAndPermissions) {
  TempDir dir;
  dir.write("in.txt", "b\r\na\r\n");
  dir.write("target.txt", "old");
  // Owner read and write only is narrower than the usual mode of a new file, so a target recreated
  // with default permissions would normally be noticed.
  std::filesystem::permissions(dir.file("target.txt"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("target.txt", dir.file("out.txt"));
  const auto result = runSort(dir, sortRecord(dir, {asc(1, 1)}));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("out.txt")));
  EXPECT_EQ(dir.read("target.txt"), "a\r\nb\r\n");
  EXPECT_EQ(std::filesystem::status(dir.file("target.txt")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The exact set also rules out a temporary file left over from the replacement.
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"in.txt", "out.txt", "sort.srt", "target.txt"}));
}

// The sort's own file problems; those of every tool's frame (the banner, a
// missing or short directive file, a count above 50, a missing input) are
// in the frame table.
TEST(SortProgram, FileProblems) {
  TempDir dir;
  dir.write("in.txt", "b\r\na\r\n");
  const SortRecord good = sortRecord(dir, {asc(1, 1)});
  SortRecord badOutput = good;
  badOutput.outputFile = dir.file("no-such-dir/out.txt");
  // The encoded bytes are turned into a string so that a case can append to them, as "trailing"
  // does.
  const auto encoded = [](const SortRecord& record) {
    const auto b = record.encode();
    return std::string(b.begin(), b.end());
  };
  const struct {
    const char* name;
    std::string directive;
    int exitCode;
    std::string out;
    std::string err;
  } cases[] = {
      {"output cannot be created", encoded(badOutput), 1,
       "reading, sorting, writing " + badOutput.outputFile + "... \n",
       "ZvSort: the output file " + badOutput.outputFile + " cannot be created (path not found)\n"},
      {"extra bytes after the record", encoded(good) + "trailing", 0,
       "reading, sorting, writing " + good.outputFile + "... \n", ""},
  };
  for (const auto& c : cases) {
    // An out.txt from an earlier case would falsify the existence check below. Removing a file
    // that is not there is no error.
    std::filesystem::remove(dir.file("out.txt"));
    // The directive is written here and not by runSort, which encodes a SortRecord and could not
    // add bytes after it.
    dir.write("sort.srt", c.directive);
    const auto result = runProgram(programPath("ZvSort"), {dir.file("sort.srt")});
    EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(dir.exists("out.txt"), c.exitCode == 0) << c.name;
  }
}

}  // namespace
}  // namespace ledgra
