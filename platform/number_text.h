#pragma once

#include <cstdint>
#include <string_view>

namespace ledgra {

// What reading a whole text as an integer gave.
enum class IntegerTextStatus {
  kNumber,      // `value` holds it
  kNotANumber,  // empty, a stray character, no digits
  kAboveRange,  // a well-formed number above 2147483647
  kBelowRange,  // a well-formed number below -2147483648
};

struct IntegerText {
  IntegerTextStatus status = IntegerTextStatus::kNotANumber;
  int32_t value = 0;

  bool isNumber() const { return status == IntegerTextStatus::kNumber; }
};

// Reads `text` as a 32-bit signed integer the way the platform's number
// reading does: blanks at the start are skipped, then an optional sign and
// either decimal digits or "$" and hexadecimal digits; nothing may follow,
// not even a blank. The value itself, not its bit pattern, must fit, so
// "$FFFFFFFF" is above the range rather than -1.
IntegerText readIntegerText(std::string_view text);

}  // namespace ledgra
