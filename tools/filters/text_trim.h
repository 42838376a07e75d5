#pragma once

#include <string_view>

namespace ledgra {

// True for the blank and the control characters, which trimming removes.
inline bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// `text` without the blanks and control characters at either end; the
// characters in between are kept.
inline std::string_view trim(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && isBlankOrControl(text[first])) ++first;
  while (last > first && isBlankOrControl(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace ledgra
