#include "tools/filters/find_condition.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ledgra {
namespace {

// Below, at or above zero as `a` orders before, level with or after `b`:
// by unsigned character code, a text that begins the other first, as
// std::string_view orders. Eight bytes are compared at a time, read as
// big-endian numbers so that the first differing byte decides; fields are
// short, and a library call for each comparison would cost more than it.
int compareText(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  size_t i = 0;
  for (; i + 8 <= common; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x == y) continue;
    if constexpr (std::endian::native == std::endian::little) {
      x = __builtin_bswap64(x);
      y = __builtin_bswap64(y);
    }
    return x < y ? -1 : 1;
  }
  for (; i < common; ++i)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
  return (a.size() > b.size()) - (a.size() < b.size());
}

}  // namespace

bool conditionHolds(uint8_t operatorCode, std::string_view field, std::string_view value) {
  switch (operatorCode) {
    case kOperatorEqual: return field.size() == value.size() && compareText(field, value) == 0;
    case kOperatorLess: return compareText(field, value) < 0;
    case kOperatorGreater: return compareText(field, value) > 0;
    case kOperatorLessOrEqual: return compareText(field, value) <= 0;
    case kOperatorGreaterOrEqual: return compareText(field, value) >= 0;
    case kOperatorNotEqual: return field.size() != value.size() || compareText(field, value) != 0;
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
