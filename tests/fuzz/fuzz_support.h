#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "tools/frame/record_codec.h"

namespace ledgra::fuzz {

// Ends the run as a crash the fuzzer reports when a property of the code
// under test does not hold.
inline void check(bool holds) {
  if (!holds) __builtin_trap();
}

// One fuzz input, taken apart from the front: bytes for settings, records,
// texts split at zero bytes, and the rest.
class InputBytes {
 public:
  InputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // The next byte; 0 once the input is used up.
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // The next `size` bytes, filled up with zeros where the input ends.
  RecordBytes record(size_t size) {
    const size_t count = std::min(size, size_ - pos_);
    RecordBytes bytes(data_ + pos_, data_ + pos_ + count);
    bytes.resize(size, 0);
    pos_ += count;
    return bytes;
  }
  // The text up to the next zero byte, which is taken too, or the rest.
  std::string untilZero() {
    const uint8_t* end = std::find(data_ + pos_, data_ + size_, 0);
    std::string text(data_ + pos_, end);
    pos_ = std::min<size_t>(end - data_ + 1, size_);
    return text;
  }
  std::string rest() {
    std::string text(data_ + pos_, data_ + size_);
    pos_ = size_;
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// A reader of `text` in memory; a small buffer makes lines cross refills.
inline TextReader memoryReader(std::string text, size_t bufferSize = 64) {
  return TextReader(memorySource(std::move(text)), bufferSize);
}

// Every line the text reader gives for `text`.
inline std::vector<std::string> readAllLines(const std::string& text) {
  TextReader reader = memoryReader(text);
  std::vector<std::string> lines;
  std::string line;
  while (reader.readLine(line)) lines.push_back(line);
  return lines;
}

// What `process` writes when it reads `text`, through a small writer buffer
// so that the output crosses flushes.
inline std::string processText(const std::string& text,
                               const std::function<void(TextReader&, TextWriter&)>& process) {
  std::string written;
  TextReader input = memoryReader(text);
  TextWriter output(stringSink(written), 64);
  process(input, output);
  output.close();
  return written;
}

// The lines of a tool's output, each without its CR LF; the output of a
// tool always ends with a line end.
inline std::vector<std::string_view> outputLines(std::string_view written) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = written.find("\r\n")) != std::string_view::npos; written.remove_prefix(end + 2))
    lines.push_back(written.substr(0, end));
  check(written.empty());
  return lines;
}

}  // namespace ledgra::fuzz
