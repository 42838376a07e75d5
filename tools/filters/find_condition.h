#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/frame/decimal_key.h"
#include "tools/frame/records/find_record.h"

namespace ledgra {

// Whether the field text satisfies the operator against the value. Texts
// order by unsigned character code, a text that begins the other being the
// smaller. An operator outside the format never holds.
bool conditionHolds(uint8_t operatorCode, std::string_view field, std::string_view value);

// The same with the field read as a signed decimal number (readDecimal)
// and compared with `value` by its numeric order. A field that is no
// number never satisfies it, nor does IN or an operator outside the format.
bool numericConditionHolds(uint8_t operatorCode, std::string_view field, const DecimalNumber& value);

// Joins the conditions' `matched` bytes strictly from left to right, with no
// precedence: OR (and the first condition) ors its result in, AND ands it
// in, any other connective leaves the result as it is.
bool combineConditions(const std::vector<FindCondition>& conditions);

}  // namespace ledgra
