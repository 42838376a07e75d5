#include "tools/sort/line_merge.h"

namespace ledgra {

LineMerge::LineMerge(const LineOrder& order, std::vector<std::unique_ptr<LineSource>> sources)
    : order_(order), sources_(std::move(sources)), live_(sources_.size(), 0), losers_(sources_.size(), 0) {}

// An ended source comes after every line; equal lines go by source number.
bool LineMerge::before(size_t a, size_t b) const {
  if (live_[a] != live_[b]) return live_[a];
  if (!live_[a]) return a < b;
  const LineSource& x = *sources_[a];
  const LineSource& y = *sources_[b];
  if (x.key != y.key) return x.key < y.key;
  const int difference = order_.compare(x.line, y.line);
  return difference != 0 ? difference < 0 : a < b;
}

// The source's line changed: it plays its way up from its leaf.
void LineMerge::replay(size_t source) {
  const size_t count = sources_.size();
  size_t winner = source;
  for (size_t node = (source + count) / 2; node > 0; node /= 2) {
    if (before(losers_[node], winner)) std::swap(losers_[node], winner);
  }
  losers_[0] = winner;
}

bool LineMerge::next(std::string_view& line) {
  const size_t count = sources_.size();
  if (count == 0) return false;
  if (!started_) {
    started_ = true;
    for (size_t k = 0; k < count; ++k) live_[k] = sources_[k]->advance();
    // Winners of each node bottom-up; the losers stay at the nodes.
    std::vector<size_t> winners(2 * count);
    for (size_t k = 0; k < count; ++k) winners[count + k] = k;
    for (size_t node = count - 1; node > 0; --node) {
      const size_t a = winners[2 * node], b = winners[2 * node + 1];
      const bool aFirst = before(a, b);
      winners[node] = aFirst ? a : b;
      losers_[node] = aFirst ? b : a;
    }
    losers_[0] = count == 1 ? 0 : winners[1];
  } else {
    const size_t previous = losers_[0];
    live_[previous] = sources_[previous]->advance();
    replay(previous);
  }
  const size_t winner = losers_[0];
  if (!live_[winner]) return false;
  line = sources_[winner]->line;
  return true;
}

}  // namespace ledgra
