#include "tools/calc/expression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace ledgra {
namespace {

// What nextChar gives past the last character; the character check keeps it
// out of every text, and it prints as nothing inside the message's brackets.
constexpr char kEndOfText = '\0';

// Nesting the parser follows before it gives up. A 255-character equation
// nests a few hundred levels at most; substituted fields can make a text far
// longer, and this keeps the recursion within the stack.
constexpr int kMaxNesting = 3000;

// 2 to the 63rd: integer values lie in [-kIntegerLimit, kIntegerLimit).
constexpr double kIntegerLimit = 9223372036854775808.0;

constexpr std::string_view kDivisionByZero = "division by zero.";
constexpr std::string_view kBeyondRealRange = "result beyond the real range.";
constexpr std::string_view kBeyondIntegerRange = "result beyond the integer range.";
constexpr std::string_view kNestedTooDeeply = "equation nested too deeply.";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberStart(char c) { return c == '.' || isDigit(c); }
bool isAddingOperator(char c) { return c == '+' || c == '-'; }
bool isMultiplyingOperator(char c) { return c == '*' || c == '/'; }

// The characters an equation may hold, looked up by code.
struct AllowedTable {
  bool allowed[256] = {};
  constexpr AllowedTable() {
    for (const char c : std::string_view(" ()*+-./0123456789")) allowed[static_cast<unsigned char>(c)] = true;
  }
};
constexpr AllowedTable kAllowed;

// Drops leading and trailing blanks and control characters.
std::string_view trimControls(std::string_view text) {
  const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isControl(text.back())) text.remove_suffix(1);
  return text;
}

