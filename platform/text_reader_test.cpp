/*
 * Checks how TextReader cuts bytes into lines, reports and restores positions and refuses lines
 * above a limit, and how the line-stop maps agree with one another. The reader tests with case
 * tables or long texts run over a list of buffer sizes, so the same input meets refills at
 * different places and must still give the same result. Random data comes from generators with
 * fixed seeds, so a failure repeats on the next run. readAll collects lines by copy; mixedText
 * returns a long text and fills in the lines it must yield.
 */
#include "platform/text_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <random>
#include <vector>

#include "platform/line_scan.h"
#include "platform/runtime_error.h"

namespace ledgra {
namespace {

// The loop asks atEnd() before each read, where other tests stop on the result of readLine, so
// both ways of finding the end are used. Empty input must give no line at all, while a lone CR LF
// gives one empty line.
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

// Byte 0x1a ends the text wherever it stands: "ab\x1a" and what follows give the line "ab", while
// a 0x1a right after a line end adds no empty line. CR LF is one end but LF CR is two, so "a\n\rb"
// yields three lines.
TEST(TextReader, SplitsLinesAsDosAndUnixFilesDo) {
  // The letter changes after 255 bytes, so a reader that cut the line at that length would return
  // it without any b.
  const std::string long300 = std::string(255, 'a') + std::string(45, 'b');
  // Literals are split after \x1a because a hex escape would otherwise take a following b or c as
  // one more digit. The case with a NUL states its length of 4, as the NUL would end a plain
  // literal early.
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
      {"long line whole", long300 + "\r\nc", {long300, "c"}},
      {"long line then ctrl-z", long300 + "\x1a" "c", {long300}},
      {"exactly 255", std::string(255, 'x') + "\n", {std::string(255, 'x')}},
      {"bytes above 127 and nul", std::string("\x80\xff\0z", 4) + "\n", {std::string("\x80\xff\0z", 4)}},
  };
  // A tiny buffer makes every line end cross a refill.
  for (size_t bufferSize : {1, 2, 3, 7, 65536}) {
    for (const auto& c : cases)
      EXPECT_EQ(readAll(c.bytes, bufferSize), c.lines) << c.name << " buffer " << bufferSize;
  }
}

// The loop drains the reader first, so rewind() is tried from the end of the input, where the
// reader must give up its end state as well as its place.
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

// Positions count input bytes with the line ends included: after "ab\r\n" the position is 4, and a
// line of 300 bytes with CR LF leaves it at 302. A 0x1a is not consumed, so "ab\x1a" stops at 2.
TEST(TextReader, PositionIsTheByteAfterEachLineEnd) {
  const std::string long300 = std::string(300, 'a');
  const PositionCase cases[] = {
      {"crlf", "ab\r\ncd\r\n", {4, 8}},
      {"lf and cr", "ab\ncd\re", {3, 6, 7}},
      {"long line", long300 + "\r\nx\n", {302, 304}},
      {"ctrl-z stays unread", "ab\r\n\x1a" "cd", {4}},
      {"ctrl-z ends a line", "ab\x1a", {2}},
  };
  for (size_t bufferSize : {1, 2, 3, 128}) {
    for (const auto& c : cases) {
      TextReader reader(memorySource(c.bytes), bufferSize);
      // Position counts what the caller has read, not what the reader may have fetched ahead.
      EXPECT_EQ(reader.position(), 0u);
      std::vector<uint64_t> positions;
      std::string line;
      while (reader.readLine(line)) positions.push_back(reader.position());
      EXPECT_EQ(positions, c.positions) << c.name << " buffer " << bufferSize;
    }
  }
}

// Lines of every length up to 300 with CR LF, LF and CR ends, so that line
// ends, CR LF pairs and long lines fall on every place of a buffer.
std::string mixedText(std::vector<std::string>& lines) {
  std::mt19937 random(7);
  const char* ends[] = {"\r\n", "\n", "\r"};
  std::string bytes;
  for (int i = 0; i < 400; ++i) {
    // The length runs from 0 to 300. Neighbouring lines use different letters, so a seek that
    // lands one line off is noticed unless both lines are empty.
    std::string line(random() % 301, static_cast<char>('a' + i % 26));
    bytes += line + ends[random() % 3];
    lines.push_back(line);
  }
  return bytes;
}

// One pass remembers the position after each line, then each of them is sought again. positions[i]
// is where line i + 1 starts, so the next read must return lines[i + 1].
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
      // The forward target is capped at the last position: with 400 lines, i = 398 tries 398 and
      // then 399, and i = 399 tries 399 twice.
      for (size_t target : {i, std::min(i + 3, positions.size() - 1)}) {
        reader.seek(positions[target]);
        EXPECT_EQ(reader.position(), positions[target]);
        // The last position lies behind the final line end, where no line follows. The reader must
        // report its end there, and the next seek must bring it back from that state.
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

// Seeking back must undo the end that 0x1a caused: the loop runs into it, yet a seek to byte 5
// brings "two" back. The same 0x1a then ends the input again, so "three" stays out of reach.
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

// A pipe cannot be repositioned, so going back to byte 0 once its data has been read must end in
// kReadError.
TEST(TextReader, SeekOnAPipeIsReadError) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "a\nb\n", 4), 4);
  // With the write end closed, the reader meets end of file after the four bytes; were it left
  // open, the loop below would wait for more data forever.
  close(fds[1]);
  TextReader reader(fileSource(FileHandle(fds[0], true), ""), 2);
  std::string line;
  while (reader.readLine(line)) {
  }
  try {
    reader.seek(0);
    // FAIL() records the failure and returns without throwing, so the handler below sees only what
    // seek throws.
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), kReadError);
  }
}

