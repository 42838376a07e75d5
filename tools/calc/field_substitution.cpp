/*
 * Turns a record's equation into plain text for one line by giving walkEquation two actions, one
 * that copies a character and one that inserts a field's text.
 */
#include "tools/calc/field_substitution.h"

#include "tools/frame/column_text.h"

namespace ledgra {

const ColumnRange* referencedField(const CalcRecord& record, int digit) {
  if (digit == 0) return nullptr;
  // F1 is fields[0]; digit 0 has already returned, so the index cannot become negative.
  const ColumnRange& field = record.fields[digit - 1];
  return field.start == 0 ? nullptr : &field;
}

void substituteFields(const CalcRecord& record, std::string_view line, std::string& equation) {
  equation.clear();
  walkEquation(
      record.equation, [&](char c) { equation.push_back(c); },
      [&](int digit) {
        const ColumnRange* field = referencedField(record, digit);
        const std::string_view text = field ? columnText(line, field->start, field->length) : "";
        // Without the "0", an empty F1 in "F1+2" would leave the operator without its left
        // operand.
        equation.append(text.empty() ? "0" : text);
      });
}

}  // namespace ledgra