// The position (from 1) of the first character outside the allowed set.
std::optional<size_t> firstDisallowed(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (!kAllowed.allowed[static_cast<unsigned char>(text[i])]) return i + 1;
  return std::nullopt;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Up to 15 digits make an integer that a double holds exactly, and so does
// the power of ten of the decimals: their one division is rounded as the
// whole decimal text would be. Longer numbers are read in full.
std::optional<double> shortNumberValue(std::string_view digits) {
  if (digits.size() > 16) return std::nullopt;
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
  if (digitCount > 15) return std::nullopt;
  return static_cast<double>(whole) / kPowersOfTen[static_cast<size_t>(decimals)];
}

// A rule's answer: the value of what it parsed, or nothing after a message.
// Once an arithmetic problem is kept the values are no longer meaningful, but
// the parse goes on, for its messages.
using ParseResult = std::optional<double>;

// Recursive descent over one equation text, computing the value as it goes.
// Each rule recurses on its right-hand side, so equal operators group from
// the right; each operator is applied once both its operands are computed,
// which is the post-order of the equation's tree.
class EquationParser {
 public:
  EquationParser(std::string_view text, TextWriter& messages) : text_(text), messages_(messages) {}

  ParseResult parseExpression() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const ParseResult term = parseTerm();
    if (!term) return std::nullopt;
    const char ch = nextChar();
    if (isAddingOperator(ch)) {
      const ParseResult rest = parseExpression();
      if (!rest) return std::nullopt;
      return combine(ch, *term, *rest);
    }
    if (!pastEnd()) stepBack();
    return term;
  }

  // The first division by zero or result beyond the real range, if any.
  std::string_view problem() const { return problem_; }

 private:
  // Counts the rules being followed; past kMaxNesting it writes its message
  // once and every rule gives nothing from then on.
  class Nesting {
   public:
    explicit Nesting(EquationParser& parser) : parser_(parser) {
      if (++parser_.depth_ > kMaxNesting && !parser_.tooDeep_) {
        parser_.tooDeep_ = true;
        parser_.messages_.writeLine(kNestedTooDeeply);
      }
    }
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    bool allowed() const { return !parser_.tooDeep_; }

   private:
    EquationParser& parser_;
  };

  ParseResult parseTerm() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const ParseResult factor = parseFactor();
    if (!factor) return std::nullopt;
    const char ch = nextChar();
    if (isMultiplyingOperator(ch)) {
      const ParseResult rest = parseTerm();
      if (!rest) return std::nullopt;
      return combine(ch, *factor, *rest);
    }
    stepBack();
    return factor;
  }

  ParseResult parseFactor() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const char ch = nextChar();
    if (isNumberStart(ch)) return readNumber();
    if (ch == '-') {
      const ParseResult operand = parseFactor();
      if (!operand) return std::nullopt;
      return plainZero(-*operand);
    }
    if (ch == '(') {
      const ParseResult inner = parseExpression();
      if (tooDeep_) return std::nullopt;
      // The character read here stays consumed, whatever it is.
      if (nextChar() != ')') messages_.writeLine("close parenthesis expected.");
      return inner;
    }
    std::string message = "illegal expression. Char [";
    if (ch != kEndOfText) message += ch;
    message += "] pos " + std::to_string(position_);
    messages_.writeLine(message);
    return std::nullopt;
  }

  // Moves to the next character that is not a blank. Past the last
  // character the position stays one past the end.
  char nextChar() {
    ++position_;
    while (position_ <= text_.size() && text_[position_ - 1] == ' ') ++position_;
    if (position_ <= text_.size()) return text_[position_ - 1];
    position_ = text_.size() + 1;
    return kEndOfText;
  }
  void stepBack() { --position_; }
  bool pastEnd() const { return position_ > text_.size(); }

  // Reads the number that starts at the current position: digits with at
  // most one decimal point, either side of which may be empty ("." is 0).
  // The position ends on the number's last character.
  double readNumber() {
    const size_t first = position_ - 1;
    size_t end = first;
    bool sawPoint = false;
    for (; end < text_.size(); ++end) {
      const char c = text_[end];
      if (c == '.' && !sawPoint)
        sawPoint = true;
      else if (!isDigit(c))
        break;
    }
    position_ = end;
    return numberValue(text_.substr(first, end - first));
  }

  double numberValue(std::string_view digits) {
    if (const auto value = shortNumberValue(digits)) return *value;
    double value = 0;
    const auto [rest, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (error == std::errc()) return value;
    // Out of range: a tiny value is kept as near zero; a huge one cannot be read.
    const std::string copy(digits);
    value = std::strtod(copy.c_str(), nullptr);
    if (std::isfinite(value)) return value;
    messages_.writeLine("invalid expression - getreal. line = (" + std::string(text_) + ")");
    throw UnreadableNumber("number beyond the real range");
  }

  // A zero result is always the plain zero, never a negative one.
  static double plainZero(double value) { return value == 0 ? 0.0 : value; }

  // Applies a two-operand operator, keeping the first problem; after it the
  // operators are no longer applied.
  double combine(char op, double left, double right) {
    if (!problem_.empty()) return 0;
    double result = 0;
    switch (op) {
      case '+': result = left + right; break;
      case '-': result = left - right; break;
      case '*': result = left * right; break;
      default:
        if (right == 0) {
          problem_ = kDivisionByZero;
          return 0;
        }
        result = left / right;
    }
    if (!std::isfinite(result)) {
      problem_ = kBeyondRealRange;
      return 0;
    }
    return plainZero(result);
  }

  std::string_view text_;
  TextWriter& messages_;
  size_t position_ = 0;  // from 1; 0 before the first character
  int depth_ = 0;
  bool tooDeep_ = false;
  std::string_view problem_;
};

}  // namespace

EquationValue evaluateEquation(std::string_view text, TextWriter& messages, ResultType type) {
  text = trimControls(text);
  if (const auto bad = firstDisallowed(text)) {
    messages.writeLine("Invalid data in equation at pos " + std::to_string(*bad));
    return {};
  }
  EquationParser parser(text, messages);
  const ParseResult real = parser.parseExpression();
  if (!real) return {};
  if (!parser.problem().empty()) {
    messages.writeLine(parser.problem());
    return {};
  }
  const bool fitsInteger = *real >= -kIntegerLimit && *real < kIntegerLimit;
  if (!fitsInteger && type == ResultType::integer) {
    messages.writeLine(kBeyondIntegerRange);
    return {};
  }
  return {*real, fitsInteger ? static_cast<int64_t>(*real) : 0, true};
}

}  // namespace ledgra
