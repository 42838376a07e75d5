#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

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

// Computes the equation `text` (numbers, + - * /, negation and parentheses),
// writing each problem as a message line to `messages`. Operators of the same
// level group from the right: 10-2-3 is 10-(2-3). The value is computed while
// the text is parsed, operand by operand in the order of the equation's tree
// (left operand, right operand, then the operator), so that the first
// division by zero or result beyond the range is the one reported, and only
// when the whole text parsed. Throws UnreadableNumber after its message line
// when a number is too large to read.
EquationValue evaluateEquation(std::string_view text, TextWriter& messages,
                               ResultType type = ResultType::real);

}  // namespace ledgra
