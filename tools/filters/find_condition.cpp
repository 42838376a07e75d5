/*
 * Decides in two steps whether a line is selected. conditionHolds or numericConditionHolds judges
 * one field against one value, and combineConditions then folds the results found in the `matched`
 * bytes. The caller stores those bytes in between, so every condition must be judged for the
 * current line before they are combined. The functions keep no state of their own.
 */
#include "tools/filters/find_condition.h"

#include "tools/frame/byte_order.h"

namespace ledgra {

bool conditionHolds(uint8_t operatorCode, std::string_view field, std::string_view value) {
  switch (operatorCode) {
    // Different lengths settle the question before any byte is compared; kOperatorNotEqual is the
    // exact opposite.
    case kOperatorEqual: return field.size() == value.size() && compareBytes(field, value) == 0;
    case kOperatorLess: return compareBytes(field, value) < 0;
    case kOperatorGreater: return compareBytes(field, value) > 0;
    case kOperatorLessOrEqual: return compareBytes(field, value) <= 0;
    case kOperatorGreaterOrEqual: return compareBytes(field, value) >= 0;
    case kOperatorNotEqual: return field.size() != value.size() || compareBytes(field, value) != 0;
    // An empty value occurs in every text but the empty one.
    case kOperatorIn: return !field.empty() && field.find(value) != std::string_view::npos;
    default: return false;
  }
}

bool numericConditionHolds(uint8_t operatorCode, std::string_view field, const DecimalNumber& value) {
  const std::optional<DecimalNumber> number = readDecimal(field);
  // Leaving before the switch makes "not equal" fail too for a field that is no number, so it is
  // not simply the negation of "equal" here.
  if (!number) return false;
  // The order goes by value, not by spelling: 1.50 and 1.5 give 0 here, while conditionHolds finds
  // them different.
  const int order = compareDecimals(*number, value);
  switch (operatorCode) {
    case kOperatorEqual: return order == 0;
    case kOperatorLess: return order < 0;
    case kOperatorGreater: return order > 0;
    case kOperatorLessOrEqual: return order <= 0;
    case kOperatorGreaterOrEqual: return order >= 0;
    case kOperatorNotEqual: return order != 0;
    default: return false;
  }
}

bool combineConditions(const std::vector<FindCondition>& conditions) {
  // Starting from false makes a leading AND fail and an empty list select nothing. For true, OR
  // true, AND false the result runs true, true, false.
  bool result = false;
  for (const FindCondition& condition : conditions) {
    switch (condition.connective) {
      case kConnectiveFirst:
      case kConnectiveOr:
        result = result || condition.matched != 0;
        break;
      case kConnectiveAnd:
        result = result && condition.matched != 0;
        break;
      default:
        break;
    }
  }
  return result;
}

}  // namespace ledgra
