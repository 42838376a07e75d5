#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ledgra {

// Follows the keys of one input in the order its lines are read and notes the
// first line whose key is lower than the key of the line before it. A reader
// that goes back and reads lines again (many to many) says so, and the lines
// read again are not checked twice.
class KeyOrder {
 public:
  // The key of the next line read.
  void add(std::string_view key) {
    ++line_;
    if (line_ > checkedThrough_) {
      checkedThrough_ = line_;
      if (brokenAt_ == 0 && key < previous_) brokenAt_ = line_;
    }
    // Once the order is broken no later line is compared.
    if (brokenAt_ == 0) previous_.assign(key);
  }
  // The reader went back to line `line` (from 1), whose key is `key`.
  void returnTo(uint64_t line, std::string_view key) {
    line_ = line;
    if (brokenAt_ == 0) previous_.assign(key);
  }
  // The number (from 1) of the last line read.
  uint64_t line() const { return line_; }
  // The first line out of order, or 0 while every key is in order.
  uint64_t brokenAt() const { return brokenAt_; }

 private:
  std::string previous_;  // the key of line line_; empty before the first line
  uint64_t line_ = 0;
  uint64_t checkedThrough_ = 0;
  uint64_t brokenAt_ = 0;
};

}  // namespace ledgra
