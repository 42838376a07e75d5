#pragma once

#include <string>
#include <string_view>

#include "tools/frame/records/calc_record.h"

namespace ledgra {

// Walks `equation` as the substitution reads it, from left to right: a field
// reference is "F" and a digit d, given to `reference(d)`; every other
// character (an "F" without a digit after it too) to `literal(c)`.
template <class Literal, class Reference>
void walkEquation(std::string_view equation, Literal literal, Reference reference) {
  for (size_t i = 0; i < equation.size(); ++i) {
    const bool isReference = equation[i] == 'F' && i + 1 < equation.size() && equation[i + 1] >= '0' &&
                             equation[i + 1] <= '9';
    if (isReference)
      reference(equation[++i] - '0');
    else
      literal(equation[i]);
  }
}

// The field that the reference with digit d names: F1 to F9 name the
// record's entries 1 to 9. Nothing for F0 and for a field never defined
// (start 0), which are always "0".
const ColumnRange* referencedField(const CalcRecord& record, int digit);

// Puts into `equation` the record's equation with every field reference
// replaced by that field's text of `line`: "0" when it names no field or
// the text on the line is empty. The text goes in unchanged, blanks
// included, and is not scanned again. An "F" without a digit after it stays
// as it is, for the evaluator to reject.
void substituteFields(const CalcRecord& record, std::string_view line, std::string& equation);

}  // namespace ledgra
