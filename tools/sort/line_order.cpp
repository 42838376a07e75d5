#include "tools/sort/line_order.h"

#include <algorithm>

#include "tools/frame/column_text.h"
#include "tools/frame/decimal_key.h"

namespace ledgra {

LineOrder::LineOrder(const std::vector<SortKey>& keys, size_t itemSize, const std::vector<SortKeyKind>& kinds)
    : itemSize_(itemSize) {
  for (size_t k = 0; k < keys.size(); ++k) {
    const SortKeyKind kind = k < kinds.size() ? kinds[k] : SortKeyKind::text;
    keys_.push_back({keys[k].start, keys[k].length, keys[k].ascending(), kind});
  }
}

int LineOrder::compare(std::string_view a, std::string_view b) const {
  for (const Key& key : keys_) {
    const std::string_view fieldA = columnText(a, key.start, key.length);
    const std::string_view fieldB = columnText(b, key.start, key.length);
    int difference = 0;
    if (key.kind == SortKeyKind::number) {
      const auto numberA = readDecimal(fieldA);
      const auto numberB = readDecimal(fieldB);
      if (!numberA || !numberB) {
        // Not a number comes first whatever the direction; two are equal.
        if (numberA.has_value() != numberB.has_value()) return numberA ? 1 : -1;
        continue;
      }
      difference = compareDecimals(*numberA, *numberB);
    } else {
      // Compared by unsigned character code; a prefix sorts first.
      difference = fieldA.compare(fieldB);
    }
    const int sign = (difference > 0) - (difference < 0);
    if (sign != 0) return key.ascending ? sign : -sign;
  }
  return 0;
}

bool LineOrder::hasNumberKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Key& key) { return key.kind == SortKeyKind::number; });
}

// Eight bytes big-endian, the field's end filled with zero bytes: where two
// of these differ, the fields differ in the same way (a field and its
// zero-filled prefix give the same number and leave it to the full compare).
uint64_t LineOrder::leadingKey(std::string_view line) const {
  if (keys_.empty() || keys_.front().kind != SortKeyKind::text) return 0;
  const Key& key = keys_.front();
  const std::string_view field = columnText(line, key.start, key.length);
  uint64_t value = 0;
  for (size_t k = 0; k < 8; ++k)
    value = value << 8 | (k < field.size() ? static_cast<unsigned char>(field[k]) : 0u);
  return key.ascending ? value : ~value;
}

}  // namespace ledgra
