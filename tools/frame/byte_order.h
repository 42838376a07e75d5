#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ledgra {

// Below, at or above zero as `a` orders before, level with or after `b`: by
// unsigned character code, a text that begins the other first, as
// std::string_view orders. Eight bytes are compared at a time, read as
// big-endian numbers so that the first differing byte decides; fields and
// keys are short, and a library call for each comparison costs more.
inline int compareBytes(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  size_t i = 0;
  for (; i + 8 <= common; i += 8) {
    uint64_t left;
    uint64_t right;
    std::memcpy(&left, a.data() + i, 8);
    std::memcpy(&right, b.data() + i, 8);
    if (left == right) continue;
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
  return (a.size() > b.size()) - (a.size() < b.size());
}

}  // namespace ledgra
