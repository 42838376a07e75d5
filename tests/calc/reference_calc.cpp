// The calculation as the first release computed it, kept unchanged as the
// reference the faster evaluator is compared with: it builds each
// equation's tree, then evaluates it, and writes reals through to_chars.
#include "tests/calc/reference_calc.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/frame/column_text.h"

namespace ledgra {
namespace reference {

// How the caller writes the value. Only an integer result has to fit the
// integer range; a real result keeps its value whatever its size.
enum class ResultType { real, integer };

// The value of one equation. When nothing was computed both numbers are 0.
struct EquationValue {
  double real = 0;
  int64_t integer = 0;  // the real value truncated toward zero
  bool computed = false;

  bool operator==(const EquationValue&) const = default;
};

// A number in the equation lies beyond the real range. The evaluator has
// written its message line; the program ends with exit code 1.
class UnreadableNumber : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One node of an equation's tree, kept in a vector and named by its index.
enum class NodeKind : uint8_t { twoOperands = 0, negation = 1, number = 2 };
using NodeIndex = uint32_t;
struct ExpressionNode {
  NodeKind kind;
  char op;          // two operands: + - * /; negation: -
  NodeIndex left;   // two operands, and the operand of a negation
  NodeIndex right;  // two operands
  double value;     // number
};

// Computes the equation `text` (numbers, + - * /, negation and parentheses),
// writing each problem as a message line to `messages`. Operators of the same
// level group from the right: 10-2-3 is 10-(2-3). Throws UnreadableNumber
// after its message line when a number is too large to read.
EquationValue evaluateEquation(std::string_view text, TextWriter& messages,
                               ResultType type = ResultType::real);

// The same, keeping the tree's storage from one equation to the next, for
// callers that evaluate one equation per input line.
class EquationEvaluator {
 public:
  EquationValue evaluate(std::string_view text, TextWriter& messages,
                         ResultType type = ResultType::real);

 private:
  std::vector<ExpressionNode> nodes_;
};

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
bool isAllowed(char c) {
  return c == ' ' || c == '(' || c == ')' || isAddingOperator(c) || isMultiplyingOperator(c) ||
         isNumberStart(c);
}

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
    if (!isAllowed(text[i])) return i + 1;
  return std::nullopt;
}

// A parse step's answer: a node of the tree, or nothing after a message.
using ParseResult = std::optional<NodeIndex>;

// Recursive descent over one equation text, building the tree into `nodes`.
// Each rule recurses on its right-hand side, so equal operators group from
// the right.
class EquationParser {
 public:
  EquationParser(std::string_view text, TextWriter& messages, std::vector<ExpressionNode>& nodes)
      : text_(text), messages_(messages), nodes_(nodes) {}

  ParseResult parseExpression() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const ParseResult term = parseTerm();
    if (!term) return std::nullopt;
    const char ch = nextChar();
    if (isAddingOperator(ch)) {
      const ParseResult rest = parseExpression();
      if (!rest) return std::nullopt;
      return addNode({NodeKind::twoOperands, ch, *term, *rest, 0});
    }
    if (!pastEnd()) stepBack();
    return term;
  }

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
      return addNode({NodeKind::twoOperands, ch, *factor, *rest, 0});
    }
    stepBack();
    return factor;
  }

  ParseResult parseFactor() {
    const Nesting nesting(*this);
    if (!nesting.allowed()) return std::nullopt;
    const char ch = nextChar();
    if (isNumberStart(ch)) return addNode({NodeKind::number, 0, 0, 0, readNumber()});
    if (ch == '-') {
      const ParseResult operand = parseFactor();
      if (!operand) return std::nullopt;
      return addNode({NodeKind::negation, '-', *operand, 0, 0});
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
    if (digits == ".") return 0;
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

  NodeIndex addNode(const ExpressionNode& node) {
    nodes_.push_back(node);
    return static_cast<NodeIndex>(nodes_.size() - 1);
  }

  std::string_view text_;
  TextWriter& messages_;
  std::vector<ExpressionNode>& nodes_;
  size_t position_ = 0;  // from 1; 0 before the first character
  int depth_ = 0;
  bool tooDeep_ = false;
};

// Computes the tree in post-order, left operand before right, and stops at
// the first division by zero or result beyond the real range.
class TreeEvaluator {
 public:
  explicit TreeEvaluator(const std::vector<ExpressionNode>& nodes) : nodes_(nodes) {}

  std::optional<double> value(NodeIndex index) {
    const ExpressionNode& node = nodes_[index];
    switch (node.kind) {
      case NodeKind::number:
        return node.value;
      case NodeKind::negation: {
        const auto operand = value(node.left);
        if (!operand) return std::nullopt;
        return plainZero(-*operand);
      }
      case NodeKind::twoOperands:
        break;
    }
    const auto left = value(node.left);
    if (!left) return std::nullopt;
    const auto right = value(node.right);
    if (!right) return std::nullopt;
    return combine(node.op, *left, *right);
  }

  std::string_view problem() const { return problem_; }

 private:
  // A zero result is always the plain zero, never a negative one.
  static double plainZero(double value) { return value == 0 ? 0.0 : value; }

  std::optional<double> combine(char op, double left, double right) {
    double result = 0;
    switch (op) {
      case '+': result = left + right; break;
      case '-': result = left - right; break;
      case '*': result = left * right; break;
      default:
        if (right == 0) {
          problem_ = kDivisionByZero;
          return std::nullopt;
        }
        result = left / right;
    }
    if (!std::isfinite(result)) {
      problem_ = kBeyondRealRange;
      return std::nullopt;
    }
    return plainZero(result);
  }

  const std::vector<ExpressionNode>& nodes_;
  std::string_view problem_;
};

}  // namespace

