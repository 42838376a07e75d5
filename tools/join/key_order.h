#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ledgra {

// Orders two keys byte by byte as unsigned characters, a prefix first: below
// 0 when `a` sorts before `b`, 0 when they are equal. Keys are short, and
// eight bytes are compared at a time in line rather than through a call.
inline int compareKeys(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  size_t i = 0;
  for (; i + 8 <= common; i += 8) {
    uint64_t left = 0;
    uint64_t right = 0;
    std::memcpy(&left, a.data() + i, 8);
    std::memcpy(&right, b.data() + i, 8);
    if (left == right) continue;
    // The first byte in memory is the most significant one.
    if constexpr (std::endian::native == std::endian::little) {
      left = __builtin_bswap64(left);
      right = __builtin_bswap64(right);
    }
    return left < right ? -1 : 1;
  }
  for (; i < common; ++i) {
    const auto left = static_cast<unsigned char>(a[i]);
    const auto right = static_cast<unsigned char>(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Follows the keys of one input in the order its lines are read and notes the
// first line whose key is lower than the key of the line before it. A reader
// that goes back and reads lines again (many to many) says so, and the lines
// read again are not checked twice.
class KeyOrder {
 public:
  // The key of the next line read.
  void add(std::string_view key) {
    if (++line_ <= checkedThrough_) return;  // read again
    checkedThrough_ = line_;
    // Once the order is broken no later line is compared.
    if (brokenAt_ != 0) return;
    if (compareKeys(key, previous_) < 0)
      brokenAt_ = line_;
    else
      previous_.assign(key);
  }
  // The reader went back: the next line read is line `line` + 1 (from 1).
  void returnTo(uint64_t line) { line_ = line; }
  // The number (from 1) of the last line read.
  uint64_t line() const { return line_; }
  // The first line out of order, or 0 while every key is in order.
  uint64_t brokenAt() const { return brokenAt_; }

 private:
  // The key of line checkedThrough_, the next new line's predecessor; empty
  // before the first line.
  std::string previous_;
  uint64_t line_ = 0;
  uint64_t checkedThrough_ = 0;
  uint64_t brokenAt_ = 0;
};

}  // namespace ledgra
