/*
 * Turns the words of option values into numbers, column ranges, file names and bounded text, and
 * writes ranges and names back in a form the readers take. The readers share one strict number
 * parser and throw OptionError for a wrong value. Nothing is kept between calls.
 */
#include "tools/frame/options/option_values.h"

#include <charconv>
#include <optional>

namespace ledgra {
namespace {

// from_chars takes a leading minus but no plus, so one plus is dropped first. Empty text, trailing
// characters and numbers beyond long long give nullopt.
std::optional<long long> wholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

[[noreturn]] void badRange(std::string_view text) {
  throw OptionError("bad column range '" + std::string(text) + "' (write START-END or START+LENGTH)");
}

}  // namespace

RangeNumbers readRangeNumbers(std::string_view text, int low, int high) {
  // The separator is the first '+' or '-' after the first character, so a
  // start may carry a sign of its own ("-5+3").
  const size_t at = text.find_first_of("+-", 1);
  if (at == std::string_view::npos) badRange(text);
  const auto start = wholeNumber(text.substr(0, at));
  const auto second = wholeNumber(text.substr(at + 1));
  // The order matters: in "5-" nothing follows the separator, and text[at + 1] is read only once a
  // second number is there. wholeNumber alone would accept the second plus of "5++3".
  if (!start || !second || (text[at + 1] == '+')) badRange(text);
  const long long length = text[at] == '+' ? *second : *second - *start + 1;
  if (text[at] == '-' && (*start < 1 || length < 1)) badRange(text);
  // The bounds hold for start and length, not for the last column: "200-454" has length 255 and
  // fits 0 to 255.
  if (*start < low || *start > high || length < low || length > high)
    throw OptionError("column range '" + std::string(text) + "' outside " + std::to_string(low) + " to " +
                      std::to_string(high));
  return {static_cast<int>(*start), static_cast<int>(length)};
}

ColumnRange readColumnRange(std::string_view text) {
  const RangeNumbers range = readRangeNumbers(text, 0, 255);
  return {static_cast<uint8_t>(range.start), static_cast<uint8_t>(range.length)};
}

// readRangeNumbers refuses a dash range whose start or length is below 1, so (0, 3) becomes "0+3"
// while (5, 3) becomes "5-7".
std::string writeRange(int start, int length) {
  if (start >= 1 && length >= 1) return std::to_string(start) + "-" + std::to_string(start + length - 1);
  return std::to_string(start) + "+" + std::to_string(length);
}

long long readWholeNumber(std::string_view text, long long low, long long high) {
  const auto value = wholeNumber(text);
  if (!value) throw OptionError("'" + std::string(text) + "' is not a whole number");
  if (*value < low || *value > high)
    throw OptionError(std::string(text) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return *value;
}

std::string readFileName(const std::string& value, const std::string& standardName) {
  if (value == "-") return standardName;
  // Backslashes followed by a single final dash lose one of their number before the length is
  // checked; "\" and "a-" stay as they are.
  const size_t dash = value.find_first_not_of('\\');
  if (dash != std::string::npos && dash > 0 && value.substr(dash) == "-")
    return readText(value.substr(1), kNameCapacity);
  return readText(value, kNameCapacity);
}

std::string writeFileName(const std::string& name, const std::string& standardName) {
  if (name == standardName) return "-";
  const size_t dash = name.find_first_not_of('\\');
  if (dash != std::string::npos && name.substr(dash) == "-") return "\\" + name;
  return name;
}

std::string readText(std::string_view text, size_t capacity) {
  if (text.size() > capacity)
    throw OptionError("'" + std::string(text) + "' is longer than " + std::to_string(capacity) + " characters");
  return std::string(text);
}

}  // namespace ledgra