TEST(TextReader, LinesOfAnyLengthCrossingEveryRefillComeWhole) {
  std::mt19937 random(11);
  const char* ends[] = {"\r\n", "\n", "\r"};
  std::string bytes;
  std::vector<std::string> lines;
  // The lengths lie around 255 and 4096 and go up to 200000, more than three times the largest
  // buffer. The empty line comes first on purpose of order: after a line ended by CR, an empty
  // line ended by LF would read as one CR LF.
  for (size_t length : {0, 1, 254, 255, 256, 311, 4095, 4096, 4097, 5000, 70000, 200000}) {
    std::string line(length, 'x');
    for (char& c : line) c = static_cast<char>('a' + random() % 26);
    // The remainder picks the line end, 0 for CR LF, 1 for LF and 2 for CR; 4096 leaves 1 and so
    // ends with LF.
    bytes += line + ends[length % 3];
    lines.push_back(line);
  }
  for (size_t bufferSize : {1, 2, 3, 15, 16, 17, 4096, 65536}) {
    EXPECT_EQ(readAll(bytes, bufferSize), lines) << "buffer " << bufferSize;
  }
}

// The view shows the line in place until the next read; it holds the same
// bytes as the copying read, even when the line spans refills or its CR is
// the buffer's last byte.
TEST(TextReader, NextLineShowsTheSameLinesAsReadLine) {
  std::vector<std::string> lines;
  const std::string bytes = mixedText(lines);
  // The longest line has 300 bytes, so 301 and 302 are the sizes that just hold it with a one-byte
  // and a two-byte end.
  for (size_t bufferSize : {1, 5, 64, 301, 302, 4096}) {
    TextReader reader(memorySource(bytes), bufferSize);
    // The lines are kept as owned strings, since a view is good only until the next read.
    std::vector<std::string> seen;
    std::string_view line;
    while (reader.nextLine(line)) seen.emplace_back(line);
    EXPECT_EQ(seen, lines) << "buffer " << bufferSize;
  }
}

// The maps made 64 bytes at a time, in vectors of each width and in words, mark the same
// stops as the plain one, and the next stop found in the map is the first
// stop byte at or after any place.
TEST(LineScan, TheStopMapFindsEveryFirstStop) {
  std::mt19937 random(5);
  // The order matters: the first 12 entries are ordinary bytes, among them direct neighbours of
  // the stops such as 9, 11, 25 and 27, and the last three, 13, 10 and 26, are the stops. Drawing
  // from the first 12 alone therefore gives a text without a stop.
  const char alphabet[] = {'a', ' ', '\t', '\x80', '\xff', '\0', 9, 11, 12, 14, 25, 27, 13, 10, 26};
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 300, 'a');
    const size_t stopsFrom = random() % 3 == 0 ? 12 : sizeof alphabet;  // some texts have no stop
    for (char& c : text) c = alphabet[random() % stopsFrom];
    // Each map has one word more than stopMapWords asks for and begins with all bits set. A maker
    // that leaves old bits standing, or treats the spare word differently from the plain one, then
    // fails the comparison.
    std::vector<uint64_t> fast(stopMapWords(text.size()) + 1, ~uint64_t{0});
    std::vector<uint64_t> words(fast.size(), ~uint64_t{0});
    std::vector<uint64_t> plain(fast.size(), ~uint64_t{0});
    markLineStops(text.data(), text.size(), fast.data());
    markLineStopsWordwise(text.data(), text.size(), words.data());
    markLineStopsBytewise(text.data(), text.size(), plain.data());
    ASSERT_EQ(fast, plain) << round;
    ASSERT_EQ(words, plain) << round;
