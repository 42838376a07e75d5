#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/text_reader.h"

namespace ledgra {

// A line being put together that keeps at most 255 characters: whatever an
// append brings past that is lost.
class BoundedLine {
 public:
  static constexpr size_t kCapacity = TextReader::kMaxLine;

  void clear() { size_ = 0; }
  std::string_view view() const { return {chars_, size_}; }

  void append(std::string_view text) {
    const size_t count = std::min(text.size(), kCapacity - size_);
    if (count == 0) return;  // an empty view may have no data pointer
    std::memcpy(chars_ + size_, text.data(), count);
    size_ += count;
  }
  void append(char c) {
    if (size_ < kCapacity) chars_[size_++] = c;
  }
  void appendBlanks(size_t count) {
    count = std::min(count, kCapacity - size_);
    std::memset(chars_ + size_, ' ', count);
    size_ += count;
  }
  void dropLast() {
    if (size_ > 0) --size_;
  }

 private:
  char chars_[kCapacity];
  size_t size_ = 0;
};

}  // namespace ledgra
