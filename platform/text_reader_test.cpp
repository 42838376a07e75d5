#include "platform/text_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <random>
#include <vector>

#include "platform/runtime_error.h"

namespace ledgra {
namespace {

std::vector<std::string> readAll(const std::string& bytes, size_t bufferSize) {
  TextReader reader(memorySource(bytes), bufferSize);
  std::vector<std::string> lines;
  std::string line;
  while (!reader.atEnd()) {
    reader.readLine(line);
    lines.push_back(line);
  }
  return lines;
}

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(TextReader, SplitsLinesAsDosAndUnixFilesDo) {
  const std::string long300 = std::string(255, 'a') + std::string(45, 'b');
  const LineCase cases[] = {
      {"empty", "", {}},
      {"no line end", "a", {"a"}},
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"lf", "a\nb\n", {"a", "b"}},
      {"cr", "a\rb\r", {"a", "b"}},
      {"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"ctrl-z after line", "a\r\n\x1a" "b", {"a"}},
      {"ctrl-z inside line", "ab\x1a" "cd\r\n", {"ab"}},
      {"ctrl-z first", "\x1a" "abc", {}},
      {"long line cut", long300 + "\r\nc", {std::string(255, 'a'), "c"}},
      {"long line then ctrl-z", long300 + "\x1a" "c", {std::string(255, 'a')}},
      {"exactly 255", std::string(255, 'x') + "\n", {std::string(255, 'x')}},
      {"bytes above 127 and nul", std::string("\x80\xff\0z", 4) + "\n", {std::string("\x80\xff\0z", 4)}},
  };
  // A tiny buffer makes every line end and every cut cross a refill.
  for (size_t bufferSize : {1, 2, 3, 7, 65536}) {
    for (const auto& c : cases)
      EXPECT_EQ(readAll(c.bytes, bufferSize), c.lines) << c.name << " buffer " << bufferSize;
  }
}

TEST(TextReader, RewindStartsAgain) {
  TextReader reader(memorySource("one\r\ntwo\r\n"), 4);
  std::string line;
  while (reader.readLine(line)) {
  }
  reader.rewind();
  ASSERT_TRUE(reader.readLine(line));
  EXPECT_EQ(line, "one");
}

struct PositionCase {
  const char* name;
  std::string bytes;
  std::vector<uint64_t> positions;  // after each line
};

TEST(TextReader, PositionIsTheByteAfterEachLineEnd) {
  const std::string long300 = std::string(300, 'a');
  const PositionCase cases[] = {
      {"crlf", "ab\r\ncd\r\n", {4, 8}},
      {"lf and cr", "ab\ncd\re", {3, 6, 7}},
      {"long line skipped to its end", long300 + "\r\nx\n", {302, 304}},
      {"ctrl-z stays unread", "ab\r\n\x1a" "cd", {4}},
      {"ctrl-z ends a line", "ab\x1a", {2}},
  };
  for (size_t bufferSize : {1, 2, 3, 128}) {
    for (const auto& c : cases) {
      TextReader reader(memorySource(c.bytes), bufferSize);
      EXPECT_EQ(reader.position(), 0u);
      std::vector<uint64_t> positions;
      std::string line;
      while (reader.readLine(line)) positions.push_back(reader.position());
      EXPECT_EQ(positions, c.positions) << c.name << " buffer " << bufferSize;
    }
  }
}

// Lines of every length up to 300 with CR LF, LF and CR ends, so that line
// ends, CR LF pairs and cut lines fall on every place of a buffer.
std::string mixedText(std::vector<std::string>& lines) {
  std::mt19937 random(7);
  const char* ends[] = {"\r\n", "\n", "\r"};
  std::string bytes;
  for (int i = 0; i < 400; ++i) {
    std::string line(random() % 301, static_cast<char>('a' + i % 26));
    bytes += line + ends[random() % 3];
    if (line.size() > TextReader::kMaxLine) line.resize(TextReader::kMaxLine);
    lines.push_back(line);
  }
  return bytes;
}

TEST(TextReader, SeekReturnsToTheLineAfterAnyRememberedPosition) {
  std::vector<std::string> lines;
  const std::string bytes = mixedText(lines);
  for (size_t bufferSize : {1, 3, 128, 1000}) {
    TextReader reader(memorySource(bytes), bufferSize);
    std::vector<uint64_t> positions;
    std::string line;
    while (reader.readLine(line)) positions.push_back(reader.position());
    ASSERT_EQ(positions.size(), lines.size());
    // Backwards, then a short jump forward: every seek leaves the buffer.
    for (size_t i = positions.size(); i-- > 0;) {
      for (size_t target : {i, std::min(i + 3, positions.size() - 1)}) {
        reader.seek(positions[target]);
        EXPECT_EQ(reader.position(), positions[target]);
        if (target + 1 == lines.size()) {
          EXPECT_TRUE(reader.atEnd());
          continue;
        }
        ASSERT_TRUE(reader.readLine(line));
        EXPECT_EQ(line, lines[target + 1]) << "buffer " << bufferSize << " line " << target + 1;
      }
    }
  }
}

TEST(TextReader, SeekAfterCtrlZReadsAgain) {
  TextReader reader(memorySource("one\r\ntwo\r\n\x1a" "three"), 4);
  std::string line;
  reader.readLine(line);
  const uint64_t afterOne = reader.position();
  while (reader.readLine(line)) {
  }
  EXPECT_TRUE(reader.atEnd());
  reader.seek(afterOne);
  ASSERT_TRUE(reader.readLine(line));
  EXPECT_EQ(line, "two");
  EXPECT_TRUE(reader.atEnd());
}

TEST(TextReader, SeekOnAPipeIsReadError) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "a\nb\n", 4), 4);
  close(fds[1]);
  TextReader reader(fileSource(FileHandle(fds[0], true), ""), 2);
  std::string line;
  while (reader.readLine(line)) {
  }
  try {
    reader.seek(0);
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kReadError);
  }
}

TEST(TextReader, MissingFileIsError2) {
  try {
    openTextInput("/etc/passwd/file");
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kPathNotFound);
  }
  try {
    openTextInput("/tmp");
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kAccessDenied);
  }
}

}  // namespace
}  // namespace ledgra
