#pragma once

#include <string_view>

namespace ledgra {

// The part of `line` that begins at column `start` (from 1; 0 counts as 1)
// and is at most `length` characters long: shorter at the line's end, empty
// beyond it, never padded.
inline std::string_view columnText(std::string_view line, int start, int length) {
  if (start < 1) start = 1;
  const auto first = static_cast<size_t>(start - 1);
  if (length <= 0 || first >= line.size()) return {};
  return line.substr(first, static_cast<size_t>(length));
}

}  // namespace ledgra
