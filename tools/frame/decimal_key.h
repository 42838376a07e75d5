#pragma once

#include <optional>
#include <string_view>

namespace ledgra {

// What a number may hold beside its digits, its sign and its decimal point.
struct DecimalReading {
  // "1,234.50": commas between groups of three digits before the point.
  bool thousandsSeparators = false;
};

// A signed decimal number read from a text; its digits stay in the text.
struct DecimalNumber {
  bool negative = false;            // never set for zero
  std::string_view integerDigits;   // leading zeros dropped; separators kept
  int integerDigitCount = 0;        // digits of integerDigits, separators not counted
  std::string_view fractionDigits;  // trailing zeros dropped
};

// Reads `text` as a signed decimal number: blanks (spaces, tabs) around it,
// a leading "+" or "-" or a trailing "-" as ledgers write it, digits with an
// optional decimal point and at least one digit. An empty or blank text, or
// anything else, is not a number.
std::optional<DecimalNumber> readDecimal(std::string_view text, DecimalReading reading = {});

// Below, at or above zero as a is below, equal to or above b; exact for any
// number of digits.
int compareDecimals(const DecimalNumber& a, const DecimalNumber& b);

// The number as the nearest double.
double decimalValue(const DecimalNumber& number);

}  // namespace ledgra