#if defined(__SSE2__)
    std::vector<uint64_t> narrow(fast.size(), ~uint64_t{0});
    markLineStopsSse2(text.data(), text.size(), narrow.data());
    ASSERT_EQ(narrow, plain) << round;
#endif
#if defined(LEDGRA_HAS_AVX2_SCAN)
    // Being compiled in does not mean the processor has these instructions, and calling the
    // function without them would kill the test.
    if (__builtin_cpu_supports("avx2")) {
      std::vector<uint64_t> wide(fast.size(), ~uint64_t{0});
      markLineStopsAvx2(text.data(), text.size(), wide.data());
      ASSERT_EQ(wide, plain) << round;
    }
#endif
    // The range includes text.size(), the place behind the last byte, where the answer must be
    // text.size() itself, meaning that no stop is left. For an empty text this is the one place
    // checked.
    for (size_t from = 0; from <= text.size(); ++from) {
      size_t expected = from;
      while (expected < text.size() && !isLineStop(text[expected])) ++expected;
      ASSERT_EQ(nextLineStop(fast.data(), from, text.size()), expected) << round << " from " << from;
    }
  }
}

struct LimitCase {
  const char* name;
  std::string bytes;
  std::string message;  // empty: every line is accepted
};

// A line longer than the limit is refused with its number, however it lies
// in the buffer; a line of exactly the limit passes.
TEST(TextReader, LineAboveTheLimitIsRefusedNotCut) {
  // The limit counts the bytes before the line end, so "12345678\r\n" passes although it takes ten
  // bytes. Lines are numbered from 1 in the message.
  const LimitCase cases[] = {
      {"exactly the limit", "12345678\r\nabc\r\n", ""},
      {"one above on line 2", "ok\r\n123456789\r\nnever\r\n",
       "line 2 of the input is longer than 8 characters"},
      {"above without a line end", "ok\n" + std::string(20, 'z'), "line 2 of the input is longer than 8 characters"},
      {"above before a ctrl-z", std::string(9, 'z') + "\x1a", "line 1 of the input is longer than 8 characters"},
  };
  for (size_t bufferSize : {1, 4, 9, 10, 64}) {
    for (const auto& c : cases) {
      TextReader reader(memorySource(c.bytes), bufferSize);
      reader.setLineLimit(8);
      // Stays empty when no line is refused, which is what an accepting case expects.
      std::string message;
      try {
        std::string_view line;
        while (reader.nextLine(line)) EXPECT_LE(line.size(), 8u);
      } catch (const LineTooLong& error) {
        message = error.what();
        EXPECT_EQ(error.number(), kReadError);
      }
      EXPECT_EQ(message, c.message) << c.name << " buffer " << bufferSize;
    }
  }
}

// Lines read again after a seek back are not counted twice.
TEST(TextReader, RefusalNamesTheFileAndTheLineAfterSeeksBack) {
  // mkstemp replaces the six X in place, so this must be a writable array; afterwards it holds the
  // name the message has to show.
  char path[] = "/tmp/text_reader_limitXXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const std::string bytes = "one\r\ntwo\r\nthree\r\ntoo long line\r\n";
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
  TextReader reader = openTextInput(path, 4);
  // "three" passes with exactly five bytes, while "too long line" has 13.
  reader.setLineLimit(5);
  std::string line;
  reader.readLine(line);
  const uint64_t afterOne = reader.position();
  reader.readLine(line);
  reader.seek(afterOne);
  reader.readLine(line);
  reader.readLine(line);
  try {
    reader.readLine(line);
    FAIL();
  } catch (const LineTooLong& error) {
    EXPECT_EQ(std::string(error.what()), "line 4 of " + std::string(path) + " is longer than 5 characters");
  }
  unlink(path);
}

// /etc/passwd is a file, so a path below it fails as "not a directory", which must arrive as
// kPathNotFound. The directory /tmp exists but is no text file, and must give kAccessDenied.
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
