#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace ledgra {

// The sort engine's quicksort over items 0 to count - 1 of `items`, with an
// explicit stack: the larger part is pushed and the smaller worked on next,
// so the stack stays within 16 pairs for 32,767 items. The order it leaves
// equal items in depends only on the comparisons and swaps below, so every
// way of holding the items gives the same order.
//
// `items` gives the pivot (takePivot(mid, i, j)), places a cursor on an item
// (seek(cursor, t, u, v): the item t, keeping the places of u and v) and
// swaps the items under two cursors; takePivot and seek fail (empty, false)
// when an item cannot be brought in, which ends the sort. `items.less`
// compares a cursor's item with the pivot either way round.
template <class Items>
bool engineQuicksort(Items& items, int count) {
  struct Range {
    int low, high;
  };
  std::array<Range, 20> stack;
  size_t depth = 0;
  const auto push = [&](int low, int high) {
    if (depth == stack.size()) throw std::logic_error("sort stack overflow");
    stack[depth++] = {low, high};
  };
  if (count > 0) push(0, count - 1);
  while (depth > 0) {
    auto [low, high] = stack[--depth];
    do {
      int i = low;
      int j = high;
      const int mid = (i + j) / 2;
      const auto pivot = items.takePivot(mid, i, j);
      if (!pivot) return false;
      // Moves i up past items before the pivot and j down past items after
      // it, swapping the pairs that stand the wrong way, until the cursors
      // cross. The cursors never leave [low, high]: with an ordering `less`
      // they stop inside anyway, and a `less` that breaks its promises
      // cannot run them off the array.
      typename Items::Cursor left, right;
      do {
        if (!items.seek(left, i, j, mid)) return false;
        while (i < high && items.less(left, *pivot)) {
          ++i;
          if (!items.seek(left, i, j, mid)) return false;
        }
        // Bringing in j's item keeps i's, so `left` stays valid.
        if (!items.seek(right, j, i, mid)) return false;
        while (j > low && items.less(*pivot, right)) {
          --j;
          if (!items.seek(right, j, i, mid)) return false;
        }
        if (i <= j) {
          if (i != j) items.swap(left, right);
          ++i;
          --j;
        }
      } while (i <= j);
      if (j - low < high - i) {
        if (i < high) push(i, high);
        high = j;
      } else {
        if (low < j) push(low, j);
        low = i;
      }
    } while (low < high);
  }
  return true;
}

}  // namespace ledgra