EquationValue EquationEvaluator::evaluate(std::string_view text, TextWriter& messages, ResultType type) {
  text = trimControls(text);
  if (const auto bad = firstDisallowed(text)) {
    messages.writeLine("Invalid data in equation at pos " + std::to_string(*bad));
    return {};
  }
  nodes_.clear();
  const ParseResult root = EquationParser(text, messages, nodes_).parseExpression();
  if (!root) return {};

  TreeEvaluator evaluator(nodes_);
  const std::optional<double> real = evaluator.value(*root);
  if (!real) {
    messages.writeLine(evaluator.problem());
    return {};
  }
  const bool fitsInteger = *real >= -kIntegerLimit && *real < kIntegerLimit;
  if (!fitsInteger && type == ResultType::integer) {
    messages.writeLine(kBeyondIntegerRange);
    return {};
  }
  return {*real, fitsInteger ? static_cast<int64_t>(*real) : 0, true};
}

EquationValue evaluateEquation(std::string_view text, TextWriter& messages, ResultType type) {
  return EquationEvaluator().evaluate(text, messages, type);
}

namespace {

std::string_view fieldText(const CalcRecord& record, int digit, std::string_view line) {
  constexpr std::string_view kZero = "0";
  if (digit == 0) return kZero;
  const ColumnRange& field = record.fields[digit - 1];
  if (field.start == 0) return kZero;
  const std::string_view text = columnText(line, field.start, field.length);
  return text.empty() ? kZero : text;
}

}  // namespace

void substituteFields(const CalcRecord& record, std::string_view line, std::string& equation) {
  const std::string& source = record.equation;
  equation.clear();
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] == 'F' && i + 1 < source.size() && isDigit(source[i + 1])) {
      equation.append(fieldText(record, source[i + 1] - '0', line));
      ++i;
    } else {
      equation.push_back(source[i]);
    }
  }
}

namespace {

void writeResult(TextWriter& output, const EquationValue& value, bool realOutput) {
  // Room for the largest double written in full with two decimals.
  char text[400];
  const auto written = realOutput
                           ? std::to_chars(text, text + sizeof text, value.real, std::chars_format::fixed, 2)
                           : std::to_chars(text, text + sizeof text, value.integer);
  std::string_view result(text, static_cast<size_t>(written.ptr - text));
  // A real result that rounds to zero is written without a sign.
  if (realOutput && result == "-0.00") result.remove_prefix(1);
  output.write(result);
  output.endLine();
}

}  // namespace

int referenceCalculateLines(const CalcRecord& record, TextReader& input, TextWriter& output) {
  const ResultType type = record.realOutput ? ResultType::real : ResultType::integer;
  std::string line;
  std::string equation;
  EquationEvaluator evaluator;
  // The end is tested after each line, so an empty input gives one result.
  do {
    input.readLine(line);
    substituteFields(record, line, equation);
    try {
      writeResult(output, evaluator.evaluate(equation, output, type), record.realOutput);
    } catch (const UnreadableNumber&) {
      return 1;
    }
  } while (!input.atEnd());
  return 0;
}


}  // namespace reference
}  // namespace ledgra
