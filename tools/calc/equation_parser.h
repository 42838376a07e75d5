#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_writer.h"
#include "tools/calc/expression.h"

namespace ledgra::equation {

// What nextChar gives past the last character; the character check keeps it
// out of every text, and it prints as nothing inside the message's brackets.
inline constexpr char kEndOfText = '\0';

// Nesting the parser follows before it gives up. A 255-character equation
// nests a few hundred levels at most; substituted fields can make a text far
// longer, and this keeps the recursion within the stack.
inline constexpr int kMaxNesting = 3000;

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isNumberStart(char c) { return c == '.' || isDigit(c); }
inline bool isAddingOperator(char c) { return c == '+' || c == '-'; }
inline bool isMultiplyingOperator(char c) { return c == '*' || c == '/'; }

// Drops leading and trailing blanks and control characters.
std::string_view trimControls(std::string_view text);

// The position (from 1) of the first character outside the allowed set.
std::optional<size_t> firstDisallowed(std::string_view text);

// The value of a number of up to 15 digits, or nothing for a longer one.
std::optional<double> shortNumberValue(std::string_view digits);

// Up to 15 digits make an integer that a double holds exactly, and so does
// the power of ten of its decimals (at most 15): their one division is
// rounded as reading the whole decimal text would be.
inline constexpr int kShortNumberDigits = 15;
double shortNumberValue(uint64_t digitsAsInteger, int decimals);

// The value of a number's digits (at most one decimal point, "." is 0). A
// number beyond the real range writes its message, naming the whole `text`,
// and throws UnreadableNumber.
double numberValue(std::string_view digits, std::string_view text, TextWriter& messages);

// A zero result is always the plain zero, never a negative one.
inline double plainZero(double value) { return value == 0 ? 0.0 : value; }

// The result of a two-operand operator, or nothing, with the message of the
// problem (a division by zero, a result beyond the real range) in `problem`.
inline std::optional<double> applyOperator(char op, double left, double right, std::string_view& problem) {
  double result = 0;
  switch (op) {
    case '+': result = left + right; break;
    case '-': result = left - right; break;
    case '*': result = left * right; break;
    default:
      if (right == 0) {
        problem = "division by zero.";
        return std::nullopt;
      }
      result = left / right;
  }
  if (!std::isfinite(result)) {
    problem = "result beyond the real range.";
    return std::nullopt;
  }
  return plainZero(result);
}

// The equation's value once it is computed: nothing after the message of
// `problem` when there is one, or of an integer result beyond its range.
EquationValue finishValue(double real, std::string_view problem, TextWriter& messages, ResultType type);

// Recursive descent over one equation text. Each rule recurses on its
// right-hand side, so equal operators group from the right. The `Builder`
// gives the rules their values, each made once its operands are made, which
// is the post-order of the equation's tree:
//   Value number(std::string_view digits)  (the digits lie in the text)
//   Value negate(Value operand)
//   Value combine(char op, Value left, Value right)
template <class Builder>
class Parser {
 public:
  using Value = typename Builder::Value;
  // A rule's answer: its value, or nothing after a message.
  using Result = std::optional<Value>;

  Parser(std::string_view text, TextWriter& messages, Builder& builder)
      : text_(text), messages_(messages), builder_(builder) {}

  Result parseExpression() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const Result term = parseTerm();
    if (!term) return std::nullopt;
    const char ch = nextChar();
    if (isAddingOperator(ch)) {
      const Result rest = parseExpression();
      if (!rest) return std::nullopt;
      return builder_.combine(ch, *term, *rest);
    }
    if (!pastEnd()) stepBack();
    return term;
  }

 private:
  // Counts the rules being followed; past kMaxNesting it writes its message
  // once and every rule gives nothing from then on.
  class Nesting {
   public:
    explicit Nesting(Parser& parser) : parser_(parser) {
      if (++parser_.depth_ > kMaxNesting && !parser_.tooDeep_) {
        parser_.tooDeep_ = true;
        parser_.messages_.writeLine("equation nested too deeply.");
      }
    }
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    bool allowed() const { return !parser_.tooDeep_; }

   private:
    Parser& parser_;
  };

  Result parseTerm() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const Result factor = parseFactor();
    if (!factor) return std::nullopt;
    const char ch = nextChar();
    if (isMultiplyingOperator(ch)) {
      const Result rest = parseTerm();
      if (!rest) return std::nullopt;
      return builder_.combine(ch, *factor, *rest);
    }
    stepBack();
    return factor;
  }

  Result parseFactor() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const char ch = nextChar();
    if (isNumberStart(ch)) return builder_.number(readNumber());
    if (ch == '-') {
      const Result operand = parseFactor();
      if (!operand) return std::nullopt;
      return builder_.negate(*operand);
    }
    if (ch == '(') {
      const Result inner = parseExpression();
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

  // The number that starts at the current position: digits with at most one
  // decimal point, either side of which may be empty. The position ends on
  // the number's last character.
  std::string_view readNumber() {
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
    return text_.substr(first, end - first);
  }

  std::string_view text_;
  TextWriter& messages_;
  Builder& builder_;
  size_t position_ = 0;  // from 1; 0 before the first character
  int depth_ = 0;
  bool tooDeep_ = false;
};

}  // namespace ledgra::equation
