#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/text_writer.h"

namespace ledgra {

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

}  // namespace ledgra
