#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/frame/byte_order.h"

namespace ledgra {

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
    if (compareBytes(key, previous_) < 0)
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
