#pragma once

#include <utility>
#include <vector>

namespace ledgra::testing {

// The sort engine's quicksort written straight over a plain array, with no
// pages: what the engine must give, the order of equal keys included.
template <class T, class Less>
std::vector<T> straightQuicksort(std::vector<T> a, Less less) {
  std::vector<std::pair<int, int>> stack;
  if (!a.empty()) stack.push_back({0, static_cast<int>(a.size()) - 1});
  const auto at = [&a](int k) -> T& { return a[static_cast<size_t>(k)]; };
  while (!stack.empty()) {
    auto [low, high] = stack.back();
    stack.pop_back();
    do {
      int i = low;
      int j = high;
      const T pivot = at((i + j) / 2);
      do {
        while (less(at(i), pivot)) ++i;
        while (less(pivot, at(j))) --j;
        if (i <= j) std::swap(at(i++), at(j--));
      } while (i <= j);
      if (j - low < high - i) {
        if (i < high) stack.push_back({i, high});
        high = j;
      } else {
        if (low < j) stack.push_back({low, j});
        low = i;
      }
    } while (low < high);
  }
  return a;
}

}  // namespace ledgra::testing
