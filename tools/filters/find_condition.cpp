#include "tools/filters/find_condition.h"

namespace ledgra {

// std::string_view compares through char_traits<char>, which orders
// characters as unsigned char: exactly the text order wanted here.
bool conditionHolds(uint8_t operatorCode, std::string_view field, std::string_view value) {
  switch (operatorCode) {
    case kOperatorEqual: return field == value;
    case kOperatorLess: return field < value;
    case kOperatorGreater: return field > value;
    case kOperatorLessOrEqual: return field <= value;
    case kOperatorGreaterOrEqual: return field >= value;
    case kOperatorNotEqual: return field != value;
    // An empty value occurs in every text but the empty one.
    case kOperatorIn: return !field.empty() && field.find(value) != std::string_view::npos;
    default: return false;
  }
}

bool numericConditionHolds(uint8_t operatorCode, std::string_view field, const DecimalNumber& value) {
  const std::optional<DecimalNumber> number = readDecimal(field);
  if (!number) return false;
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
