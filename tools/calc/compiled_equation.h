#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text_writer.h"
#include "tools/calc/expression.h"
#include "tools/frame/records/calc_record.h"

namespace ledgra {

// The record's equation parsed once for every line, as a list of steps that
// computes its value from the fields' numbers. It serves the lines on which
// every field it refers to holds one plain number (digits with at most one
// decimal point, blanks around it) or nothing: substituted into the
// equation, such a number is one number token wherever it stands, so the
// text parses the same way on each such line and its value comes from the
// same operations in the same order. A field that the parser reads as a
// factor may also hold a "-" before its number, which is then the negation
// of that factor. Other lines go the whole way: the substitution, then the
// evaluator.
class CompiledEquation {
 public:
  // Nothing when the form of the substituted text can depend on the fields
  // (a field reference next to a digit or a point, another reference or a
  // constant 0) or when the equation gives a message whatever the fields
  // hold (a stray character, a missing operand or parenthesis).
  static std::optional<CompiledEquation> compile(const CalcRecord& record);

  // The equation's value on `line`, with the message of a division by zero
  // or a result beyond a range written to `messages` as the evaluator writes
  // it; nothing when a field's text on the line is not a plain number.
  std::optional<EquationValue> evaluate(std::string_view line, TextWriter& messages, ResultType type);

 private:
  struct Step {
    enum class Kind : uint8_t { constant, field, negate, apply } kind;
    char op = 0;         // apply: + - * /
    size_t field = 0;    // field: its place in fields_
    double value = 0;    // constant
  };
  friend class StepBuilder;

  std::vector<Step> steps_;
  // A field referred to, in the equation's order.
  struct Field {
    ColumnRange columns;
    bool readAsFactor = false;  // its number starts a factor, so a sign may go before it
  };
  std::vector<Field> fields_;
  std::vector<double> fieldValues_;
  std::vector<double> stack_;
};

}  // namespace ledgra
