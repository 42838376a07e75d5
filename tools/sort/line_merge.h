#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/sort/line_order.h"

namespace ledgra {

// A sequence of lines in sorted order, each with its leading key
// (LineOrder::leadingKey); `line` stays valid until the next `advance`.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // Moves to the next line; false at the end (or after a failure, which the
  // source reports its own way).
  virtual bool advance() = 0;
  std::string_view line;
  uint64_t key = 0;
};

// Merges sorted sources into one sorted sequence. Lines that the order
// leaves equal come from the lower-numbered source first, so sources that
// hold consecutive parts of the input, in input order, merge stably.
class LineMerge {
 public:
  LineMerge(const LineOrder& order, std::vector<std::unique_ptr<LineSource>> sources);
  // The next line, valid until the next call; false at the end.
  bool next(std::string_view& line);

 private:
  bool before(size_t a, size_t b) const;
  void replay(size_t source);

  const LineOrder& order_;
  std::vector<std::unique_ptr<LineSource>> sources_;
  std::vector<char> live_;
  // A tournament of losers: losers_[0] is the source whose line comes next,
  // losers_[n] the loser of the match at node n.
  std::vector<size_t> losers_;
  bool started_ = false;
};

}  // namespace ledgra
