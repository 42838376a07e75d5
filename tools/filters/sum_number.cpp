#include "tools/filters/sum_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/number_text.h"
#include "tools/frame/decimal_key.h"
#include "tools/frame/real48.h"

namespace ledgra {
namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when `text` (no sign, no blanks) is digits with an optional point and
// fraction, at least one digit, then an optional exponent with digits.
bool isUnsignedReal(std::string_view text) {
  size_t pos = 0;
  const auto skipDigits = [&] {
    const size_t from = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return pos - from;
  };
  size_t mantissaDigits = skipDigits();
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    mantissaDigits += skipDigits();
  }
  if (mantissaDigits == 0) return false;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (skipDigits() == 0) return false;
  }
  return pos == text.size();
}

}  // namespace

std::optional<int32_t> readSumInteger(std::string_view text) {
  const IntegerText read = readIntegerText(withoutTrailingBlanks(text));
  if (!read.isNumber()) return std::nullopt;
  return read.value;
}

std::optional<double> readSumReal(std::string_view text) {
  text = withoutTrailingBlanks(text);
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (!isUnsignedReal(text)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Out of range covers overflow and underflow alike; an underflowing value
  // adds nothing that two decimals could show, so both count as no number.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value > kReal48Max) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace ledgra

namespace ledgra {
namespace {

constexpr DecimalReading kLedgerReading{.thousandsSeparators = true};

// The number's value, its separators left out, read without a heap copy.
// A field holds at most 255 characters, so its digits fit the buffer.
double ledgerValue(const DecimalNumber& number) {
  char text[300];
  char* end = text;
  if (number.negative) *end++ = '-';
  *end++ = '0';
  for (const char c : number.integerDigits)
    if (c != ',' && end < text + 290) *end++ = c;
  *end++ = '.';
  for (const char c : number.fractionDigits)
    if (end < text + sizeof text) *end++ = c;
  double value = 0;
  std::from_chars(text, end, value);  // out of range leaves 0: the caller's range check decides
  return value;
}

}  // namespace

std::optional<int32_t> readLedgerInteger(std::string_view text) {
  const auto number = text.find('.') == std::string_view::npos ? readDecimal(text, kLedgerReading) : std::nullopt;
  if (!number) return readSumInteger(text);
  // Ten digits at most keep the value exact as a double.
  if (number->integerDigitCount > 10) return std::nullopt;
  const double value = ledgerValue(*number);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<double> readLedgerReal(std::string_view text) {
  const auto number = readDecimal(text, kLedgerReading);
  if (!number) return readSumReal(text);
  // Beyond what a 6-byte real holds, as the standard reading has it.
  if (number->integerDigitCount > 39) return std::nullopt;
  const double value = ledgerValue(*number);
  if (std::fabs(value) > kReal48Max) return std::nullopt;
  return value;
}

}  // namespace ledgra
