/*
 * Copies a text byte by byte, putting four visible characters in place of each control byte.
 */
#include "platform/visible_text.h"

namespace ledgra {

std::string visibleText(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // Taken as unsigned, since bytes from 128 up could otherwise be negative and fail the test for
    // 32.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) {
      shown += c;
      continue;
    }
    shown += "\\x";
    // High four bits first: 27 is 1 * 16 + 11, which gives "1b".
    shown += kHexDigits[byte >> 4];
    shown += kHexDigits[byte & 15];
  }
  return shown;
}

}  // namespace ledgra
