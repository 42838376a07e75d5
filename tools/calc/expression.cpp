#include "tools/calc/expression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/calc/equation_parser.h"

namespace ledgra {
namespace equation {
namespace {

// 2 to the 63rd: integer values lie in [-kIntegerLimit, kIntegerLimit).
constexpr double kIntegerLimit = 9223372036854775808.0;

constexpr std::string_view kBeyondIntegerRange = "result beyond the integer range.";

// The characters an equation may hold, looked up by code.
struct AllowedTable {
  bool allowed[256] = {};
  constexpr AllowedTable() {
    for (const char c : std::string_view(" ()*+-./0123456789")) allowed[static_cast<unsigned char>(c)] = true;
  }
};
constexpr AllowedTable kAllowed;

// The powers of ten that a double holds exactly.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

std::string_view trimControls(std::string_view text) {
  const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isControl(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<size_t> firstDisallowed(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (!kAllowed.allowed[static_cast<unsigned char>(text[i])]) return i + 1;
  return std::nullopt;
}

double shortNumberValue(uint64_t digitsAsInteger, int decimals) {
  return static_cast<double>(digitsAsInteger) / kPowersOfTen[static_cast<size_t>(decimals)];
}

std::optional<double> shortNumberValue(std::string_view digits) {
  if (digits.size() > kShortNumberDigits + 1) return std::nullopt;
  uint64_t whole = 0;
  int digitCount = 0;
  int decimals = 0;
  bool sawPoint = false;
  for (const char c : digits) {
    if (c == '.') {
      sawPoint = true;
      continue;
    }
    whole = whole * 10 + static_cast<uint64_t>(c - '0');
    ++digitCount;
    if (sawPoint) ++decimals;
  }
  if (digitCount > kShortNumberDigits) return std::nullopt;
  return shortNumberValue(whole, decimals);
}

double numberValue(std::string_view digits, std::string_view text, TextWriter& messages) {
  if (const auto value = shortNumberValue(digits)) return *value;
  double value = 0;
  const auto [rest, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  if (error == std::errc()) return value;
  // Out of range: a tiny value is kept as near zero; a huge one cannot be read.
  const std::string copy(digits);
  value = std::strtod(copy.c_str(), nullptr);
  if (std::isfinite(value)) return value;
  messages.writeLine("invalid expression - getreal. line = (" + std::string(text) + ")");
  throw UnreadableNumber("number beyond the real range");
}

EquationValue finishValue(double real, std::string_view problem, TextWriter& messages, ResultType type) {
  if (!problem.empty()) {
    messages.writeLine(problem);
    return {};
  }
  const bool fitsInteger = real >= -kIntegerLimit && real < kIntegerLimit;
  if (!fitsInteger && type == ResultType::integer) {
    messages.writeLine(kBeyondIntegerRange);
    return {};
  }
  return {real, fitsInteger ? static_cast<int64_t>(real) : 0, true};
}

namespace {

// Computes each value as soon as the parser has its operands, and keeps the
// first arithmetic problem; after it the operators are no longer applied and
// the values mean nothing, but the parse goes on for its messages.
class ValueBuilder {
 public:
  using Value = double;

  ValueBuilder(std::string_view text, TextWriter& messages) : text_(text), messages_(messages) {}

  double number(std::string_view digits) { return numberValue(digits, text_, messages_); }
  double negate(double operand) { return plainZero(-operand); }
  double combine(char op, double left, double right) {
    if (!problem_.empty()) return 0;
    return applyOperator(op, left, right, problem_).value_or(0);
  }
  std::string_view problem() const { return problem_; }

 private:
  std::string_view text_;
  TextWriter& messages_;
  std::string_view problem_;
};

}  // namespace
}  // namespace equation

EquationValue evaluateEquation(std::string_view text, TextWriter& messages, ResultType type) {
  text = equation::trimControls(text);
  if (const auto bad = equation::firstDisallowed(text)) {
    messages.writeLine("Invalid data in equation at pos " + std::to_string(*bad));
    return {};
  }
  equation::ValueBuilder builder(text, messages);
  const auto real = equation::Parser<equation::ValueBuilder>(text, messages, builder).parseExpression();
  if (!real) return {};
  return equation::finishValue(*real, builder.problem(), messages, type);
}

}  // namespace ledgra
