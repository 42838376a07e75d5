/*
 * Reads a text as a 32-bit integer in one pass: blanks, sign, base mark, then digits added to an
 * unsigned magnitude. The range is checked last, so a stray character after too many digits still
 * gives kNotANumber.
 */
#include "platform/number_text.h"

namespace ledgra {
namespace {

int digitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  // In base 10 the letter 'a' gives 10, which is not below the base, and so is refused.
  return value < base ? value : -1;
}

}  // namespace

IntegerText readIntegerText(std::string_view text) {
  size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return {};
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  }
  if (pos == text.size()) return {};
  // The magnitude stops growing once it is past every 32-bit value, so long
  // digit strings cannot overflow while the rest is still checked.
  constexpr uint64_t kBeyondRange = uint64_t{1} << 32;
  uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = digitValue(text[pos], base);
    if (digit < 0) return {};
    // For "-$10" the magnitude goes 0, 1, 16 and the result is -16.
    if (magnitude < kBeyondRange) magnitude = magnitude * base + static_cast<uint64_t>(digit);
  }
  constexpr uint64_t kLargestPositive = 2147483647;
  if (negative) {
    // The negative side reaches one further, to 2147483648; negating in 64 bits keeps that value
    // from overflowing.
    if (magnitude > kLargestPositive + 1) return {IntegerTextStatus::kBelowRange, 0};
    return {IntegerTextStatus::kNumber, static_cast<int32_t>(-static_cast<int64_t>(magnitude))};
  }
  if (magnitude > kLargestPositive) return {IntegerTextStatus::kAboveRange, 0};
  return {IntegerTextStatus::kNumber, static_cast<int32_t>(magnitude)};
}

}  // namespace ledgra
