#include "platform/text_reader.h"

#include <gtest/gtest.h>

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
