/*
 * Reads signed decimal numbers as slices of their text and compares them digit by digit, so that
 * length costs no precision. readDecimal drops the sign, the leading zeros and the trailing zeros
 * of the fraction, and compareDecimals relies on that form: without it neither digit counts nor
 * fraction texts would order correctly. A DecimalNumber points into the text it was read from, so
 * that text must outlive it.
 */
#include "tools/frame/decimal_key.h"

#include <cstdlib>
#include <string>

namespace ledgra {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Digits, or with separators a first group of one to three digits and then
// groups of ",ddd". Gives the number of digits, or -1 when the text is
// anything else.
int countIntegerDigits(std::string_view digits, bool separators) {
  // An empty text gives 0, not -1, which lets ".5" through; readDecimal itself refuses a number
  // with no digits on either side.
  if (!separators || digits.find(',') == std::string_view::npos) {
    for (char c : digits)
      if (!isDigit(c)) return -1;
    return static_cast<int>(digits.size());
  }
  const size_t firstComma = digits.find(',');
  if (firstComma == 0 || firstComma > 3) return -1;
  int count = 0;
  for (size_t k = 0; k < digits.size(); ++k) {
    // In 1,234,567 the first comma is at index 1, so commas are due at 1 and 5 and digits
    // everywhere else. The closing check takes the length 9, as (9 - 1) % 4 is 0, but refuses
    // 1,23, where (4 - 1) % 4 is 3.
    const bool commaPlace = k >= firstComma && (k - firstComma) % 4 == 0;
    if (commaPlace ? digits[k] != ',' : !isDigit(digits[k])) return -1;
    if (!commaPlace) ++count;
  }
  // The last group holds three digits too.
  return (digits.size() - firstComma) % 4 == 0 ? count : -1;
}

// The digit at place `k` counted from the left, separators skipped.
class DigitWalk {
 public:
  explicit DigitWalk(std::string_view digits) : digits_(digits) {}
  char next() {
    while (digits_[pos_] == ',') ++pos_;
    // The end is not checked: a caller may take no more digits than the text holds.
    // compareMagnitudes keeps to this by stopping at integerDigitCount.
    return digits_[pos_++];
  }

 private:
  std::string_view digits_;
  size_t pos_ = 0;
};

int compareMagnitudes(const DecimalNumber& a, const DecimalNumber& b) {
  // With leading zeros gone, more digits mean a larger number: 1,000 has four and 999 three.
  if (a.integerDigitCount != b.integerDigitCount) return a.integerDigitCount < b.integerDigitCount ? -1 : 1;
  DigitWalk left(a.integerDigits), right(b.integerDigits);
  for (int k = 0; k < a.integerDigitCount; ++k) {
    const char x = left.next(), y = right.next();
    if (x != y) return x < y ? -1 : 1;
  }
  // Without trailing zeros the fractions compare as texts: a prefix is smaller.
  const int fraction = a.fractionDigits.compare(b.fractionDigits);
  return fraction < 0 ? -1 : fraction > 0 ? 1 : 0;
}

}  // namespace

std::optional<DecimalNumber> readDecimal(std::string_view text, DecimalReading reading) {
  text = trimBlanks(text);
  DecimalNumber number;
  // One sign at most is taken. In "-5-" the front one goes, and the minus left at the end fails
  // the digit check.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (!text.empty() && text.back() == '-') {
    number.negative = true;
    text.remove_suffix(1);
  }
  const size_t point = text.find('.');
  std::string_view integer = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (integer.empty() && fraction.empty()) return std::nullopt;
  // Grouping is checked before zeros and commas are stripped from the front; afterwards 00,01
  // would look like a plain 1.
  if (countIntegerDigits(integer, reading.thousandsSeparators) < 0) return std::nullopt;
  for (char c : fraction)
    if (!isDigit(c)) return std::nullopt;

  while (!integer.empty() && (integer.front() == '0' || integer.front() == ',')) integer.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  number.integerDigits = integer;
  // Counted again since stripping may have removed digits. It cannot be -1 here: what remains of a
  // well-grouped text is well grouped, as 0,012,345 becomes 12,345.
  number.integerDigitCount = countIntegerDigits(integer, reading.thousandsSeparators);
  number.fractionDigits = fraction;
  if (integer.empty() && fraction.empty()) number.negative = false;  // -0 is 0
  return number;
}

int compareDecimals(const DecimalNumber& a, const DecimalNumber& b) {
  // Zero is never negative, so differing signs settle the order. Between two negatives the larger
  // magnitude is the smaller number, hence the flip below.
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  const int magnitude = compareMagnitudes(a, b);
  return a.negative ? -magnitude : magnitude;
}

double decimalValue(const DecimalNumber& number) {
  // The extra 0 puts a digit before the point when the integer part is empty, so .5 is handed on
  // as 0.5.
  std::string text = number.negative ? "-0" : "0";
  for (char c : number.integerDigits)
    if (c != ',') text += c;
  text.append(".").append(number.fractionDigits);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace ledgra
