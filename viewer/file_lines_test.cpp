// The viewer's lines of a file: the same lines as the suite's text reader
// gives (whole, however long), found only as far as they are asked for,
// across every read boundary, from pipes, and from a file that changes
// while it is shown.
#include "viewer/file_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "platform/text_reader.h"
#include "viewer/line_stops.h"
#include <gtest/gtest.h>

#include "tests/support/program_runner.h"

namespace ledgra {
namespace {

using testing::TempDir;

// Every line of `lines` through the browse interface, read in pieces of
// `piece` characters as the window reads them.
std::vector<std::string> allLines(FileLines& lines, size_t piece = 7) {
  std::vector<std::string> all;
  for (int64_t n = 1; lines.hasLine(n); ++n) {
    std::string line;
    for (int64_t first = 1; first <= lines.length(n); first += static_cast<int64_t>(piece))
      line += lines.text(n, first, piece);
    all.push_back(line);
  }
  return all;
}

// What the text reader makes of the bytes, each line cut as it cuts them.
std::vector<std::string> readerLines(const std::string& bytes) {
  TextReader reader(memorySource(bytes), 3);
  std::vector<std::string> lines;
  for (std::string line; reader.readLine(line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> cut(std::vector<std::string> lines, size_t length) {
  for (std::string& line : lines) line.resize(std::min(line.size(), length));
  return lines;
}

TEST(FileLinesTest, LineEndsAreThoseOfTheSuitesTextFiles) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"LF", "one\ntwo\n", {"one", "two"}},
      {"lone CR", "one\rtwo\r", {"one", "two"}},
      {"no end on the last line", "one\r\ntwo", {"one", "two"}},
      {"LF CR is two line ends", "one\n\rtwo", {"one", "", "two"}},
      {"CR CR LF", "one\r\r\ntwo", {"one", "", "two"}},
      {"empty lines", "\r\n\n\r\r\n", {"", "", "", ""}},
      {"Ctrl+Z ends the file", "one\r\n\x1atwo\r\n", {"one"}},
      {"Ctrl+Z inside a line ends it", "one\x1atwo", {"one"}},
      {"Ctrl+Z after a CR", "one\r\x1a", {"one"}},
      {"only Ctrl+Z", "\x1a", {}},
      {"other control bytes are text", std::string("a\tb\0c\x1b\r\n", 8), {std::string("a\tb\0c\x1b", 6)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const size_t block : {size_t{1}, size_t{2}, size_t{3}, FileLines::kScanBlock}) {
      FileLines lines(memoryBytes(c.bytes), block);
      EXPECT_EQ(allLines(lines), c.lines) << "block " << block;
      EXPECT_EQ(lines.count(), static_cast<int64_t>(c.lines.size()));
      EXPECT_EQ(readerLines(c.bytes), c.lines) << "the text reader agrees";
    }
  }
}

// Random files of text, line ends and Ctrl+Z, read in blocks of every small
// size, give the lines the text reader gives, and whole where it cuts them.
TEST(FileLinesTest, RandomFilesGiveTheTextReadersLinesWhole) {
  std::mt19937 random(20261220);
  const std::string alphabet = std::string("ab \r\n\r\n", 7) + "\x1a";
  for (int round = 0; round < 400; ++round) {
    std::string bytes;
    const int size = std::uniform_int_distribution<int>(0, 700)(random);
    const bool longRuns = round % 4 == 0;  // lines above 255 characters
    for (int i = 0; i < size; ++i) {
      const size_t last = longRuns ? 20 * alphabet.size() : alphabet.size() - 1;
      const size_t pick = std::uniform_int_distribution<size_t>(0, last)(random);
      bytes += pick < alphabet.size() ? alphabet[pick] : 'x';
    }
    const size_t block = std::uniform_int_distribution<size_t>(1, 9)(random);
    FileLines lines(memoryBytes(bytes), block);
    const std::vector<std::string> whole = allLines(lines, block);
    ASSERT_EQ(cut(whole, TextReader::kMaxLine), cut(readerLines(bytes), TextReader::kMaxLine))
        << "round " << round << " block " << block;
    int64_t longest = 0;
    for (const std::string& line : whole) longest = std::max<int64_t>(longest, static_cast<int64_t>(line.size()));
    EXPECT_EQ(lines.longestKnown(), longest);
  }
}

// Both ways of finding line ends, at every alignment and distance, with
// bytes that differ from a stop by one bit around.
TEST(FileLinesTest, LineStopsAreFoundWhereverTheyStand) {
  std::mt19937 random(7);
  const std::string near = std::string("\x0b\x0c\x0e\x1b\x1a\x8a\x8d\x9a\r\n", 10);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(static_cast<size_t>(std::uniform_int_distribution<int>(0, 80)(random)), 'x');
    for (char& byte : bytes) {
      const int pick = std::uniform_int_distribution<int>(0, 60)(random);
      if (pick < static_cast<int>(near.size())) byte = near[static_cast<size_t>(pick)];
      else if (pick < 20) byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
    const size_t skip = std::min<size_t>(bytes.size(), static_cast<size_t>(round % 17));
    const char* from = bytes.data() + skip;
    const char* end = bytes.data() + bytes.size();
    const char* expected = std::find_if(from, end, [](char ch) { return ch == '\r' || ch == '\n' || ch == '\x1a'; });
    ASSERT_EQ(findLineStop(from, end), expected) << round;
    ASSERT_EQ(findLineStopPortable(from, end), expected) << round;
  }
}

TEST(FileLinesTest, LongLinesAreKeptWhole) {
  std::string longLine;
  for (int i = 0; i < 100000; ++i) longLine += static_cast<char>('a' + i % 26);
  FileLines lines(memoryBytes("short\r\n" + longLine + "\r\nlast"), 4096);
  ASSERT_TRUE(lines.hasLine(3));
  EXPECT_EQ(lines.length(2), 100000);
  EXPECT_EQ(lines.text(2, 99990, 76), longLine.substr(99989));
  EXPECT_EQ(lines.charAt(2, 100000), longLine.back());
  EXPECT_EQ(lines.charAt(2, 100001), ' ') << "past the end";
  EXPECT_EQ(lines.charAt(2, 0), ' ');
  EXPECT_EQ(lines.text(2, 100001, 5), "");
  EXPECT_EQ(lines.text(4, 1, 5), "") << "no such line";
  EXPECT_EQ(lines.length(4), 0);
  EXPECT_EQ(lines.longestKnown(), 100000);
}

// The first page needs only the first block; the last line needs them all.
TEST(FileLinesTest, LinesAreFoundOnlyAsFarAsTheyAreAskedFor) {
  std::string bytes;
  for (int i = 1; i <= 100000; ++i) bytes += "row " + std::to_string(i) + "\r\n";
  FileLines lines(memoryBytes(bytes), 4096);
  ASSERT_TRUE(lines.hasLine(24));
  EXPECT_LT(lines.indexedCount(), 1000);
  EXPECT_EQ(lines.text(24, 1, 80), "row 24");
  EXPECT_EQ(lines.count(), 100000);
  EXPECT_EQ(lines.text(100000, 1, 80), "row 100000");
  EXPECT_FALSE(lines.hasLine(100001));
  EXPECT_FALSE(lines.hasLine(0));
}

TEST(FileLinesTest, APipeIsReadAsFarAsItIsShown) {
  TempDir dir;
  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    const std::string first = "one\r\ntwo\r\n";
    ASSERT_EQ(::write(fd, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    const std::string rest = "three\r\n";
    ASSERT_EQ(::write(fd, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    ::close(fd);
  });
  FileLines lines(fileBytes(openForReading(fifo), fifo));
  EXPECT_EQ(allLines(lines), (std::vector<std::string>{"one", "two", "three"}));
  writer.join();
}

TEST(FileLinesTest, AFileThatShrinksWhileShownGivesBlanksNotACrash) {
  TempDir dir;
  dir.write("data.txt", "first line\r\nsecond line\r\n");
  const std::string name = dir.file("data.txt");
  FileLines lines(fileBytes(openForReading(name), name));
  ASSERT_EQ(lines.count(), 2);
  ASSERT_EQ(::truncate(name.c_str(), 3), 0);
  FileLines fresh(fileBytes(openForReading(name), name));
  EXPECT_EQ(lines.text(2, 1, 20), "") << "its bytes are gone";
  EXPECT_EQ(lines.charAt(2, 1), ' ');
  EXPECT_EQ(lines.length(2), 11) << "the line found before keeps its length";
  EXPECT_EQ(allLines(fresh), (std::vector<std::string>{"fir"}));
}

}  // namespace
}  // namespace ledgra
